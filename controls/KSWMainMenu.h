#pragma once
// Owner-drawn main menu: the menu bar and all its drop-down menus in the colours of its menu designer.

#include "KSWMenuDesigner.h"

#include <QMenuBar>

#include <memory>

class TKSWMenuDesignerLink;
class TKSWMenuStyle;

class TKSWMainMenu : public QMenuBar {
  Q_OBJECT
public:
  explicit TKSWMainMenu(QWidget *AOwner = nullptr);
  ~TKSWMainMenu() override;

  TKSWMenuDesigner *MenuDesigner() const;
  void SetMenuDesigner(TKSWMenuDesigner *designer);

  // The menu font; used when SystemFont is off, otherwise the system's menu font.
  QFont Font() const { return FFont; }
  void SetFont(const QFont &font);
  bool SystemFont() const { return FSystemFont; }
  void SetSystemFont(bool value);
  bool BoldCaption() const;
  void SetBoldCaption(bool value);
  bool ShowItemHint() const;
  void SetShowItemHint(bool value);
  bool SmallSizeHint() const;
  void SetSmallSizeHint(bool value);
  // Least height of this bar (never a system-wide setting).
  int MenuHeight() const { return FMenuHeight; }
  void SetMenuHeight(int value);
  void RestoreMenuHeight();

  // Bar background := MenuBackColor, and the bar is drawn again.
  void Repaint();

  const TMenuColors &Colors() const;
  TKSWMenuStyle *MenuStyle() const { return FStyle.get(); }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

private:
  void ApplyFont();

  std::unique_ptr<TKSWMenuStyle> FStyle;
  std::unique_ptr<TKSWMenuDesignerLink> FLink;
  QFont FFont;
  bool FSystemFont = true;
  int FMenuHeight = 18;
};
