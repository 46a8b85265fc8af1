// The bookings view's import commands: choosing bank files, reading them with a progress dialog,
// the column assignment for unknown CSV layouts, the check against the book, the import dialog, and
// taking the last import back.

#include "Unit_Frame_Buchungen.h"

#include "KSW_WorkProgress.h"
#include "Unit_BusyCursor.h"
#include "Unit_DLG_Import.h"
#include "Unit_DLG_Spalten.h"
#include "Unit_Database.h"
#include "Unit_Func_Format.h"
#include "Unit_Func_Msg.h"
#include "Unit_IniFile.h"
#include "KSW_Signals.h"
#include "Unit_Import_CSV.h"
#include "Unit_Import_Pruefung.h"
#include "Unit_Import_Schreiben.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

namespace {
// Settings section that holds the folder of the last import, read and written by the click
// handler.
const QString importSection = QStringLiteral("IMPORT");

// Reads the files on a thread of its own; false when the person cancelled or the program closes.
bool LiesDateien(QWidget *parent, const QStringList &pfade, TImportOptionen optionen, TImportDaten &daten)
{
  // True only when RunWithProgress finished and the read itself was not cancelled.
  return RunWithProgress(parent, QStringLiteral("Buchungen importieren"), QStringLiteral("Die Dateien werden gelesen ..."),
                         [&](const TProgressReport &report, const std::atomic<bool> &stop) {
                           // optionen is a copy, so progress and stop pointers never reach the
                           // caller's options; each call replaces daten as a whole.
                           optionen.Fortschritt = report;
                           optionen.Abbruch = &stop;
                           daten = LeseImportDateien(pfade, optionen);
                         })
         && !daten.Abgebrochen;
}
}  // namespace

void TFrame_Buchungen::TB_Buchen_ImportClick()
{
  if (!FSQLConnection)
    return;
  // The import reloads the list: a pending edit is settled first, as before any reload.
  if (!DatenChangeCheck())
    return;
  const TIniFile ini(FValues.SettingsFile);
  TFileDialogRequest r;
  r.DialogKind = TFileDialogRequest::Open;
  r.Title = QStringLiteral("Buchungen importieren");
  r.Filter = QStringLiteral("Kontoauszüge (CSV, CAMT, MT940, ZIP)|*.csv;*.CSV;*.txt;*.TXT;*.xml;*.XML;*.zip;*.ZIP;*.sta;*.STA;*.mt940;*.940"
                            "|Alle Dateien|*");
  r.InitialDir = ini.ReadString(importSection, QStringLiteral("Ordner"), QDir::homePath());
  const QStringList pfade = AskFileNames(r);
  if (pfade.isEmpty())
    return;
  // The next file dialog opens in the folder of the first chosen file.
  ini.WriteString(importSection, QStringLiteral("Ordner"), QFileInfo(pfade.first()).absolutePath());

  TImportOptionen optionen;
  optionen.Einstellungen = FValues.SettingsFile;
  TImportDaten daten;
  if (!LiesDateien(this, pfade, optionen, daten))
    return;

  // Files of a layout nobody assigned yet: ask once per header, then read again with the answers.
  QStringList gefragt;
  for (const TImportDatei &d : std::as_const(daten.Dateien)) {
    // Files sharing a header key get one dialog; a key counts as asked even when that dialog was
    // cancelled.
    if (!d.BrauchtZuordnung || gefragt.contains(d.KopfSchluessel))
      continue;
    gefragt << d.KopfSchluessel;
    TDLG_Spalten dlg(this, d);
    if (dlg.exec() != QDialog::Accepted) {
      // A cancelled dialog ends the import only when the program closes or work is stopped;
      // otherwise that layout stays unassigned and the next one is asked.
      if (TerminationRequested() || WorkStopRequested())
        return;
      continue;
    }
    // The answer serves this import even when storing it fails.
    optionen.Zuordnungen.append({d.KopfSchluessel, dlg.Zuordnung()});
    if (!SpeichereSpaltenZuordnung(FValues.SettingsFile, d.KopfSchluessel, dlg.Zuordnung()))
      ShowError(QStringLiteral("Die Spaltenzuordnung konnte nicht gespeichert werden; sie gilt nur für diesen Import."),
                FValues.SettingsFile);
  }
  // All files are read again only when at least one layout got an assignment, and that read
  // replaces the first result.
  if (!optionen.Zuordnungen.isEmpty() && !LiesDateien(this, pfade, optionen, daten))
    return;

  if (daten.Zeilen.isEmpty()) {
    QStringList gruende;
    // Each file names its reason: its own error first, then a missing assignment, else that it
    // held no bookings.
    for (const TImportDatei &d : std::as_const(daten.Dateien))
      gruende << d.Name + QStringLiteral(": ")
                     + (d.Fehler.isEmpty() ? (d.BrauchtZuordnung ? QStringLiteral("Spalten nicht zugeordnet.")
                                                                 : QStringLiteral("keine Buchungen."))
                                           : d.Fehler);
    ShowError(QStringLiteral("In den gewählten Dateien wurden keine Buchungen gefunden."), gruende.join(QLatin1Char('\n')));
    return;
  }

  // The check runs under the busy cursor and is then handed over to the dialog, which takes
  // ownership.
  std::unique_ptr<TImportPruefung> pruefung;
  {
    const TBusyCursor busy;
    pruefung = std::make_unique<TImportPruefung>(*FSQLConnection);
    pruefung->Pruefe(daten);
  }
  // Categories may have changed in the other views since this one loaded its lists.
  LadeBuchungsListen();
  TDLG_Import dlg(this, *FSQLConnection, FListen, daten, std::move(pruefung), FImportVerlauf);
  // Nothing is reloaded when the dialog is cancelled or writes no booking.
  if (dlg.exec() != QDialog::Accepted || dlg.Geschrieben() == 0)
    return;
  LadeBuchungen();
  UpdateAuswertung();
  UpdateImportBefehl();
  // One booking gets the singular sentence; other counts are formatted in the program's locale.
  ShowInfo(dlg.Geschrieben() == 1 ? QStringLiteral("1 Buchung wurde importiert.")
                                  : QStringLiteral("%1 Buchungen wurden importiert.").arg(ProgramLocale().toString(dlg.Geschrieben())));
}

