/*
 * Exercises the design list view through its own interface: rows are built with AddColumn and
 * AddItem, searched with FindSubItem, ordered by a sort style and a per-column direction, and
 * summarised with ItemHint. Two helpers keep the tests short: one fills three fixed columns from
 * string lists, and the other reads one column's texts in the current row order, so results
 * compare as plain string lists. Every data-driven case builds a fresh view, so no sorting or
 * selection carries over between rows.
 */
#include "KSWDsgListView.h"
#include "TestSupport.h"

#include <QtTest>

namespace {

// Caption in column 0, then the sub-items.
void Fill(TKSWDsgListView &view, const QList<QStringList> &rows)
{
  // The columns are added before any item, so each row has room for its caption and two sub-items;
  // an empty row gives an empty caption through value(0) and no sub-items through mid(1).
  view.AddColumn(QStringLiteral("Nr"), 30);
  view.AddColumn(QStringLiteral("Name"), 100);
  view.AddColumn(QStringLiteral("Wert"), 100);
  for (const QStringList &row : rows)
    view.AddItem(row.value(0), row.mid(1));
}

// Reads by row index after any sort, so the list shows the view's current order, not the order of
// insertion.
QStringList Order(const TKSWDsgListView &view, int column)
{
  QStringList texts;
  for (int i = 0; i < view.ItemCount(); ++i)
    texts << view.Item(i)->text(column);
  return texts;
}

}  // namespace

class TestListView : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() { UsePrivateHome(); }

  void findSubItemIgnoresCase_data()
  {
    QTest::addColumn<int>("subIndex");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("found");
    // "MIETE" occurs in both c1 and c2; the expected 1 shows the search stops at the first match
    // in row order.
    QTest::newRow("other case, first match") << 0 << "MIETE" << 1;
    // "termie" lies inside "Untermiete", so a match may start anywhere in the text, not only at
    // its beginning.
    QTest::newRow("part of a word") << 0 << "termie" << 2;
    QTest::newRow("umlauts in another case") << 0 << "ÄRGER" << 3;
    QTest::newRow("second sub-item") << 1 << "juni" << 2;
    // Sub-item 0 is the first column after the caption, so "c1" in the caption column is never
    // compared.
    QTest::newRow("captions are not searched") << 0 << "c1" << -1;
    QTest::newRow("no match") << 0 << "Strom" << -1;
    // Index 2 would be a fourth column, which this three-column view lacks; like -1 it finds
    // nothing rather than failing.
    QTest::newRow("sub-item beyond the columns") << 2 << "a" << -1;
    QTest::newRow("negative sub-item") << -1 << "a" << -1;
  }

  void findSubItemIgnoresCase()
  {
    QFETCH(int, subIndex);
    QFETCH(QString, text);
    QFETCH(int, found);
    TKSWDsgListView view;
    Fill(view, {{"c0", "Zeitung", "Mai"},
                {"c1", "Miete Mai", "Mai"},
                {"c2", "Untermiete Juni", "Juni"},
                {"c3", "Ärger", "Juli"}});
    QTreeWidgetItem *item = view.FindSubItem(subIndex, text, false);
    // A miss is turned into -1 so hits and misses share the one integer column of the data table.
    QCOMPARE(item ? view.indexOfTopLevelItem(item) : -1, found);
    QCOMPARE(view.currentItem(), nullptr);  // without AutoSelect the selection stays
  }

  void findSubItemAutoSelects()
  {
    TKSWDsgListView view;
    Fill(view, {{"", "Miete", ""}, {"", "Strom", ""}});
    // With true as the last argument the found item is expected to become current and selected,
    // unlike the false in the test above.
    QTreeWidgetItem *item = view.FindSubItem(0, QStringLiteral("strom"), true);
    QCOMPARE(item, view.Item(1));
    QCOMPARE(view.currentItem(), item);
    QVERIFY(item->isSelected());
  }

  void columnSort_data()
  {
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("text, ordinal: capitals first, umlauts last")
      << int(sAlphaNum) << 1 << false << QStringList{"b", "Ä", "a", "B"} << QStringList{"B", "a", "b", "Ä"};
    QTest::newRow("text by caption") << int(sAlphaNum) << 0 << false << QStringList{"b", "c", "a"}
                                     << QStringList{"a", "b", "c"};
    QTest::newRow("numbers, not text; no number counts as 0 and keeps its place")
      << int(sNumeric) << 1 << false << QStringList{"10", "9", "x", "100", "-1", "0"}
      << QStringList{"-1", "x", "0", "9", "10", "100"};
    QTest::newRow("numbers descending") << int(sNumeric) << 1 << true << QStringList{"10", "9", "100"}
                                        << QStringList{"100", "10", "9"};
    QTest::newRow("dates and times, no date first")
      << int(sDateTime) << 1 << false
      << QStringList{"01.02.2024", "31.12.2023", "15.01.2024 08:30", "", "15.01.2024 08:05", "1.3.2023"}
      << QStringList{"", "1.3.2023", "31.12.2023", "15.01.2024 08:05", "15.01.2024 08:30", "01.02.2024"};
    QTest::newRow("dates descending") << int(sDateTime) << 1 << true
                                      << QStringList{"02.01.2024", "01.02.2023", "03.01.2024"}
                                      << QStringList{"03.01.2024", "02.01.2024", "01.02.2023"};
  }

  void columnSort()
  {
    QFETCH(int, style);
    QFETCH(int, column);
    QFETCH(bool, descending);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, expected);
    TKSWDsgListView view;
    QList<QStringList> rows;
    for (int i = 0; i < texts.size(); ++i)
      rows << QStringList{column == 0 ? texts[i] : QString::number(i), column == 1 ? texts[i] : QString()};
    Fill(view, rows);
    // Row 1 is made current before sorting so the checks can see that the same item, not the same
    // position, stays current.
    QTreeWidgetItem *current = view.Item(1);
    view.setCurrentItem(current);
    view.SetSortStyle(TSortStyle(style));
    view.SetColumnDescending(column, descending);
    // The direction is set first and the sort column second, and the order is checked right after
    // SetColumnSort without any further call.
    view.SetColumnSort(column);
    QCOMPARE(Order(view, column), expected);
    QCOMPARE(view.currentItem(), current);  // sorting does not change the selection
    QVERIFY(current->isSelected());
  }

  void itemHintShowsEveryValue()
  {
    TKSWDsgListView view;
    view.AddColumn(QString(), 30);
    view.AddColumn(QStringLiteral("Name"), 100);
    view.AddColumn(QStringLiteral("Datei"), 100);
    QTreeWidgetItem *item = view.AddItem(QStringLiteral("7"), {QStringLiteral("Vertrag"), QString()});
    // The caption column has an empty title, so "7" stands without a label, and the empty Datei
    // value adds no line.
    QCOMPARE(view.ItemHint(item), QStringLiteral("7\nName: Vertrag"));
  }
};

QTEST_MAIN(TestListView)
#include "test_listview.moc"
