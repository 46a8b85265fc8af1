#pragma once
// One picture tile of the strip: 120 pixels high, as wide as the picture's proportions give (at
// most BildKachelMaxBreite), rendered once when its picture is set.

#include <QImage>
#include <QPixmap>
#include <QWidget>

class TBildImage : public QWidget {
  Q_OBJECT
public:
  explicit TBildImage(QWidget *AOwner = nullptr);

  QString BildID() const { return FBildID; }
  void SetBildID(const QString &value) { FBildID = value; }
  QString KategorieID() const { return FKategorieID; }
  void SetKategorieID(const QString &value) { FKategorieID = value; }
  QString Beschreibung() const { return FBeschreibung; }
  // Also the tile's hint.
  void SetBeschreibung(const QString &value);
  const QImage &Bild() const { return FBild; }
  // Keeps a copy of the picture, sizes the tile and renders it with area averaging.
  void SetBild(const QImage &value);

signals:
  void Click(TBildImage *Sender);
  void PopupRequested(TBildImage *Sender, const QPoint &globalPos);

protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void contextMenuEvent(QContextMenuEvent *event) override;

private:
  QString FBildID;
  QString FKategorieID;
  QString FBeschreibung;
  QImage FBild;
  QPixmap FKachel;
  bool FPressed = false;
};
