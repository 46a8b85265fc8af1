/*
 * Exercises how database and other failures travel from the storage layer to the user. Failures
 * are made on purpose: FailOn, installed as the SQL function fail_on, breaks a chosen row of a
 * query; a second connection locks the file; bad statements and thrown exceptions cover the rest.
 * RunCommand, ShowFailure and Guarded catch them, write a log line and hand one message to
 * TMsgRecorder. The tests compare its headline and its Detail line ("Meldung von SQLite:" or
 * "Meldung:"). QTest::ignoreMessage is set before each failing call, so the expected warning must
 * appear and is kept out of the test output.
 */
#include "TestSupport.h"
#include "Unit_CommandGuard.h"
#include "Unit_Database.h"
#include "Unit_NativeQuery.h"
#include "Unit_SQL_Utils.h"
#include "Unit_UserError.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>

namespace {
// fail_on(n): the n-th call of the statement raises an error, as a bad page would in the middle of a list.
void FailOn(sqlite3_context *ctx, int, sqlite3_value **argv)
{
  // calls points at the test's member handed to sqlite3_create_function, so the count carries over
  // from row to row of one statement.
  int *calls = static_cast<int *>(sqlite3_user_data(ctx));
  // The argument is the failing row. With fail_on(3), the first two rows get 1 and 2, and stepping
  // to the third raises "read error on purpose".
  if (++*calls == sqlite3_value_int(argv[0]))
    sqlite3_result_error(ctx, "read error on purpose", -1);
  else
    sqlite3_result_int(ctx, *calls);
}
}  // namespace

// Errors of the asset book: no read error passes for the end of a list, and every failure reaches
// the user as a German sentence with SQLite's text beneath it.
class TestErrors : public QObject {
  Q_OBJECT
  QTemporaryDir dir;
  // Numbers the book files, so each OpenBook call creates a fresh file in dir.
  int counter = 0;
  // Row counter that FailOn reads and writes through the pointer given to SQLite; it must outlive
  // the connection's use of fail_on.
  int calls = 0;

  // A book with five categories and the failing function installed.
  [[nodiscard]] bool OpenBook(Database &db)
  {
    db.Connect(dir.filePath(QStringLiteral("e%1.kxb").arg(++counter)));
    CreateTables(db);
    for (int i = 1; i <= 5; ++i)
      db.Exec(QStringLiteral("INSERT INTO tab_kategorien (Kategorie_ID,Bezeichnung) VALUES (?,?)"),
              {PadID(QStringLiteral("KT"), QString::number(i)), QStringLiteral("K%1").arg(i)});
    // Reset before the function is installed, so counting starts at the first row that calls
    // fail_on.
    calls = 0;
    // The function is registered on this connection only; another Database on the same file has no
    // fail_on.
    return sqlite3_create_function(db.NativeHandle(), "fail_on", 1, SQLITE_UTF8, &calls, FailOn, nullptr, nullptr) ==
           SQLITE_OK;
  }

public:
  int Received = 0;
  // Throws with SQLITE_BUSY, which is 5, the code the "Database error 5" log patterns below
  // expect.
  void ThrowLocked() { throw DatabaseError(QStringLiteral("database is locked"), QStringLiteral("SELECT 1"), SQLITE_BUSY); }
  void Take(int value) { Received = value; }

signals:
  // Emitted once in guardedSlotsKeepErrorsOutOfQt, with two guarded slots attached.
  void Fire(int value);

private slots:
  void readErrorInTheMiddleThrows_data()
  {
    QTest::addColumn<QString>("reader");
    QTest::addColumn<int>("failingRow");
    // Each reader gets one row that fails at once and one that fails after two good rows. The
    // second case is the one that could pass for the end of the list.
    for (const char *reader : {"Select", "NextRow", "TNativeQuery"}) {
      QTest::addRow("%s, first row", reader) << reader << 1;
      QTest::addRow("%s, third row", reader) << reader << 3;
    }
  }
  void readErrorInTheMiddleThrows()
  {
    QFETCH(QString, reader);
    QFETCH(int, failingRow);
    Database db;
    QVERIFY(OpenBook(db));
    const QString sql = QStringLiteral("SELECT Kategorie_ID, fail_on(?) FROM tab_kategorien ORDER BY Kategorie_ID");
    int rows = 0;
    try {
      if (reader == QLatin1String("Select")) {
        // Select collects all rows, so a failure anywhere must throw instead of returning the rows
        // read so far.
        rows = int(db.Select(sql, {failingRow}).size());
      } else if (reader == QLatin1String("NextRow")) {
        QSqlQuery q = db.Run(sql, {failingRow});
        while (NextRow(q))
          ++rows;
      } else {
        TNativeQuery q(db, sql, {failingRow});
        while (q.Next())
          ++rows;
      }
      // Reaching this line means the reader stopped without throwing; rows tells how many it
      // delivered.
      QFAIL(qPrintable(QStringLiteral("no error, %1 rows").arg(rows)));
    } catch (const DatabaseError &e) {
      QVERIFY2(e.Message().contains(QStringLiteral("read error on purpose")), qPrintable(e.Message()));
      QCOMPARE(e.Statement(), sql);
      // Rows counted before the throw must be fewer than the failing row: with failing row 3, at
      // most 2 are counted.
      QVERIFY(rows < failingRow);
    }
  }

