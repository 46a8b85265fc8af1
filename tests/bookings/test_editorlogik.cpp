/*
 * Checks the booking logic that runs without widgets. PruefeBuchungFehler returns one message per
 * faulty field of a TBuchungEingabe, and PruefeBuchungMeldung joins such messages into one text.
 * SpeichereBuchungDB inserts or updates a row of tab_buchungen depending on whether the id passed
 * in is empty, and LoescheBuchungDB removes one. BetragAnzeige formats a stored amount for the
 * list, and BetragTaste sorts a typed key for the amount field. The database tests read the rows
 * back with SQL to check the exact stored form of each field.
 */
#include "TestBook.h"
#include "Unit_Buchungen_Editor.h"
#include "Unit_Buchungen_Liste.h"

#include <QtTest>

class TestEditorLogik : public QObject {
  Q_OBJECT

private slots:
  void check_data()
  {
    QTest::addColumn<QString>("datum");
    QTest::addColumn<QString>("kategorie");
    QTest::addColumn<QString>("betrag");
    // The messages expected, in the order the function returns them.
    QTest::addColumn<QStringList>("fehler");
    const QString datum = QStringLiteral("Bitte korrigieren Sie das Datum!");
    const QString kat = QStringLiteral("Es wurde keine Kategorie gewählt!");
    const QString betrag = QStringLiteral("Fehlerhafte Angabe beim Betrag!");
    QTest::newRow("complete") << "01.02.2024" << "KT000001" << "1500,5" << QStringList{};
    // 31.02 has the right shape but is not a real day, so the date fails. The messages come in
    // field order: date, category, amount.
    QTest::newRow("31 February and no category") << "31.02.2024" << "" << "1" << QStringList{datum, kat};
    // A date of blanks and points only counts as no date.
    QTest::newRow("empty date") << "  .  .    " << "KT000001" << "1" << QStringList{datum};
    // A minus inside the number fails, while a leading one is accepted: -20,00 is saved further
    // down.
    QTest::newRow("minus inside") << "01.02.2024" << "KT000001" << "12-3" << QStringList{betrag};
    QTest::newRow("lone comma") << "01.02.2024" << "KT000001" << "," << QStringList{betrag};
    QTest::newRow("two points") << "01.02.2024" << "KT000001" << "1.2.3" << QStringList{betrag};
    QTest::newRow("empty amount") << "01.02.2024" << "KT000001" << "" << QStringList{betrag};
    // All three faults at once give all three messages, still in field order.
    QTest::newRow("all three") << "" << "" << "abc" << QStringList{datum, kat, betrag};
  }
  void check()
  {
    QFETCH(QString, datum);
    QFETCH(QString, kategorie);
    QFETCH(QString, betrag);
    QFETCH(QStringList, fehler);
    // Fields in order: date, kind, text, category id, receipt, amount. Kind and text are fixed, so
    // only the three checked fields vary.
    TBuchungEingabe e{datum, kaAktiva, QStringLiteral("Text"), kategorie, QString(), betrag};
    QCOMPARE(PruefeBuchungFehler(e), fehler);
  }

  void messageText()
  {
    // A heading line and an empty line, then each message on its own line, each ended by a
    // newline.
    QCOMPARE(PruefeBuchungMeldung({"A", "B"}),
             QStringLiteral("Folgende Angaben fehlen oder sind unvollständig:\n\nA\nB\n"));
  }

  void amountsStoredAsTypedAndListed_data()
  {
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("gespeichert");
    QTest::addColumn<QString>("angezeigt");
    // getippt is the amount as typed, gespeichert the text the book holds, angezeigt the list's
    // form. A comma becomes a point, blanks are trimmed and the typed decimals are kept: 1500
    // stays without any, and -20,00 keeps two.
    QTest::newRow("1500") << "1500" << "1500" << "1.500,00";
    QTest::newRow("1500,5") << "1500,5" << "1500.5" << "1.500,50";
    QTest::newRow("-20,00") << "-20,00" << "-20.00" << "-20,00";
    QTest::newRow("blanks trimmed") << " 7,25 " << "7.25" << "7,25";
  }
  void amountsStoredAsTypedAndListed()
  {
    QFETCH(QString, getippt);
    QFETCH(QString, gespeichert);
    QFETCH(QString, angezeigt);
    TTestBook b;
    QString id;
    const TBuchungEingabe e{"05.03.2024", kaAusgaben, "Miete", "KT000001", "", getippt};
    QCOMPARE(SpeichereBuchungDB(b.Db, id, e), TSpeichernErgebnis::Gespeichert);
    // The first booking saved in the test book gets BU000001, and the id is written back into the
    // string passed in.
    QCOMPARE(id, QStringLiteral("BU000001"));
    QCOMPARE(b.Wert("SELECT Betrag FROM tab_buchungen WHERE Buchungs_ID=?", {id}), gespeichert);
    // The display always has two decimals and a thousands point: 1500.5 becomes 1.500,50.
    QCOMPARE(BetragAnzeige(gespeichert), angezeigt);
  }

