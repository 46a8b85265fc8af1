#pragma once
// Optional page under a ribbon tab: filled with its colour, framed left, right and at the bottom.

#include <QWidget>

class TKSWRibbonTabPanel : public QWidget {
  Q_OBJECT
public:
  explicit TKSWRibbonTabPanel(QWidget *AOwner = nullptr);

  QColor Color() const { return FColor; }
  void SetColor(const QColor &value);
  QColor FrameColor() const { return FFrameColor; }
  void SetFrameColor(const QColor &value);
  bool ShowFrame() const { return FShowFrame; }
  void SetShowFrame(bool value);
  // Keeps the panel at left 0, top 25 of its parent.
  bool AutoAlign() const { return FAutoAlign; }
  void SetAutoAlign(bool value);

protected:
  void paintEvent(QPaintEvent *event) override;
  void moveEvent(QMoveEvent *event) override;

private:
  QColor FColor;
  QColor FFrameColor;
  bool FShowFrame = true;
  bool FAutoAlign = true;
};