  void nextIDOnALockedBookSaysWhy()
  {
    Database db;
    QVERIFY(OpenBook(db));
    // Another program holds the book: reading waits for no one, so the test does not wait either.
    sqlite3_busy_timeout(db.NativeHandle(), 0);
    Database other;
    other.Connect(db.Path());
    // The exclusive transaction on the second connection blocks reading from db until the ROLLBACK
    // below.
    other.Exec(QStringLiteral("BEGIN EXCLUSIVE"));
    TMsgRecorder msgs;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("database is locked.*SELECT MAX\\(n\\)"),
                                                          QRegularExpression::DotMatchesEverythingOption));
    // NextID's query contains SELECT MAX(n), as the expected log shows; the lock turns it into a
    // DatabaseError that RunCommand reports.
    QVERIFY(!RunCommand([&db] { NextID(db, "KT", "tab_kategorien", "Kategorie_ID"); }));
    other.Exec(QStringLiteral("ROLLBACK"));
    QCOMPARE(msgs.Messages.size(), 1);
    const TMsgRequest &m = msgs.Messages.first();
    QCOMPARE(m.DlgType, mtError);
    QVERIFY2(m.Text.startsWith(QStringLiteral("Die neue Kennung (Kategorie_ID) konnte nicht ermittelt werden. "
                                              "Die Datei ist gerade gesperrt")),
             qPrintable(m.Text));
    QCOMPARE(m.Detail, QStringLiteral("Meldung von SQLite: database is locked"));
    // OpenBook inserted KT000001 to KT000005, so once the lock is gone the next identifier is
    // KT000006, and the failed attempt changed nothing.
    QCOMPARE(NextID(db, "KT", "tab_kategorien", "Kategorie_ID"), QStringLiteral("KT000006"));
  }

  void generalErrorDisplay_data()
  {
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("detail");
    // KT000001 already exists from OpenBook, so this insert breaks the unique key.
    QTest::newRow("duplicate key")
      << "INSERT INTO tab_kategorien (Kategorie_ID) VALUES ('KT000001')"
      << "Die Änderung konnte nicht im Vermögensbuch gespeichert werden. Ein Eintrag mit derselben Kennung ist bereits vorhanden."
      << "Meldung von SQLite: UNIQUE constraint failed: tab_kategorien.Kategorie_ID";
    QTest::newRow("missing table") << "SELECT * FROM tab_fehlt" << "Das Vermögensbuch konnte nicht gelesen werden."
                                   << "Meldung von SQLite: no such table: tab_fehlt";
    // An empty statement marks the closed-book case: SELECT 1 then runs on a closed Database, and
    // there is no SQLite text to show.
    QTest::newRow("no book open") << "" << "Es ist kein Vermögensbuch geöffnet." << "";
  }
  void generalErrorDisplay()
  {
    QFETCH(QString, statement);
    QFETCH(QString, text);
    QFETCH(QString, detail);
    Database db;
    QVERIFY(OpenBook(db));
    if (statement.isEmpty())
      db.Close();
    TMsgRecorder msgs;
    // Each case, the closed book included, logs a line starting with "Database error".
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Database error")));
    QVERIFY(!RunCommand([&] { db.Exec(statement.isEmpty() ? QStringLiteral("SELECT 1") : statement); }));
    QCOMPARE(msgs.Texts(), QStringList{text});
    QCOMPARE(msgs.Messages.first().Detail, detail);
  }

  void otherErrorsAreShownToo()
  {
    TMsgRecorder msgs;
    QTest::ignoreMessage(QtWarningMsg, "Command failed: Datenträger voll");
    // An exception that is neither a database nor a user error gets the general headline, with
    // "Meldung:" and its text as detail.
    QVERIFY(!RunCommand([] { throw std::runtime_error("Datenträger voll"); }));
    QCOMPARE(msgs.Texts(), QStringList{"Der Befehl konnte nicht ausgeführt werden."});
    QCOMPARE(msgs.Messages.first().Detail, QStringLiteral("Meldung: Datenträger voll"));
    // A command that does not throw returns true and adds no message, so the count stays at one.
    QVERIFY(RunCommand([] {}));
    QCOMPARE(msgs.Messages.size(), 1);
  }

  // A failure outside the book is shown in its own German sentence; its cause stands below it and
  // reaches the log.
  void userErrorsAreShownInTheirOwnWords_data()
  {
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("log");
    QTest::newRow("with the system's text") << "No space left on device"
                                            << "Command failed: Die Datei \"a.csv\" konnte nicht gespeichert werden.\n"
                                               "Cause: No space left on device";
    // Without a cause, the log line ends after the sentence with no "Cause:" line, and the detail
    // stays empty.
    QTest::newRow("without a cause") << "" << "Command failed: Die Datei \"a.csv\" konnte nicht gespeichert werden.";
  }
  void userErrorsAreShownInTheirOwnWords()
  {
    QFETCH(QString, cause);
    QFETCH(QString, log);
    const QString sentence = QStringLiteral("Die Datei \"a.csv\" konnte nicht gespeichert werden.");
    TMsgRecorder msgs;
    QTest::ignoreMessage(QtWarningMsg, qPrintable(log));
    QVERIFY(!RunCommand([&] { throw UserError(sentence, cause); }));
    QCOMPARE(msgs.Texts(), QStringList{sentence});
    QCOMPARE(msgs.Messages.first().Detail, cause);
    QCOMPARE(msgs.Messages.first().DlgType, mtError);
  }

  // A caller that knows what failed (a view that cannot be created) keeps its headline; the error's
  // own words stand below it, and what the maintainer needs is logged.
  void callersHeadlineWithTheErrorBelow_data()
  {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("log");
    QTest::newRow("user error") << "user" << "Die Datei \"b.jpg\" wurde nicht gefunden!"
                                << "^Command failed: Die Datei \"b.jpg\" wurde nicht gefunden!\nCause: /tmp/b.jpg$";
    QTest::newRow("database error") << "database" << "Das Vermögensbuch konnte nicht gelesen werden. Die Datei ist gerade gesperrt"
                                    << "^Database error 5: database is locked\nStatement: SELECT 1$";
    QTest::newRow("other error") << "other" << "Meldung: kaputt" << "^Command failed: kaputt$";
  }
  void callersHeadlineWithTheErrorBelow()
  {
    QFETCH(QString, kind);
    QFETCH(QString, detail);
    QFETCH(QString, log);
    TMsgRecorder msgs;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(log));
    try {
      if (kind == QLatin1String("user"))
        throw UserError(QStringLiteral("Die Datei \"b.jpg\" wurde nicht gefunden!"), QStringLiteral("/tmp/b.jpg"));
      if (kind == QLatin1String("database"))
        ThrowLocked();
      throw std::runtime_error("kaputt");
    } catch (const std::exception &e) {
      // ShowFailure keeps the caller's headline as the text and puts the error's own words in the
      // detail, for each of the three exception kinds.
      ShowFailure(QStringLiteral("Frame konnte nicht erzeugt werden!"), e);
    }
    QCOMPARE(msgs.Texts(), QStringList{QStringLiteral("Frame konnte nicht erzeugt werden!")});
    // Only the start of the detail is compared, so whatever follows it is not fixed here.
    QVERIFY2(msgs.Messages.first().Detail.startsWith(detail), qPrintable(msgs.Messages.first().Detail));
  }

  void guardedSlotsKeepErrorsOutOfQt()
  {
    TMsgRecorder msgs;
    // Guarded wraps each member so its exception is caught and shown inside the slot. Both slots
    // share one signal and are connected in this order.
    const auto throwing = connect(this, &TestErrors::Fire, this, Guarded(this, &TestErrors::ThrowLocked));
    const auto taking = connect(this, &TestErrors::Fire, this, Guarded(this, &TestErrors::Take));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Database error 5")));
    // Sender and receiver share a thread, so both slots run within this emit, the throwing one
    // first.
    emit Fire(7);
    disconnect(throwing);
    disconnect(taking);
    // The second slot still ran: the first one's error ended only that command.
    QCOMPARE(Received, 7);
    // Only the first slot failed, so exactly one message was shown: the locked-book sentence.
    QCOMPARE(msgs.Messages.size(), 1);
    QVERIFY(msgs.Messages.first().Text.startsWith(QStringLiteral("Das Vermögensbuch konnte nicht gelesen werden. Die Datei ist gerade gesperrt")));
  }
};

QTEST_GUILESS_MAIN(TestErrors)
#include "test_errors.moc"
