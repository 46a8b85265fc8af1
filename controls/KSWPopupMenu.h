#pragma once
// Owner-drawn context menu in the colours of its menu designer.

#include "KSWMenuDesigner.h"

#include <QMenu>

#include <memory>

class TKSWMenuDesignerLink;
class TKSWMenuStyle;

class TKSWPopupMenu : public QMenu {
  Q_OBJECT
public:
  explicit TKSWPopupMenu(QWidget *AOwner = nullptr);
  ~TKSWPopupMenu() override;

  TKSWMenuDesigner *MenuDesigner() const;
  void SetMenuDesigner(TKSWMenuDesigner *designer);

  // The menu font; used when SystemFont is off, otherwise the system's menu font.
  QFont Font() const { return FFont; }
  void SetFont(const QFont &font);
  bool SystemFont() const { return FSystemFont; }
  void SetSystemFont(bool value);
  QPixmap CheckedSymbol() const;
  void SetCheckedSymbol(const QPixmap &symbol);
  bool BoldCaption() const;
  void SetBoldCaption(bool value);
  bool ShowItemHint() const;
  void SetShowItemHint(bool value);

  const TMenuColors &Colors() const;
  TKSWMenuStyle *MenuStyle() const { return FStyle.get(); }

private:
  void ApplyFont();
  void Changed();

  std::unique_ptr<TKSWMenuStyle> FStyle;
  std::unique_ptr<TKSWMenuDesignerLink> FLink;
  QFont FFont;
  bool FSystemFont = true;
};
