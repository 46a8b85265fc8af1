/*
 * Tests that an exception thrown from an event-loop callback, with no handler of its own, ends up
 * as exactly one error message while the loop keeps running. A DatabaseError is shown with the
 * German explanation of a locked file and SQLite's text as detail. Any other exception gets a
 * general sentence with its message as detail.
 */
#include "TestSupport.h"
#include "Unit_Application.h"
#include "Unit_Database.h"

#include <QTimer>
#include <QtTest>

// Commands catch their own errors; an error that still escapes one reaches the general error display
// through notify(), the last net, and the program goes on.
class TestApplication : public QObject {
  Q_OBJECT
private slots:
  void uncaughtErrorsAreShownAndTheProgramGoesOn_data()
  {
    QTest::addColumn<bool>("database");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("detail");
    QTest::newRow("database error") << true
                                    << "Das Vermögensbuch konnte nicht gelesen werden. Die Datei ist gerade gesperrt, weil ein "
                                       "anderes Programm sie benutzt. Bitte versuchen Sie es in einem Moment noch einmal."
                                    << "Meldung von SQLite: database is locked";
    QTest::newRow("other error") << false << "Der Befehl konnte nicht ausgeführt werden." << "Meldung: Datenträger voll";
  }
  void uncaughtErrorsAreShownAndTheProgramGoesOn()
  {
    QFETCH(bool, database);
    QFETCH(QString, text);
    QFETCH(QString, detail);
    TMsgRecorder msgs;
    // A zero-delay timer runs the throwing lambda from the event loop, so the exception reaches
    // the application's notify rather than the test.
    QTimer::singleShot(0, this, [database] {
      if (database)
        throw DatabaseError(QStringLiteral("database is locked"), QStringLiteral("SELECT Aktiv FROM tab_login"), 5);
      throw std::runtime_error("Datenträger voll");
    });
    bool after = false;
    // This second timer fires only if the loop survived the throw; QTRY_VERIFY keeps the loop
    // spinning until then.
    QTimer::singleShot(20, this, [&after] { after = true; });
    QTRY_VERIFY(after);
    QCOMPARE(msgs.Messages.size(), 1);
    QCOMPARE(msgs.Messages.first().Text, text);
    QCOMPARE(msgs.Messages.first().Detail, detail);
    QCOMPARE(msgs.Messages.first().DlgType, mtError);
    QCOMPARE(msgs.Messages.first().Sound, int(msError));
  }
};

int main(int argc, char *argv[])
{
  // The application object must exist before the tests run, so that its notify handles what the
  // timers throw.
  TApplication app(argc, argv);
  TestApplication test;
  return QTest::qExec(&test, argc, argv);
}
#include "test_application.moc"
