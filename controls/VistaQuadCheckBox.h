#pragma once
// Square check box in five looks. Setting Checked in code only repaints; a click (mouse, Space or
// an assistive tool) toggles it and sends ChangeCheck, then clicked.

#include "KSWDsgTypes.h"

#include <QWidget>

class TVistaQuadCheckBox : public QWidget {
  Q_OBJECT
public:
  explicit TVistaQuadCheckBox(QWidget *parent = nullptr);
  explicit TVistaQuadCheckBox(const QString &caption, QWidget *parent = nullptr);

  QString Caption() const { return FCaption; }
  void SetCaption(const QString &caption);
  TStyle Style() const { return FStyle; }
  void SetStyle(TStyle style);
  bool HighLight() const { return FHighLight; }
  void SetHighLight(bool on);
  TCheckSymbol CheckSymbol() const { return FCheckSymbol; }
  void SetCheckSymbol(TCheckSymbol symbol);
  bool Checked() const { return FChecked; }
  // Repaints; sends neither ChangeCheck nor clicked.
  void SetChecked(bool checked);
  bool RadioCheck() const { return FRadioCheck; }
  void SetRadioCheck(bool on);
  bool RoundEdge() const { return FRoundEdge; }
  void SetRoundEdge(bool on);
  bool Autosize() const { return FAutosize; }
  void SetAutosize(bool on);
  QColor FontColor() const { return FFontColor; }
  void SetFontColor(const QColor &color);
  // Checks this box and unchecks the other radio boxes of the same parent, without events.
  void SetRadioChecked();
  // What a user's click does: focus, toggle (or radio check), ChangeCheck, clicked.
  void Click();

  // The colours of one look: box gradient, frame, inner hover frame, mark and caption.
  struct TLook {
    QColor Top, Bottom, Frame, Inner, Mark, Caption;
  };
  static TLook Look(TStyle style, bool enabled, bool hover, bool focused, bool highLight, const QColor &fontColor);
  static void PaintBox(QPainter *p, const TLook &look, bool checked, TCheckSymbol symbol, bool roundEdge);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return QSize(15, 15); }

signals:
  void ChangeCheck(bool IsChecked);
  void clicked();

protected:
  void paintEvent(QPaintEvent *e) override;
  void mousePressEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;
  void keyPressEvent(QKeyEvent *e) override;
  void enterEvent(QEnterEvent *e) override;
  void leaveEvent(QEvent *e) override;
  void focusInEvent(QFocusEvent *e) override;
  void focusOutEvent(QFocusEvent *e) override;
  void changeEvent(QEvent *e) override;

private:
  QString FCaption;
  TStyle FStyle = sBLUE;
  bool FHighLight = false;
  TCheckSymbol FCheckSymbol = sCross;
  bool FChecked = false;
  bool FRadioCheck = false;
  bool FRoundEdge = false;
  bool FAutosize = true;
  QColor FFontColor = Qt::black;
  bool FHover = false;
  bool FPressed = false;

  void ApplySize();
  void SetCheckedQuietly(bool checked);
};
