/*
 * Lists the documents of the current category and opens, edits and deletes them. Each list row
 * stores an index into FDokumentDaten, which holds the document ID and the linked file path; every
 * lookup from a row goes through that index, so the two are cleared and filled together. Opening
 * first writes the copy stored in the database into the documents folder and opens that. If this
 * fails, it checks and opens the linked file. Return, Enter and Delete arrive through the event
 * filter on the list. Editing and deleting load the list again.
 */
#include "Unit_Frame_Kategorien_Dokumente.h"

#include "KSWDsgListView.h"
#include "KSW_Shell.h"
#include "Unit_CommandGuard.h"
#include "Unit_DLG_Dokument.h"
#include "Unit_Database.h"
#include "Unit_Frame_Kategorien_Host.h"
#include "Unit_Func_Msg.h"
#include "Unit_Kategorien_Dokumente.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace {
// A name of hundreds of characters, shortened in the middle so the message stays readable.
QString KurzerName(const QString &name)
{
  // A name of 100 characters becomes its first 40, "…", and its last 19: 60 characters in all.
  constexpr int Laenge = 60;
  return name.size() <= Laenge ? name : name.left(40) + QStringLiteral("…") + name.right(Laenge - 41);
}
}  // namespace

TKategorienDokumente::TKategorienDokumente(TKategorienHost *host, QWidget *parent) : QWidget(parent), FHost(host)
{
  auto *box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  ListView_Dokumente = new TKSWDsgListView(this);
  ListView_Dokumente->SetIndexDraw(true);
  ListView_Dokumente->SetGridLines(true);
  ListView_Dokumente->SetListViewStyle(dsFlat);
  ListView_Dokumente->SetSortStyle(sAlphaNum);
  // The first column has no heading and is 30 pixels wide; the last column stretches to the list's
  // width.
  ListView_Dokumente->AddColumn(QString(), 30);
  ListView_Dokumente->AddColumn(QStringLiteral("Name"), 200);
  ListView_Dokumente->AddColumn(QStringLiteral("Datei"), 200);
  ListView_Dokumente->header()->setStretchLastSection(true);
  // Key presses on the list reach eventFilter, which handles Return, Enter and Delete.
  ListView_Dokumente->installEventFilter(this);
  connect(ListView_Dokumente, &QTreeWidget::itemDoubleClicked, this,
          Guarded(this, &TKategorienDokumente::ListView_DokumenteDblClick));
  box->addWidget(ListView_Dokumente);
}

bool TKategorienDokumente::eventFilter(QObject *watched, QEvent *event)
{
  if (watched == ListView_Dokumente && event->type() == QEvent::KeyPress)
    return ListView_DokumenteKeyDown(static_cast<QKeyEvent *>(event));
  return QWidget::eventFilter(watched, event);
}

bool TKategorienDokumente::HatAuswahl() const
{
  return !ListView_Dokumente->selectedItems().isEmpty();
}

int TKategorienDokumente::Anzahl() const
{
  return ListView_Dokumente->ItemCount();
}

void TKategorienDokumente::LeereDokumente()
{
  ListView_Dokumente->clear();
  // Both are cleared together, so no row keeps an index into the old data.
  FDokumentDaten.clear();
}

void TKategorienDokumente::LadeDokumente()
{
  LeereDokumente();
  const QString id = FHost->GetAktuelleKategorieID();
  Database *db = FHost->Connection();
  if (id.trimmed().isEmpty() || !db)
    return;
  for (const TDokumentZeile &zeile : LadeDokumentZeilen(*db, id)) {
    ListView_Dokumente->AddItem(QString(), {zeile.Bezeichnung, DokumentDateiName(zeile.Datei)},
                                int(FDokumentDaten.size()));
    FDokumentDaten.append(TDokumentData{zeile.DokumentID, zeile.Datei});
  }
}

const TDokumentData *TKategorienDokumente::SelectedDokument() const
{
  const QList<QTreeWidgetItem *> selected = ListView_Dokumente->selectedItems();
  if (selected.isEmpty())
    return nullptr;
  const QVariant v = TKSWDsgListView::ItemData(selected.first());
  bool ok = false;
  const int index = v.toInt(&ok);
  // A row without a valid integer, or with an index outside FDokumentDaten, counts as no
  // selection.
  if (!v.isValid() || !ok || index < 0 || index >= FDokumentDaten.size())
    return nullptr;
  return &FDokumentDaten.at(index);
}

QString TKategorienDokumente::GetAktuelleDokumentID() const
{
  const TDokumentData *data = SelectedDokument();
  return data ? data->DokumentID : QString();
}

QString TKategorienDokumente::GetAktuelleDokumentDatei() const
{
  const TDokumentData *data = SelectedDokument();
  return data ? data->Datei : QString();
}

bool TKategorienDokumente::WaehleDokument(const QString &aDokumentID)
{
  for (int i = 0; i < ListView_Dokumente->ItemCount(); ++i) {
    QTreeWidgetItem *item = ListView_Dokumente->Item(i);
    const int index = TKSWDsgListView::ItemData(item).toInt();
    // Returns false, leaving the selection as it is, when no row has that document ID.
    if (index >= 0 && index < FDokumentDaten.size() && FDokumentDaten.at(index).DokumentID == aDokumentID) {
      ListView_Dokumente->setCurrentItem(item);
      ListView_Dokumente->scrollToItem(item);
      return true;
    }
  }
  return false;
}

