/*
 * Tests the identifier helpers and the database layer, each test against its own SQLite file in a
 * temporary folder, so no rows carry over between tests. The NextID cases show how it picks a
 * number. It takes the highest numeric remainder after the prefix, counting identifiers still
 * named by bookings, documents, pictures or subcategory parents, and adds one. The result is
 * padded to six digits. Further tests check that table creation can be repeated, that
 * AddMissingColumn adds a column only once, that failed statements throw DatabaseError with the
 * engine's text, and that an uncommitted Transaction is rolled back.
 */
#include "Unit_Database.h"
#include "Unit_SQL_Utils.h"

#include <QTemporaryDir>
#include <QtTest>

class TestIdentifiers : public QObject {
  Q_OBJECT
  QTemporaryDir dir;
  // Numbers the files handed out by NewPath, so every test connects to a new, empty file.
  int counter = 0;

  // Pre-increment, so the first file is book1.kxb, the next book2.kxb.
  QString NewPath() { return dir.filePath(QStringLiteral("book%1.kxb").arg(++counter)); }

private slots:
  // PadID pads the number with zeros to six digits but never shortens it: "1" gives KT000001,
  // while the seven-digit "1000000" is kept whole.
  void padID_data()
  {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one") << "1" << "KT000001";
    QTest::newRow("six digits") << "123456" << "KT123456";
    QTest::newRow("seven digits kept") << "1000000" << "KT1000000";
  }
  void padID()
  {
    QFETCH(QString, number);
    QFETCH(QString, expected);
    QCOMPARE(PadID(QStringLiteral("KT"), number), expected);
  }

  // A gap below the highest number is not filled: with KT000001 and KT000007 the next is KT000008.
  // A remainder that is not all digits, such as "X00009", counts as 0, so on its own it gives
  // KT000001.
  void nextID_data()
  {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty table") << QStringList() << "KT000001";
    QTest::newRow("gap below highest") << QStringList{"KT000001", "KT000007"} << "KT000008";
    QTest::newRow("above six digits") << QStringList{"KT999999"} << "KT1000000";
    QTest::newRow("remainder without digit counts 0") << QStringList{"KTX00009"} << "KT000001";
    QTest::newRow("mixed with letters") << QStringList{"KTX00009", "KT000003"} << "KT000004";
  }
  void nextID()
  {
    QFETCH(QStringList, keys);
    QFETCH(QString, expected);
    Database db;
    db.Connect(NewPath());
    CreateTables(db);
    for (const QString &k : keys)
      db.Exec(QStringLiteral("INSERT INTO tab_kategorien (Kategorie_ID,Unterkat_ID,Art,Bezeichnung) VALUES (?,'',1,'x')"), {k});
    QCOMPARE(NextID(db, QStringLiteral("KT"), QStringLiteral("tab_kategorien"), QStringLiteral("Kategorie_ID")), expected);
  }

  // Numbers are taken from the highest one still present. Deleting KT000008 lowers the highest to
  // 7, giving KT000008 again. Deleting KT000003 afterwards leaves the highest at 7, so the gap is
  // not reused.
  void nextIDAfterDeleting()
  {
    Database db;
    db.Connect(NewPath());
    CreateTables(db);
    for (const char *k : {"KT000001", "KT000003", "KT000007", "KT000008"})
      db.Exec(QStringLiteral("INSERT INTO tab_kategorien (Kategorie_ID) VALUES (?)"), {QString::fromLatin1(k)});
    db.Exec(QStringLiteral("DELETE FROM tab_kategorien WHERE Kategorie_ID='KT000008'"));
    QCOMPARE(NextID(db, "KT", "tab_kategorien", "Kategorie_ID"), QStringLiteral("KT000008"));
    db.Exec(QStringLiteral("DELETE FROM tab_kategorien WHERE Kategorie_ID='KT000003'"));
    QCOMPARE(NextID(db, "KT", "tab_kategorien", "Kategorie_ID"), QStringLiteral("KT000008"));
  }

