/*
 * Feeds malformed inputs to LeseImportDateien and checks both the German sentence it reports and
 * how many good rows still come through. Each data row writes its bytes to x.dat in a temporary
 * directory shared by the class, reads it back, collects every file-level and row-level error, and
 * passes if any of them starts with the expected text. The good-row count shows that a fault in
 * one line or entry does not discard the rest. A second test covers paths refused before any
 * reading: an oversized file, a directory and a missing file.
 */
#include "ImportSamples.h"
#include "Unit_Import_Daten.h"

#include <QtTest>

namespace {
const QByteArray kopf = "Auftragskonto;Buchungstag;Valutadatum;Buchungstext;Verwendungszweck;Beguenstigter/Zahlungspflichtiger;"
                        "Kontonummer/IBAN;BIC (SWIFT-Code);Betrag;Waehrung\n";
// A valid row with a two-digit year and a negative comma-decimal amount, used to show good rows
// survive next to a bad one.
const QByteArray gut = "DE02120300000000202051;09.03.26;09.03.26;LASTSCHRIFT;Einkauf;REWE;DE44500105175407324931;INGDDEFFXXX;-12,50;EUR\n";

// A row with the same ten fields as the header where only the booking date and the amount vary.
QByteArray Zeile(const QByteArray &datum, const QByteArray &betrag)
{
  return "DE02120300000000202051;" + datum + ";01.03.26;LASTSCHRIFT;Test;Laden;DE1;BIC;" + betrag + ";EUR\n";
}

QByteArray CamtMit(const QByteArray &eintraege, const QByteArray &ns = "urn:iso:std:iso:20022:tech:xsd:camt.053.001.02")
{
  return "<?xml version=\"1.0\"?>\n<Document xmlns=\"" + ns + "\"><BkToCstmrStmt><Stmt>\n" + eintraege
         + "</Stmt></BkToCstmrStmt></Document>\n";
}

// A complete debit entry of 5.00 that counts as one good row.
const QByteArray gutNtry = "<Ntry><Amt Ccy=\"EUR\">5.00</Amt><CdtDbtInd>DBIT</CdtDbtInd><BookgDt><Dt>2026-03-01</Dt></BookgDt>"
                           "<AddtlNtryInf>Kaffee</AddtlNtryInf></Ntry>\n";
}  // namespace

