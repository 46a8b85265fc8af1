#pragma once
// The picture strip of the categories view: the selected category's pictures as tiles, with the
// tiles' popup menu, adding, viewing and removing.

#include <QList>
#include <QPointer>
#include <QWidget>

class QAction;
class QScrollArea;
class TBildImage;
class TKategorienHost;
class TKSWMenuDesigner;
class TKSWPopupMenu;

class TKategorienBilder : public QWidget {
  Q_OBJECT
public:
  TKategorienBilder(TKategorienHost *host, TKSWMenuDesigner *designer, QWidget *parent = nullptr);

  void BildHinzufuegen();
  void LadeBilder();
  void LeereBilder();
  void BildAnzeigen(TBildImage *aBildImage);
  void PM_Bilder_ViewClick();
  void PM_Bilder_DeleteClick();

  QScrollArea *ScrollBox_Bilder;
  QList<TBildImage *> FBildImage;
  TKSWPopupMenu *PopupMenu_Bilder;
  QAction *PM_Bilder_Add;
  QAction *PM_Bilder_View;
  QAction *PM_Bilder_Delete;

private:
  void ShowBilderPopup(TBildImage *tile, const QPoint &globalPos);

  TKategorienHost *FHost;
  // The tile on which the picture menu was opened.
  QPointer<TBildImage> FPopupBild;
};
