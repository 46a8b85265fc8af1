/*
 * Tests the bank statement import readers end to end. Each test writes bytes into a shared
 * temporary directory, reads them back through the import entry point or a lower-level helper, and
 * compares format label, account, period, rows and messages. Sample content comes from helper
 * functions for the statement formats and from inline CSV text, encoded through Cp1252 or as UTF-8
 * with or without a byte order mark. Rows are compared as text lines of date, amount in cents and
 * description; a line starting with an exclamation mark is a message for one input row. Further
 * tests cover archive caps, record splitting, user column assignments and their storage,
 * debit/credit columns, progress reports and cancelling.
 */
#include "ImportSamples.h"
#include "Unit_Import_CSV.h"
#include "Unit_Import_Daten.h"
#include "Unit_Import_Zip.h"

#include <QtTest>
#include <atomic>

// All tests share one temporary directory, so files written under the same name replace earlier
// ones, and the directory is removed with the test object.
class TestReaders : public QObject {
  Q_OBJECT
  QTemporaryDir dir;

  // Writes the content under the given name and reads just that one path. The result holds several
  // files only if the reader expands this one, as it does for archives.
  TImportDaten Lies(const QString &name, const QByteArray &inhalt, const TImportOptionen &opt = {})
  {
    return LeseImportDateien({SchreibeDatei(dir, name, inhalt)}, opt);
  }

private slots:
  // One small file per recognised layout and format; the name never tells the format.
  void samples_data()
  {
    // Each row gives the raw bytes and the expected format label, account, first and last date,
    // and row lines.
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("konto");
    QTest::addColumn<QDate>("von");
    QTest::addColumn<QDate>("bis");
    QTest::addColumn<QStringList>("zeilen");

    // Quoted fields with CRLF line ends. Two-digit years become 2026, and comma amounts become
    // cents: -84,50 gives -8450 and 2.450,00 gives 245000. A doubled quote inside the purpose
    // stays as one quote, and the text joins counterparty and purpose with a comma.
    QTest::newRow("Sparkasse") << Cp1252(QStringLiteral(
      "\"Auftragskonto\";\"Buchungstag\";\"Valutadatum\";\"Buchungstext\";\"Verwendungszweck\";\"Glaeubiger ID\";\"Mandatsreferenz\";"
      "\"Kundenreferenz (End-to-End)\";\"Sammlerreferenz\";\"Lastschrift Ursprungsbetrag\";\"Auslagenersatz Ruecklastschrift\";"
      "\"Beguenstigter/Zahlungspflichtiger\";\"Kontonummer/IBAN\";\"BIC (SWIFT-Code)\";\"Betrag\";\"Waehrung\";\"Info\"\r\n"
      "\"DE02120300000000202051\";\"02.03.26\";\"02.03.26\";\"FOLGELASTSCHRIFT\";\"Strom März\";\"DE98ZZZ09999999999\";\"M-1\";\"\";\"\";\"\";\"\";"
      "\"Stadtwerke Köln\";\"DE44500105175407324931\";\"INGDDEFFXXX\";\"-84,50\";\"EUR\";\"Umsatz gebucht\"\r\n"
      "\"DE02120300000000202051\";\"05.03.26\";\"05.03.26\";\"GUTSCHR. UEBERWEISUNG\";\"Gehalt \"\"März\"\"\";\"\";\"\";\"\";\"\";\"\";\"\";"
      "\"Muster GmbH\";\"DE89370400440532013000\";\"COBADEFFXXX\";\"2.450,00\";\"EUR\";\"Umsatz gebucht\"\r\n"))
                               << "CSV (Sparkasse CSV-CAMT)" << "DE02120300000000202051" << QDate(2026, 3, 2)
                               << QDate(2026, 3, 5)
                               << QStringList{"2026-03-02|-8450|Stadtwerke Köln, Strom März",
                                              "2026-03-05|245000|Muster GmbH, Gehalt \"März\""};

    // The account comes from the spaced IBAN in the preamble, with its spaces removed. Rows run
    // newest first, yet the period is 3 to 9 March, from the booking dates, not the 1 to 10 March
    // of the Zeitraum line.
    QTest::newRow("ING") << Cp1252(QStringLiteral(
      "Umsatzanzeige;Datei erstellt am: 10.03.2026 12:00\n;Letztes Update: aktuell\n\nIBAN;DE12 5001 0517 0648 4898 90\n"
      "Kontoname;Girokonto\nBank;ING\nKunde;Erika Mustermann\nZeitraum;01.03.2026 - 10.03.2026\nSaldo;1.234,56;EUR\n\n"
      "Sortierung;Datum absteigend\n\nIn der CSV-Datei finden Sie alle bereits gebuchten Umsätze.\n\n"
      "Buchung;Valuta;Auftraggeber/Empfänger;Buchungstext;Verwendungszweck;Saldo;Währung;Betrag;Währung\n"
      "09.03.2026;09.03.2026;REWE Markt GmbH;Lastschrift;Einkauf Filiale 1234;1.234,56;EUR;-45,99;EUR\n"
      "03.03.2026;03.03.2026;Erika Mustermann;Gutschrift;Taschengeld;1.280,55;EUR;100,00;EUR\n"))
                         << "CSV (ING)" << "DE12500105170648489890" << QDate(2026, 3, 3) << QDate(2026, 3, 9)
                         << QStringList{"2026-03-09|-4599|REWE Markt GmbH, Einkauf Filiale 1234",
                                        "2026-03-03|10000|Erika Mustermann, Taschengeld"};

    // UTF-8 with byte order mark. The account is the IBAN after the account name, and amounts
    // without two decimals still scale to cents: -750 gives -75000 and 1.900,5 gives 190050. The
    // text takes the other party, which is the payee for the outgoing row and the payer for the
    // incoming one.
    QTest::newRow("DKB") << (QByteArray("\xEF\xBB\xBF") + QStringLiteral(
      "\"Konto\";\"Girokonto DE74120300001234567890\"\n\"\"\n\"Kontostand vom 10.03.2026:\";\"1.000,00 €\"\n\"\"\n"
      "\"Buchungsdatum\";\"Wertstellung\";\"Status\";\"Zahlungspflichtige*r\";\"Zahlungsempfänger*in\";\"Verwendungszweck\";"
      "\"Umsatztyp\";\"IBAN\";\"Betrag (€)\";\"Gläubiger-ID\";\"Mandatsreferenz\";\"Kundenreferenz\"\n"
      "\"08.03.26\";\"08.03.26\";\"Gebucht\";\"Erika Mustermann\";\"Vermieter AG\";\"Miete März\";\"Ausgang\";\"DE02100100100006820101\";\"-750\";\"\";\"\";\"\"\n"
      "\"01.03.26\";\"01.03.26\";\"Gebucht\";\"Muster GmbH\";\"Erika Mustermann\";\"Lohn\";\"Eingang\";\"DE89370400440532013000\";\"1.900,5\";\"\";\"\";\"\"\n")
                                                                 .toUtf8())
                         << "CSV (DKB)" << "DE74120300001234567890" << QDate(2026, 3, 1) << QDate(2026, 3, 8)
                         << QStringList{"2026-03-08|-75000|Vermieter AG, Miete März", "2026-03-01|190050|Muster GmbH, Lohn"};

    // The purpose carries tagged parts, and only the text after SVWZ+ reaches the row. The Von and
    // Bis lines are not used as the period, which is the single booking date. The account is the
    // IBAN before the slash.
    QTest::newRow("DKB until 2023") << Cp1252(QStringLiteral(
      "\"Kontonummer:\";\"DE27100777770209299700 / Girokonto\";\n\n\"Von:\";\"01.03.2026\";\n\"Bis:\";\"10.03.2026\";\n"
      "\"Kontostand vom 10.03.2026:\";\"1.000,00 EUR\";\n\n"
      "\"Buchungstag\";\"Wertstellung\";\"Buchungstext\";\"Auftraggeber / Begünstigter\";\"Verwendungszweck\";\"Kontonummer\";"
      "\"BLZ\";\"Betrag (EUR)\";\"Gläubiger-ID\";\"Mandatsreferenz\";\"Kundenreferenz\";\n"
      "\"04.03.2026\";\"04.03.2026\";\"Lastschrift\";\"Telekom Deutschland GmbH\";\"EREF+123 MREF+ABC CRED+DE0001 SVWZ+Rechnung 0326\";"
      "\"DE44500105175407324931\";\"INGDDEFFXXX\";\"-39,95\";\"\";\"\";\"\";\n"))
                                    << "CSV (DKB (bis 2023))" << "DE27100777770209299700" << QDate(2026, 3, 4)
                                    << QDate(2026, 3, 4) << QStringList{"2026-03-04|-3995|Telekom Deutschland GmbH, Rechnung 0326"};

    QTest::newRow("comdirect") << Cp1252(QStringLiteral(
      ";\n\"Umsätze Girokonto\";\"Zeitraum: 30 Tage\";\n\"Neuer Kontostand\";\"3.000,00 EUR\";\n\n"
      "\"Buchungstag\";\"Wertstellung (Valuta)\";\"Vorgang\";\"Buchungstext\";\"Umsatz in EUR\";\n"
      "\"offen\";\"--\";\"Lastschrift / Belastung\";\"Auftraggeber: Tankstelle Nord Buchungstext: Tanken\";\"-60,00\";\n"
      "\"06.03.2026\";\"06.03.2026\";\"Übertrag / Überweisung\";\"Empfänger: Hausverwaltung Meier Kto/IBAN: DE44500105175407324931 "
      "BLZ/BIC: INGDDEFFXXX Buchungstext: Nebenkosten 2025 Ref. 8Z1234\";\"-120,00\";\n"
      "\"Alter Kontostand\";\"2.880,00 EUR\";\n"))
                               << "CSV (comdirect)" << "" << QDate(2026, 3, 6) << QDate(2026, 3, 6)
                               << QStringList{"!Zeile 6: Die Buchung ist noch nicht gebucht (offen).",
                                              "2026-03-06|-12000|Hausverwaltung Meier, Nebenkosten 2025"};

    // The second header matches despite upper case, padded fields and spaces around the slash, so
    // it is skipped rather than read as data. Without a preamble the account is empty.
    QTest::newRow("header repeated, written differently") << QStringLiteral(
      "Buchung;Valuta;Auftraggeber/Empfänger;Buchungstext;Verwendungszweck;Saldo;Währung;Betrag;Währung\n"
      "09.03.2026;09.03.2026;REWE Markt GmbH;Lastschrift;Einkauf;1.234,56;EUR;-45,99;EUR\n"
      "BUCHUNG; Valuta ;Auftraggeber / Empfänger;Buchungstext;Verwendungszweck;Saldo;Währung;Betrag;Währung\n"
      "03.03.2026;03.03.2026;Erika Mustermann;Gutschrift;Taschengeld;1.280,55;EUR;100,00;EUR\n")
                                                                 .toUtf8()
                                                          << "CSV (ING)" << "" << QDate(2026, 3, 3) << QDate(2026, 3, 9)
                                                          << QStringList{"2026-03-09|-4599|REWE Markt GmbH, Einkauf",
                                                                         "2026-03-03|10000|Erika Mustermann, Taschengeld"};

    // A single header line where the account IBAN sits in a column of each row and becomes the
    // account.
    QTest::newRow("Volksbank") << QStringLiteral(
      "Bezeichnung Auftragskonto;IBAN Auftragskonto;BIC Auftragskonto;Bankname Auftragskonto;Buchungstag;Valutadatum;"
      "Name Zahlungsbeteiligter;IBAN Zahlungsbeteiligter;BIC (SWIFT-Code) Zahlungsbeteiligter;Buchungstext;Verwendungszweck;"
      "Betrag;Waehrung;Saldo nach Buchung;Bemerkung;Kategorie;Steuerrelevant;Glaeubiger ID;Mandatsreferenz\n"
      "Girokonto;DE02701500000000594937;GENODEF1M01;Volksbank Muster;07.03.2026;07.03.2026;Bäckerei Schmidt;"
      "DE44500105175407324931;INGDDEFFXXX;Kartenzahlung;Brötchen;-7,20;EUR;992,80;;;;;\n")
                                    .toUtf8()
                               << "CSV (Volksbank/Raiffeisenbank)" << "DE02701500000000594937" << QDate(2026, 3, 7)
                               << QDate(2026, 3, 7) << QStringList{"2026-03-07|-720|Bäckerei Schmidt, Brötchen"};

    // Amounts are unsigned and the last column sets the sign: S turns 89,00 into -8900 and H turns
    // 312,40 into 31240. A quoted field spanning two lines is joined with a space, and the account
    // is the plain Konto value from the preamble.
    QTest::newRow("Volksbank with S/H column") << Cp1252(QStringLiteral(
      "\"Umsatzanzeige\"\n\"BLZ:\";\"70150000\";;\"Datum:\";\"10.03.2026\"\n\"Konto:\";\"1234567\";;\"Uhrzeit:\";\"12:00:00\"\n"
      "\"Abfrage von:\";\"Erika Mustermann\";;\"Kontoinhaber:\";\"Erika Mustermann\"\n\n"
      "\"Zeitraum:\";;\"von:\";\"01.03.2026\";\"bis:\";\"10.03.2026\"\n\n"
      "\"Buchungstag\";\"Valuta\";\"Auftraggeber/Zahlungsempfänger\";\"Empfänger/Zahlungspflichtiger\";\"Konto-Nr.\";\"IBAN\";"
      "\"BLZ\";\"BIC\";\"Vorgang/Verwendungszweck\";\"Kundenreferenz\";\"Währung\";\"Umsatz\";\" \"\n"
      "\"02.03.2026\";\"02.03.2026\";\"Erika Mustermann\";\"Versicherung AG\";\"\";\"DE44500105175407324931\";\"\";\"INGDDEFFXXX\";"
      "\"Basislastschrift\nBeitrag Hausrat 2026\";\"\";\"EUR\";\"89,00\";\"S\"\n"
      "\"04.03.2026\";\"04.03.2026\";\"Erika Mustermann\";\"Finanzamt\";\"\";\"DE89370400440532013000\";\"\";\"COBADEFFXXX\";"
      "\"Gutschrift\nErstattung 2024\";\"\";\"EUR\";\"312,40\";\"H\"\n"))
                                                << "CSV (Volksbank/Raiffeisenbank (S/H))" << "1234567" << QDate(2026, 3, 2)
                                                << QDate(2026, 3, 4)
                                                << QStringList{"2026-03-02|-8900|Versicherung AG, Basislastschrift Beitrag Hausrat 2026",
                                                               "2026-03-04|31240|Finanzamt, Gutschrift Erstattung 2024"};

    // Separate Soll and Haben columns: -55,00 under Soll gives -5500 and 50,00 under Haben gives
    // 5000. The closing balance line is not a row, and the customer number is not taken as
    // account.
    QTest::newRow("Deutsche Bank") << Cp1252(QStringLiteral(
      "Umsätze Girokonto;Kundennummer: 123 4567890 00\n01.03.2026 - 10.03.2026\n"
      "Buchungstag;Wert;Umsatzart;Begünstigter / Auftraggeber;Verwendungszweck;IBAN;BIC;Kundenreferenz;Mandatsreferenz ;"
      "Gläubiger ID;Fremde Gebühren;Betrag;Abweichender Empfänger;Anzahl der Aufträge;Anzahl der Schecks;Soll;Haben;Währung\n"
      "05.03.2026;05.03.2026;SEPA-Lastschrift;Musikschule Klang;Unterricht März;DE44500105175407324931;INGDDEFFXXX;;M-77;"
      "DE98ZZZ09999999999;;;;;;-55,00;;EUR\n"
      "06.03.2026;06.03.2026;SEPA-Überweisung von;Oma Gerda;Geburtstag;DE89370400440532013000;COBADEFFXXX;;;;;;;;;;50,00;EUR\n"
      "Kontostand;10.03.2026;;;1.234,56;EUR\n"))
                                   << "CSV (Deutsche Bank/Postbank)" << "" << QDate(2026, 3, 5) << QDate(2026, 3, 6)
                                   << QStringList{"2026-03-05|-5500|Musikschule Klang, Unterricht März",
                                                  "2026-03-06|5000|Oma Gerda, Geburtstag"};

    // Comma-separated with a byte order mark. The quoted text keeps its inner comma, and the
    // account comes from the IBAN column of the row.
    QTest::newRow("Commerzbank") << (QByteArray("\xEF\xBB\xBF") + QStringLiteral(
      "Buchungstag,Wertstellung,Umsatzart,Buchungstext,Betrag,Währung,Auftraggeberkonto,Bankleitzahl Auftraggeberkonto,"
      "IBAN Auftraggeberkonto,Kategorie\n"
      "09.03.2026,09.03.2026,Lastschrift,\"Drogerie Rossmann, Einkauf 09.03.\",\"-12,85\",EUR,,,DE27100777770209299700,Drogerie\n")
                                                                         .toUtf8())
                                 << "CSV (Commerzbank)" << "DE27100777770209299700" << QDate(2026, 3, 9)
                                 << QDate(2026, 3, 9) << QStringList{"2026-03-09|-1285|Drogerie Rossmann, Einkauf 09.03."};

    // The statement period is the one the sample states, 1 to 10 March, wider than its booking
    // dates of 2 and 5 March.
    QTest::newRow("CAMT.053") << Camt053() << "CAMT.053" << "DE02120300000000202051" << QDate(2026, 3, 1)
                              << QDate(2026, 3, 10)
                              << QStringList{"2026-03-02|-8450|Stadtwerke Köln, Strom März Kunde 4711",
                                             "2026-03-05|245000|Muster GmbH, Gehalt 03/2026"};
    // A report, whose period equals its first and last booking, 1 to 3 April.
    QTest::newRow("CAMT.052") << Camt052() << "CAMT.052" << "DE89370400440532013000" << QDate(2026, 4, 1)
                              << QDate(2026, 4, 3)
                              << QStringList{"2026-04-01|-1230|Bäckerei Schmidt, Brötchen", "2026-04-03|5000|Oma Gerda, Geburtstag"};
    // The third row, dated 31 December 2025, lies outside the stated period and is still returned,
    // so the period does not filter rows.
    QTest::newRow("MT940") << Mt940() << "MT940" << "DE02120300000000202051" << QDate(2026, 3, 1) << QDate(2026, 3, 10)
                           << QStringList{"2026-03-02|-8450|Stadtwerke Köln, Strom März Kunde 4711",
                                          "2026-03-05|245000|Muster GmbH, Gehalt 03/2026",
                                          "2025-12-31|-1000|Kontoführung Dezember"};
  }
  void samples()
  {
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, format);
    QFETCH(QString, konto);
    QFETCH(QDate, von);
    QFETCH(QDate, bis);
    QFETCH(QStringList, zeilen);
    // Every row uses the same neutral file name, so the extension cannot decide the format.
    const TImportDaten d = Lies(QStringLiteral("umsaetze.dat"), inhalt);
    QCOMPARE(d.Dateien.size(), 1);
    const TImportDatei &f = d.Dateien.first();
    // An empty error means the layout was recognised without needing a column assignment.
    QCOMPARE(f.Fehler, QString());
    QCOMPARE(f.Format, format);
    QCOMPARE(f.Konto, konto);
    // Statements (CAMT.053, MT940) name their period; CSV files and reports give it by their rows.
    QCOMPARE(f.Von, von);
    QCOMPARE(f.Bis, bis);
    QCOMPARE(ZeilenText(d), zeilen);
    // Anzahl counts message lines too: the row with a pending booking expects 2, one message and
    // one booking.
    QCOMPARE(f.Anzahl, zeilen.size());
  }

  // Banks deliver several statements in one archive; each inner file is listed on its own.
  void zipArchive()
  {
    // Three entries, one of them in a subfolder; the order in the archive is the order of the
    // listed files.
    const QByteArray zip = BaueZip({{QStringLiteral("2026-03.xml"), Camt053(), true},
                                    {QStringLiteral("ordner/2026-04.xml"), Camt052(), false},
                                    {QStringLiteral("2026-03.sta"), Mt940(), true}});
    const TImportDaten d = Lies(QStringLiteral("auszuege.zip"), zip);
    QCOMPARE(d.Dateien.size(), 3);
    // Each inner file is named by the archive name, a colon and the inner path, folder included.
    QCOMPARE(d.Dateien.at(0).Name, QStringLiteral("auszuege.zip: 2026-03.xml"));
    QCOMPARE(d.Dateien.at(0).Format, QStringLiteral("CAMT.053"));
    QCOMPARE(d.Dateien.at(1).Name, QStringLiteral("auszuege.zip: ordner/2026-04.xml"));
    QCOMPARE(d.Dateien.at(1).Format, QStringLiteral("CAMT.052"));
    QCOMPARE(d.Dateien.at(2).Format, QStringLiteral("MT940"));
    // 2 + 2 + 3 rows from the three entries. Index 2 is the first row of the second entry, whose
    // file index is 1.
    QCOMPARE(d.Zeilen.size(), 7);
    QCOMPARE(d.Zeilen.at(2).Datei, 1);
    QCOMPARE(d.Zeilen.at(2).Text, QStringLiteral("Bäckerei Schmidt, Brötchen"));
  }

  // Caps of the archive reader: each gives its sentence and nothing is unpacked beyond it.
  void zipLimits_data()
  {
    QTest::addColumn<QByteArray>("zip");
    QTest::addColumn<int>("eintraegeMax");
    QTest::addColumn<QString>("fehler");
    // 2 MiB of filler, twice the 1 MiB per-entry cap that zipLimits sets.
    const QByteArray gross(2 * 1024 * 1024, 'a');
    // The extra value makes the entry claim far less than it holds, so the size check fails while
    // unpacking.
    QTest::newRow("claims less than it unpacks") << BaueZip({{QStringLiteral("bombe.xml"), gross, true, 1000}}) << 10
                                                << "Der Eintrag „bombe.xml“ im ZIP-Archiv ist größer als angegeben oder erlaubt.";
    QTest::newRow("entry too big") << BaueZip({{QStringLiteral("gross.xml"), gross, true}}) << 10
                                   << "Der Eintrag „gross.xml“ im ZIP-Archiv ist größer als 1 MB.";
    // Three entries against a cap of 2. The message names the archive, not an entry.
    QTest::newRow("too many entries")
      << BaueZip({{QStringLiteral("a"), "x", false}, {QStringLiteral("b"), "y", false}, {QStringLiteral("c"), "z", false}}) << 2
      << "Das ZIP-Archiv „z.zip“ hat mehr als 2 Einträge.";
    // Flipping bits in one byte damages the archive.
    QByteArray kaputt = BaueZip({{QStringLiteral("a.xml"), Camt052(), true}});
    kaputt[40] = char(kaputt[40] ^ 0x55);
    // Only the start of the sentence is fixed here, so any ending the reader gives is accepted.
    QTest::newRow("damaged data") << kaputt << 10 << "Der Eintrag „a.xml“ im ZIP-Archiv ist";
    // A local header signature followed by plain text and no end record.
    QTest::newRow("no end record") << QByteArray("PK\x03\x04 und dann nichts mehr") << 10
                                   << "Das ZIP-Archiv „z.zip“ ist beschädigt.";
  }
  void zipLimits()
  {
    QFETCH(QByteArray, zip);
    QFETCH(int, eintraegeMax);
    QFETCH(QString, fehler);
    // Only the entry count varies per row; the per-entry cap is always 1 MiB.
    TZipGrenzen g;
    g.EintraegeMax = eintraegeMax;
    g.EintragMax = 1024 * 1024;
    int gelesen = 0;
    // The callback counts entries handed over and asks to go on; the comma expression increments
    // first, then yields true.
    const QString text = LeseZipArchiv(SchreibeDatei(dir, QStringLiteral("z.zip"), zip),
                                       [&](const QString &, const QByteArray &) { return ++gelesen, true; }, g);
    // A prefix match lets the damaged-data row leave the ending open; the full text is printed
    // when it fails.
    QVERIFY2(text.startsWith(fehler), qPrintable(text));
    // No entry may be handed over, so each cap is hit before any entry reaches the callback.
    QCOMPARE(gelesen, 0);
  }

  // An unknown header asks for an assignment once; given, it reads, and kept, it is found again.
  // A record split at the separator: quotes keep separators, "" is one quote, text after the closing
  // quote stays, an open quote runs to the end; more than the allowed fields is said.
  void splitsRecords_data()
  {
    QTest::addColumn<QString>("satz");
    QTest::addColumn<QStringList>("felder");
    QTest::addColumn<bool>("zuViele");
    QTest::newRow("plain") << "a;b;;c" << QStringList{"a", "b", "", "c"} << false;
    QTest::newRow("separator at the end") << "a;" << QStringList{"a", ""} << false;
    QTest::newRow("separator in quotes") << "\"a;b\";c" << QStringList{"a;b", "c"} << false;
    QTest::newRow("doubled quotes") << "\"Gehalt \"\"März\"\"\";x" << QStringList{"Gehalt \"März\"", "x"} << false;
    QTest::newRow("text after the quote") << "\"ab\"cd;e" << QStringList{"abcd", "e"} << false;
    QTest::newRow("empty quotes") << "\"\";x" << QStringList{"", "x"} << false;
    QTest::newRow("quote inside a field") << "a\"b;c" << QStringList{"a\"b", "c"} << false;
    QTest::newRow("open quote") << "\"ab;c" << QStringList{"ab;c"} << false;
    QTest::newRow("too many") << "a;b;c;d;e" << QStringList{"a", "b", "c", "d"} << true;
  }
  void splitsRecords()
  {
    QFETCH(QString, satz);
    QFETCH(QStringList, felder);
    QFETCH(bool, zuViele);
    // Starts with the opposite of the expected flag, so the check proves the splitter writes it in
    // both cases.
    bool mehr = !zuViele;
    // Limit of four fields: the too-many row keeps the first four and sets the flag.
    QCOMPARE(TeileCsvZeile(satz, QLatin1Char(';'), 4, &mehr), felder);
    QCOMPARE(mehr, zuViele);
  }

  void unknownLayoutTakesAnAssignment()
  {
    // Comma separator and a point as decimal mark in -3.50; the header matches no known layout.
    const QByteArray csv = QStringLiteral("Datum,Empfänger,Zweck,Betrag\n01.03.2026,Bäcker,Brot,-3.50\n02.03.2026,Chef,Lohn,1000\n").toUtf8();
    TImportDaten d = Lies(QStringLiteral("eigen.csv"), csv);
    QCOMPARE(d.Dateien.size(), 1);
    // An unknown layout is marked as needing an assignment, keeps its header for choosing columns,
    // and yields no rows.
    QVERIFY(d.Dateien.first().BrauchtZuordnung);
    QCOMPARE(d.Dateien.first().Fehler,
             QStringLiteral("Der Aufbau der CSV-Datei „eigen.csv“ ist unbekannt; bitte ordnen Sie die Spalten zu."));
    QCOMPARE(d.Dateien.first().Kopfzeile, (QStringList{"Datum", "Empfänger", "Zweck", "Betrag"}));
    QVERIFY(d.Zeilen.isEmpty());
    // This key finds the assignment both in the options and in the settings file.
    const QString schluessel = d.Dateien.first().KopfSchluessel;
    // The same header with other quoting and separator has the same key.
    QCOMPARE(KopfSchluessel({"\"Datum\"", "Empfaenger", "ZWECK", "Betrag"}), KopfSchluessel({"Datum", "Empfänger", "Zweck", "Betrag"}));

    TSpaltenZuordnung z;
    z.Datum = 0;
    z.Text = 1;
    z.Zweck = 2;
    // With four columns, an assignment without Betrag and without both Soll and Haben is refused
    // with this sentence.
    QCOMPARE(PruefeSpaltenZuordnung(z, 4),
             QStringLiteral("Bitte wählen Sie die Spalte mit dem Betrag oder die beiden Spalten Soll und Haben."));
    z.Betrag = 3;
    QCOMPARE(PruefeSpaltenZuordnung(z, 4), QString());
    TImportOptionen opt;
    // An assignment in the options is looked up by header key. With it, -3.50 becomes -350 and
    // 1000 becomes 100000.
    opt.Zuordnungen.append({schluessel, z});
    const QStringList erwartet{"2026-03-01|-350|Bäcker, Brot", "2026-03-02|100000|Chef, Lohn"};
    d = Lies(QStringLiteral("eigen.csv"), csv, opt);
    QCOMPARE(d.Dateien.first().Fehler, QString());
    // A file read through an assignment gets its own format label rather than a known layout's.
    QCOMPARE(d.Dateien.first().Format, QStringLiteral("CSV (eigene Zuordnung)"));
    QCOMPARE(ZeilenText(d), erwartet);

    // Saving and loading under the same key must give back an equal assignment.
    const QString ini = dir.filePath(QStringLiteral("Tallivo.ini"));
    QVERIFY(SpeichereSpaltenZuordnung(ini, schluessel, z));
    TSpaltenZuordnung zurueck;
    QVERIFY(LeseSpaltenZuordnung(ini, schluessel, zurueck));
    QVERIFY(zurueck == z);
    TImportOptionen gespeichert;
    gespeichert.Einstellungen = ini;
    // Only the settings path is set and no assignment is passed in, so the saved one must be found
    // by the header key.
    QCOMPARE(ZeilenText(Lies(QStringLiteral("eigen.csv"), csv, gespeichert)), erwartet);
  }

  // Split Soll/Haben columns through an assignment.
  void debitCreditColumns()
  {
    // The third data row has both Soll and Haben empty.
    const QByteArray csv("Tag;Text;Soll;Haben\n01.03.2026;Miete;750,00;\n02.03.2026;Lohn;;1.200,00\n03.03.2026;Nichts;;\n");
    TImportOptionen opt;
    TSpaltenZuordnung z;
    z.Datum = 0;
    z.Text = 1;
    z.Soll = 2;
    z.Haben = 3;
    opt.Zuordnungen.append({KopfSchluessel({"Tag", "Text", "Soll", "Haben"}), z});
    QCOMPARE(ZeilenText(Lies(QStringLiteral("sh.csv"), csv, opt)),
             (QStringList{"2026-03-01|-75000|Miete", "2026-03-02|120000|Lohn",
                          "!Zeile 4: Der Betrag fehlt (Soll und Haben sind leer)."}));
  }

  void progressAndCancel()
  {
    QByteArray csv("Buchung;Valuta;Auftraggeber/Empfänger;Buchungstext;Verwendungszweck;Saldo;Währung;Betrag;Währung\n");
    // 20000 rows make the file large enough for several progress reports.
    for (int i = 0; i < 20000; ++i)
      csv += "09.03.2026;09.03.2026;REWE;Lastschrift;Einkauf " + QByteArray::number(i) + ";1,00;EUR;-1,00;EUR\n";
    const QString pfad = SchreibeDatei(dir, QStringLiteral("gross.csv"), csv);
    QList<qint64> meldungen;
    TImportOptionen opt;
    // Each report must give the file size as total; the done values are collected for the checks
    // below.
    opt.Fortschritt = [&](qint64 erledigt, qint64 gesamt) {
      QCOMPARE(gesamt, qint64(csv.size()));
      meldungen << erledigt;
    };
    TImportDaten d = LeseImportDateien({pfad}, opt);
    QCOMPARE(d.Zeilen.size(), 20000);
    QVERIFY(meldungen.size() > 2);
    // Reports never go backwards and the last one equals the full file size.
    QVERIFY(std::is_sorted(meldungen.begin(), meldungen.end()));
    QCOMPARE(meldungen.last(), qint64(csv.size()));

    std::atomic<bool> abbruch{false};
    opt.Abbruch = &abbruch;
    // The first progress report sets the flag, so reading stops early in the first file.
    opt.Fortschritt = [&](qint64, qint64) { abbruch = true; };
    // The same path is given twice; after cancelling, only the first file is listed and none of
    // its rows are kept.
    d = LeseImportDateien({pfad, pfad}, opt);
    QVERIFY(d.Abgebrochen);
    QVERIFY(d.Zeilen.isEmpty());
    QCOMPARE(d.Dateien.size(), 1);
  }
};

// Runs the tests with a core application only, with no GUI.
QTEST_GUILESS_MAIN(TestReaders)
#include "test_readers.moc"
