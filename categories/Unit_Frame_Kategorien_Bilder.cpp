/*
 * Shows the current category's pictures as a horizontal strip of tiles. The strip is a scroll area
 * whose inner widget this code sizes by hand. LadeBilder reads the picture rows of the host's
 * current category, decodes each one and places tiles left to right. Each tile reports clicks,
 * which open the picture viewer. Each tile also reports popup requests, which remember that tile
 * in FPopupBild for the shared menu. Adding and deleting write through the host's connection and
 * then build the strip again.
 */
#include "Unit_Frame_Kategorien_Bilder.h"

#include "KSWPopupMenu.h"
#include "Unit_Frame_BildImage.h"
#include "Unit_BusyCursor.h"
#include "Unit_CommandGuard.h"
#include "Unit_DLG_BildView.h"
#include "Unit_Frame_Kategorien_Host.h"
#include "Unit_Func_Msg.h"
#include "Unit_Kategorien_Bilder.h"
#include "Unit_Kategorien_Icons.h"

#include <QAction>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

TKategorienBilder::TKategorienBilder(TKategorienHost *host, TKSWMenuDesigner *designer, QWidget *parent)
  : QWidget(parent), FHost(host)
{
  auto *box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  ScrollBox_Bilder = new QScrollArea(this);
  ScrollBox_Bilder->setFrameShape(QFrame::NoFrame);
  // The strip has a fixed height, so only horizontal scrolling is needed.
  ScrollBox_Bilder->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ScrollBox_Bilder->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  ScrollBox_Bilder->horizontalScrollBar()->setTracking(true);
  // The inner widget keeps the size LadeBilder gives it; the scroll area only scrolls across it.
  ScrollBox_Bilder->setWidgetResizable(false);
  auto *strip = new QWidget;
  strip->setAutoFillBackground(true);
  QPalette pal = strip->palette();
  pal.setColor(QPalette::Window, Qt::white);
  strip->setPalette(pal);
  // The empty strip is 8 pixels wide, the same left margin at which the first tile starts.
  strip->resize(8, 136);
  ScrollBox_Bilder->setWidget(strip);
  // The viewport is white as well, so the area to the right of a short strip matches the strip.
  ScrollBox_Bilder->viewport()->setPalette(pal);
  ScrollBox_Bilder->viewport()->setAutoFillBackground(true);
  box->addWidget(ScrollBox_Bilder);

  PopupMenu_Bilder = new TKSWPopupMenu(this);
  PopupMenu_Bilder->SetMenuDesigner(designer);
  PM_Bilder_Add = PopupMenu_Bilder->addAction(KategorienIconAdd(), QStringLiteral("&Neues Bild hinzufügen"));
  PM_Bilder_View = PopupMenu_Bilder->addAction(KategorienIconView(), QStringLiteral("&Bildbetrachter öffnen"));
  PopupMenu_Bilder->addSeparator();
  PM_Bilder_Delete = PopupMenu_Bilder->addAction(KategorienIconDelete(), QStringLiteral("Bild &entfernen"));
  connect(PM_Bilder_Add, &QAction::triggered, this, Guarded(this, &TKategorienBilder::BildHinzufuegen));
  connect(PM_Bilder_View, &QAction::triggered, this, Guarded(this, &TKategorienBilder::PM_Bilder_ViewClick));
  connect(PM_Bilder_Delete, &QAction::triggered, this, Guarded(this, &TKategorienBilder::PM_Bilder_DeleteClick));
}

void TKategorienBilder::BildHinzufuegen()
{
  TFileDialogRequest request;
  request.DialogKind = TFileDialogRequest::Open;
  request.Title = QStringLiteral("Bild hinzufügen...");
  request.Filter = QStringLiteral("JPG - JPG/JPEG Images|*.jpg;*.jpeg");
  const QString datei = AskFileName(request);
  // A cancelled dialog returns an empty name and nothing happens.
  if (datei.isEmpty())
    return;
  // A file that is no readable JPEG throws; the general error display shows it and nothing is stored.
  QByteArray jpeg;
  {
    TBusyCursor busy;  // a picture of thousands of megapixels takes seconds to decode
    // The file is decoded and then encoded again, so the stored bytes are what BildKodieren
    // produces, not the file as it is.
    jpeg = BildKodieren(LadeJpegDatei(datei));
  }
  // Only a successful save rebuilds the strip. KeineID shows its own error and then the general
  // one; KeineKategorie shows only the general one.
  switch (BildSpeichern(*FHost->Connection(), FHost->GetAktuelleKategorieID(), jpeg)) {
  case TBildSpeichern::Gespeichert:
    LadeBilder();
    return;
  case TBildSpeichern::KeineID:
    ShowError(QStringLiteral("Fehler beim Erstellen der Bild_ID!"));
    break;
  case TBildSpeichern::KeineKategorie:
    break;
  }
  ShowError(QStringLiteral("Bild konnte nicht gespeichert werden!"));
}