  void insertUpdateDelete()
  {
    TTestBook b;
    QString id;
    TBuchungEingabe e{"05.03.2024", kaPassiva, "Zoll \"alt\"", "KT000002", "R-1", "12,5"};
    QCOMPARE(SpeichereBuchungDB(b.Db, id, e), TSpeichernErgebnis::Gespeichert);
    QString second;
    // An empty id inserts again, so the same input gives a second booking with the next number.
    QCOMPARE(SpeichereBuchungDB(b.Db, second, e), TSpeichernErgebnis::Gespeichert);
    QCOMPARE(second, QStringLiteral("BU000002"));
    const TRows rows = b.Db.Select("SELECT Kategorie_ID,Datum,Buchungsart,Buchungstext,Beleg,Betrag,Nummer,Steuer "
                                   "FROM tab_buchungen WHERE Buchungs_ID='BU000001'");
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).at(0).toString(), QStringLiteral("KT000002"));
    // The typed date is stored as year-month-day.
    QCOMPARE(rows.at(0).at(1).toString(), QStringLiteral("2024-03-05"));
    // kaPassiva is stored as 2 in Buchungsart.
    QCOMPARE(rows.at(0).at(2).toInt(), 2);
    QCOMPARE(rows.at(0).at(3).toString(), QStringLiteral("Zoll \"alt\""));
    QCOMPARE(rows.at(0).at(4).toString(), QStringLiteral("R-1"));
    QCOMPARE(rows.at(0).at(5).toString(), QStringLiteral("12.5"));
    // Nummer and Steuer are left NULL by the insert.
    QVERIFY(rows.at(0).at(6).isNull());
    QVERIFY(rows.at(0).at(7).isNull());

    // Changing one booking leaves the other as it was; an unreadable date is stored as NULL.
    e.Datum = QStringLiteral("  .  .    ");
    // An empty receipt is stored as an empty string, not as NULL, as the checks below show.
    e.Beleg = QString();
    e.Art = kaAusgaben;
    QCOMPARE(SpeichereBuchungDB(b.Db, id, e), TSpeichernErgebnis::Gespeichert);
    QCOMPARE(id, QStringLiteral("BU000001"));
    QVERIFY(b.Db.Value("SELECT Datum FROM tab_buchungen WHERE Buchungs_ID='BU000001'").isNull());
    QCOMPARE(b.Wert("SELECT Beleg FROM tab_buchungen WHERE Buchungs_ID='BU000001'"), QString(""));
    QVERIFY(!b.Db.Value("SELECT Beleg FROM tab_buchungen WHERE Buchungs_ID='BU000001'").isNull());
    // kaAusgaben is stored as 4.
    QCOMPARE(b.Wert("SELECT Buchungsart FROM tab_buchungen WHERE Buchungs_ID='BU000001'"), QStringLiteral("4"));
    QCOMPARE(b.Wert("SELECT Datum FROM tab_buchungen WHERE Buchungs_ID='BU000002'"), QStringLiteral("2024-03-05"));

    e.KategorieID.clear();
    // With no category the save reports KeineKategorie.
    QCOMPARE(SpeichereBuchungDB(b.Db, id, e), TSpeichernErgebnis::KeineKategorie);

    // A blank id reports false.
    QVERIFY(!LoescheBuchungDB(b.Db, QStringLiteral("  ")));
    QVERIFY(LoescheBuchungDB(b.Db, QStringLiteral("BU000001")));
    QCOMPARE(b.Wert("SELECT COUNT(*) FROM tab_buchungen"), QStringLiteral("1"));
    b.Db.Exec("DROP TABLE tab_buchungen");
    // Once the table is gone the delete reports false.
    QVERIFY(!LoescheBuchungDB(b.Db, QStringLiteral("BU000002")));
  }

  void amountKeys_data()
  {
    QTest::addColumn<QChar>("taste");
    QTest::addColumn<int>("ergebnis");
    QTest::newRow("digit") << QChar('7') << int(TBetragTaste::Annehmen);
    QTest::newRow("comma") << QChar(',') << int(TBetragTaste::Annehmen);
    QTest::newRow("minus") << QChar('-') << int(TBetragTaste::Annehmen);
    QTest::newRow("backspace") << QChar('\b') << int(TBetragTaste::Annehmen);
    // A point gets its own result rather than a plain rejection, so the caller can react to it
    // apart from other rejected keys.
    QTest::newRow("point") << QChar('.') << int(TBetragTaste::Dezimalpunkt);
    QTest::newRow("letter") << QChar('a') << int(TBetragTaste::Verwerfen);
    QTest::newRow("plus") << QChar('+') << int(TBetragTaste::Verwerfen);
    // Only ASCII digits are accepted: U+0663 is a digit in another script and is rejected.
    QTest::newRow("arabic digit") << QChar(0x0663) << int(TBetragTaste::Verwerfen);
  }
  void amountKeys()
  {
    QFETCH(QChar, taste);
    QFETCH(int, ergebnis);
    QCOMPARE(int(BetragTaste(taste)), ergebnis);
  }
};

QTEST_GUILESS_MAIN(TestEditorLogik)
#include "test_editorlogik.moc"
