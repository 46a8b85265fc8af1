#include "KSWDsgStringGrid.h"
#include "TestSupport.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QTextDocument>
#include <QToolTip>
#include <QtTest>

namespace {

// Title row plus the given data rows; column 0 is the fixed number column.
void Fill(TKSWDsgStringGrid &grid, const QStringList &texts)
{
  grid.SetColCount(3);
  grid.SetRowCount(texts.size() + 1);
  grid.SetCells(0, 0, QStringLiteral("Nr"));
  grid.SetCells(1, 0, QStringLiteral("Text"));
  grid.SetCells(2, 0, QStringLiteral("Betrag"));
  for (int i = 0; i < texts.size(); ++i) {
    grid.SetCells(0, i + 1, QString::number(i + 1));
    grid.SetCells(1, i + 1, texts[i]);
    grid.SetObjects(i + 1, texts[i]);
  }
}

QStringList Column(const TKSWDsgStringGrid &grid, int col)
{
  QStringList texts;
  for (int r = grid.FixedRows(); r < grid.RowCount(); ++r)
    texts << grid.Cells(col, r);
  return texts;
}

QColor PixelInCell(TKSWDsgStringGrid &grid, int col, int row)
{
  const QModelIndex index = grid.model()->index(row - grid.FixedRows(), col - grid.FixedCols());
  const QRect cell = grid.visualRect(index);
  // Left of the text, which starts two pixels inside the cell.
  const QPoint inside = grid.viewport()->mapTo(&grid, QPoint(cell.left() + 1, cell.center().y()));
  return grid.grab().toImage().pixelColor(inside);
}

}  // namespace

