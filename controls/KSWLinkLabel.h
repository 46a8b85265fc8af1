#pragma once
// Label that reads as a link: blue, hand cursor, transparent, underlined while the mouse is over it.

#include <QLabel>

class TKSWLinkLabel : public QLabel {
  Q_OBJECT
public:
  explicit TKSWLinkLabel(QWidget *parent = nullptr);
  explicit TKSWLinkLabel(const QString &caption, QWidget *parent = nullptr);

  bool Underlined() const { return font().underline(); }

signals:
  void clicked();

protected:
  void enterEvent(QEnterEvent *e) override;
  void leaveEvent(QEvent *e) override;
  void mousePressEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;
  void keyPressEvent(QKeyEvent *e) override;
  void paintEvent(QPaintEvent *e) override;
  // Runs on a click, before clicked() is sent.
  virtual void Click() {}

private:
  bool FPressed = false;
  void SetUnderline(bool on);
};
