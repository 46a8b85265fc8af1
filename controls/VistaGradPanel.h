#pragma once
// Gradient caption panel: a caption in one of twelve colour sets, edge lines, a picture, and on
// request today's date, the ISO week and the clock at its right end.

#include "KSWDsgTypes.h"

#include <QDateTime>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

class TVistaGradPanel : public QWidget {
  Q_OBJECT
public:
  explicit TVistaGradPanel(QWidget *parent = nullptr);

  QString Caption() const { return FCaption; }
  void SetCaption(const QString &caption);
  bool ShowCaption() const { return FShowCaption; }
  void SetShowCaption(bool on);
  QColor FontColor() const { return FFontColor; }
  void SetFontColor(const QColor &color);
  TGradStyle GradStyle() const { return FGradStyle; }
  void SetGradStyle(TGradStyle style);
  TGradOrientation GradOrientation() const { return FGradOrientation; }
  void SetGradOrientation(TGradOrientation orientation);
  TOrientation Orientation() const { return FOrientation; }
  void SetOrientation(TOrientation orientation);
  // The panel's own colours, used by gsDEFAULT.
  QColor StartColor() const { return FStartColor; }
  void SetStartColor(const QColor &color);
  QColor EndColor() const { return FEndColor; }
  void SetEndColor(const QColor &color);
  QColor LineColor() const { return FLineColor; }
  void SetLineColor(const QColor &color);
  bool LeftLine() const { return FLeftLine; }
  void SetLeftLine(bool on);
  bool RightLine() const { return FRightLine; }
  void SetRightLine(bool on);
  bool TopLine() const { return FTopLine; }
  void SetTopLine(bool on);
  bool ButtomLine() const { return FButtomLine; }
  void SetButtomLine(bool on);
  // With AutoSize the size hint follows the text and picture and the size policy becomes fixed;
  // set a growing policy for the axis the layout is to decide.
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool on);
  QPixmap PicIdle() const { return FPicIdle; }
  void SetPicIdle(const QPixmap &picture);
  bool ShowDate() const { return FShowDate; }
  void SetShowDate(bool on);
  bool ShowTime() const { return FShowTime; }
  void SetShowTime(bool on);
  bool ShowKW() const { return FShowKW; }
  void SetShowKW(bool on);
  bool WordBreak() const { return FWordBreak; }
  void SetWordBreak(bool on);

  // Start, end and line colour of the current style.
  void StyleColors(QColor &start, QColor &end, QColor &line) const;
  // "Montag, 04. Januar 2021  (53. KW)  09:05 Uhr", the parts as switched on.
  static QString InfoText(const QDateTime &now, bool date, bool kw, bool time);
  // The date, week and time text for the program's clock now.
  QString InfoText() const;
  bool TimerActive() const { return FTimer.isActive(); }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

protected:
  void paintEvent(QPaintEvent *e) override;
  void changeEvent(QEvent *e) override;

private:
  QString FCaption;
  bool FShowCaption = true;
  QColor FFontColor = Qt::black;
  TGradStyle FGradStyle = gsBLUE;
  TGradOrientation FGradOrientation = goLeftToRigth;
  TOrientation FOrientation = oLeft;
  QColor FStartColor = QColor(0xDCEAFF);
  QColor FEndColor = QColor(0xB1D3FF);
  QColor FLineColor = QColor(0x4B5E7C);
  bool FLeftLine = false, FRightLine = false, FTopLine = false, FButtomLine = false;
  bool FAutoSize = false;
  QPixmap FPicIdle;
  bool FShowDate = false, FShowTime = false, FShowKW = false;
  bool FWordBreak = false;
  QTimer FTimer;
  QString FShownInfo;

  void Changed();
  void UpdateTimer();
  void Tick();
};