// The temporary directory lives as long as the test object, so every data row overwrites the same
// x.dat.
class TestBadInputs : public QObject {
  Q_OBJECT
  QTemporaryDir dir;

private slots:
  // Each bad input gives its German sentence naming the line or element; good rows are kept.
  void badInputs_data()
  {
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("satz");
    QTest::addColumn<int>("gute");

    QTest::newRow("empty") << QByteArray() << "Die Datei „x.dat“ ist leer." << 0;
    // Only line breaks and spaces count as empty, like a file of zero bytes.
    QTest::newRow("blank lines only") << QByteArray("\r\n  \n\n") << "Die Datei „x.dat“ ist leer." << 0;
    // These two rows are recognised by their leading bytes; the expected PDF sentence is a prefix,
    // matched by startsWith in badInputs.
    QTest::newRow("pdf") << QByteArray("%PDF-1.7\n%\xE2\xE3\n1 0 obj") << "„x.dat“ ist ein PDF-Dokument; bitte laden" << 0;
    QTest::newRow("binary") << QByteArray("\x7F" "ELF\x02\x01\x01\x00\x00\x00", 10) << "„x.dat“ ist keine Textdatei" << 0;
    QTest::newRow("no header") << QByteArray("nur ein Satz ohne Spalten\nund noch einer\n")
                               << "In „x.dat“ wurde keine Kopfzeile mit Spaltennamen" << 0;
    // A date in valid form but not in the calendar gets its own sentence, apart from text that is
    // no date at all.
    QTest::newRow("no such day") << kopf + Zeile("31.02.2026", "-1,00") + gut
                                 << "Zeile 2: Das Datum „31.02.2026“ gibt es nicht." << 1;
    QTest::newRow("date unreadable") << kopf + gut + Zeile("morgen", "-1,00") << "Zeile 3: „morgen“ ist kein Datum." << 1;
    QTest::newRow("amount with letters") << kopf + Zeile("01.03.26", "12,5O") + gut
                                         << "Zeile 2: Der Betrag „12,5O“ ist keine Zahl." << 1;
    QTest::newRow("amount missing") << kopf + Zeile("01.03.26", "") + gut << "Zeile 2: Der Betrag fehlt." << 1;
    // With ";" as the separator the comma-separated line stays one field, so the message reads 1
    // instead of 10; both good rows around it are still read.
    QTest::newRow("mixed separators") << kopf + gut + QByteArray("DE02,02.03.26,02.03.26,X,Y,Z,DE1,BIC,-3.00,EUR\n") + gut
                                      << "Zeile 3: Die Zeile hat 1 statt 10 Felder (Trennzeichen „;“)." << 2;
    // 100000 semicolons make 100001 fields, far above the 1000-field limit the message names.
    QTest::newRow("100000 columns") << kopf + QByteArray(100000, ';') + "\n" + gut
                                    << "Zeile 2: Die Zeile hat mehr als 1000 Felder." << 1;
    QTest::newRow("quote never closes") << kopf + QByteArray("DE02;\"01.03.26;01.03.26;X;Y;Z;DE1;BIC;-1,00;EUR\n") + gut + gut
                                        << "Zeile 2: Ein Anführungszeichen wird nicht geschlossen." << 2;
    // A 300 KiB line passes the 256 KB limit; the good rows before and after it both count.
    QTest::newRow("endless line") << kopf + gut + QByteArray(300 * 1024, 'x') + "\n" + gut
                                  << "Zeile 3: Die Zeile ist länger als 256 KB." << 2;
    // A well-formed ISO 20022 document of another message type is refused as a whole, and the
    // message names the namespace it found.
    QTest::newRow("camt wrong namespace") << CamtMit(gutNtry, "urn:iso:std:iso:20022:tech:xsd:pain.001.001.03")
                                          << "„x.dat“ ist kein CAMT.052- oder CAMT.053-Kontoauszug (Namensraum "
                                             "„urn:iso:std:iso:20022:tech:xsd:pain.001.001.03“)."
                                          << 0;
    // mid(22) drops CamtMit's own 22-character declaration line so that the DOCTYPE with its
    // entity declarations, one nested and one external, directly precedes Document; the file is
    // refused for the DTD alone.
    QTest::newRow("camt with entities") << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE Document [<!ENTITY a \"aaaaaaaaaa\">"
                                                      "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                                                      "<!ENTITY c SYSTEM \"file:///etc/passwd\">]>\n")
                                               + CamtMit("<Ntry><AddtlNtryInf>&b;&c;</AddtlNtryInf></Ntry>").mid(22)
                                        << "„x.dat“ enthält eine Dokumenttyp-Definition (DTD)" << 0;
    // CAMT amounts use a decimal point, so "12,50" is not a number; the good entry after it still
    // counts.
    QTest::newRow("camt amount") << CamtMit("<Ntry><Amt Ccy=\"EUR\">12,50</Amt><CdtDbtInd>DBIT</CdtDbtInd>"
                                            "<BookgDt><Dt>2026-03-01</Dt></BookgDt></Ntry>\n" + gutNtry)
                                 << "Eintrag 1 (Ntry, Zeile 3): Der Betrag „12,50“ ist keine Zahl." << 1;
    QTest::newRow("camt date") << CamtMit(gutNtry + "<Ntry><Amt Ccy=\"EUR\">1.00</Amt><CdtDbtInd>CRDT</CdtDbtInd>"
                                                    "<BookgDt><Dt>2026-02-30</Dt></BookgDt></Ntry>\n")
                               << "Eintrag 2 (Ntry, Zeile 4): „2026-02-30“ ist kein Datum." << 1;
    // Without CdtDbtInd the amount has no direction, so the entry is faulty.
    QTest::newRow("camt direction") << CamtMit("<Ntry><Amt Ccy=\"EUR\">1.00</Amt><BookgDt><Dt>2026-03-01</Dt></BookgDt></Ntry>\n")
                                    << "Eintrag 1 (Ntry, Zeile 3): Soll oder Haben (CdtDbtInd) fehlt" << 0;
    const QByteArray zwei = CamtMit(gutNtry + gutNtry);
    QTest::newRow("camt cut off") << zwei.left(zwei.lastIndexOf("<Ntry>") + 10)
                                  << "„x.dat“ ist ab Zeile 4 kein gültiges XML; die Einträge davor sind gelesen." << 1;
    // Letters in the date part make the whole :61: unreadable; the next :61: with its :86: still
    // counts.
    QTest::newRow("mt940 broken :61:") << QByteArray(":20:X\n:25:123/456\n:61:2603XXC12,00NTRF\n:86:kaputt\n"
                                                     ":61:260302C5,00NTRF\n:86:gut\n")
                                       << "Zeile 3: Das Feld :61: „2603XXC12,00NTRF“ ist unlesbar." << 1;
    QTest::newRow("mt940 bad tag") << QByteArray(":20:X\n:61:260302C5,00NTRF\n:86:gut\n:6X:kaputt\n")
                                   << "Zeile 4: „:6X:kaputt“ ist kein gültiges Feld." << 1;
    QTest::newRow("mt940 no such day") << QByteArray(":20:X\n:61:260231C5,00NTRF\n:61:260302C5,00NTRF\n")
                                       << "Zeile 2: Das Datum „260231“ im Feld :61: gibt es nicht." << 1;
    // A broken opening balance is reported but does not stop the :61: line after it from being
    // read.
    QTest::newRow("mt940 balance") << QByteArray(":20:X\n:60F:C26XX01EUR1,00\n:61:260302C5,00NTRF\n")
                                   << "Zeile 2: Das Feld :60F: „C26XX01EUR1,00“ ist unlesbar." << 1;
  }
  void badInputs()
  {
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, satz);
    QFETCH(int, gute);
    // One result per file; errors may sit on the file in Dateien or on single rows in Zeilen, and
    // both are collected.
    const TImportDaten d = LeseImportDateien({SchreibeDatei(dir, QStringLiteral("x.dat"), inhalt)});
    QStringList saetze;
    for (const TImportDatei &f : d.Dateien)
      if (!f.Fehler.isEmpty())
        saetze << f.Fehler;
    int gelesen = 0;
    for (const TImportZeile &z : d.Zeilen) {
      if (z.Fehler.isEmpty())
        ++gelesen;
      else {
        // Every row carrying an error must also carry the faulty status, since other code goes by
        // the status.
        QCOMPARE(z.Status, TZeilenStatus::Fehlerhaft);
        saetze << z.Fehler;
      }
    }
    bool gefunden = false;
    for (const QString &s : saetze)
      gefunden = gefunden || s.startsWith(satz);
    QVERIFY2(gefunden, qPrintable(saetze.join(QStringLiteral(" / "))));
    QCOMPARE(gelesen, gute);
  }

  void refusesHugeFilesAndFolders()
  {
    const QString pfad = dir.filePath(QStringLiteral("riesig.csv"));
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // resize makes the file one byte larger than the limit without writing its content, which is
    // enough for a size check made before reading.
    QVERIFY(f.resize(ImportDateiMax + 1));
    f.close();
    // Three paths give three results in the same order, whatever the reason each is refused.
    const TImportDaten d = LeseImportDateien({pfad, dir.path(), dir.filePath(QStringLiteral("fehlt.csv"))});
    QCOMPARE(d.Dateien.size(), 3);
    QCOMPARE(d.Dateien.at(0).Fehler, QStringLiteral("Die Datei „riesig.csv“ ist größer als 200 MB und wird nicht gelesen."));
    // Only the end is compared, since the start of this message names the directory's path, which
    // differs on each run.
    QVERIFY(d.Dateien.at(1).Fehler.endsWith(QStringLiteral("ist keine gewöhnliche Datei.")));
    QCOMPARE(d.Dateien.at(2).Fehler, QStringLiteral("Die Datei „fehlt.csv“ gibt es nicht."));
    QVERIFY(d.Zeilen.isEmpty());
  }
};

// No GUI is needed: the reader works on files alone.
QTEST_GUILESS_MAIN(TestBadInputs)
#include "test_badinputs.moc"
