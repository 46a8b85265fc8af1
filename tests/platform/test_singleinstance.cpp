#include "KSW_SingleInstance.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtTest>

class TestSingleInstance : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() { UsePrivateHome(); }

  void secondCopyIsRefusedUntilTheFirstEnds()
  {
    auto first = std::make_unique<TSingleInstance>(QStringLiteral("TallivoTest"));
    QVERIFY(first->TryLock());
    TSingleInstance second(QStringLiteral("TallivoTest"));
    QVERIFY(!second.TryLock());
    first.reset();
    QVERIFY(second.TryLock());
  }

  void lockOfACrashedRunDoesNotBlock()
  {
    const QString lock = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/TallivoAlt.lock";
    QFile f(lock);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // A process id that is not running, as a crashed run leaves it.
    f.write("999999\ntallivo\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    f.close();
    TSingleInstance next(QStringLiteral("TallivoAlt"));
    QVERIFY(next.TryLock());
  }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_singleinstance.moc"