void TKategorienDokumente::DokumentBearbeiten(const QString &aDokumentID)
{
  const QString id = FHost->GetAktuelleKategorieID();
  // Without a current category, the dialog does not open.
  if (id.trimmed().isEmpty())
    return;
  TDLG_Dokument dlg(nullptr, FHost->Connection(), aDokumentID, id);
  if (dlg.exec() != QDialog::Accepted)
    return;
  // The reload drops the selection, so the document the dialog returns is selected again.
  LadeDokumente();
  WaehleDokument(dlg.GetDokumentID());
}

void TKategorienDokumente::TB_Dokumente_EditClick()
{
  const QString id = GetAktuelleDokumentID();
  if (!id.isEmpty())
    DokumentBearbeiten(id);
}

bool TKategorienDokumente::DokumentAusDatenbankOeffnen(const QString &aDokumentID)
{
  QString ziel;
  // The copy is written to ziel, inside the documents folder. Only Geschrieben returns true; every
  // other case returns false, so the double click goes on to the linked file, even after an error
  // message here.
  switch (DokumentKopieSchreiben(*FHost->Connection(), aDokumentID, FHost->DocumentsPath(), ziel)) {
  case TDokumentKopie::Geschrieben:
    ShellOpen(ziel);
    return true;
  case TDokumentKopie::NichtLoeschbar:
    ShowMsg(QStringLiteral("Temporäre Datei konnte nicht gelöscht werden!"), mtError, msNone, mbOK);
    return false;
  case TDokumentKopie::OrdnerImWeg:
    ShowError(QStringLiteral("Die gespeicherte Kopie kann nicht abgelegt werden, weil im Dokumentenordner ein "
                             "Ordner namens \"%1\" liegt!")
                .arg(QFileInfo(ziel).fileName()));
    return false;
  case TDokumentKopie::NichtSchreibbar:
    ShowError(QStringLiteral("Die gespeicherte Kopie konnte nicht nach \"%1\" geschrieben werden!")
                .arg(QDir::toNativeSeparators(ziel.isEmpty() ? FHost->DocumentsPath() : ziel)));
    return false;
  case TDokumentKopie::UngueltigerName:
  case TDokumentKopie::NameZuLang:
    // The linked file has the same name; its check below says what is wrong with it, once.
  case TDokumentKopie::KeineKopie:
    // These cases show no message here and leave the reporting to the check of the linked file.
    break;
  }
  return false;
}

void TKategorienDokumente::ListView_DokumenteDblClick()
{
  const QString id = GetAktuelleDokumentID();
  if (id.trimmed().isEmpty())
    return;
  // The stored copy comes first; the linked file is used only if that copy was not opened.
  if (DokumentAusDatenbankOeffnen(id))
    return;
  const QString datei = GetAktuelleDokumentDatei();
  if (datei.trimmed().isEmpty())
    return;
  const QString name = DokumentDateiName(datei);
  // Only an existing regular file is opened; each other case shows its own message.
  switch (PruefeDokumentDatei(datei)) {
  case TDokumentDatei::Datei:
    ShellOpen(datei);
    break;
  case TDokumentDatei::NichtGefunden:
    ShowInfo(QStringLiteral("Die Datei \"%1\" wurde nicht gefunden!").arg(name));
    break;
  case TDokumentDatei::UngueltigerName:
    ShowError(QStringLiteral("Das Dokument verweist auf \"%1\"; das ist kein Dateiname und wird nicht geöffnet!")
                .arg(datei));
    break;
  case TDokumentDatei::NameZuLang:
    ShowError(QStringLiteral("Der Dateiname \"%1\" ist für das Dateisystem zu lang!").arg(KurzerName(name)));
    break;
  case TDokumentDatei::KeineDatei:
    ShowError(QStringLiteral("\"%1\" ist keine Datei und wird nicht geöffnet!").arg(QDir::toNativeSeparators(datei)));
    break;
  }
}

bool TKategorienDokumente::DokumentLoeschen(const QString &aDokumentID, bool aMeldung)
{
  // Only database errors are caught; any other exception goes on to the caller.
  try {
    LoescheDokument(*FHost->Connection(), aDokumentID);
  } catch (const DatabaseError &) {
    // aMeldung decides whether a failure is reported or passed on silently through the return
    // value.
    if (aMeldung)
      ShowError(QStringLiteral("Das Dokument konnte nicht gelöscht werden!"));
    return false;
  }
  // The list is loaded again only after a successful deletion.
  LadeDokumente();
  return true;
}

void TKategorienDokumente::TB_Dokumente_DeleteClick()
{
  const QString id = GetAktuelleDokumentID();
  if (id.trimmed().isEmpty())
    return;
  if (AskYesNo(QStringLiteral("Soll das Dokument wirklich gelöscht werden?")))
    DokumentLoeschen(id, true);
}

void TKategorienDokumente::TB_Dokumente_ExploreClick()
{
  // Opens the documents folder itself, whatever document is selected.
  ShellExplore(FHost->DocumentsPath());
}

bool TKategorienDokumente::ListView_DokumenteKeyDown(QKeyEvent *event)
{
  switch (event->key()) {
  case Qt::Key_Return:
  case Qt::Key_Enter:
    ListView_DokumenteDblClick();
    // Return and Enter open the selected document and Delete asks to delete it. These keys are
    // consumed; all others go on to the list.
    return true;
  case Qt::Key_Delete:
    TB_Dokumente_DeleteClick();
    return true;
  default:
    return false;
  }
}
