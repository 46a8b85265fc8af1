#include "Unit_AssetBook.h"
#include "Unit_Backup.h"
#include "Unit_Database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
int CountCategories(const QString &path)
{
  Database db;
  db.Connect(path);
  return db.Value(QStringLiteral("SELECT COUNT(*) FROM tab_kategorien")).toInt();
}
}  // namespace

class TestBackup : public QObject {
  Q_OBJECT
  QTemporaryDir dir;
  QString book;
  Database db;

private slots:
  void initTestCase()
  {
    book = dir.filePath(QStringLiteral("Mein_Vermögen.kxb"));
    QCOMPARE(OpenAssetBookFile(db, book, TLoginCheck()).Result, TOpenResult::Opened);
    db.Exec(QStringLiteral("INSERT INTO tab_kategorien (Kategorie_ID,Unterkat_ID,Art,Bezeichnung) VALUES ('KT000001','',1,'Girokonto')"));
  }

  void copiesOpenBookAndReplacesOlderBackup()
  {
    const QString folder = dir.filePath(QStringLiteral("sicherung"));
    QDir().mkpath(folder);
    const QString target = folder + QStringLiteral("/Mein_Vermögen.kxb");
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("alte Sicherung");
    old.close();
    QString error;
    QVERIFY2(BackupAssetBook(&db, book, target, &error), qPrintable(error));
    QCOMPARE(CountCategories(target), 1);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Mein_Vermögen.kxb"});
  }

  void copiesFileWhenNoBookIsOpen()
  {
    const QString target = dir.filePath(QStringLiteral("ohne_verbindung.kxb"));
    QString error;
    QVERIFY2(BackupAssetBook(nullptr, book, target, &error), qPrintable(error));
    QCOMPARE(CountCategories(target), 1);
  }

  void failedCopyLeavesEarlierBackupIntact()
  {
    const QString folder = dir.filePath(QStringLiteral("alt"));
    QDir().mkpath(folder);
    const QString target = folder + QStringLiteral("/Mein_Vermögen.kxb");
    QString error;
    QVERIFY(BackupAssetBook(&db, book, target, &error));
    // A source that is no database makes the copy fail after the temporary file exists.
    const QString broken = dir.filePath(QStringLiteral("kaputt.kxb"));
    QFile f(broken);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(8192, 'x'));
    f.close();
    QVERIFY(!BackupAssetBook(nullptr, broken, target, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(CountCategories(target), 1);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Mein_Vermögen.kxb"});
  }

  void missingTargetFolderFails()
  {
    QString error;
    QVERIFY(!BackupAssetBook(&db, book, dir.filePath(QStringLiteral("weg/Mein_Vermögen.kxb")), &error));
    QVERIFY(!error.isEmpty());
  }

  void sameFileIsRecognised_data()
  {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("same");
    QTest::newRow("identical") << "BOOK" << true;
    QTest::newRow("other letter case") << "UPPER" << true;
    QTest::newRow("through a link") << "LINK" << true;
    QTest::newRow("other folder") << "OTHER" << false;
  }
  void sameFileIsRecognised()
  {
    QFETCH(QString, target);
    QFETCH(bool, same);
    const QString link = dir.filePath(QStringLiteral("verweis"));
    QFile::link(dir.path(), link);
    QString path = book;
    if (target == "UPPER")
      path = book.toUpper();
    else if (target == "LINK")
      path = link + QStringLiteral("/Mein_Vermögen.kxb");
    else if (target == "OTHER")
      path = dir.filePath(QStringLiteral("sicherung/Mein_Vermögen.kxb"));
    QCOMPARE(IsSameBookFile(path, book), same);
  }
};

QTEST_GUILESS_MAIN(TestBackup)
#include "test_backup.moc"
