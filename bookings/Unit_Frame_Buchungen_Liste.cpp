// The list side of the bookings view: loading, selection and the row operations of the editor.

#include "Unit_Frame_Buchungen_Grid.h"
#include "Unit_Buchungen_Model.h"
#include "Unit_BusyCursor.h"
#include "Unit_Database.h"
#include "Unit_Frame_Buchungen.h"
#include "Unit_Frame_Buchungen_Ansicht.h"
#include "Unit_Func.h"

#include <QScopedValueRollback>

void TFrame_Buchungen::ListeLeeren()
{
  FModel->ListeLeeren();
}

QString TFrame_Buchungen::KategorieText(const TKategorieListe &liste, const QString &kategorieID) const
{
  return liste.KategorieText(kategorieID);
}

QString TFrame_Buchungen::GewaehlteBuchungsID() const
{
  return FModel->Buchung(StringGrid_Buchen->CurrentRow()).BuchungsID;
}

bool TFrame_Buchungen::AenderungenVorNeuladen()
{
  // Without a pending change there is nothing to settle.
  if (!Editor->FChangeDaten)
    return true;
  // Changes made in another asset book cannot be saved into this one.
  if (!FSQLConnection || FSQLConnection->Path() != FGeladenerPfad) {
    Editor->FChangeDaten = false;
    return true;
  }
  return DatenChangeCheck();
}

void TFrame_Buchungen::FilterGeaendert()
{
  // Filter changes made by this view's own code are ignored.
  if (FChangeLocked)
    return;
  // Unsaved changes are settled while the list still shows the booking they belong to.
  if (!AenderungenVorNeuladen()) {
    // On refusal the filter controls go back to the loaded filter; the lock keeps that reset from
    // calling this method again.
    const QScopedValueRollback<bool> lock(FChangeLocked, true);
    Panel_Ansicht->SetFilter(FGeladenerFilter);
    return;
  }
  LadeBuchungen();
  UpdateAuswertung();
}

void TFrame_Buchungen::LadeBuchungen()
{
  // Loading goes on even when saving failed: the error is shown, and clearing the flag drops the
  // change.
  if (!AenderungenVorNeuladen())
    ShowError(QStringLiteral("Die letzte Änderung konnte nicht gespeichert werden!"));
  Editor->FChangeDaten = false;
  const TBuchungsFilter f = Panel_Ansicht->Filter();
  {
    // Clearing and resetting the columns happen under the lock, so selection signals do not refill
    // the editor.
    const QScopedValueRollback<bool> lock(FChangeLocked, true);
    ListeLeeren();
    SpaltenSetzen(f.Buchungsart);
  }
  FGeladenerFilter = f;
  // -1 makes the next chosen row count as new, so ZeileGewaehlt fills the editor.
  FLastRow = -1;
  if (!FSQLConnection) {
    AuswahlSetzen(FModel->EntryRow());
    return;
  }
  if (FSQLConnection->Path() != FGeladenerPfad)
    Editor->KopieVerwerfen();
  FGeladenerPfad = FSQLConnection->Path();
  try {
    const QScopedValueRollback<bool> lock(FChangeLocked, true);
    TBusyCursor busy;
    // Updates are off while loading and are turned back on in both the normal and the exception
    // path.
    StringGrid_Buchen->setUpdatesEnabled(false);
    FModel->Laden(*FSQLConnection, BuchungenAnweisung(f, Today()));
    StringGrid_Buchen->setUpdatesEnabled(true);
  } catch (...) {
    StringGrid_Buchen->setUpdatesEnabled(true);
    // The editor must not keep a booking that the empty list no longer shows.
    AuswahlSetzen(FModel->EntryRow());
    // After the editor is reset to the entry row, the exception goes on to the caller.
    throw;
  }
  AuswahlSetzen(FModel->EntryRow());
}

bool TFrame_Buchungen::AuswahlErlaubt(int row)
{
  Q_UNUSED(row);
  // Selection changes made by the code itself pass; a change by the person must first settle the
  // pending edit.
  if (FChangeLocked)
    return true;
  return DatenChangeCheck();
}

void TFrame_Buchungen::ZeileGewaehlt(int row)
{
  // Choosing the same row again does not refill the editor and lose its input.
  if (FChangeLocked || row == FLastRow)
    return;
  FLastRow = row;
  const QScopedValueRollback<bool> lock(FChangeLocked, true);
  Editor->EditorFuellen(*FModel, row);
}

void TFrame_Buchungen::AuswahlSetzen(int row)
{
  const QScopedValueRollback<bool> lock(FChangeLocked, true);
  StringGrid_Buchen->SelectRow(row);
  FLastRow = row;
  Editor->EditorFuellen(*FModel, row);
}

void TFrame_Buchungen::ZeileEintragen(bool neu, const QString &buchungsID, const QString &kategorieID, bool anhaengen)
{
  const TBuchungEingabe e = Editor->Eingabe();
  // New and appended bookings are written into the entry row; the move there runs under the lock,
  // so the editor keeps its input.
  if (anhaengen || (neu && StringGrid_Buchen->CurrentRow() != FModel->EntryRow())) {
    const QScopedValueRollback<bool> lock(FChangeLocked, true);
    StringGrid_Buchen->SelectRow(FModel->EntryRow());
  }
  const int row = StringGrid_Buchen->CurrentRow();
  TBuchungenModel::TWerte w;
  w.BuchungsID = neu ? buchungsID : FModel->Buchung(row).BuchungsID;
  w.KategorieID = kategorieID;
  // The values as saved: the stored ones of the fields left as they were filled.
  const TBuchungGeladen g = GespeicherteWerte(e, Editor->Geladen());
  w.Datum = g.Datum;
  w.Art = KategorieArtToCode(e.Art);
  w.Buchungstext = g.Buchungstext;
  w.Beleg = g.Beleg;
  w.Betrag = g.Betrag;
  FModel->ZeileSetzen(row, row + 1, w);
  // After a new booking the selection and editor go back to the entry row.
  if (neu)
    AuswahlSetzen(FModel->EntryRow());
}

bool TFrame_Buchungen::ZeileEntfernen(const QString &buchungsID)
{
  const int row = FModel->FindeBuchung(buchungsID);
  // An ID not in the list removes nothing and reports false.
  if (row < 0)
    return false;
  {
    const QScopedValueRollback<bool> lock(FChangeLocked, true);
    FModel->ZeileEntfernen(row);
  }
  // The row now at the removed index is selected and fills the editor.
  AuswahlSetzen(row);
  return true;
}