  // A category deleted with its bookings kept leaves rows that name it; a new category must not
  // inherit them. Numbers nobody refers to any more may be used again.
  void nextIDSkipsIdentifiersStillReferredTo_data()
  {
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("expectedKT");
    QTest::newRow("nothing left") << "" << "KT000002";
    QTest::newRow("booking") << "INSERT INTO tab_buchungen (Buchungs_ID,Kategorie_ID) VALUES ('BU000001','KT000008')" << "KT000009";
    QTest::newRow("document") << "INSERT INTO tab_dokumente (Dokument_ID,Kategorie_ID) VALUES ('DK000001','KT000008')" << "KT000009";
    QTest::newRow("picture") << "INSERT INTO tab_bilder (Bild_ID,Kategorie_ID) VALUES ('BD000001','KT000008')" << "KT000009";
    QTest::newRow("subcategory") << "INSERT INTO tab_kategorien (Kategorie_ID,Unterkat_ID) VALUES ('KT000002','KT000008')" << "KT000009";
  }
  // The category KT000001 alone gives KT000002. A single row elsewhere naming KT000008 raises the
  // result to KT000009, even though no category row has that identifier.
  void nextIDSkipsIdentifiersStillReferredTo()
  {
    QFETCH(QString, reference);
    QFETCH(QString, expectedKT);
    Database db;
    db.Connect(NewPath());
    CreateTables(db);
    db.Exec(QStringLiteral("INSERT INTO tab_kategorien (Kategorie_ID,Unterkat_ID) VALUES ('KT000001','')"));
    if (!reference.isEmpty())
      db.Exec(reference);
    QCOMPARE(NextID(db, "KT", "tab_kategorien", "Kategorie_ID"), expectedKT);
    // Category references never move the numbers of other tables.
    QCOMPARE(NextID(db, "BU", "tab_buchungen", "Buchungs_ID"),
             reference.contains(QStringLiteral("BU000001")) ? QStringLiteral("BU000002") : QStringLiteral("BU000001"));
  }

  // The second row has more digits than a signed 64-bit integer holds. The error then names the
  // largest such value, 9223372036854775807, rather than the stored text.
  void nextIDAtTheIntegerLimitSaysSo_data()
  {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("named");
    QTest::newRow("largest integer") << "KT9223372036854775807" << "KT9223372036854775807";
    QTest::newRow("more digits than an integer holds") << "KT99999999999999999999" << "KT9223372036854775807";
  }
  void nextIDAtTheIntegerLimitSaysSo()
  {
    QFETCH(QString, key);
    QFETCH(QString, named);
    Database db;
    db.Connect(NewPath());
    CreateTables(db);
    // The key is put only into tab_buchungen, so the limit is reached through a reference alone.
    db.Exec(QStringLiteral("INSERT INTO tab_buchungen (Buchungs_ID,Kategorie_ID) VALUES ('BU000001',?)"), {key});
    try {
      NextID(db, "KT", "tab_kategorien", "Kategorie_ID");
      QFAIL("no error");
    } catch (const DatabaseError &e) {
      QCOMPARE(e.Sentence(), QStringLiteral("Es kann keine neue Kennung vergeben werden: %1 ist bereits die höchste "
                                            "mögliche Nummer.").arg(named));
    }
  }

  // Without CreateTables the table is missing. Sentence() gives the German text naming the column,
  // while Message() keeps the engine's own error.
  void nextIDFailureSaysWhatFailed()
  {
    Database db;
    db.Connect(NewPath());
    try {
      NextID(db, "BU", "tab_fehlt", "Buchungs_ID");
      QFAIL("no error");
    } catch (const DatabaseError &e) {
      QCOMPARE(e.Sentence(), QStringLiteral("Die neue Kennung (Buchungs_ID) konnte nicht ermittelt werden."));
      QVERIFY2(e.Message().contains(QStringLiteral("no such table")), qPrintable(e.Message()));
    }
  }

