#pragma once
// The colour scheme shared by a window's menus and tool bars, and the tickets through which they follow it.

#include <QColor>
#include <QList>
#include <QObject>

#include <functional>

enum TMenuDesign { mdBLUE, mdSILVER, mdSAND, mdFLAT, mdMODERN, mdOFFICE, mdWINDOWS10 };

// The 28 colours of a scheme, in their fixed order (consumers copy ranges of this order).
struct TMenuColors {
  QColor GutterColor, LineColor, ItemBackColor, ItemFontColor, ItemHintColor, ItemFontDisabled;
  QColor ItemHoverColor1, ItemHoverColor2, ItemHoverColor3, ItemHoverColor4, ItemHoverFrame;
  QColor ItemDownColor1, ItemDownColor2, ItemDownColor3, ItemDownColor4, ItemDownFrame;
  QColor MenuBackColor, MenuFontColor, MenuHoverFontColor, MenuFrameColor;
  QColor MenuHoverColor1, MenuHoverColor2, MenuHoverFrame;
  QColor ToolBarBackColor, ToolBarFrame;
  QColor CheckedFrame, CheckedColor, CheckedArrow;

  static constexpr int Count = 28;
  // Position of each colour in the order above.
  enum Index {
    iGutterColor, iLineColor, iItemBackColor, iItemFontColor, iItemHintColor, iItemFontDisabled,
    iItemHoverColor1, iItemHoverColor2, iItemHoverColor3, iItemHoverColor4, iItemHoverFrame,
    iItemDownColor1, iItemDownColor2, iItemDownColor3, iItemDownColor4, iItemDownFrame,
    iMenuBackColor, iMenuFontColor, iMenuHoverFontColor, iMenuFrameColor,
    iMenuHoverColor1, iMenuHoverColor2, iMenuHoverFrame,
    iToolBarBackColor, iToolBarFrame,
    iCheckedFrame, iCheckedColor, iCheckedArrow
  };
  QColor &At(int index);
  const QColor &At(int index) const;
  static const char *Name(int index);
  // Copies the colours first..last (inclusive, in the order above) from source.
  void CopyRange(const TMenuColors &source, int first, int last);
  bool operator==(const TMenuColors &other) const;
  bool operator!=(const TMenuColors &other) const { return !(*this == other); }
};

// The colours of a scheme.
TMenuColors MenuSchemeColors(TMenuDesign design);

// What each consumer copies from its designer, on registration and on every change.
void CopyMainMenuColors(TMenuColors &target, const TMenuColors &source);
void CopyPopupMenuColors(TMenuColors &target, const TMenuColors &source);
void CopyToolBarColors(TMenuColors &target, const TMenuColors &source);

// A registration ticket: a consumer hands one to a designer and is called back through OnChange.
class TEventChange {
public:
  std::function<void()> OnChange;
};

class TKSWMenuDesigner : public QObject {
  Q_OBJECT
public:
  explicit TKSWMenuDesigner(QObject *AOwner = nullptr);

  TMenuDesign MenuDesign() const { return FMenuDesign; }
  void SetMenuDesign(TMenuDesign value);
  const TMenuColors &MenuColors() const { return FMenuColors; }
  void SetMenuColors(const TMenuColors &value);

  void SetBlueColors() { LoadScheme(mdBLUE); }
  void SetSilverColors() { LoadScheme(mdSILVER); }
  void SetSandColors() { LoadScheme(mdSAND); }
  void SetFlatColors() { LoadScheme(mdFLAT); }
  void SetModernColors() { LoadScheme(mdMODERN); }
  void SetOfficeColors() { LoadScheme(mdOFFICE); }
  void SetWindows10Colors() { LoadScheme(mdWINDOWS10); }

  void AddChangeEvent(TEventChange *ticket);
  void DeleteChangeEvent(TEventChange *ticket);
  bool HasChangeEvent(const TEventChange *ticket) const { return FTickets.contains(ticket); }

  // Called after the registered tickets.
  std::function<void()> OnChange;

private:
  void LoadScheme(TMenuDesign design);
  void Changed();

  TMenuDesign FMenuDesign = mdBLUE;
  TMenuColors FMenuColors;
  QList<TEventChange *> FTickets;
};
