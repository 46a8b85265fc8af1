#pragma once
// A borderless pop-up window that closes when the user clicks anywhere else.

#include <QWidget>

class TKSWDropWindow : public QWidget {
  Q_OBJECT
public:
  explicit TKSWDropWindow(QWidget *parent = nullptr);

  // Closes the window on the owner's request; no deactivation is reported.
  void CloseDrop();
  bool IsClosing() const { return FClosing; }

signals:
  // Closed because the user clicked elsewhere or switched away; globalPos is where the mouse was.
  void OnDeactivate(const QPoint &globalPos);
  void OnClosed();

protected:
  void mousePressEvent(QMouseEvent *event) override;
  void closeEvent(QCloseEvent *event) override;

private:
  bool FClosing = false;
  bool FDeactivated = false;
};
