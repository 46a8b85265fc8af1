// The picture strip of the categories view.

#include "KSWPopupMenu.h"
#include "Unit_BusyCursor.h"
#include "Unit_BildImage.h"
#include "Unit_CommandGuard.h"
#include "Unit_DLG_BildView.h"
#include "Unit_Frame_Kategorien.h"
#include "Unit_Func_Msg.h"
#include "Unit_Kategorien_Bilder.h"

#include <QScrollArea>
#include <QScrollBar>

void TFrame_Kategorien::BildHinzufuegen()
{
  TFileDialogRequest request;
  request.DialogKind = TFileDialogRequest::Open;
  request.Title = QStringLiteral("Bild hinzufügen...");
  request.Filter = QStringLiteral("JPG - JPG/JPEG Images|*.jpg;*.jpeg");
  const QString datei = AskFileName(request);
  if (datei.isEmpty())
    return;
  // A file that is no readable JPEG throws; the general error display shows it and nothing is stored.
  QByteArray jpeg;
  {
    TBusyCursor busy;  // a picture of thousands of megapixels takes seconds to decode
    jpeg = BildKodieren(LadeJpegDatei(datei));
  }
  switch (BildSpeichern(*FSQLConnection, GetAktuelleKategorieID(), jpeg)) {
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

void TFrame_Kategorien::LeereBilder()
{
  // The tile whose menu is open may still be on the call stack, so tiles go later.
  for (TBildImage *tile : std::as_const(FBildImage)) {
    tile->hide();
    tile->deleteLater();
  }
  FBildImage.clear();
  if (QWidget *strip = ScrollBox_Bilder->widget())
    strip->resize(8, strip->height());
}

void TFrame_Kategorien::LadeBilder()
{
  LeereBilder();
  ScrollBox_Bilder->horizontalScrollBar()->setValue(0);
  const QString id = GetAktuelleKategorieID();
  if (id.trimmed().isEmpty() || !FSQLConnection)
    return;
  const QList<TBildZeile> zeilen = LadeBildZeilen(*FSQLConnection, id);
  QWidget *strip = ScrollBox_Bilder->widget();
  int x = 8;
  for (const TBildZeile &zeile : zeilen) {
    auto *tile = new TBildImage(strip);
    tile->move(x, 8);
    tile->SetBildID(zeile.BildID);
    tile->SetKategorieID(id);
    tile->SetBeschreibung(zeile.Beschreibung);
    tile->SetBild(BildDekodieren(zeile.Bild));
    connect(tile, &TBildImage::Click, this, Guarded(this, &TFrame_Kategorien::BildAnzeigen));
    connect(tile, &TBildImage::PopupRequested, this, Guarded(this, &TFrame_Kategorien::ShowBilderPopup));
    tile->show();
    FBildImage.append(tile);
    x += tile->width() + 4;
  }
  strip->resize(qMax(8, x + 4), 8 + BildKachelHoehe + 8);
}

void TFrame_Kategorien::ShowBilderPopup(TBildImage *tile, const QPoint &globalPos)
{
  FPopupBild = tile;
  PopupMenu_Bilder->exec(globalPos);
}

void TFrame_Kategorien::BildAnzeigen(TBildImage *aBildImage)
{
  if (!aBildImage)
    return;
  QPointer<TBildImage> tile(aBildImage);
  TDLG_BildView dlg(this, FSQLConnection, tile->BildID(), tile->Beschreibung(), tile->Bild());
  dlg.exec();
  // The typed text becomes the hint, saved or not, until the strip is built again.
  if (tile)
    tile->SetBeschreibung(dlg.GetBeschreibung());
}

void TFrame_Kategorien::PM_Bilder_ViewClick()
{
  if (FPopupBild)
    BildAnzeigen(FPopupBild);
}

void TFrame_Kategorien::PM_Bilder_DeleteClick()
{
  if (!FPopupBild || FPopupBild->BildID().trimmed().isEmpty())
    return;
  if (!AskYesNo(QStringLiteral("Soll das Bild wirklich gelöscht werden?")))
    return;
  BildLoeschen(*FSQLConnection, FPopupBild->BildID());
  LadeBilder();
}
