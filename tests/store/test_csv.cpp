/*
 * Tests the CSV export. GridToCSV turns a TTextTable into bytes, WriteGridCSV writes them to a
 * path, and ExportGridToCSV asks for the file name and reports to the user. Dialogs and messages
 * are intercepted by TFileDialogAnswers and TMsgRecorder, and each test queues its answers before
 * the call that needs them. The tests fix the byte format: every field quoted, semicolons between
 * fields, CRLF after each row. They also fix the overwrite question and the rule that a failed
 * write leaves the earlier file as it was.
 */
#include "TestFullDisk.h"
#include "TestSupport.h"
#include "Unit_CommandGuard.h"
#include "Unit_Func_CSV.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The column count comes from the first row, so every row must be at least that long. The lambda
// captures rows by value, so the table stays usable after the argument is gone.
TTextTable Table(const QList<QStringList> &rows)
{
  TTextTable t;
  t.RowCount = rows.size();
  t.ColCount = rows.isEmpty() ? 0 : rows.first().size();
  t.Cell = [rows](int r, int c) { return rows.at(r).at(c); };
  return t;
}

// Returns an empty array when the file cannot be opened, so a comparison with expected contents
// also fails when the file is missing.
QByteArray ReadAll(const QString &path)
{
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

class TestCsv : public QObject {
  Q_OBJECT
  QTemporaryDir dir;

private slots:
  void bytes_data()
  {
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("german letters and euro") << QStringLiteral("Müll 5 €") << QByteArray("\"M\xfcll 5 \x80\"\r\n");
    QTest::newRow("semicolon stays in the field") << QStringLiteral("a;b") << QByteArray("\"a;b\"\r\n");
    QTest::newRow("quote doubled") << QStringLiteral("Zoll \"alt\"") << QByteArray("\"Zoll \"\"alt\"\"\"\r\n");
    QTest::newRow("missing character becomes ?") << QStringLiteral("Ω1") << QByteArray("\"?1\"\r\n");
  }
  void bytes()
  {
    QFETCH(QString, cell);
    QFETCH(QByteArray, expected);
    QCOMPARE(GridToCSV(Table({{cell}})), expected);
  }

  void writesEveryRowWithHeader()
  {
    const QString path = dir.filePath(QStringLiteral("liste.csv"));
    // Every field is quoted whatever its contents, and the last row also ends in CRLF.
    QVERIFY(WriteGridCSV(Table({{"Datum", "Betrag"}, {"01.02.2024", "1.500,00"}}), path, false));
    QCOMPARE(ReadAll(path), QByteArray("\"Datum\";\"Betrag\"\r\n\"01.02.2024\";\"1.500,00\"\r\n"));
  }

  void exportAppendsExtensionAndAsksBeforeOverwriting()
  {
    TMsgRecorder msgs;
    TFileDialogAnswers files;
    const QString base = dir.filePath(QStringLiteral("export"));
    // The dialog answer has no extension; the export adds .csv, which is why the file is read back
    // under base + ".csv".
    files.Answers << base;
    ExportGridToCSV(QStringLiteral("Tallivo_Buchungen"), Table({{"x"}}));
    // The dialog is opened with the given name as its suggested file name.
    QCOMPARE(files.Requests.first().Title, QStringLiteral("Daten exportieren..."));
    QCOMPARE(files.Requests.first().FileName, QStringLiteral("Tallivo_Buchungen"));
    QCOMPARE(ReadAll(base + ".csv"), QByteArray("\"x\"\r\n"));
    QCOMPARE(msgs.Texts(), QStringList{"Die Daten wurden als CSV-Datei gespeichert."});

    // Existing file, answer No: nothing is written.
    msgs.Clear();
    // The dialog now returns the file that already exists, and the overwrite question is answered
    // with No.
    msgs.Answers << mbNo;
    files.Answers << base + ".csv";
    ExportGridToCSV(QStringLiteral("Tallivo_Buchungen"), Table({{"neu"}}));
    QCOMPARE(msgs.Messages.size(), 1);
    QCOMPARE(msgs.Messages.first().DlgType, mtWarning);
    // The file still holds the first export's "x", not "neu". No success message follows the
    // refusal, so the warning was the only message.
    QCOMPARE(ReadAll(base + ".csv"), QByteArray("\"x\"\r\n"));
  }

  void writeErrorIsThrownNotReported()
  {
    TMsgRecorder msgs;
    // The folder "fehlt" does not exist, so the write cannot succeed. The call must throw
    // std::runtime_error and leave showing the error to whoever catches it, so the recorder stays
    // empty.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             WriteGridCSV(Table({{"x"}}), dir.filePath("fehlt/liste.csv"), true));
    QVERIFY(msgs.Messages.isEmpty());
  }

  // A full disk (this process's file size limit) after a few bytes: the older export stays as it
  // was, nothing half-written is left, and the failure reaches the general error display.
  void fullDiskKeepsTheOldFile()
  {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("liste.csv"));
    QVERIFY(WriteGridCSV(Table({{"alt"}}), path, false));
    TMsgRecorder msgs;
    QStringList rows;
    for (int i = 0; i < 200; ++i)
      rows << QStringLiteral("Buchung %1").arg(i);
    const QString sentence = QStringLiteral("Die CSV-Datei \"") + path + QStringLiteral("\" konnte nicht gespeichert werden.");
    {
      // Limits the process's file size to 1000 bytes while in scope. The single row of 200 fields
      // needs 12 to 14 bytes per field with quotes and separator, about 2,690 bytes in all, so the
      // write fails partway.
      const TFullDisk full(1000);
      // The system's reason goes to the log beside the sentence.
      QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Command failed: ")
                                                            + QRegularExpression::escape(sentence) + QStringLiteral("\nCause: .+")));
      // RunCommand catches the exception, logs it and shows the sentence, then returns false.
      QVERIFY(!RunCommand([&] { WriteGridCSV(Table({rows}), path, true); }));
    }
    // The sentence is the message itself, the system's reason below it; no success message.
    QCOMPARE(msgs.Texts(), QStringList{sentence});
    QVERIFY(!msgs.Messages.first().Detail.isEmpty());
    // The earlier export's bytes are unchanged after the failed write.
    QCOMPARE(ReadAll(path), QByteArray("\"alt\"\r\n"));
    // No other file, hidden ones included, is left beside the export after the failure.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("liste.csv")});
  }
};

QTEST_GUILESS_MAIN(TestCsv)
#include "test_csv.moc"
