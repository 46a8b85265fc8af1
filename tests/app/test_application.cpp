#include "TestSupport.h"
#include "Unit_Application.h"
#include "Unit_Database.h"

#include <QTimer>
#include <QtTest>

// An error that no routine catches reaches the general error display, and the program goes on.
class TestApplication : public QObject {
  Q_OBJECT
private slots:
  void uncaughtErrorsAreShownAndTheProgramGoesOn_data()
  {
    QTest::addColumn<bool>("database");
    QTest::newRow("database error") << true;
    QTest::newRow("other error") << false;
  }
  void uncaughtErrorsAreShownAndTheProgramGoesOn()
  {
    QFETCH(bool, database);
    TMsgRecorder msgs;
    QTimer::singleShot(0, this, [database] {
      if (database)
        throw DatabaseError(QStringLiteral("database is locked"));
      throw std::runtime_error("Datenträger voll");
    });
    bool after = false;
    QTimer::singleShot(20, this, [&after] { after = true; });
    QTRY_VERIFY(after);
    QCOMPARE(msgs.Messages.size(), 1);
    QCOMPARE(msgs.Messages.first().Text, database ? QStringLiteral("database is locked") : QStringLiteral("Datenträger voll"));
    QCOMPARE(msgs.Messages.first().DlgType, mtError);
    QCOMPARE(msgs.Messages.first().Sound, int(msError));
  }
};

int main(int argc, char *argv[])
{
  TApplication app(argc, argv);
  TestApplication test;
  return QTest::qExec(&test, argc, argv);
}
#include "test_application.moc"