class TestStringGrid : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() { UsePrivateHome(); }

  void deleteOnlyDataRowEmptiesIt()
  {
    TKSWDsgStringGrid grid;
    Fill(grid, {QStringLiteral("Miete")});
    grid.SetCells(2, 1, QStringLiteral("750,00"));
    grid.DeleteRow(1);
    QCOMPARE(grid.RowCount(), 2);
    QCOMPARE(grid.Cells(0, 1), QString());
    QCOMPARE(grid.Cells(1, 1), QString());
    QCOMPARE(grid.Cells(2, 1), QString());
    QVERIFY(!grid.Objects(1).isValid());
    QCOMPARE(grid.Cells(1, 0), QStringLiteral("Text"));  // the title row stays
  }

  void deleteRowKeepsCurrentRow_data()
  {
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("deleted");
    QTest::addColumn<QString>("currentText");
    QTest::addColumn<QStringList>("remaining");
    const QStringList bcd = {"B", "C", "D"};
    QTest::newRow("row above the current one") << 3 << 1 << "C" << QStringList{"B", "C", "D"};
    QTest::newRow("row below the current one") << 2 << 4 << "B" << QStringList{"A", "B", "C"};
    QTest::newRow("current row: the next one moves up") << 2 << 2 << "C" << QStringList{"A", "C", "D"};
    QTest::newRow("current last row: the new last one") << 4 << 4 << "C" << QStringList{"A", "B", "C"};
    QTest::newRow("fixed row is never deleted") << 2 << 0 << "B" << QStringList{"A", "B", "C", "D"};
  }

  void deleteRowKeepsCurrentRow()
  {
    QFETCH(int, current);
    QFETCH(int, deleted);
    QFETCH(QString, currentText);
    QFETCH(QStringList, remaining);
    TKSWDsgStringGrid grid;
    Fill(grid, {"A", "B", "C", "D"});
    grid.SetRow(current);
    grid.DeleteRow(deleted);
    QCOMPARE(Column(grid, 1), remaining);
    QCOMPARE(grid.Cells(1, grid.Row()), currentText);
    QCOMPARE(grid.Objects(grid.Row()).toString(), currentText);  // data objects travel with their rows
    QVERIFY(grid.selectionModel()->isRowSelected(grid.Row() - grid.FixedRows(), QModelIndex()));
  }

  void insertRowNeverAboveTitleRow_data()
  {
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("between data rows") << 2 << QStringList{"A", "", "B"};
    QTest::newRow("first data row") << 1 << QStringList{"", "A", "B"};
    QTest::newRow("on the title row") << 0 << QStringList{"", "A", "B"};
    QTest::newRow("negative position") << -3 << QStringList{"", "A", "B"};
    QTest::newRow("after the last row") << 3 << QStringList{"A", "B", ""};
    QTest::newRow("far beyond the end") << 99 << QStringList{"A", "B", ""};
  }

  void insertRowNeverAboveTitleRow()
  {
    QFETCH(int, position);
    QFETCH(QStringList, expected);
    TKSWDsgStringGrid grid;
    Fill(grid, {"A", "B"});
    grid.InsertRow(position);
    QCOMPARE(grid.RowCount(), 4);
    QCOMPARE(grid.Cells(1, 0), QStringLiteral("Text"));
    QCOMPARE(Column(grid, 1), expected);
  }

  void rowHint_data()
  {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("hint");
    QTest::newRow("split title and text, empty cell left out") << 1 << "Buchungs-/Datum: 01.02.2025\nText: Miete/Mai";
    QTest::newRow("title row has no hint") << 0 << "";
    QTest::newRow("empty row has no hint") << 2 << "";
  }

  void rowHint()
  {
    QFETCH(int, row);
    QFETCH(QString, hint);
    TKSWDsgStringGrid grid;
    grid.SetColCount(4);
    grid.SetRowCount(3);
    grid.SetCells(0, 0, QStringLiteral("Nr"));
    grid.SetCells(1, 0, QStringLiteral("Buchungs-|Datum"));
    grid.SetCells(2, 0, QStringLiteral("Text"));
    grid.SetCells(3, 0, QStringLiteral("Betrag"));
    grid.SetCells(0, 1, QStringLiteral("1"));  // the fixed column is not part of the hint
    grid.SetCells(1, 1, QStringLiteral("01.02.2025"));
    grid.SetCells(2, 1, QStringLiteral("Miete|Mai"));
    QCOMPARE(grid.RowHint(row), hint);
  }

  void selectCellCanBeRefused()
  {
    TKSWDsgStringGrid grid;
    Fill(grid, {"A", "B", "C"});
    grid.SetRow(1);
    bool allow = false;
    QList<int> asked;
    grid.SetOnSelectCell([&](int, int row) {
      asked << row;
      return allow;
    });
    QSignalSpy moved(&grid, &TKSWDsgStringGrid::SelectCell);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));

    grid.SetRow(3);
    QTest::keyClick(grid.viewport(), Qt::Key_Down);
    const QModelIndex third = grid.model()->index(2, 0);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(third).center());
    // Keyboard search, Ctrl+End and PageDown ask as well.
    QTest::keyClick(grid.viewport(), Qt::Key_C);
    QTest::keyClick(grid.viewport(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(grid.viewport(), Qt::Key_PageDown);
    QCOMPARE(grid.Row(), 1);
    QCOMPARE(grid.selectionModel()->selectedRows().size(), 1);
    QCOMPARE(grid.selectionModel()->selectedRows().first().row(), 0);
    QCOMPARE(moved.count(), 0);
    QCOMPARE(asked, (QList<int>{3, 2, 3, 3, 3, 3}));

    allow = true;
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(third).center());
    QCOMPARE(grid.Row(), 3);
    QCOMPARE(grid.selectionModel()->selectedRows().first().row(), 2);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.first().at(1).toInt(), 3);
  }

  // The question before a move may save and so change the rows; the move still reaches the row
  // the user chose.
  void moveFollowsRowsChangedWhileAsking()
  {
    TKSWDsgStringGrid grid;
    Fill(grid, {"A", "B", "C"});
    grid.SetRow(1);
    bool inserted = false;
    grid.SetOnSelectCell([&](int, int) {
      if (!inserted) {
        inserted = true;
        grid.InsertRow(1);
      }
      return true;
    });
    grid.SetRow(3);
    QCOMPARE(grid.Row(), 4);
    QCOMPARE(grid.Cells(1, grid.Row()), QStringLiteral("C"));
  }

  void rowHintShowsTextAsWritten()
  {
    TKSWDsgStringGrid grid;
    Fill(grid, {"<h1>Miete</h1> & <b>Mai</b>"});
    grid.resize(300, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    const QPoint at = grid.visualRect(grid.model()->index(0, 0)).center();
    QHelpEvent help(QEvent::ToolTip, at, grid.viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid.viewport(), &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QTextDocument shown;
    shown.setHtml(QToolTip::text());
    QCOMPARE(shown.toPlainText(), QStringLiteral("Text: <h1>Miete</h1> & <b>Mai</b>"));
  }

  void updatesResumeOnlyAtOutermostEnd()
  {
    TKSWDsgStringGrid grid;
    grid.BeginUpdate();
    grid.BeginUpdate();
    grid.EndUpdate();
    QVERIFY(!grid.updatesEnabled());
    grid.EndUpdate();
    QVERIFY(grid.updatesEnabled());
    grid.EndUpdate();  // one too many does no harm
    QVERIFY(grid.updatesEnabled());
  }

  void textTableKeepsHiddenColumns()
  {
    TKSWDsgStringGrid grid;
    Fill(grid, {"A", "B"});
    grid.SetCells(2, 2, QStringLiteral("20,00"));
    grid.SetColWidths(2, -1);
    QCOMPARE(grid.ColWidths(2), -1);
    const TTextTable table = grid.TextTable();
    QCOMPARE(table.RowCount, 3);
    QCOMPARE(table.ColCount, 3);
    QCOMPARE(table.Cell(0, 2), QStringLiteral("Betrag"));
    QCOMPARE(table.Cell(2, 2), QStringLiteral("20,00"));
    grid.SetColWidths(2, 65);
    QCOMPARE(grid.ColWidths(2), 65);
  }

  void accessibleCells()
  {
    TKSWDsgStringGrid grid;
    Fill(grid, {"Miete|Mai", "Strom"});
    grid.SetCheckCols({2});
    grid.SetCells(2, 1, QStringLiteral("x"));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&grid);
    QVERIFY(iface && iface->tableInterface());
    QAccessibleTableInterface *table = iface->tableInterface();
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->columnCount(), 2);
    QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("Miete Mai"));
    QAccessibleInterface *check = table->cellAt(0, 1);
    QVERIFY(check->state().checkable);
    QVERIFY(check->state().checked);
    QVERIFY(!table->cellAt(1, 1)->state().checked);
    QCOMPARE(table->columnDescription(1), QStringLiteral("Betrag"));
  }

  void selectedRowColour_data()
  {
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QColor>("selected");
    QTest::addColumn<QColor>("alternate");
    QTest::newRow("flat, focused") << int(dsFlat) << true << QColor(0x9BCBFF) << QColor(0xECF5FC);
    QTest::newRow("flat, without focus") << int(dsFlat) << false << QColor(0xCCDAEA) << QColor(0xECF5FC);
    QTest::newRow("windows 10, focused") << int(dsWindows10) << true << QColor(0xCCE6F7) << QColor(0xECF5FC);
    QTest::newRow("modern, without focus") << int(dsModern) << false << QColor(0xDADADA) << QColor(0xECF5FC);
  }

  void selectedRowColour()
  {
    QFETCH(int, style);
    QFETCH(bool, focused);
    QFETCH(QColor, selected);
    QFETCH(QColor, alternate);
    QWidget window;
    auto *grid = new TKSWDsgStringGrid(&window);
    auto *other = new QWidget(&window);
    other->setFocusPolicy(Qt::StrongFocus);
    grid->SetListViewStyle(TDSGStyle(style));
    grid->SetDrawMods(true);
    Fill(*grid, {"A", "B", "C", "D"});
    grid->resize(300, 150);
    window.resize(320, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    grid->SetRow(2);
    (focused ? static_cast<QWidget *>(grid) : other)->setFocus();
    QTRY_COMPARE(grid->hasFocus(), focused);
    QCOMPARE(PixelInCell(*grid, 1, 2), selected);
    QCOMPARE(PixelInCell(*grid, 2, 2), selected);
    QCOMPARE(PixelInCell(*grid, 1, 3), alternate);   // odd rows alternate
    QCOMPARE(PixelInCell(*grid, 1, 4), QColor(Qt::white));
  }
};

QTEST_MAIN(TestStringGrid)
#include "test_stringgrid.moc"
