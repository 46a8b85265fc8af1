/*
 * Declares the flat combo box: colours for the border, the focus background and the current
 * background, with setters that repaint or restyle at once. The background is kept in one field
 * and copied into the editable line edit's palette. The combo box takes over that edit's frame,
 * position and focus events.
 */
#pragma once
// A combo box in the program's flat look: a one-pixel coloured border and a coloured background
// while it has the focus.

#include <QColor>
#include <QComboBox>

class TKSWDsgComboBox : public QComboBox {
  Q_OBJECT
public:
  explicit TKSWDsgComboBox(QWidget *parent = nullptr);

  QColor BorderColor() const { return FBorderColor; }
  void SetBorderColor(const QColor &color);
  QColor FocusColor() const { return FFocusColor; }
  void SetFocusColor(const QColor &color);
  bool ShowFocusColor() const { return FShowFocusColor; }
  void SetShowFocusColor(bool on);
  QColor BackColor() const { return FBackColor; }
  QString Text() const { return currentText(); }

  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void SetBackColor(const QColor &color);
  void StyleLineEdit();
  bool ContainsFocus() const;

  QColor FBorderColor{0x9FAEC2};
  QColor FFocusColor{0xECF5FC};
  QColor FBackColor{Qt::white};
  bool FShowFocusColor = true;
};
