/*
 * Tests BackupAssetBook and IsSameBookFile against one book, holding one category, that is created
 * in a temporary folder. A backup copies through the open connection, or from the file itself when
 * given nullptr. It replaces an earlier backup only when the new copy succeeds and leaves no
 * temporary file behind. Temporaries left by ended processes of this program are removed first,
 * and the copy carries the book's permissions. TFullDisk limits this process's file size so that a
 * copy runs out of space.
 */
#include "TestFullDisk.h"
#include "Unit_AssetBook.h"
#include "Unit_Backup.h"
#include "Unit_Database.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>

namespace {
// A separate connection, so the count is read from the file as it was written.
int CountCategories(const QString &path)
{
  Database db;
  db.Connect(path);
  return db.Value(QStringLiteral("SELECT COUNT(*) FROM tab_kategorien")).toInt();
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly))
    qFatal("test file not written");
  f.write(bytes);
}

// The id of a process that has ended.
qint64 EndedProcess()
{
  // Runs this test binary with -functions, which only lists the test names and exits, to get the
  // id of a process that is known to be gone; 999999 is used if no id was reported.
  QProcess p;
  p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("-functions")});
  p.waitForStarted();
  const qint64 pid = p.processId();
  p.waitForFinished();
  return pid > 0 ? pid : qint64(999999);
}
}  // namespace

class TestBackup : public QObject {
  Q_OBJECT
  QTemporaryDir dir;
  QString book;
  Database db;

private slots:
  // Runs once, before all tests; every test shares this book and this connection.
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
    // An earlier backup at the target, which the new one must replace.
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("alte Sicherung");
    old.close();
    QString error;
    QVERIFY2(BackupAssetBook(&db, book, target, &error), qPrintable(error));
    QCOMPARE(CountCategories(target), 1);
    // Only the backup remains in the folder, with no temporary file, hidden or not.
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
    // With nullptr the file at the path is copied; a source that is no database fails and sets
    // error.
    QVERIFY(!BackupAssetBook(nullptr, broken, target, &error));
    QVERIFY(!error.isEmpty());
    // The earlier backup still holds the book's one category.
    QCOMPARE(CountCategories(target), 1);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Mein_Vermögen.kxb"});
  }

  // A disk that fills up during the copy (this process's file size limit): the earlier backup
  // stays whole and no part of the new one is left.
  void fullDiskLeavesEarlierBackupIntact()
  {
    const QString folder = dir.filePath(QStringLiteral("voll"));
    QDir().mkpath(folder);
    const QString target = folder + QStringLiteral("/Mein_Vermögen.kxb");
    QString error;
    QVERIFY(BackupAssetBook(&db, book, target, &error));
    const QByteArray before = [&] {
      QFile f(target);
      return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // The backup must be larger than the 2048-byte limit, so that the new copy really runs out of
    // space.
    QVERIFY(before.size() > 2048);
    {
      // The limit holds only inside this block, so the reads that follow are not affected.
      const TFullDisk full(2048);
      QVERIFY(!BackupAssetBook(&db, book, target, &error));
    }
    QVERIFY(!error.isEmpty());
    QFile f(target);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Byte for byte the earlier backup.
    QCOMPARE(f.readAll(), before);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Mein_Vermögen.kxb"});
  }

  void staleTemporariesOfThisProgramGoBeforeTheNextBackup()
  {
    const QString folder = dir.filePath(QStringLiteral("abgebrochen"));
    QDir().mkpath(folder);
    const QString target = folder + QStringLiteral("/Mein_Vermögen.kxb");
    // A temporary name as a backup makes it, then as one left by a process that has ended.
    QTemporaryFile made(BackupTempTemplate(target));
    QVERIFY(made.open());
    // This process's own live temporary must survive the cleanup.
    const QString own = QFileInfo(made.fileName()).fileName();
    const QString pid = QString::number(QCoreApplication::applicationPid());
    QVERIFY(own.startsWith(".Mein_Vermögen.kxb.tallivo-sicherung-" + pid + "-"));
    // The same name with the ended process's id in place of this one; this file and its journal
    // must be removed.
    const QString stale = QString(own).replace("-" + pid + "-", "-" + QString::number(EndedProcess()) + "-");
    WriteFile(folder + "/" + stale, QByteArray(4096, 'k'));
    WriteFile(folder + "/" + stale + "-journal", QByteArray(512, 'j'));
    // Names that do not match an ended process's temporary, plus this process's own temporary,
    // must all be kept.
    const QStringList kept{".Mein_Vermögen.kxb.a1B2c3", ".Mein_Vermögen.kxb.tallivo-sicherung-1-kurz", "Notizen.txt", own};
    for (const QString &name : kept)
      WriteFile(folder + "/" + name, "fremd");
    // A folder whose name extends the stale name must stay, since only files are cleared.
    QVERIFY(QDir().mkpath(folder + "/" + stale + "x"));

    QString error;
    QVERIFY2(BackupAssetBook(&db, book, target, &error), qPrintable(error));
    QStringList expected = kept;
    expected << "Mein_Vermögen.kxb";
    expected.sort();
    QStringList found = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    found.sort();
    QCOMPARE(found, expected);
    QVERIFY(QFileInfo(folder + "/" + stale + "x").isDir());
  }

  void backupHasTheBooksPermissions()
  {
    namespace fs = std::filesystem;
    const fs::path bookPath(book.toStdString());
    const fs::perms before = fs::status(bookPath).permissions();
    // The book is set to 0644; the backup must carry these rights, and the book's own rights are
    // restored before the check.
    fs::permissions(bookPath, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    const QString target = dir.filePath(QStringLiteral("rechte.kxb"));
    QString error;
    const bool ok = BackupAssetBook(&db, book, target, &error);
    fs::permissions(bookPath, before);
    QVERIFY2(ok, qPrintable(error));
    QCOMPARE(fs::status(fs::path(target.toStdString())).permissions(),
             fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  }

  void missingTargetFolderFails()
  {
    QString error;
    // A target inside a folder that does not exist fails with a reason.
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
    // A path in other letter case and a path through a symbolic link to the folder both count as
    // the same book; a file of the same name in another folder does not.
    QTest::newRow("other folder") << "OTHER" << false;
  }
  void sameFileIsRecognised()
  {
    QFETCH(QString, target);
    QFETCH(bool, same);
    const QString link = dir.filePath(QStringLiteral("verweis"));
    // Every row tries to make the link; in later rows it already exists and is used as it is.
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
