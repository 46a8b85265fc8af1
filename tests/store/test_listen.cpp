/*
 * Tests LadeListe and SpeichereListe, which keep one row per list kind in tab_listen. The list is
 * stored as a single text with a CRLF after each entry. Open gives every test a new file with the
 * tables already created.
 */
#include "TestSupport.h"
#include "Unit_Database.h"
#include "Unit_Func_Listen.h"
#include "Unit_SQL_Utils.h"

#include <QTemporaryDir>
#include <QtTest>

class TestListen : public QObject {
  Q_OBJECT
  QTemporaryDir dir;
  int counter = 0;

  void Open(Database &db) { db.Connect(dir.filePath(QStringLiteral("l%1.kxb").arg(++counter))); CreateTables(db); }

private slots:
  void initTestCase() { UsePrivateHome(); }

  void roundTripOnePerKind()
  {
    Database db;
    Open(db);
    QStringList list{"x"};
    // The list starts out non-empty, to show that loading a kind with no row clears it and still
    // succeeds.
    QVERIFY(LadeListe(db, kaEinnahmen, list));
    QVERIFY(list.isEmpty());
    QVERIFY(SpeichereListe(db, kaEinnahmen, {"Gehalt", "  Zinsen"}));
    QVERIFY(SpeichereListe(db, kaAusgaben, {"Miete"}));
    QCOMPARE(db.Value("SELECT Namen FROM tab_listen WHERE Art=3").toString(), QStringLiteral("Gehalt\r\n  Zinsen\r\n"));
    // The second kind saved gets its own row with the next identifier, LS000002.
    QCOMPARE(db.Value("SELECT Liste_ID FROM tab_listen WHERE Art=4").toString(), QStringLiteral("LS000002"));
    // Saving again updates the one row, also when the list has become empty.
    QVERIFY(SpeichereListe(db, kaEinnahmen, {}));
    QCOMPARE(db.Value("SELECT COUNT(*) FROM tab_listen WHERE Art=3").toInt(), 1);
    QCOMPARE(db.Value("SELECT Namen FROM tab_listen WHERE Art=3").toString(), QString(""));
    QVERIFY(LadeListe(db, kaEinnahmen, list));
    QVERIFY(list.isEmpty());
    QVERIFY(LadeListe(db, kaAusgaben, list));
    QCOMPARE(list, QStringList{"Miete"});
  }

  void lineBreaks_data()
  {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("entries");
    // Reading splits on CRLF, LF or a lone CR. A final break yields no extra empty entry, and an
    // empty line inside the text is kept.
    QTest::newRow("CRLF") << "a\r\nb\r\n" << QStringList{"a", "b"};
    QTest::newRow("LF only") << "a\nb\n" << QStringList{"a", "b"};
    QTest::newRow("CR only, no final break") << "a\rb" << QStringList{"a", "b"};
    QTest::newRow("empty line inside kept") << "a\n\nb\n" << QStringList{"a", "", "b"};
    QTest::newRow("empty") << "" << QStringList{};
  }
  void lineBreaks()
  {
    QFETCH(QString, stored);
    QFETCH(QStringList, entries);
    Database db;
    Open(db);
    db.Exec("INSERT INTO tab_listen (Liste_ID,Art,Namen) VALUES ('LS000001',1,?)", {stored});
    QStringList list;
    LadeListe(db, kaAktiva, list);
    QCOMPARE(list, entries);
    // Saving rewrites the hand-inserted text in ListeZuText's form, updating that row instead of
    // adding a second one.
    QVERIFY(SpeichereListe(db, kaAktiva, list));
    QCOMPARE(db.Value("SELECT Namen FROM tab_listen").toString(), ListeZuText(entries));
    QCOMPARE(db.Value("SELECT COUNT(*) FROM tab_listen").toInt(), 1);
  }

  void quotesAndSqlWordsStoredAsText()
  {
    Database db;
    Open(db);
    // The second entry holds SQL text; it must come back unchanged and must not alter the table.
    const QStringList list{"Zoll \"alt\"", "'); DROP TABLE tab_listen; --"};
    QVERIFY(SpeichereListe(db, kaPassiva, list));
    QStringList back;
    LadeListe(db, kaPassiva, back);
    QCOMPARE(back, list);
  }
};

QTEST_GUILESS_MAIN(TestListen)
#include "test_listen.moc"
