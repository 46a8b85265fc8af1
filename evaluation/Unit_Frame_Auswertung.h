#pragma once
// The evaluation view: a tree of nine evaluations on the left, the chart of the chosen one on the
// right, the period or year options under the tree, print and copy on the tool bar.

#include "KSW_ViewFrame.h"
#include "Unit_HilfeKontext.h"

#include <QAction>
#include <QModelIndex>

class QSplitter;
class QStandardItem;
class QStandardItemModel;
class TAuswertungVerlaufPanel;
class TAuswertungZeitraumPanel;
class TKSWChart;
class TKSWChartSeries;
class TKSWMenuDesigner;
class TKSWToolBar;
class TKSWTreeView;
class TVistaGradPanel;

// The data of a selectable tree node.
class TTreeNodeData : public QAction {
  Q_OBJECT
public:
  explicit TTreeNodeData(QObject *owner) : QAction(owner) {}
  int Index = -1;
  QString Titel;
  QStandardItem *ItemNode = nullptr;
};

class TFrame_Auswertung : public TViewFrame {
  Q_OBJECT
public:
  // values: the layout file, the printer choice and the evaluation's own record, read here and
  // written back when the view goes.
  TFrame_Auswertung(QWidget *AOwner, TProgramValues &values);
  ~TFrame_Auswertung() override;
  void Load(Database &book) override;
  // The chosen evaluation is selected again; drawing it says that no book is open.
  void LoadNoBook() override { LadeAuswertung(); }
  void LadeAuswertung();
  void OnKeyClicked(TFrameKeyTyp AKeyTyp) override;
  bool TakesKey(TFrameKeyTyp AKeyTyp) const override;
  int HelpContext() const override { return hkAuswertung; }

  // Draws the selected node's evaluation again (also run by the option panels).
  void TreeView_ChartsChange();
  void TB_Chart_PrintClick();
  void TB_Chart_CopyClick();
  // The data object of a node, or null for a group node.
  TTreeNodeData *NodeData(const QModelIndex &node) const;
  // The node of an evaluation (first in tree order), invalid for none.
  QModelIndex ModeIndex(int mode) const;

  bool IsCreateChartsTree = false;
  int FChartMode = -1;

  QWidget *Panel_Charts_Liste;
  TVistaGradPanel *VCap_Charts_Liste;
  TKSWTreeView *TreeView_Charts;
  QStandardItemModel *TreeModel_Charts;
  TAuswertungZeitraumPanel *Panel_Ansicht_Zeitraum;
  TAuswertungVerlaufPanel *Panel_Ansicht_Verlauf;
  QSplitter *Splitter_Charts;
  TVistaGradPanel *VCap_Chart;
  TKSWChart *Chart_Auswertung;
  TKSWChartSeries *Series1, *Series2, *Series3;
  TKSWMenuDesigner *KSWMenuDesigner_Auswertung;
  TKSWToolBar *ToolBar_Chart;
  QAction *TB_Chart_Print, *TB_Chart_Copy;

private:
  TProgramValues &FValues;

  void BuildLayout();
  void BuildTree();
  void ResetChart();
  void DrawEvaluation(const TTreeNodeData *data);
  void DrawHistoryLegend(QPainter *painter);
  void SetOutputEnabled(bool on);
  bool TextMarkedInField() const;
  QList<TTreeNodeData *> FNodeData;
};