  // CreateTables runs a second time on a table that holds a row. The list of seven tables and the
  // sum of 1500.5 show that nothing was duplicated or emptied.
  void creationStatementsMakeTheTablesOnce()
  {
    const QString path = NewPath();
    Database db;
    db.Connect(path);
    CreateTables(db);
    db.Exec(QStringLiteral("INSERT INTO tab_buchungen (Buchungs_ID,Betrag) VALUES ('BU000001','1500.5')"));
    CreateTables(db);
    const TRows tables = db.Select(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"));
    QStringList names;
    for (const TRow &r : tables)
      names << r.value(0).toString();
    QCOMPARE(names, (QStringList{"tab_bilder", "tab_buchungen", "tab_dokumente", "tab_importregeln", "tab_kategorien",
                                 "tab_listen", "tab_login"}));
    QCOMPARE(db.Value(QStringLiteral("SELECT SUM(Betrag) FROM tab_buchungen")).toDouble(), 1500.5);
  }

  // Bound parameters keep double quotes, and a value equal to a column name, exactly as given.
  void textValuesStoredLiterally()
  {
    Database db;
    db.Connect(NewPath());
    CreateTables(db);
    const QString quoted = QStringLiteral("Sparbuch \"alt\"");
    db.Exec(QStringLiteral("INSERT INTO tab_kategorien (Kategorie_ID,Bezeichnung,Beschreibung) VALUES (?,?,?)"),
            {QStringLiteral("KT000001"), quoted, QStringLiteral("Bezeichnung")});
    const TRows rows = db.Select(QStringLiteral("SELECT Bezeichnung,Beschreibung FROM tab_kategorien"));
    QCOMPARE(rows.at(0).at(0).toString(), quoted);
    QCOMPARE(rows.at(0).at(1).toString(), QStringLiteral("Bezeichnung"));
  }

  // Both cases end with five columns. The column is added when missing, and it is found despite
  // the different case "DOKUMENT", so no sixth column appears.
  void addMissingColumn_data()
  {
    QTest::addColumn<QString>("oldTable");
    QTest::addColumn<int>("columnsAfter");
    QTest::newRow("lacking the column")
      << "CREATE TABLE tab_dokumente (Dokument_ID VARCHAR(8) PRIMARY KEY,Kategorie_ID VARCHAR(8),Bezeichnung VARCHAR(50),Datei VARCHAR(255))" << 5;
    QTest::newRow("column in other letter case")
      << "CREATE TABLE tab_dokumente (Dokument_ID VARCHAR(8) PRIMARY KEY,Kategorie_ID VARCHAR(8),Bezeichnung VARCHAR(50),Datei VARCHAR(255),DOKUMENT BLOB)" << 5;
  }
  void addMissingColumn()
  {
    QFETCH(QString, oldTable);
    QFETCH(int, columnsAfter);
    Database db;
    db.Connect(NewPath());
    db.Exec(oldTable);
    db.Exec(QStringLiteral("INSERT INTO tab_dokumente (Dokument_ID) VALUES ('DK000001')"));
    QVERIFY(AddMissingColumn(db, "tab_dokumente", "Dokument", "BLOB"));
    // A second call on a table that already has the column still returns true and adds nothing.
    QVERIFY(AddMissingColumn(db, "tab_dokumente", "Dokument", "BLOB"));
    QCOMPARE(db.Select(QStringLiteral("PRAGMA table_info(tab_dokumente)")).size(), columnsAfter);
    // The row inserted before the change gets NULL in the new column.
    QVERIFY(db.Value(QStringLiteral("SELECT Dokument FROM tab_dokumente")).isNull());
  }

  void addMissingColumnPassesErrorsOn()
  {
    Database db;
    db.Connect(NewPath());
    // No such table: PRAGMA gives no rows and the ALTER fails.
    QVERIFY_THROWS_EXCEPTION(DatabaseError, AddMissingColumn(db, "tab_fehlt", "Dokument", "BLOB"));
  }

  void failedStatementThrowsWithEngineText()
  {
    Database db;
    db.Connect(NewPath());
    try {
      db.Exec(QStringLiteral("SELECT * FROM tab_fehlt"));
      QFAIL("no error");
    } catch (const DatabaseError &e) {
      QVERIFY2(e.Message().contains(QStringLiteral("no such table")), qPrintable(e.Message()));
    }
  }

  // The failing insert throws before Commit, so the Transaction is destroyed uncommitted. The
  // earlier insert into tab_listen is then undone, and the count is 0.
  void transactionRollsBackUnlessCommitted()
  {
    Database db;
    db.Connect(NewPath());
    CreateTables(db);
    try {
      Transaction t(db);
      db.Exec(QStringLiteral("INSERT INTO tab_listen (Liste_ID) VALUES ('LS000001')"));
      db.Exec(QStringLiteral("INSERT INTO tab_fehlt VALUES (1)"));
      t.Commit();
    } catch (const DatabaseError &) {
    }
    QCOMPARE(db.Value(QStringLiteral("SELECT COUNT(*) FROM tab_listen")).toInt(), 0);
  }
};

QTEST_GUILESS_MAIN(TestIdentifiers)
#include "test_identifiers.moc"
