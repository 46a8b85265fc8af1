#pragma once
// Tool bar with gradient buttons in the colours of its menu designer.

#include "KSWMenuDesigner.h"

#include <QToolBar>

#include <memory>

class TKSWMenuDesignerLink;
class TKSWToolBarStyle;

class TKSWToolBar : public QToolBar {
  Q_OBJECT
public:
  explicit TKSWToolBar(QWidget *AOwner = nullptr);
  ~TKSWToolBar() override;

  TKSWMenuDesigner *MenuDesigner() const;
  void SetMenuDesigner(TKSWMenuDesigner *designer);

  // Caption font (drawn at most 10 pt, regular).
  QFont Font() const { return font(); }
  void SetFont(const QFont &value) { setFont(value); }
  bool ShowCaptions() const { return toolButtonStyle() != Qt::ToolButtonIconOnly; }
  void SetShowCaptions(bool value);
  bool ShowTopLine() const;
  void SetShowTopLine(bool value);
  bool ShowBottomLine() const;
  void SetShowBottomLine(bool value);
  // Least button width and fixed button height; 0 lets the buttons size to their contents.
  void SetButtonSize(int width, int height);

  const TMenuColors &Colors() const;

protected:
  void actionEvent(QActionEvent *event) override;

private:
  void StyleButtons();
  void Changed();

  std::unique_ptr<TKSWToolBarStyle> FStyle;
  std::unique_ptr<TKSWMenuDesignerLink> FLink;
};
