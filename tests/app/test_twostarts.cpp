// The built program started twice, as a person or a file manager does: the second start hands its
// book to the first and ends; the first opens it and keeps it as the last book.

#include "TestCups.h"
#include "Unit_Database.h"
#include "Unit_IniFile.h"
#include "Unit_SQL_Utils.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

class TestTwoStarts : public QObject {
  Q_OBJECT

  static QString Program() { return QCoreApplication::applicationDirPath() + QStringLiteral("/tallivo"); }

  // True once the process holds the file open.
  static bool HoldsOpen(qint64 pid, const QString &file)
  {
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString &fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
      if (QFile::symLinkTarget(fds.filePath(fd)) == file)
        return true;
    return false;
  }

  static void Stop(QProcess &p)
  {
    if (p.state() == QProcess::NotRunning)
      return;
    p.terminate();
    if (!p.waitForFinished(30000)) {
      p.kill();
      p.waitForFinished(5000);
    }
  }

private slots:
  void secondStartHandsItsBookToTheFirst()
  {
    // A printer, so the first start shows no warning that would hold the handover.
    TTestCups cups;
    QString error;
    if (!cups.Start(&error))
      QSKIP(qPrintable(error));
    QVERIFY(cups.AddQueue(QStringLiteral("Laser")));

    QTemporaryDir home;
    const QString runtime = home.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    const QString folder = home.filePath(QStringLiteral("Meine Bücher"));
    QVERIFY(QDir().mkpath(folder));
    const QString book = folder + QStringLiteral("/Vermögen Ä.kxb");
    {
      Database db;
      db.Connect(book);
      CreateTables(db);
    }

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(Program(), {});
    QVERIFY2(first.waitForStarted(30000), qPrintable(first.errorString()));
    const auto stopFirst = qScopeGuard([&first] { Stop(first); });
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(runtime + QStringLiteral("/Tallivo.socket")), 60000);

    // Qt's own arguments are taken before; the relative path counts from the second start's folder.
    QProcess second;
    second.setProcessEnvironment(env);
    second.setWorkingDirectory(folder);
    second.start(Program(), {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("Vermögen Ä.kxb")});
    QVERIFY(second.waitForFinished(60000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(!QString::fromLocal8Bit(second.readAllStandardError()).contains(QStringLiteral("Argument")));

    QTRY_VERIFY_WITH_TIMEOUT(HoldsOpen(first.processId(), book), 60000);
    // SIGTERM closes the first copy the normal way: the settings keep the book for the next start.
    first.terminate();
    QVERIFY(first.waitForFinished(60000));
    QCOMPARE(first.exitCode(), 0);
    const TIniFile ini(home.filePath(QStringLiteral(".config/Tallivo/Tallivo.ini")));
    QCOMPARE(ini.ReadString("TALLIVO", "DBPath", QString()), book);
  }
};

QTEST_GUILESS_MAIN(TestTwoStarts)
#include "test_twostarts.moc"
