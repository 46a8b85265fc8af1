/*
 * Checks the conversions between the category kind TKategorieArt and every number and name that
 * stands for it: stored code, list index, tab, plural name, booking name and the booking filter
 * indexes. Each data row gives one kind by its ordinal, and conversions turns it each way and
 * back, so a change to any single mapping breaks that kind's row. Numbers outside the known ranges
 * must read as kaNone. The filter table fixes which kinds each filter index admits, in the order
 * of KategorieArten.
 */
#include "Unit_Buchungsart.h"

#include <QtTest>

class TestBuchungsart : public QObject {
  Q_OBJECT

private slots:
  // Every number that stands for a kind, and back.
  void conversions_data()
  {
    QTest::addColumn<int>("ordinal");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("buchung");
    QTest::newRow("Aktiva") << 0 << 1 << 0 << 0 << "Aktiva" << "Aktiva";
    QTest::newRow("Passiva") << 1 << 2 << 1 << 1 << "Passiva" << "Passiva";
    QTest::newRow("Einnahmen") << 2 << 3 << 2 << 2 << "Einnahmen" << "Einnahme";
    QTest::newRow("Ausgaben") << 3 << 4 << 3 << 3 << "Ausgaben" << "Ausgabe";
    // This row stands for no kind. oddNumbersAreNoKind expects code 0 to read as kaNone, so the
    // round trip through code 0 below passes only if ordinal 4 is kaNone.
    QTest::newRow("none") << 4 << 0 << -1 << 0 << "" << "";
  }

  void conversions()
  {
    QFETCH(int, ordinal);
    QFETCH(int, code);
    QFETCH(int, index);
    QFETCH(int, tab);
    QFETCH(QString, name);
    QFETCH(QString, buchung);
    // The kind is built from its ordinal, so the rows also pin the declaration order of
    // TKategorieArt. Reordering the enum shifts every row.
    const TKategorieArt art = TKategorieArt(ordinal);
    QCOMPARE(KategorieArtToCode(art), code);
    QVERIFY(CodeToKategorieArt(code) == art);
    QCOMPARE(KategorieArtToIndex(art), index);
    QVERIFY(IndexToKategorieArt(index) == art);
    QCOMPARE(KategorieArtToTab(art), tab);
    QCOMPARE(KategorieArtName(art), name);
    QCOMPARE(BuchungsArtName(art), buchung);
    // The filter's single-kind items carry the stored code as their index.
    QVERIFY(FilterKategorieArt(code) == (art == kaNone ? kaNone : art));
  }

  // Odd stored codes and indexes read as no kind.
  void oddNumbersAreNoKind()
  {
    // The kinds use codes 1 to 4 (see conversions_data), so 0, negatives and anything above 4 must
    // give kaNone.
    for (int code : {-1, 0, 5, 7, 127})
      QVERIFY2(CodeToKategorieArt(code) == kaNone, qPrintable(QString::number(code)));
    for (int index : {-2, -1, 4, 9})
      QVERIFY2(IndexToKategorieArt(index) == kaNone, qPrintable(QString::number(index)));
    // bfAlle, bfAktivaPassiva and bfEinnahmenAusgaben admit more than one kind (see filter_data),
    // so they yield no single kind, just like the unknown 7 and -1.
    for (int filter : {int(bfAlle), int(bfAktivaPassiva), int(bfEinnahmenAusgaben), 7, -1})
      QVERIFY2(FilterKategorieArt(filter) == kaNone, qPrintable(QString::number(filter)));
    // Both colour lookups must return an invalid QColor for these numbers rather than some default
    // colour.
    QVERIFY(!ArtFarbeHell(0).isValid());
    QVERIFY(!ArtFarbeStark(5).isValid());
  }

  // Which kinds each filter index includes, in kind order.
  void filter_data()
  {
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("included");  // one letter per kind in KategorieArten, "x" included
    QTest::newRow("all") << int(bfAlle) << "xxxx";
    QTest::newRow("Aktiva") << int(bfAktiva) << "x...";
    QTest::newRow("Passiva") << int(bfPassiva) << ".x..";
    QTest::newRow("Einnahmen") << int(bfEinnahmen) << "..x.";
    QTest::newRow("Ausgaben") << int(bfAusgaben) << "...x";
    QTest::newRow("Aktiva-Passiva") << int(bfAktivaPassiva) << "xx..";
    QTest::newRow("Einnahmen-Ausgaben") << int(bfEinnahmenAusgaben) << "..xx";
    // 7 is no filter index, so no kind may pass; an unknown filter must not act like bfAlle.
    QTest::newRow("unknown") << 7 << "....";
  }

  void filter()
  {
    QFETCH(int, filter);
    QFETCH(QString, included);
    QString got;
    // Builds one character per kind in KategorieArten order. For bfAktivaPassiva, "xx.." means
    // Aktiva and Passiva pass and the other two do not.
    for (TKategorieArt art : KategorieArten)
      got += ArtImFilter(art, filter) ? QLatin1Char('x') : QLatin1Char('.');
    QCOMPARE(got, included);
    // kaNone passes no filter, bfAlle included.
    QVERIFY(!ArtImFilter(kaNone, filter));
  }
};

QTEST_APPLESS_MAIN(TestBuchungsart)
#include "test_buchungsart.moc"
