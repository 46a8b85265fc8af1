/*
 * Builds the dialog that creates or edits a document entry of a category: a name, a read-only file
 * path chosen through a file dialog, and a checkbox for keeping a copy of the file in the
 * database. A non-empty document ID switches to edit mode and loads the stored name and path. OK
 * checks for a name and an existing file and then saves through SpeichereDokument. The dialog
 * accepts when the row was saved, with or without the copy, and otherwise stays open with an
 * error.
 */
#include "Unit_DLG_Dokument.h"

#include "KSW_DialogShell.h"
#include "KSWDsgLabeledEdit.h"
#include "KSW_Utils.h"
#include "Unit_CommandGuard.h"
#include "Unit_Func_Msg.h"
#include "Unit_HilfeKontext.h"
#include "Unit_Kategorien_Dokumente.h"
#include "Unit_Func_Text.h"
#include "VistaQuadCheckBox.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace {
// Background of the read-only file edit.
const QColor DateiBack(247, 247, 247);

// The file edit keeps its grey background also after it had the focus.
class TDateiEdit : public TKSWDsgLabeledEdit {
public:
  explicit TDateiEdit(QWidget *parent) : TKSWDsgLabeledEdit(parent)
  {
    SetShowFocusColor(false);
    SetBackColor(DateiBack);
  }

protected:
  // Runs the base handler first and then sets the grey again, so any colour the base leaves on
  // focus loss is replaced.
  void focusOutEvent(QFocusEvent *event) override
  {
    TKSWDsgLabeledEdit::focusOutEvent(event);
    SetBackColor(DateiBack);
  }
};
}  // namespace

