#pragma once
// A borderless pop-up window that closes when the user clicks anywhere else. The click that closes
// it then acts where it landed (another field, a tab, a tool button), except on the one widget that
// opened the pop-up, whose click must not open it again.

#include <QPointer>
#include <QWidget>

class TKSWDropWindow : public QWidget {
  Q_OBJECT
public:
  explicit TKSWDropWindow(QWidget *parent = nullptr);

  // Closes the window on the owner's request; no deactivation is reported.
  void CloseDrop();
  bool IsClosing() const { return FClosing; }
  // The widget on which a closing click is swallowed (the opener's button).
  void SetNoReplayWidget(QWidget *w) { FNoReplayWidget = w; }

signals:
  // Closed because the user clicked elsewhere or switched away; globalPos is where the mouse was.
  void OnDeactivate(const QPoint &globalPos);
  void OnClosed();

protected:
  void mousePressEvent(QMouseEvent *event) override;
  void closeEvent(QCloseEvent *event) override;

private:
  void ReplayPress(const QMouseEvent &event);

  bool FClosing = false;
  bool FDeactivated = false;
  QPointer<QWidget> FNoReplayWidget;
};