void TFrame_Buchungen::TB_Buchen_UndoClick()
{
  // Undo is offered only while the import history says it can be undone on this connection.
  if (!FSQLConnection || !FImportVerlauf.KannRueckgaengig(*FSQLConnection))
    return;
  if (!DatenChangeCheck())
    return;
  const int n = FImportVerlauf.Anzahl();
  const QString frage = n == 1 ? QStringLiteral("Soll die Buchung des letzten Imports wieder entfernt werden?")
                               : QStringLiteral("Sollen die %1 Buchungen des letzten Imports wieder entfernt werden?").arg(ProgramLocale().toString(n));
  if (!AskYesNo(frage))
    return;
  TRueckgaengigErgebnis ergebnis;
  {
    const TBusyCursor busy;
    ergebnis = MacheImportRueckgaengig(*FSQLConnection, FImportVerlauf);
  }
  // The list is reloaded whatever the undo achieved; its own message tells the outcome.
  LadeBuchungen();
  UpdateAuswertung();
  UpdateImportBefehl();
  ShowInfo(ergebnis.Meldung);
}

void TFrame_Buchungen::UpdateImportBefehl()
{
  // Each property is set only when it differs. Import is enabled with a connection, and undo is
  // visible only when it can run.
  const bool kann = FSQLConnection && FImportVerlauf.KannRueckgaengig(*FSQLConnection);
  if (TB_Buchen_Import->isEnabled() != (FSQLConnection != nullptr))
    TB_Buchen_Import->setEnabled(FSQLConnection != nullptr);
  if (TB_Buchen_Undo->isVisible() != kann)
    TB_Buchen_Undo->setVisible(kann);
  const QString text = FImportVerlauf.Befehlstext();
  if (TB_Buchen_Undo->text() != text)
    TB_Buchen_Undo->setText(text);
}
