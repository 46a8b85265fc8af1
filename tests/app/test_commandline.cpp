/*
 * Tests how a book named on the command line reaches the main window. ParseCommandLine turns the
 * arguments into a book path and warnings, and OpenGivenBook opens that path. The test then checks
 * the messages shown, which book is open and the status caption. Each row starts the window with
 * fixed printers in a private home, so the window first opens its last book, which is what stays
 * open when no book is given.
 */
#include "TestPrinters.h"
#include "TestScreen.h"
#include "TestSupport.h"
#include "Unit_CommandLine.h"
#include "Unit_Database.h"
#include "Unit_SQL_Utils.h"
#include "Unit_Tallivo.h"

#include <QFile>
#include <QtTest>

class TestCommandLine : public QObject {
  Q_OBJECT

  static void MakeBook(const QString &path)
  {
    // A book that has the tables and nothing else.
    Database db;
    db.Connect(path);
    CreateTables(db);
  }

private slots:
  // Each row starts from a fresh private home.
  void init() { UsePrivateHome(); }

  // The arguments as the program gets them after Qt took its own ("%d" is the data folder, where the
  // program runs); what is opened, said on standard error and shown.
  void bookFromTheCommandLine_data()
  {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("opened");  // empty: the last book stays open
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("a book, relative") << QStringList{"Depot.kxb"} << "Depot.kxb" << QStringList() << QStringList();
    QTest::newRow("spaces and umlauts, absolute")
      << QStringList{"%d/../Tallivo/Konten März Ü.kxb"} << "Konten März Ü.kxb" << QStringList() << QStringList();
    QTest::newRow("file URL of a file manager")
      << QStringList{"file://%d/Konten%20M%C3%A4rz%20%C3%9C.kxb"} << "Konten März Ü.kxb" << QStringList() << QStringList();
    QTest::newRow("missing file: said, not created")
      << QStringList{"Fehlt.kxb"} << "" << QStringList() << QStringList{"Die Datei „%d/Fehlt.kxb“ wurde nicht gefunden."};
    QTest::newRow("no SQLite file: as the open command says")
      << QStringList{"Brief.kxb"} << "-" << QStringList() << QStringList{"Das Vermögensbuch konnte nicht geöffnet werden!"};
    QTest::newRow("unknown option")
      << QStringList{"--foo"} << "" << QStringList{"tallivo: unbekanntes Argument „--foo“ wird übergangen."} << QStringList();
    QTest::newRow("two arguments")
      << QStringList{"Depot.kxb", "Konten März Ü.kxb"} << ""
      << QStringList{"tallivo: unbekanntes Argument „Depot.kxb“ wird übergangen.",
                     "tallivo: unbekanntes Argument „Konten März Ü.kxb“ wird übergangen."}
      << QStringList();
  }
  void bookFromTheCommandLine()
  {
    QFETCH(QStringList, arguments);
    QFETCH(QString, opened);
    QFETCH(QStringList, warnings);
    QFETCH(QStringList, messages);
    TFixedPrinters printers({QStringLiteral("Laser")}, QStringLiteral("Laser"));
    TMsgRecorder msgs;
    TForm_Tallivo w;
    QVERIFY(w.Start());
    // The data folder without its trailing slash.
    const QString data = ProgramDataFolder().chopped(1);
    const QString last = w.Values().DBPath;
    MakeBook(data + "/Depot.kxb");
    MakeBook(data + "/Konten März Ü.kxb");
    // A file of 4096 bytes that is no SQLite database.
    QFile letter(data + "/Brief.kxb");
    QVERIFY(letter.open(QIODevice::WriteOnly));
    letter.write(QByteArray(4096, 'B'));
    letter.close();

    // Replaces %d with the data folder; inside file URLs the folder is percent-encoded with its
    // slashes kept, as a file manager passes it.
    for (QString &argument : arguments)
      argument.replace(QLatin1String("%d"), argument.startsWith(QLatin1String("file:")) ? QString::fromUtf8(QUrl::toPercentEncoding(data, "/")) : data);
    const TCommandLine line = ParseCommandLine(arguments, data);
    QCOMPARE(line.Warnings, warnings);
    // Only a parsed path is opened; with warnings alone the window keeps its book.
    if (!line.BookPath.isEmpty())
      w.OpenGivenBook(line.BookPath);
    QCOMPARE(msgs.Texts(), messages.replaceInStrings(QStringLiteral("%d"), data));
    // An empty value means the last book stays open, "-" means the open failed and no book is
    // open, and anything else names the book that must be open and shown in the status caption.
    if (opened.isEmpty()) {
      QCOMPARE(w.Values().DBPath, last);
      QVERIFY(w.Connection().IsOpen());
    } else if (opened == "-") {
      QVERIFY(!w.Connection().IsOpen());
    } else {
      QCOMPARE(w.Values().DBPath, data + "/" + opened);
      QVERIFY(w.Connection().IsOpen());
      QCOMPARE(w.StatusCaption(), w.Values().DBPath);
    }
    // Naming a missing file must not create it.
    QVERIFY(!QFile::exists(data + "/Fehlt.kxb"));
  }
};

QTEST_MAIN(TestCommandLine)
#include "test_commandline.moc"
