// The book's file type as a desktop sees it: the MIME file the package installs, compiled by
// update-mime-database and read by QMimeDatabase, against books made by the program's own
// creation statements.
#include "Unit_Database.h"
#include "Unit_SQL_Utils.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString BookType = QStringLiteral("application/x-tallivo-vermoegensbuch");
const QString SqliteType = QStringLiteral("application/vnd.sqlite3");
}  // namespace

class TestBookType : public QObject {
  Q_OBJECT
  QTemporaryDir FData;
  QTemporaryDir FFiles;

private slots:
  void initTestCase()
  {
    // One database compiled from the system's types and ours, as /usr/share/mime is after the
    // package is installed (Qt 6.4 takes the first magic match of each folder, so a folder with
    // our type alone would lose to the plain SQLite type of the system's folder).
    const QString system = QStringLiteral("/usr/share/mime/packages/freedesktop.org.xml");
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (tool.isEmpty() || !QFile::exists(system))
      QSKIP("shared-mime-info is not installed (update-mime-database, freedesktop.org.xml)");
    QVERIFY(FData.isValid() && FFiles.isValid());
    const QString mimeDir = FData.filePath(QStringLiteral("mime"));
    QVERIFY(QDir().mkpath(mimeDir + QStringLiteral("/packages")));
    QVERIFY(QFile::copy(system, mimeDir + QStringLiteral("/packages/freedesktop.org.xml")));
    QVERIFY(QFile::copy(QStringLiteral(TALLIVO_MIME_XML), mimeDir + QStringLiteral("/packages/tallivo.xml")));
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(tool, {mimeDir});
    QVERIFY(p.waitForFinished(60000));
    QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, p.readAll().constData());
    QVERIFY(QFile::exists(mimeDir + QStringLiteral("/mime.cache")));
    // Read before the first QMimeDatabase is made.
    qputenv("XDG_DATA_HOME", QFile::encodeName(FData.path()));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(FData.path()));
  }

  void typeOfFiles_data()
  {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("book");
    QTest::addColumn<QString>("type");
    QTest::newRow("book") << "Mein_Vermögen.kxb" << true << BookType;
    // The name is gone: the header and the category table on the first page still tell.
    QTest::newRow("renamed book") << "Sicherung vom Montag" << true << BookType;
    // A name that says SQLite wins over the contents.
    QTest::newRow("book named as database") << "buch.sqlite3" << true << SqliteType;
    // Any other SQLite database is not taken for a book...
    QTest::newRow("other database") << "adressen" << false << SqliteType;
    // ...unless its name says it is one.
    QTest::newRow("other database named as book") << "adressen.kxb" << false << BookType;
  }

  void typeOfFiles()
  {
    QFETCH(QString, name);
    QFETCH(bool, book);
    QFETCH(QString, type);
    const QString path = FFiles.filePath(name);
    {
      Database db;
      db.Connect(path);
      if (book) {
        CreateTables(db);
        // Rows fill further pages; the schema stays on the first.
        db.Begin();
        for (int i = 1; i <= 300; ++i)
          db.Exec(QStringLiteral("INSERT INTO tab_kategorien VALUES (?,NULL,1,?,?)"),
                  {PadID(QStringLiteral("KA"), QString::number(i)), QStringLiteral("Konto %1").arg(i),
                   QString(200, QLatin1Char('x'))});
        db.Commit();
      } else {
        db.Exec(QStringLiteral("CREATE TABLE adressen (name TEXT, ort TEXT)"));
        db.Exec(QStringLiteral("INSERT INTO adressen VALUES (?,?)"), {QStringLiteral("A"), QStringLiteral("B")});
      }
    }
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(path);
    QCOMPARE(mime.name(), type);
    QFile::remove(path);
  }

  // What a file manager shows for a book: its own icon, and it is still an SQLite database.
  void bookTypeDescription()
  {
    const QMimeType mime = QMimeDatabase().mimeTypeForName(BookType);
    QVERIFY(mime.isValid());
    QVERIFY(mime.inherits(SqliteType));
    QCOMPARE(mime.genericIconName(), QStringLiteral("application-x-tallivo-vermoegensbuch"));
    QCOMPARE(mime.suffixes(), QStringList{QStringLiteral("kxb")});
  }
};

QTEST_GUILESS_MAIN(TestBookType)
#include "test_booktype.moc"