TDLG_Dokument::TDLG_Dokument(QWidget *AOwner, Database *aSQLConnection, const QString &aDokumentID,
                             const QString &aKategorieID)
  : QDialog(AOwner), FSQLConnection(aSQLConnection), FKategorieID(aKategorieID), FDokumentID(aDokumentID)
{
  SetupFixedDialog(this, QSize(417, 265));
  const QFont font = DialogFont();

  Edit_Bezeichnung = new TKSWDsgLabeledEdit(this);
  Edit_Bezeichnung->EditLabel()->setText(QStringLiteral("Bezeichnung:"));
  Edit_Bezeichnung->SetMaxLength(50);
  Edit_Bezeichnung->setGeometry(16, 32, 385, 24);

  Edit_Datei = new TDateiEdit(this);
  Edit_Datei->EditLabel()->setText(QStringLiteral("Datei:"));
  Edit_Datei->setReadOnly(true);
  // Click focus only, so Tab skips the path; it changes only through the "..." button or loading.
  Edit_Datei->setFocusPolicy(Qt::ClickFocus);
  Edit_Datei->setGeometry(16, 84, 355, 24);

  Button_Datei = new QPushButton(QStringLiteral("..."), this);
  QFont bold = font;
  bold.setBold(true);
  Button_Datei->setFont(bold);
  Button_Datei->setToolTip(QStringLiteral("Datei wählen"));
  Button_Datei->setGeometry(377, 84, 24, 24);
  // Not auto-default, so it never takes Enter away from Save, which is the default button.
  Button_Datei->setAutoDefault(false);

  CheckBox_SaveBLOB = new TVistaQuadCheckBox(QStringLiteral("Dokument in Datenbank aufnehmen"), this);
  CheckBox_SaveBLOB->SetStyle(sGRAY);
  CheckBox_SaveBLOB->SetCheckSymbol(sCross);
  CheckBox_SaveBLOB->setFont(font);
  CheckBox_SaveBLOB->move(16, 126);

  Label_SaveBLOB = new QLabel(QStringLiteral("Wenn Sie diese Option aktivieren, wird das Dokument in der Datenbank "
                                             "gespeichert und kann auch bei nicht vorhandener Datei geöffnet werden."),
                              this);
  QFont italic = font;
  italic.setItalic(true);
  Label_SaveBLOB->setFont(italic);
  Label_SaveBLOB->setWordWrap(true);
  Label_SaveBLOB->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette pal = Label_SaveBLOB->palette();
  pal.setColor(QPalette::WindowText, QColor(0, 98, 145));
  Label_SaveBLOB->setPalette(pal);
  Label_SaveBLOB->setGeometry(34, 148, 367, 48);

  Button_Help = new QPushButton(QStringLiteral("Hilfe"), this);
  Button_Help->setGeometry(16, 224, 85, 27);
  Button_OK = new QPushButton(QStringLiteral("Speichern"), this);
  Button_OK->setGeometry(225, 224, 85, 27);
  Button_OK->setDefault(true);
  Button_Cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
  Button_Cancel->setGeometry(316, 224, 85, 27);

  connect(Button_Datei, &QPushButton::clicked, this, Guarded(this, &TDLG_Dokument::Button_DateiClick));
  connect(Button_OK, &QPushButton::clicked, this, Guarded(this, &TDLG_Dokument::Button_OKClick));
  connect(Button_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(Button_Help, &QPushButton::clicked, this, Guarded([] { ShowHelp(hkKategorien); }));
  // Connected before loading, so the path set by LadeDaten or by the file dialog also updates the
  // tooltip.
  connect(Edit_Datei, &QLineEdit::textChanged, this, &TDLG_Dokument::Edit_DateiChange);

  // The checkbox is never loaded from the stored entry, so an edited document also starts
  // unchecked.
  Edit_Bezeichnung->clear();
  Edit_Datei->clear();
  CheckBox_SaveBLOB->SetChecked(false);
  if (!FDokumentID.isEmpty()) {
    setWindowTitle(QStringLiteral("Dokument bearbeiten"));
    LadeDaten();
  } else {
    setWindowTitle(QStringLiteral("Neues Dokument"));
  }
  Edit_Bezeichnung->setFocus();
}

void TDLG_Dokument::LadeDaten()
{
  QString bezeichnung, datei;
  // If loading fails, the fields stay empty and the dialog still opens.
  if (!LadeDokument(*FSQLConnection, FDokumentID, bezeichnung, datei))
    return;
  Edit_Bezeichnung->setText(bezeichnung);
  Edit_Datei->setText(datei);
}

void TDLG_Dokument::Edit_DateiChange()
{
  // A hint that looks like markup would be drawn as markup; a file name is shown as written.
  Edit_Datei->setToolTip(PlainHint(Edit_Datei->text()));
}

void TDLG_Dokument::Button_DateiClick()
{
  TFileDialogRequest request;
  request.DialogKind = TFileDialogRequest::Open;
  request.Title = QStringLiteral("Dokument wählen");
  request.Filter = QStringLiteral("PDF Dokument|*.pdf|Office Dokument|*.doc;*.docx;*.xls;*.xlsx|Alle Dateien|*.*");
  request.FilterIndex = 2;
  const QString datei = AskFileName(request);
  if (!datei.isEmpty())
    Edit_Datei->setText(datei);
}

void TDLG_Dokument::Button_OKClick()
{
  // Checks run in order: name, path, then whether the file exists; the first failure shows its
  // message and keeps the dialog open.
  if (IsBlank(Edit_Bezeichnung->text())) {
    ShowError(QStringLiteral("Bitte geben Sie eine Bezeichnung an!"));
    return;
  }
  if (IsBlank(Edit_Datei->text())) {
    ShowError(QStringLiteral("Bitte wählen Sie eine Datei!"));
    return;
  }
  // isFile is false both for a missing path and for a directory.
  if (!QFileInfo(Edit_Datei->text()).isFile()) {
    ShowError(QStringLiteral("Die Datei existiert nicht! Bitte wählen Sie eine vorhandene Datei."));
    return;
  }
  if (SpeichereDaten())
    accept();
  else
    ShowError(QStringLiteral("Die Daten konnten nicht gespeichert werden!"));
}

bool TDLG_Dokument::SpeichereDaten()
{
  // The outcome decides whether the dialog may close: Gespeichert and OhneKopie give true; KeineID
  // shows its error and gives false; any other value falls through to false.
  switch (SpeichereDokument(*FSQLConnection, FDokumentID, FKategorieID, Edit_Bezeichnung->text(),
                            Edit_Datei->text(), CheckBox_SaveBLOB->Checked())) {
  case TDokumentSpeichern::Gespeichert:
    return true;
  case TDokumentSpeichern::KeineID:
    ShowError(QStringLiteral("Fehler beim Erstellen der \"Dokument_ID\"!"));
    return false;
  case TDokumentSpeichern::OhneKopie:
    // The row is saved as a link; the dialog closes as after any save.
    ShowMsg(QStringLiteral("Fehler beim Speichern der BLOB Daten."), mtError, msNone, mbOK);
    return true;
  }
  return false;
}
