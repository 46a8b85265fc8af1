// Keys the shown view takes as its own commands, pressed where a person presses them: the command
// runs, and the focused control does not act on the same key afterwards.

#include "KSWDsgEdit.h"
#include "KSWTreeView.h"
#include "KSW_Chart.h"
#include "TestPrinters.h"
#include "TestSupport.h"
#include "Unit_Frame_Auswertung.h"
#include "Unit_Frame_Auswertung_Optionen.h"
#include "Unit_Tallivo.h"
#include "VistaQuadCheckBox.h"

#include <QApplication>
#include <QClipboard>
#include <QStandardItemModel>
#include <QtTest>

namespace {
const QString Copied = QStringLiteral("Die Auswertung wurde in die Zwischenablage kopiert.");
}

class TestViewKeys : public QObject {
  Q_OBJECT

  // The main window on its default book, showing the evaluation view.
  struct TWindow {
    TFixedPrinters printers{QStringList{QStringLiteral("Laser")}, QStringLiteral("Laser")};
    TMsgRecorder msgs;
    TForm_Tallivo w;
    TFrame_Auswertung *Frame = nullptr;
    // Frame stays null when the start or the window failed.
    TWindow()
    {
      if (!w.Start())
        return;
      w.show();
      if (!QTest::qWaitForWindowActive(&w))
        return;
      w.ShowView(TViewKind::Auswertung);
      Frame = qobject_cast<TFrame_Auswertung *>(w.ActiveFrame());
    }
  };

private slots:
  void init() { UsePrivateHome(); }

  // Strg+C on the tree after choosing an evaluation with the mouse (the focus stays in the tree).
  void copyOnTheEvaluationTree_data()
  {
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("row");  // -1: the group node itself
    QTest::addColumn<bool>("copies");
    QTest::newRow("Gesamtauswertung") << 0 << 0 << true;
    QTest::newRow("Statistik Aktiva-Passiva") << 2 << 0 << true;
    QTest::newRow("group node Kategorien") << 1 << -1 << false;
  }
  void copyOnTheEvaluationTree()
  {
    QFETCH(int, group);
    QFETCH(int, row);
    QFETCH(bool, copies);
    TWindow win;
    TFrame_Auswertung *f = win.Frame;
    QVERIFY(f);
    TKSWTreeView *tree = f->TreeView_Charts;
    QModelIndex node = tree->model()->index(group, 0);
    if (row >= 0)
      node = tree->model()->index(row, 0, node);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(node).center());
    QCOMPARE(tree->currentIndex(), node);
    QTRY_COMPARE(QApplication::focusWidget(), tree);
    QCOMPARE(f->TB_Chart_Copy->isEnabled(), copies);
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    win.msgs.Clear();

    QTest::keyClick(tree, Qt::Key_C, Qt::ControlModifier);
    if (copies) {
      QCOMPARE(win.msgs.Texts(), QStringList{Copied});
      const QImage image = QGuiApplication::clipboard()->image();
      QCOMPARE(image.size(), f->Chart_Auswertung->size());
      QVERIFY2(QGuiApplication::clipboard()->text().isEmpty(), qPrintable(QGuiApplication::clipboard()->text()));
    } else {
      QVERIFY(win.msgs.Messages.isEmpty());
      QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
    }
  }

  // In a year field with marked text, Strg+C copies that text, as in any field; the chart is not
  // copied and nothing claims it was.
  void copyInAYearFieldCopiesItsText()
  {
    TWindow win;
    TFrame_Auswertung *f = win.Frame;
    QVERIFY(f);
    TKSWTreeView *tree = f->TreeView_Charts;
    const QModelIndex node = f->ModeIndex(8);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(node).center());
    TAuswertungVerlaufPanel *panel = f->Panel_Ansicht_Verlauf;
    if (!panel->CheckBox_Verlauf_Zeitraum->Checked())
      panel->CheckBox_Verlauf_Zeitraum->Click();
    TKSWDsgEdit *von = panel->Edit_Verlauf_Von;
    von->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), von);
    von->selectAll();
    const QString year = von->text();
    QCOMPARE(year.size(), 4);
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    win.msgs.Clear();
    QTest::keyClick(von, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), year);
    QVERIFY(win.msgs.Messages.isEmpty());
  }
};

QTEST_MAIN(TestViewKeys)
#include "test_viewkeys.moc"
