#include "KSWDsgStringGrid.h"
#include "TestSupport.h"

#include <QHelpEvent>
#include <QSignalSpy>
#include <QTextDocument>
#include <QToolTip>
#include <QStandardItemModel>
#include <QtTest>

namespace {

// A model with a title row and one column of texts after the number column.
QStandardItemModel *TextModel(const QStringList &texts, QObject *parent)
{
  auto *model = new QStandardItemModel(texts.size(), 3, parent);
  model->setHorizontalHeaderLabels({QStringLiteral("Nr"), QStringLiteral("Text"), QStringLiteral("Betrag")});
  for (int i = 0; i < texts.size(); ++i) {
    model->setItem(i, 0, new QStandardItem(QString::number(i + 1)));
    model->setItem(i, 1, new QStandardItem(texts[i]));
  }
  return model;
}

QColor PixelInCell(TKSWDsgStringGrid &grid, int col, int row)
{
  const QRect cell = grid.visualRect(grid.model()->index(row, col));
  // Left of the text, which starts two pixels inside the cell.
  const QPoint inside = grid.viewport()->mapTo(&grid, QPoint(cell.left() + 1, cell.center().y()));
  return grid.grab().toImage().pixelColor(inside);
}

}  // namespace

class TestStringGrid : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() { UsePrivateHome(); }

  void selectRowCanBeRefused()
  {
    TKSWDsgStringGrid grid;
    grid.setModel(TextModel({"A", "B", "C"}, &grid));
    grid.SelectRow(0);
    bool allow = false;
    QList<int> asked;
    grid.OnSelectRow = [&](int row) {
      asked << row;
      return allow;
    };
    QSignalSpy moved(&grid, &TKSWDsgStringGrid::RowChanged);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));

    grid.SelectRow(2);
    QTest::keyClick(grid.viewport(), Qt::Key_Down);
    const QModelIndex third = grid.model()->index(2, 1);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(third).center());
    // Keyboard search, Ctrl+End and PageDown ask as well.
    QTest::keyClick(grid.viewport(), Qt::Key_C);
    QTest::keyClick(grid.viewport(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(grid.viewport(), Qt::Key_PageDown);
    QCOMPARE(grid.CurrentRow(), 0);
    QCOMPARE(grid.selectionModel()->selectedRows().size(), 1);
    QCOMPARE(grid.selectionModel()->selectedRows().first().row(), 0);
    QCOMPARE(moved.count(), 0);
    QCOMPARE(asked, (QList<int>{2, 1, 2, 2, 2, 2}));

    allow = true;
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(third).center());
    QCOMPARE(grid.CurrentRow(), 2);
    QCOMPARE(grid.selectionModel()->selectedRows().first().row(), 2);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.first().at(0).toInt(), 2);
  }

  // The question before a move may save and so change the rows; the move still reaches the row
  // the user chose.
  void moveFollowsRowsChangedWhileAsking()
  {
    TKSWDsgStringGrid grid;
    auto *model = TextModel({"A", "B", "C"}, &grid);
    grid.setModel(model);
    grid.SelectRow(0);
    bool inserted = false;
    grid.OnSelectRow = [&](int) {
      if (!inserted) {
        inserted = true;
        model->insertRow(0);
      }
      return true;
    };
    grid.SelectRow(2);
    QCOMPARE(grid.CurrentRow(), 3);
    QCOMPARE(grid.model()->index(grid.CurrentRow(), 1).data().toString(), QStringLiteral("C"));
  }

  void hiddenColumnHasWidthMinusOne()
  {
    TKSWDsgStringGrid grid;
    grid.setModel(TextModel({"A"}, &grid));
    grid.SetColWidth(2, -1);
    QVERIFY(grid.isColumnHidden(2));
    QCOMPARE(grid.ColWidth(2), -1);
    grid.SetColWidth(2, 65);
    QVERIFY(!grid.isColumnHidden(2));
    QCOMPARE(grid.ColWidth(2), 65);
  }

  void cellColours_data()
  {
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QColor>("selected");
    QTest::addColumn<QColor>("fixed");
    // dsFlat's lower header part runs from #BDD2EC to #BDD3EC.
    QTest::newRow("flat, focused") << int(dsFlat) << true << QColor(0x9BCBFF) << QColor();
    QTest::newRow("flat, without focus") << int(dsFlat) << false << QColor(0xCCDAEA) << QColor();
    QTest::newRow("windows 10, focused") << int(dsWindows10) << true << QColor(0xCCE6F7) << QColor(0xF0F0F0);
    QTest::newRow("modern, without focus") << int(dsModern) << false << QColor(0xDADADA) << QColor(0xF1F1F1);
  }

  void cellColours()
  {
    QFETCH(int, style);
    QFETCH(bool, focused);
    QFETCH(QColor, selected);
    QFETCH(QColor, fixed);
    QWidget window;
    auto *grid = new TKSWDsgStringGrid(&window);
    auto *other = new QWidget(&window);
    other->setFocusPolicy(Qt::StrongFocus);
    grid->setModel(TextModel({"A", "B", "C", "D"}, grid));
    grid->SetListViewStyle(TDSGStyle(style));
    grid->SetDrawMods(true);
    grid->SetFixedCols({0});
    grid->resize(300, 150);
    window.resize(320, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    grid->SelectRow(1);
    (focused ? static_cast<QWidget *>(grid) : other)->setFocus();
    QTRY_COMPARE(grid->hasFocus(), focused);
    QCOMPARE(PixelInCell(*grid, 1, 1), selected);
    QCOMPARE(PixelInCell(*grid, 2, 1), selected);
    QCOMPARE(PixelInCell(*grid, 1, 0), QColor(0xECF5FC));  // the first data row is an odd grid row
    QCOMPARE(PixelInCell(*grid, 1, 2), QColor(0xECF5FC));
    QCOMPARE(PixelInCell(*grid, 1, 3), QColor(Qt::white));
    if (fixed.isValid())  // the number column is drawn as a title cell, selected or not
      for (int row : {0, 1})
        QCOMPARE(PixelInCell(*grid, 0, row), fixed);
  }

  // Resting on a data cell shows its row, one line per column with text (the fixed column and
  // empty cells left out, "|" as "/"), as plain text; another row shows its own.
  void rowHint()
  {
    TKSWDsgStringGrid grid;
    auto *model = new QStandardItemModel(2, 4, &grid);
    model->setHorizontalHeaderLabels({"Nr", "Buchungs-|Datum", "Buchungstext", "Betrag"});
    const QStringList rows[] = {{"1", "<b>05.01.2024</b>", "Miete", ""}, {"2", "", "Zins|Mai", "1,00"}};
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 4; ++c)
        model->setItem(r, c, new QStandardItem(rows[r][c]));
    grid.setModel(model);
    grid.SetFixedCols({0});
    grid.resize(420, 120);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    auto rest = [&grid](int row, int col) {
      const QPoint pos = grid.visualRect(grid.model()->index(row, col)).center();
      QHelpEvent help(QEvent::ToolTip, pos, grid.viewport()->mapToGlobal(pos));
      QApplication::sendEvent(grid.viewport(), &help);
    };
    // What the tip shows: Qt takes a text that looks like markup as markup.
    auto shown = [] {
      QString text = QToolTip::text();
      if (Qt::mightBeRichText(text)) {
        QTextDocument doc;
        doc.setHtml(text);
        text = doc.toPlainText();
      }
      return text;
    };
    // Over the fixed column there is none.
    rest(1, 0);
    QTest::qWait(50);
    QVERIFY(!QToolTip::isVisible());
    rest(0, 2);
    QTRY_VERIFY(QToolTip::isVisible());
    const QString first = QStringLiteral("Buchungs-/Datum: <b>05.01.2024</b>\nBuchungstext: Miete");
    QCOMPARE(shown(), first);
    // Another row shows its own hint.
    QTest::mouseMove(grid.viewport(), grid.visualRect(grid.model()->index(1, 2)).center());
    rest(1, 3);
    QTRY_COMPARE(shown(), QStringLiteral("Buchungstext: Zins/Mai\nBetrag: 1,00"));
    // With the hint off, resting shows no row.
    grid.SetShowRowHint(false);
    rest(0, 2);
    QTest::qWait(50);
    QVERIFY(!QToolTip::isVisible() || shown() != first);
  }
};

QTEST_MAIN(TestStringGrid)
#include "test_stringgrid.moc"
