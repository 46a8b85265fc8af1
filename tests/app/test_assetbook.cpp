/*
 * Opens asset books with OpenAssetBookFile inside one temporary folder and checks each outcome. A
 * new file gets seven tables and one inactive login row, reopening adds nothing, and an old
 * document table gains its missing column. Files that are no database or no regular file, or that
 * cannot be created, are refused and left untouched. A password-protected book calls the given
 * check on every open and opens only when the check returns true.
 */
#include "Unit_AssetBook.h"
#include "Unit_Database.h"
#include "Unit_Login.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QDir>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Table names from sqlite_master, sorted so that the comparisons do not depend on creation order.
QStringList Tables(Database &db)
{
  QStringList names;
  for (const TRow &r : db.Select(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name")))
    names << r.value(0).toString();
  return names;
}

// SHA-256 of the file's bytes, used to prove that a refused open changed nothing; a file that
// cannot be read hashes as empty.
QByteArray Hash(const QString &path)
{
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}
}  // namespace

class TestAssetBook : public QObject {
  Q_OBJECT
  QTemporaryDir dir;

private slots:
  // Seven tables means the six creation statements plus tab_importregeln. The login row has an
  // empty password and Aktiv 0, so the book is not protected.
  void newBookHasItsTablesAndLoginRow()
  {
    Database db;
    const QString path = dir.filePath(QStringLiteral("Mein_Vermögen.kxb"));
    QCOMPARE(OpenAssetBookFile(db, path, TLoginCheck()).Result, TOpenResult::Opened);
    QVERIFY(QFile::exists(path));
    QCOMPARE(Tables(db), (QStringList{"tab_bilder", "tab_buchungen", "tab_dokumente", "tab_importregeln", "tab_kategorien",
                                       "tab_listen", "tab_login"}));
    const TRows login = db.Select(QStringLiteral("SELECT Login_ID,Passwort,Aktiv FROM tab_login"));
    QCOMPARE(login.size(), 1);
    QCOMPARE(login.at(0).at(0).toString(), QStringLiteral("LG000001"));
    QCOMPARE(login.at(0).at(1).toString(), QString());
    QCOMPARE(login.at(0).at(2).toString(), QStringLiteral("0"));
    QVERIFY(!IsPasswordActive(db));
  }

  // The first connection closes at the end of the block before the second one opens; the reopen
  // must keep the category and must not insert a second login row.
  void reopeningKeepsRowsAndAddsNothing()
  {
    const QString path = dir.filePath(QStringLiteral("zweimal.kxb"));
    {
      Database db;
      OpenAssetBookFile(db, path, TLoginCheck());
      db.Exec(QStringLiteral("INSERT INTO tab_kategorien (Kategorie_ID,Unterkat_ID,Art,Bezeichnung) VALUES ('KT000001','',1,'Girokonto')"));
    }
    Database db;
    QCOMPARE(OpenAssetBookFile(db, path, TLoginCheck()).Result, TOpenResult::Opened);
    QCOMPARE(db.Value(QStringLiteral("SELECT Bezeichnung FROM tab_kategorien")).toString(), QStringLiteral("Girokonto"));
    QCOMPARE(db.Value(QStringLiteral("SELECT COUNT(*) FROM tab_login")).toInt(), 1);
  }

  void oldDocumentTableGainsColumnOnce()
  {
    const QString path = dir.filePath(QStringLiteral("alt.kxb"));
    {
      Database db;
      db.Connect(path);
      // The document table as older files have it, without the Dokument column.
      db.Exec(QStringLiteral("CREATE TABLE tab_dokumente (Dokument_ID VARCHAR(8) PRIMARY KEY,Kategorie_ID VARCHAR(8),Bezeichnung VARCHAR(50),Datei VARCHAR(255))"));
      db.Exec(QStringLiteral("INSERT INTO tab_dokumente VALUES ('DK000001','KT000001','Vertrag','/tmp/v.pdf')"));
    }
    // Each of the two opens must end with exactly five columns, Dokument fifth and NULL in the old
    // row; the second round shows the column is not added again.
    for (int round = 0; round < 2; ++round) {
      Database db;
      QCOMPARE(OpenAssetBookFile(db, path, TLoginCheck()).Result, TOpenResult::Opened);
      const TRows columns = db.Select(QStringLiteral("PRAGMA table_info(tab_dokumente)"));
      QCOMPARE(columns.size(), 5);
      QCOMPARE(columns.at(4).at(1).toString(), QStringLiteral("Dokument"));
      QVERIFY(db.Value(QStringLiteral("SELECT Dokument FROM tab_dokumente")).isNull());
    }
  }

  void fileThatIsNoDatabaseIsRefusedAndUnchanged()
  {
    const QString path = dir.filePath(QStringLiteral("brief.kxb"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Plain text with no SQLite header.
    f.write(QByteArray("Dies ist kein Vermögensbuch, sondern ein Brief.\n").repeated(40));
    f.close();
    const QByteArray before = Hash(path);
    Database db;
    QCOMPARE(OpenAssetBookFile(db, path, TLoginCheck()).Result, TOpenResult::OpenFailed);
    QVERIFY(!db.IsOpen());
    // The refused open must not have written to the file.
    QCOMPARE(Hash(path), before);
  }

  void onlyARegularFileIsABook_data()
  {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("folder") << "folder" << "\"%1\" ist ein Ordner und kann nicht als Vermögensbuch geöffnet werden!";
    QTest::newRow("named pipe") << "pipe"
                                << "\"%1\" ist keine gewöhnliche Datei und kann nicht als Vermögensbuch geöffnet werden!";
  }

  void onlyARegularFileIsABook()
  {
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QTemporaryDir own;
    const QString path = own.filePath(QStringLiteral("buch.kxb"));
    // A folder or a named pipe sits at the book's path; the expected message quotes that path.
    if (kind == "folder")
      QVERIFY(QDir().mkpath(path));
    else
      QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    Database db;
    const TOpenOutcome outcome = OpenAssetBookFile(db, path, TLoginCheck());
    QCOMPARE(outcome.Result, TOpenResult::NoRegularFile);
    QCOMPARE(outcome.ErrorText, message.arg(path));
    QVERIFY(!db.IsOpen());
    // Nothing written beside it, no journal either.
    QCOMPARE(QDir(own.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"buch.kxb"});
  }

  void bookInFolderThatCannotBeWrittenIsNotCreated()
  {
    if (geteuid() == 0)
      QSKIP("root writes into read-only folders");
    const QString folder = dir.filePath(QStringLiteral("schreibgeschuetzt"));
    QDir().mkpath(folder);
    // Read and enter rights only, so the new book cannot be created in the folder.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    Database db;
    const TOpenOutcome outcome = OpenAssetBookFile(db, folder + "/neu.kxb", TLoginCheck());
    QCOMPARE(outcome.Result, TOpenResult::CreateFailed);
    QVERIFY(!outcome.ErrorText.isEmpty());
  }

  void missingFolderGivesCreateFailedWithEngineText()
  {
    Database db;
    // The parent folder does not exist; the engine's own text must reach ErrorText and no
    // connection may stay open.
    const TOpenOutcome outcome = OpenAssetBookFile(db, dir.filePath(QStringLiteral("fehlt/neu.kxb")), TLoginCheck());
    QCOMPARE(outcome.Result, TOpenResult::CreateFailed);
    QVERIFY(!outcome.ErrorText.isEmpty());
    QVERIFY(!db.IsOpen());
  }

  void protectedBookAsksAndRefusesWithoutConfirmation()
  {
    const QString path = dir.filePath(QStringLiteral("geschuetzt.kxb"));
    {
      Database db;
      OpenAssetBookFile(db, path, TLoginCheck());
      // SavePassword with true turns protection on, so every later open calls the check.
      QVERIFY(SavePassword(db, QStringLiteral("geheim"), true));
    }
    int asked = 0;
    Database db;
    // The check gets the connection. False gives AccessDenied and leaves nothing open, true opens
    // the book, and each open asks exactly once.
    QCOMPARE(OpenAssetBookFile(db, path, [&](Database &) { ++asked; return false; }).Result, TOpenResult::AccessDenied);
    QVERIFY(!db.IsOpen());
    QCOMPARE(OpenAssetBookFile(db, path, [&](Database &) { ++asked; return true; }).Result, TOpenResult::Opened);
    QCOMPARE(asked, 2);
  }
};

QTEST_GUILESS_MAIN(TestAssetBook)
#include "test_assetbook.moc"
