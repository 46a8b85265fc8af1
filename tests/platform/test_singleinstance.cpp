/*
 * Tests the single-instance lock: a second copy with the same name gets Running until the first
 * copy's object is destroyed, and a stale lock file left by a dead process does not block. Lock
 * files that cannot be taken (a folder or a named pipe in the lock's place, a missing or read-only
 * folder, an empty file) give Failed and a German error text, never Running. Each case makes its
 * lock situation under a private home or a temporary folder, calls TryLock once or twice, and
 * compares the result and ErrorText.
 */
#include "KSW_SingleInstance.h"
#include "TestNamedPipe.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>
#include <unistd.h>

// Registers the enum with Qt's meta-type system.
Q_DECLARE_METATYPE(TInstanceLock)

class TestSingleInstance : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() { UsePrivateHome(); }

  void secondCopyIsRefusedUntilTheFirstEnds()
  {
    auto first = std::make_unique<TSingleInstance>(QStringLiteral("TallivoTest"));
    // The first object keeps its lock until it is destroyed. reset() further down ends it, and
    // then the second object's new TryLock succeeds.
    QCOMPARE(first->TryLock(), TInstanceLock::Locked);
    TSingleInstance second(QStringLiteral("TallivoTest"));
    QCOMPARE(second.TryLock(), TInstanceLock::Running);
    // Running is a normal outcome, not an error, so no error text is set.
    QVERIFY(second.ErrorText().isEmpty());
    first.reset();
    QCOMPARE(second.TryLock(), TInstanceLock::Locked);
  }

  void lockOfACrashedRunDoesNotBlock()
  {
    // Two-argument form: TryLock here looks for the lock under the runtime location, and this file
    // is placed where the constructor with only a name looks.
    const QString lock = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/TallivoAlt.lock";
    QFile f(lock);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // A process id that is not running, as a crashed run leaves it.
    f.write("999999\ntallivo\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    f.close();
    TSingleInstance next(QStringLiteral("TallivoAlt"));
    // The lock holds the id of a process that does not exist and this host's name, so TryLock has
    // to treat the file as stale and take it over.
    QCOMPARE(next.TryLock(), TInstanceLock::Locked);
  }

  void lockThatCannotBeTakenIsNoRunningCopy_data()
  {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("folder in the lock's place") << "folder" << "An der Stelle der Sperrdatei \"%1\" liegt ein Ordner.";
    QTest::newRow("runtime folder missing") << "missing" << "Die Sperrdatei \"%1\" kann nicht angelegt werden.";
    QTest::newRow("empty lock file") << "empty" << "Die Sperrdatei \"%1\" ist unlesbar.";
    QTest::newRow("named pipe in the lock's place") << "pipe" << "Die Sperrdatei \"%1\" ist keine gewöhnliche Datei.";
  }

  // Each row prepares the folder differently: a directory at Tallivo.lock, a subfolder that does
  // not exist, a named pipe holding lock-like text, or an empty file. The expected message gets
  // the lock path in native separators.
  void lockThatCannotBeTakenIsNoRunningCopy()
  {
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QString folder = dir.path();
    // optional keeps the pipe alive until the end of the test and builds it only for the pipe row.
    std::optional<TTestNamedPipe> pipe;
    if (kind == "folder")
      QVERIFY(QDir().mkpath(folder + "/Tallivo.lock"));
    else if (kind == "missing")
      folder += "/fehlt";
    else if (kind == "pipe")
      pipe.emplace(folder + "/Tallivo.lock", "999999\ntallivo\n");
    else
      QVERIFY(QFile(folder + "/Tallivo.lock").open(QIODevice::WriteOnly));
    TSingleInstance instance(folder, QStringLiteral("Tallivo"));
    QCOMPARE(instance.TryLock(), TInstanceLock::Failed);
    QCOMPARE(instance.ErrorText(), message.arg(QDir::toNativeSeparators(folder + "/Tallivo.lock")));
    // The pipe must report no answers, so TryLock has to reject it without taking its content.
    if (pipe)
      QCOMPARE(pipe->Answered(), 0);
  }

  // Makes the folder read-only for its owner and expects a Failed result whose text names the
  // folder as not writable. root ignores the mode bits, so the test is skipped then.
  void readOnlyRuntimeFolderIsNoRunningCopy()
  {
    if (geteuid() == 0)
      QSKIP("root writes into read-only folders");
    QTemporaryDir dir;
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    TSingleInstance instance(dir.path(), QStringLiteral("Tallivo"));
    const TInstanceLock result = instance.TryLock();
    // Write permission comes back before the checks: a failing QCOMPARE returns at once, and
    // QTemporaryDir could not remove a folder it cannot write to.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(result, TInstanceLock::Failed);
    QVERIFY(instance.ErrorText().contains(QStringLiteral("nicht beschreibbar")));
  }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_singleinstance.moc"
