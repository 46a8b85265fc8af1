/*
 * Checks the document functions that the category dialogs build on, with no GUI involved. These
 * cover reducing a stored path to its bare file name, saving rows with or without a stored copy of
 * the file, and checking a linked path. They also cover writing a stored copy back into a folder
 * and deleting a row. Each test seeds a fresh TTestBook, directly or through its Dokument helper,
 * calls one function, and inspects the returned enum, the output path argument, the table and the
 * files on disk. WriteFile and ReadFile are small helpers for setting up and checking those files.
 */
#include "CategoriesFixture.h"
#include "TestFullDisk.h"
#include "Unit_Kategorien_Dokumente.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <sys/stat.h>

namespace {
// Creates any missing parent folders and overwrites the file. If the file cannot be opened the
// test aborts through qFatal. Returns the path it was given.
QString WriteFile(const QString &path, const QByteArray &bytes)
{
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
    qFatal("test file not written");
  f.write(bytes);
  return path;
}

QByteArray ReadFile(const QString &path)
{
  QFile f(path);
  // The open result is not checked; a missing file yields an empty array, which the comparisons
  // then treat as a mismatch.
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}
}  // namespace

// Registers both result enums so they can serve as QFETCH data columns.
Q_DECLARE_METATYPE(TDokumentKopie)
Q_DECLARE_METATYPE(TDokumentDatei)

class TestDocuments : public QObject {
  Q_OBJECT

private slots:
  // Both '/' and '\' count as separators, and only the last component is kept. A trailing
  // separator or a bare ".." leaves nothing usable, so the result is an empty name.
  void fileNameWithoutFolder_data()
  {
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("expected");
    QTest::newRow("unix path") << "/home/a/Vertrag.pdf" << "Vertrag.pdf";
    QTest::newRow("windows path") << "C:\\Daten\\Rechnung 1.pdf" << "Rechnung 1.pdf";
    QTest::newRow("climbing out") << "../../.config/autostart/x.desktop" << "x.desktop";
    QTest::newRow("mixed") << "a/b\\c" << "c";
    QTest::newRow("dots only") << "/tmp/.." << "";
    QTest::newRow("folder") << "/tmp/" << "";
  }

  void fileNameWithoutFolder()
  {
    QFETCH(QString, datei);
    QFETCH(QString, expected);
    QCOMPARE(DokumentDateiName(datei), expected);
  }

