/*
 * Builds the category dialog, which adds a main category or subcategory or edits the name and
 * description of an existing one, and keeps a live counter of the description characters left. The
 * mode passed by the caller decides which IDs are kept: a new category clears both, a new
 * subcategory takes the passed category ID as its subcategory ID, and the edit modes load the
 * stored texts. On OK a non-blank name leads to SpeichereKategorie. Callers then read the IDs and
 * texts through the getters.
 */
#include "Unit_DLG_Kategorie.h"

#include "KSW_DialogShell.h"
#include "KSWDsgLabeledEdit.h"
#include "KSWDsgMemo.h"
#include "Unit_CommandGuard.h"
#include "Unit_HilfeKontext.h"
#include "Unit_Kategorie_Daten.h"
#include "Unit_Func_Msg.h"
#include "Unit_Func_Text.h"

#include <QLabel>
#include <QPushButton>

namespace {
// Counter colours: grey normally, red when BeschreibungZaehlerRot says so for the current length.
const QColor CounterGrey(128, 128, 128);
const QColor CounterRed(255, 0, 0);

void SetLabelColor(QLabel *label, const QColor &color)
{
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, color);
  label->setPalette(pal);
}
}  // namespace

TDLG_Kategorie::TDLG_Kategorie(QWidget *AOwner, Database *aSQLConnection, TKategorieArt aKategorieArt,
                               TKategorieMode aKategorieMode, const QString &aKategorieID,
                               const QString &aUnterkatID)
  : QDialog(AOwner), FSQLConnection(aSQLConnection), FKategorieArt(aKategorieArt),
    FKategorieMode(aKategorieMode), FKategorieID(aKategorieID), FUnterkatID(aUnterkatID)
{
  setWindowTitle(QStringLiteral("Kategorie"));
  SetupFixedDialog(this, QSize(417, 282));

  Edit_Bezeichnung = new TKSWDsgLabeledEdit(this);
  Edit_Bezeichnung->EditLabel()->setText(QStringLiteral("Bezeichnung:"));
  Edit_Bezeichnung->SetMaxLength(50);
  Edit_Bezeichnung->setGeometry(16, 32, 385, 24);

  Label_Beschreibung = new QLabel(QStringLiteral("Beschreibung:"), this);
  Label_Beschreibung->setGeometry(16, 70, 150, 16);
  Label_Beschreibung_Count = new QLabel(QStringLiteral("Noch 255 Zeichen"), this);
  Label_Beschreibung_Count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label_Beschreibung_Count->setGeometry(201, 70, 200, 16);
  SetLabelColor(Label_Beschreibung_Count, CounterGrey);

  Memo_Beschreibung = new TKSWDsgMemo(this);
  // The limit counts a line break as two characters (carriage return and line feed).
  Memo_Beschreibung->SetLineBreakAsTwo(true);
  Memo_Beschreibung->SetMaxLength(KategorieBeschreibungMax);
  Memo_Beschreibung->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo_Beschreibung->setGeometry(16, 89, 385, 136);
  // Tab moves the focus on instead of typing a tab character into the description.
  Memo_Beschreibung->setTabChangesFocus(true);

  Button_Help = new QPushButton(QStringLiteral("Hilfe"), this);
  Button_Help->setGeometry(16, 241, 85, 27);
  Button_OK = new QPushButton(QStringLiteral("Speichern"), this);
  Button_OK->setGeometry(225, 241, 85, 27);
  Button_OK->setDefault(true);
  Button_Cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
  Button_Cancel->setGeometry(316, 241, 85, 27);

  connect(Button_Help, &QPushButton::clicked, this, Guarded([] { ShowHelp(hkKategorien); }));
  connect(Button_OK, &QPushButton::clicked, this, Guarded(this, &TDLG_Kategorie::Button_OKClick));
  connect(Button_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  Edit_Bezeichnung->clear();
  Memo_Beschreibung->clear();
  // Connected after the clearing, so the counter keeps its first text until a real change.
  connect(Memo_Beschreibung, &QPlainTextEdit::textChanged, this, &TDLG_Kategorie::Memo_BeschreibungChange);
  // For kmNewUnterkat with aKategorieID "7", FUnterkatID becomes "7" and FKategorieID is empty;
  // aUnterkatID is not used in that case.
  switch (FKategorieMode) {
  case kmNewKategorie:
    FKategorieID.clear();
    FUnterkatID.clear();
    break;
  case kmNewUnterkat:
    FUnterkatID = aKategorieID;
    FKategorieID.clear();
    break;
  case kmEditKategorie:
  case kmEditUnterkat:
    // The edit modes keep both IDs as passed and load the texts stored for FKategorieID.
    LadeDaten();
    break;
  }
  // Replaces the fixed title set at the start with one chosen by mode and kind.
  setWindowTitle(KategorieDialogTitel(FKategorieMode, FKategorieArt));
  Edit_Bezeichnung->setFocus();
}

QString TDLG_Kategorie::GetBezeichnung() const
{
  return Edit_Bezeichnung->text();
}

QString TDLG_Kategorie::GetBeschreibung() const
{
  return Memo_Beschreibung->Text();
}

void TDLG_Kategorie::LadeDaten()
{
  QString bezeichnung, beschreibung;
  if (!LadeKategorie(*FSQLConnection, FKategorieID, bezeichnung, beschreibung))
    return;
  // Stored texts are shown whole, also when longer than the limits for typing.
  Edit_Bezeichnung->setText(bezeichnung);
  // SetText only when the stored text differs, so an empty stored description leaves the memo
  // untouched and raises no change.
  if (beschreibung != Memo_Beschreibung->Text())
    Memo_Beschreibung->SetText(beschreibung);
}

void TDLG_Kategorie::Memo_BeschreibungChange()
{
  // The memo itself keeps typing within the limit; a longer stored text counts as full.
  const int n = BeschreibungLaenge(Memo_Beschreibung->toPlainText());
  Label_Beschreibung_Count->setText(BeschreibungZaehlerText(n));
  // The label is recoloured on each change, so it turns grey again once the text drops below the
  // red mark.
  SetLabelColor(Label_Beschreibung_Count, BeschreibungZaehlerRot(n) ? CounterRed : CounterGrey);
}

void TDLG_Kategorie::Button_OKClick()
{
  // Only the name is required; a blank name stops with a message, while the description may be
  // empty.
  if (IsBlank(Edit_Bezeichnung->text())) {
    ShowError(QStringLiteral("Bitte geben Sie eine Bezeichnung an!"));
    return;
  }
  if (SpeichereDaten())
    accept();
  else
    ShowError(QStringLiteral("Die Daten konnten nicht gespeichert werden!"));
}

bool TDLG_Kategorie::SpeichereDaten()
{
  // A database error travels on to the general error display; the dialog stays open.
  if (SpeichereKategorie(*FSQLConnection, FKategorieID, FUnterkatID, FKategorieArt, GetBezeichnung(),
                         GetBeschreibung())
      == TKategorieSpeichern::KeineID) {
    // Only KeineID counts as a failure here; every other outcome returns true and lets the dialog
    // close.
    ShowError(QStringLiteral("Fehler beim Erstellen der \"Kategorie_ID\"!"));
    return false;
  }
  return true;
}