void TKategorienBilder::LeereBilder()
{
  // The tile whose menu is open may still be on the call stack, so tiles go later.
  for (TBildImage *tile : std::as_const(FBildImage)) {
    tile->hide();
    tile->deleteLater();
  }
  FBildImage.clear();
  // The strip goes back to the 8-pixel empty width and keeps its height.
  if (QWidget *strip = ScrollBox_Bilder->widget())
    strip->resize(8, strip->height());
}

void TKategorienBilder::LadeBilder()
{
  LeereBilder();
  // A new strip starts scrolled to its left end.
  ScrollBox_Bilder->horizontalScrollBar()->setValue(0);
  const QString id = FHost->GetAktuelleKategorieID();
  Database *db = FHost->Connection();
  // With a blank identifier or no connection, the strip stays empty.
  if (id.trimmed().isEmpty() || !db)
    return;
  const QList<TBildZeile> zeilen = LadeBildZeilen(*db, id);
  QWidget *strip = ScrollBox_Bilder->widget();
  // Tiles sit 8 pixels from the top and left edges, with 4 pixels between them. Two tiles 120 wide
  // start at x 8 and 132; x ends at 256 and the strip is 260 wide.
  int x = 8;
  for (const TBildZeile &zeile : zeilen) {
    auto *tile = new TBildImage(strip);
    tile->move(x, 8);
    tile->SetBildID(zeile.BildID);
    tile->SetKategorieID(id);
    tile->SetBeschreibung(zeile.Beschreibung);
    tile->SetBild(BildDekodieren(zeile.Bild));
    connect(tile, &TBildImage::Click, this, Guarded(this, &TKategorienBilder::BildAnzeigen));
    connect(tile, &TBildImage::PopupRequested, this, Guarded(this, &TKategorienBilder::ShowBilderPopup));
    // The strip is usually already visible, and a child added to a visible parent stays hidden
    // until it is shown.
    tile->show();
    FBildImage.append(tile);
    x += tile->width() + 4;
  }
  strip->resize(qMax(8, x + 4), 8 + BildKachelHoehe + 8);
}

void TKategorienBilder::ShowBilderPopup(TBildImage *tile, const QPoint &globalPos)
{
  // The menu's handlers act on this tile. The guarded pointer turns null if the tile is deleted
  // while the menu is open.
  FPopupBild = tile;
  PopupMenu_Bilder->exec(globalPos);
}

void TKategorienBilder::BildAnzeigen(TBildImage *aBildImage)
{
  if (!aBildImage)
    return;
  // The tile may be deleted while the dialog runs; the guarded pointer is then null and the text
  // is not written back.
  QPointer<TBildImage> tile(aBildImage);
  TDLG_BildView dlg(this, FHost->Connection(), tile->BildID(), tile->Beschreibung(), tile->Bild());
  dlg.exec();
  // The typed text becomes the hint, saved or not, until the strip is built again.
  if (tile)
    tile->SetBeschreibung(dlg.GetBeschreibung());
}

void TKategorienBilder::PM_Bilder_ViewClick()
{
  if (FPopupBild)
    BildAnzeigen(FPopupBild);
}

void TKategorienBilder::PM_Bilder_DeleteClick()
{
  // Nothing happens without a tile or with a blank picture ID.
  if (!FPopupBild || FPopupBild->BildID().trimmed().isEmpty())
    return;
  if (!AskYesNo(QStringLiteral("Soll das Bild wirklich gelöscht werden?")))
    return;
  BildLoeschen(*FHost->Connection(), FPopupBild->BildID());
  // The strip is built again from the database, so the deleted tile disappears.
  LadeBilder();
}