  void saveWithAndWithoutStoredCopy()
  {
    TTestBook book;
    const QString datei = WriteFile(book.Dir.filePath("quelle/Vertrag \"A\".pdf"), "%PDF-1.4 erster Stand");
    QString id;
    // With an empty id a new row is created and its number is written back into id. Without the
    // option the Dokument column stays NULL.
    QCOMPARE(SpeichereDokument(book.Db, id, "KT000001", "Beschreibung", datei, false), TDokumentSpeichern::Gespeichert);
    QCOMPARE(id, QStringLiteral("DK000001"));
    QVERIFY(book.Db.Value("SELECT Dokument FROM tab_dokumente").isNull());
    QString name, file;
    QVERIFY(LadeDokument(book.Db, id, name, file));
    QCOMPARE(name, QStringLiteral("Beschreibung"));
    QCOMPARE(file, datei);

    // Ticking the option stores the bytes as they are at that moment.
    WriteFile(datei, "%PDF-1.4 zweiter Stand");
    // Passing the same id updates that row rather than adding one, as the count of 1 below shows.
    QCOMPARE(SpeichereDokument(book.Db, id, "KT000001", "Vertrag", datei, true), TDokumentSpeichern::Gespeichert);
    QCOMPARE(id, QStringLiteral("DK000001"));
    QCOMPARE(book.Db.Value("SELECT Dokument FROM tab_dokumente").toByteArray(), QByteArray("%PDF-1.4 zweiter Stand"));
    QCOMPARE(book.Count("tab_dokumente"), 1);

    // Saving again without it removes the stored copy.
    SpeichereDokument(book.Db, id, "KT000001", "Vertrag", datei, false);
    QVERIFY(book.Db.Value("SELECT Dokument FROM tab_dokumente").isNull());

    const QList<TDokumentZeile> rows = LadeDokumentZeilen(book.Db, "KT000001");
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).Bezeichnung, QStringLiteral("Vertrag"));
    // Rows are filtered by category; another category gets an empty list.
    QVERIFY(LadeDokumentZeilen(book.Db, "KT000002").isEmpty());
  }

  void unreadableFileSavesTheRowAsALink()
  {
    TTestBook book;
    QString id;
    // Asking for a copy of a file that does not exist still saves the row, but the result is
    // OhneKopie and Dokument is NULL.
    QCOMPARE(SpeichereDokument(book.Db, id, "KT000001", "Weg", book.Dir.filePath("verschwunden.pdf"), true),
             TDokumentSpeichern::OhneKopie);
    QCOMPARE(id, QStringLiteral("DK000001"));
    QCOMPARE(book.Wert("SELECT Bezeichnung||'|'||quote(Dokument) FROM tab_dokumente"), QStringLiteral("Weg|NULL"));
    // An existing row takes its new values and keeps the copy it has.
    id.clear();
    const QString datei = WriteFile(book.Dir.filePath("da.pdf"), "0123456789abc");
    SpeichereDokument(book.Db, id, "KT000001", "Da", datei, true);
    // Updating that row with a missing file changes its name but keeps the copy it already had.
    QCOMPARE(SpeichereDokument(book.Db, id, "KT000001", "Neu", book.Dir.filePath("weg.pdf"), true),
             TDokumentSpeichern::OhneKopie);
    QCOMPARE(book.Wert("SELECT Bezeichnung||'|'||Dokument FROM tab_dokumente WHERE Dokument_ID=?", {id}),
             QStringLiteral("Neu|0123456789abc"));
  }

  void storedCopyIsWrittenUnderItsNameOnly_data()
  {
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "/nirgends/Vertrag.pdf" << "Vertrag.pdf";
    QTest::newRow("windows path") << "C:\\Daten\\Police.pdf" << "Police.pdf";
    QTest::newRow("climbing path") << "../../../ausserhalb.txt" << "ausserhalb.txt";
  }

  void storedCopyIsWrittenUnderItsNameOnly()
  {
    QFETCH(QString, datei);
    QFETCH(QString, name);
    TTestBook book;
    // The target folder is several levels deep and does not exist yet; the copy must create it.
    const QString ordner = book.Dir.filePath("a/b/c/Dokumente");
    book.Dokument("DK000001", "KT000001", datei, QByteArray("gespeicherter Inhalt"));
    QString ziel;
    QCOMPARE(DokumentKopieSchreiben(book.Db, "DK000001", ordner, ziel), TDokumentKopie::Geschrieben);
    QCOMPARE(ziel, QDir(ordner).filePath(name));
    QCOMPARE(ReadFile(ziel), QByteArray("gespeicherter Inhalt"));
    QCOMPARE(QDir(ordner).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{name});
    // For the "climbing path" row, nothing may appear at the place the relative path would point
    // to.
    QVERIFY(!QFile::exists(book.Dir.filePath("ausserhalb.txt")));
  }

  void copiesShareOneTargetAndSmallValuesCountAsNone()
  {
    TTestBook book;
    const QString ordner = book.Dir.filePath("Dokumente");
    // The first two rows share the base name "Rechnung.pdf", so both write the same target and the
    // second overwrites the first.
    book.Dokument("DK000001", "KT000001", "/a/Rechnung.pdf", QByteArray("Inhalt eins!"));
    book.Dokument("DK000002", "KT000001", "/b/Rechnung.pdf", QByteArray("Inhalt zwei!"));
    book.Dokument("DK000003", "KT000001", "/c/Rechnung.pdf", QByteArray("0123456789"));  // 10 bytes
    book.Dokument("DK000004", "KT000001", "/d/Rechnung.pdf");                            // null
    QString ziel;
    QCOMPARE(DokumentKopieSchreiben(book.Db, "DK000001", ordner, ziel), TDokumentKopie::Geschrieben);
    QCOMPARE(DokumentKopieSchreiben(book.Db, "DK000002", ordner, ziel), TDokumentKopie::Geschrieben);
    QCOMPARE(ReadFile(ziel), QByteArray("Inhalt zwei!"));
    // A 10-byte value, a NULL and an unknown id all give KeineKopie, and each must leave the
    // earlier file untouched. The 12-byte contents above, by contrast, were written.
    for (const char *id : {"DK000003", "DK000004", "DK000099"}) {
      QCOMPARE(DokumentKopieSchreiben(book.Db, id, ordner, ziel), TDokumentKopie::KeineKopie);
      QCOMPARE(ReadFile(QDir(ordner).filePath("Rechnung.pdf")), QByteArray("Inhalt zwei!"));
    }
  }

  // A disk that fills up while the copy is written (this process's file size limit): the copy
  // already there stays as it was and nothing half-written is left to be opened.
  void fullDiskKeepsTheEarlierCopy()
  {
    TTestBook book;
    const QString ordner = book.Dir.filePath("Dokumente");
    const QString alt = WriteFile(QDir(ordner).filePath("Vertrag.pdf"), "fruehere Kopie");
    // The 64 KiB copy exceeds the 4096-byte limit that TFullDisk imposes for the lifetime of its
    // scope.
    book.Dokument("DK000001", "KT000001", "/x/Vertrag.pdf", QByteArray(64 * 1024, 'v'));
    QString ziel;
    TDokumentKopie result;
    {
      const TFullDisk full(4096);
      result = DokumentKopieSchreiben(book.Db, "DK000001", ordner, ziel);
    }
    QCOMPARE(result, TDokumentKopie::NichtSchreibbar);
    QCOMPARE(ReadFile(alt), QByteArray("fruehere Kopie"));
    // Listing hidden files too shows that no temporary or partial file was left beside the old
    // copy.
    QCOMPARE(QDir(ordner).entryList(QDir::Files | QDir::Hidden), QStringList{"Vertrag.pdf"});
  }

  void targetInTheWay()
  {
    TTestBook book;
    const QString ordner = book.Dir.filePath("Dokumente");
    // A folder of that name cannot be deleted as a file.
    WriteFile(QDir(ordner).filePath("Vertrag.pdf/drin.txt"), "x");
    book.Dokument("DK000001", "KT000001", "/x/Vertrag.pdf", QByteArray("mehr als zehn Bytes"));
    QString ziel;
    QCOMPARE(DokumentKopieSchreiben(book.Db, "DK000001", ordner, ziel), TDokumentKopie::OrdnerImWeg);
    // Even on failure the output argument holds the target path that was tried.
    QCOMPARE(ziel, QDir(ordner).filePath("Vertrag.pdf"));
    QCOMPARE(ReadFile(QDir(ordner).filePath("Vertrag.pdf/drin.txt")), QByteArray("x"));
    // A link in its place is replaced, not written through.
    const QString fremd = WriteFile(book.Dir.filePath("fremd.txt"), "bleibt");
    // Places a symbolic link under the target name, pointing at a file outside the folder.
    QVERIFY(QFile::link(fremd, QDir(ordner).filePath("Link.pdf")));
    book.Dokument("DK000002", "KT000001", "/x/Link.pdf", QByteArray("mehr als zehn Bytes"));
    QCOMPARE(DokumentKopieSchreiben(book.Db, "DK000002", ordner, ziel), TDokumentKopie::Geschrieben);
    QCOMPARE(ReadFile(fremd), QByteArray("bleibt"));
    QVERIFY(!QFileInfo(ziel).isSymLink());
  }

  void copyWithoutAUsableNameWritesNothing_data()
  {
    QTest::addColumn<QString>("datei");
    QTest::addColumn<TDokumentKopie>("expected");
    QTest::addColumn<QString>("ziel");
    // 300 characters plus ".pdf" makes a 304-character name.
    const QString lang = QString(300, QLatin1Char('x')) + QStringLiteral(".pdf");
    // For the invalid names the output receives the stored value unchanged; for the overlong one
    // it receives the bare file name.
    QTest::newRow("parent folder") << ".." << TDokumentKopie::UngueltigerName << "..";
    QTest::newRow("trailing separator") << "C:\\Daten\\" << TDokumentKopie::UngueltigerName << "C:\\Daten\\";
    QTest::newRow("name too long") << "/weg/" + lang << TDokumentKopie::NameZuLang << lang;
  }

  void copyWithoutAUsableNameWritesNothing()
  {
    QFETCH(QString, datei);
    QFETCH(TDokumentKopie, expected);
    QFETCH(QString, ziel);
    TTestBook book;
    const QString ordner = book.Dir.filePath("Dokumente");
    book.Dokument("DK000001", "KT000001", datei, QByteArray("mehr als zehn Bytes"));
    QString erhalten;
    QCOMPARE(DokumentKopieSchreiben(book.Db, "DK000001", ordner, erhalten), expected);
    QCOMPARE(erhalten, ziel);
    // Nothing at all, hidden entries included, may be created in the folder.
    QCOMPARE(QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
  }

  void linkedPathIsChecked_data()
  {
    QTest::addColumn<QString>("datei");
    QTest::addColumn<TDokumentDatei>("expected");
    // The upper-case placeholders are replaced with real paths inside a fresh temporary folder at
    // test time.
    QTest::newRow("regular file") << "DATEI" << TDokumentDatei::Datei;
    QTest::newRow("missing") << "FEHLT" << TDokumentDatei::NichtGefunden;
    QTest::newRow("parent folder") << ".." << TDokumentDatei::UngueltigerName;
    QTest::newRow("dot") << "." << TDokumentDatei::UngueltigerName;
    QTest::newRow("folder with separator") << "ORDNER/" << TDokumentDatei::UngueltigerName;
    QTest::newRow("folder") << "ORDNER" << TDokumentDatei::KeineDatei;
    QTest::newRow("named pipe") << "PIPE" << TDokumentDatei::KeineDatei;
    QTest::newRow("name too long") << "LANG" << TDokumentDatei::NameZuLang;
  }

  void linkedPathIsChecked()
  {
    QFETCH(QString, datei);
    QFETCH(TDokumentDatei, expected);
    QTemporaryDir dir;
    const QString ordner = dir.filePath("Ordner");
    QDir().mkpath(ordner);
    const QString pipe = dir.filePath("pipe.pdf");
    // A fresh named pipe is created in each run's own temporary folder, so it never collides with
    // an earlier one.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    datei.replace("DATEI", WriteFile(dir.filePath("Vertrag.pdf"), "Inhalt"))
      .replace("FEHLT", dir.filePath("fehlt.pdf"))
      .replace("ORDNER", ordner)
      .replace("PIPE", pipe)
      .replace("LANG", dir.filePath(QString(300, QLatin1Char('x'))));
    QCOMPARE(PruefeDokumentDatei(datei), expected);
  }

  void deleteRemovesTheRowOnly()
  {
    TTestBook book;
    const QString datei = WriteFile(book.Dir.filePath("bleibt.pdf"), "Inhalt");
    // Two rows link the same file; deleting one must remove only that row and leave the file on
    // disk.
    book.Dokument("DK000001", "KT000001", datei);
    book.Dokument("DK000002", "KT000001", datei);
    LoescheDokument(book.Db, "DK000001");
    QCOMPARE(book.Count("tab_dokumente"), 1);
    QVERIFY(QFile::exists(datei));
  }
};

QTEST_GUILESS_MAIN(TestDocuments)
#include "test_documents.moc"
