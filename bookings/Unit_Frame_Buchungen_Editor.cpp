/*
 * Builds the booking editor and runs its commands through the host, which supplies the connection,
 * the category lists and the selected booking ID, and which updates the grid row and the totals
 * after a write. EditorFuellen and EditorLeeren set the fields with FFuellen raised, so the kind
 * handler does not reload the lists part way through; they load the kind's lists once themselves.
 * Every field signal sets FChangeDaten, and the fill methods reset it at their end. FGeladen keeps
 * what a loaded booking held, and the save hands it on with the input.
 */
#include "Unit_Frame_Buchungen_Editor.h"

#include "KSWDatePickerEdit.h"
#include "KSWDsgComboBox.h"
#include "KSWDsgEditLimit.h"
#include "KSWDsgLabeledEdit.h"
#include "Unit_Buchungen_Model.h"
#include "Unit_CommandGuard.h"
#include "Unit_DLG_Liste.h"
#include "Unit_Func_Format.h"
#include "Unit_Func_Listen.h"
#include "Unit_Func_Msg.h"
#include "Unit_Var.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace {
// A labelled edit keeps its caption above it; the box gives the caption its room in a layout.
QWidget *LabeledBox(TKSWDsgLabeledEdit *edit, QWidget *parent)
{
  // The edit and its caption label are moved into the box. The top margin of caption height plus
  // spacing leaves the caption its room above the edit.
  auto *box = new QWidget(parent);
  auto *l = new QVBoxLayout(box);
  l->setContentsMargins(0, edit->EditLabel()->sizeHint().height() + edit->LabelSpacing(), 0, 0);
  edit->setParent(box);
  edit->EditLabel()->setParent(box);
  l->addWidget(edit);
  return box;
}

QPushButton *CommandButton(const QString &caption, const QString &hint, QStyle::StandardPixmap icon, QWidget *parent)
{
  auto *b = new QPushButton(parent->style()->standardIcon(icon), caption, parent);
  b->setToolTip(hint);
  // With tab-only focus, clicking the button leaves the keyboard focus where it was.
  b->setFocusPolicy(Qt::TabFocus);
  return b;
}
}  // namespace

TBuchungenEditor::TBuchungenEditor(TBuchungenEditorHost *host, const QString &waehrung, QWidget *parent)
  : QWidget(parent), FHost(host)
{
  QFont arial(QStringLiteral("Arial"));
  arial.setPointSize(10);
  setFont(arial);
  auto *grid = new QGridLayout(this);
  grid->setContentsMargins(10, 8, 10, 6);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(5);

  Label_Datum = new QLabel(QStringLiteral("Datum:"), this);
  Edit_Datum = new TKSWDatePickerEdit(this);
  Edit_Datum->setFixedWidth(120);
  Edit_Datum->SetPickerEditStyle(pesFlat);
  Label_Buchungsart = new QLabel(QStringLiteral("Buchungsart:"), this);
  ComboBox_Buchungsart = new TKSWDsgComboBox(this);
  ComboBox_Buchungsart->addItems(BuchungsartNamen());
  ComboBox_Buchungsart->setMinimumWidth(140);
  auto *row0 = new QHBoxLayout;
  row0->addWidget(Edit_Datum);
  row0->addSpacing(16);
  row0->addWidget(Label_Buchungsart);
  row0->addWidget(ComboBox_Buchungsart);
  row0->addStretch(1);
  grid->addWidget(Label_Datum, 0, 0);
  grid->addLayout(row0, 0, 1);

  Label_Buchungstext = new QLabel(QStringLiteral("Buchungstext:"), this);
  ComboBox_Buchungstext = new TKSWDsgComboBox(this);
  ComboBox_Buchungstext->setEditable(true);
  // Typed text never becomes a list entry; the entries come only from SetzeBuchungstexte.
  ComboBox_Buchungstext->setInsertPolicy(QComboBox::NoInsert);
  TKSWEditLimit::Install(ComboBox_Buchungstext->lineEdit(), 100);
  ComboBox_Buchungstext->setMaxVisibleItems(12);
  Button_Buchungstext_Liste = new QToolButton(this);
  Button_Buchungstext_Liste->setText(QStringLiteral("..."));
  QFont bold = arial;
  bold.setBold(true);
  Button_Buchungstext_Liste->setFont(bold);
  Button_Buchungstext_Liste->setToolTip(QStringLiteral("Liste bearbeiten"));
  auto *row1 = new QHBoxLayout;
  row1->addWidget(ComboBox_Buchungstext, 1);
  row1->addWidget(Button_Buchungstext_Liste);
  grid->addWidget(Label_Buchungstext, 1, 0);
  grid->addLayout(row1, 1, 1);

  Label_Kategorie = new QLabel(QStringLiteral("Kategorie:"), this);
  ComboBox_Kategorie = new TKSWDsgComboBox(this);
  ComboBox_Kategorie->setMaxVisibleItems(12);
  grid->addWidget(Label_Kategorie, 2, 0);
  grid->addWidget(ComboBox_Kategorie, 2, 1);

  Edit_Beleg = new TKSWDsgLabeledEdit(this);
  Edit_Beleg->EditLabel()->setText(QStringLiteral("Rechn-Nr. / Vertrag-Nr."));
  Edit_Beleg->SetMaxLength(30);
  Edit_Betrag = new TKSWDsgLabeledEdit(this);
  Edit_Betrag->EditLabel()->setText(QStringLiteral("Betrag:"));
  Edit_Betrag->SetAlignment(daRight);
  Edit_Betrag->SetMaxLength(10);
  Edit_Betrag->setFixedWidth(110);
  // Key presses in the amount field pass through eventFilter before the edit sees them.
  Edit_Betrag->installEventFilter(this);
  // The currency unit comes from the settings file: shown as written, never as markup.
  Label_Waehrung = new QLabel(waehrung, this);
  Label_Waehrung->setTextFormat(Qt::PlainText);
  auto *row3 = new QHBoxLayout;
  row3->addWidget(LabeledBox(Edit_Beleg, this), 1);
  row3->addSpacing(16);
  row3->addWidget(LabeledBox(Edit_Betrag, this));
  row3->addWidget(Label_Waehrung, 0, Qt::AlignBottom);
  grid->addLayout(row3, 3, 1);

  Button_Buchung_Save = CommandButton(QStringLiteral("Speichern"), QStringLiteral("Buchungsdaten speichern (Strg+S)"),
                                      QStyle::SP_DialogSaveButton, this);
  Button_Buchung_SaveAsNew =
    CommandButton(QStringLiteral("Als neue Buchung speichern"), QStringLiteral("Daten als neue Buchung speichern (Strg+N)"),
                  QStyle::SP_FileDialogNewFolder, this);
  Button_Buchung_Delete = CommandButton(QStringLiteral("Löschen"), QStringLiteral("Gewählte Buchung löschen (Entf)"),
                                        QStyle::SP_TrashIcon, this);
  Button_Buchung_Copy = new QToolButton(this);
  Button_Buchung_Copy->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  Button_Buchung_Copy->setToolTip(QStringLiteral("Buchungsdaten kopieren"));
  Button_Buchung_Paste = new QToolButton(this);
  Button_Buchung_Paste->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
  Button_Buchung_Paste->setToolTip(QStringLiteral("Buchungsdaten einfügen"));
  // Stays disabled until a booking has been copied.
  Button_Buchung_Paste->setEnabled(false);
  auto *row4 = new QHBoxLayout;
  row4->addWidget(Button_Buchung_Save);
  row4->addWidget(Button_Buchung_SaveAsNew);
  row4->addWidget(Button_Buchung_Delete);
  row4->addStretch(1);
  row4->addWidget(Button_Buchung_Copy);
  row4->addWidget(Button_Buchung_Paste);
  grid->addLayout(row4, 4, 0, 1, 2);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(5, 1);

  // Every field edit only marks the data changed. The kind combo goes through its own handler,
  // which also reloads the lists.
  connect(Edit_Datum, &QLineEdit::textChanged, this, &TBuchungenEditor::Geaendert);
  connect(ComboBox_Buchungsart, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &TBuchungenEditor::ComboBox_BuchungsartChange);
  connect(ComboBox_Buchungstext, &QComboBox::editTextChanged, this, &TBuchungenEditor::Geaendert);
  connect(ComboBox_Kategorie, qOverload<int>(&QComboBox::currentIndexChanged), this, &TBuchungenEditor::Geaendert);
  connect(Edit_Beleg, &QLineEdit::textChanged, this, &TBuchungenEditor::Geaendert);
  connect(Edit_Betrag, &QLineEdit::textChanged, this, &TBuchungenEditor::Geaendert);
  connect(Button_Buchung_Save, &QPushButton::clicked, this, Guarded(this, &TBuchungenEditor::Button_Buchung_SaveClick));
  connect(Button_Buchung_SaveAsNew, &QPushButton::clicked, this, Guarded(this, &TBuchungenEditor::Button_Buchung_SaveAsNewClick));
  connect(Button_Buchung_Delete, &QPushButton::clicked, this, Guarded(this, &TBuchungenEditor::Button_Buchung_DeleteClick));
  connect(Button_Buchung_Copy, &QToolButton::clicked, this, Guarded(this, &TBuchungenEditor::Button_Buchung_CopyClick));
  connect(Button_Buchung_Paste, &QToolButton::clicked, this, Guarded(this, &TBuchungenEditor::Button_Buchung_PasteClick));
  connect(Button_Buchungstext_Liste, &QToolButton::clicked, this, Guarded(this, &TBuchungenEditor::Button_Buchungstext_ListeClick));
}

void TBuchungenEditor::Geaendert()
{
  // This also fires for the editor's own setters; the fill methods clear the flag afterwards.
  FChangeDaten = true;
}

void TBuchungenEditor::ComboBox_BuchungsartChange()
{
  // A kind chosen by the user brings its own texts and categories. During a fill, the filler loads
  // them after it has set the kind.
  if (!FFuellen)
    EditorListenLaden();
  FChangeDaten = true;
}

void TBuchungenEditor::SetzeBuchungstexte(const QStringList &texte)
{
  // The typed text stays; refilling the entries must not count as a change.
  const QString typed = ComboBox_Buchungstext->currentText();
  const QSignalBlocker block(ComboBox_Buchungstext);
  ComboBox_Buchungstext->clear();
  ComboBox_Buchungstext->addItems(texte);
  // No entry is picked, then the typed text is put back. A refill therefore keeps what was typed
  // even when it matches no entry.
  ComboBox_Buchungstext->setCurrentIndex(-1);
  ComboBox_Buchungstext->setEditText(typed);
}

void TBuchungenEditor::SetzeKategorien(const TKategorieListe *liste)
{
  // The block keeps the clear and the refill from firing currentIndexChanged and marking the data
  // changed.
  const QSignalBlocker block(ComboBox_Kategorie);
  ComboBox_Kategorie->clear();
  // A null list leaves the combo empty.
  if (!liste)
    return;
  // Each item carries its KategorieID as data, which GewaehlteKategorieID and KategorieIndex read.
  for (const TKategorieEintrag &e : liste->Eintraege())
    ComboBox_Kategorie->addItem(e.Text, e.Data.KategorieID);
  ComboBox_Kategorie->setCurrentIndex(-1);
}

void TBuchungenEditor::EditorListenLaden()
{
  const TKategorieArt art = GewaehlteArt();
  // With no kind chosen, both lists are emptied.
  if (art == kaNone) {
    SetzeBuchungstexte({});
    SetzeKategorien(nullptr);
    return;
  }
  QStringList texte;
  // Without a connection the texts stay empty, but the categories still come from the host's
  // lists.
  if (Database *db = FHost->Connection())
    LadeListe(*db, art, texte);
  SetzeBuchungstexte(texte);
  SetzeKategorien(FHost->Listen().Liste(art));
}

void TBuchungenEditor::ListenAktualisieren()
{
  // The ID and the flag are taken before the reload, because EditorListenLaden empties the
  // category combo. The old choice is then found again by ID, and becomes -1 if the new list no
  // longer has it.
  const QString id = GewaehlteKategorieID();
  const bool changed = FChangeDaten;
  EditorListenLaden();
  {
    const QSignalBlocker block(ComboBox_Kategorie);
    ComboBox_Kategorie->setCurrentIndex(KategorieIndex(id));
  }
  // A list refresh neither creates nor hides pending changes.
  FChangeDaten = changed;
}

void TBuchungenEditor::EditorLeeren()
{
  // No loaded booking: Geladen() returns null, so a save creates a new booking.
  FGeladen.reset();
  FFuellen = true;
  Edit_Datum->SetText(DateToDisplay(Today()));
  ComboBox_Buchungsart->setCurrentIndex(0);
  ComboBox_Buchungstext->setEditText(QString());
  ComboBox_Kategorie->setCurrentIndex(-1);
  // setText, not clear(): the fields start afresh, with only their limits for typing.
  Edit_Beleg->setText(QString());
  Edit_Betrag->setText(QString());
  FFuellen = false;
  // Called after FFuellen is lowered, so the lists for the kind at index 0 load once.
  EditorListenLaden();
}

void TBuchungenEditor::EditorFuellen(const TBuchungenModel &model, int row)
{
  // A negative row stands for no row and gives an empty editor.
  if (row < 0) {
    EditorLeeren();
  } else {
    const TBuchungData data = model.Buchung(row);
    const bool booking = model.HatBuchung(row);
    // The entry row has no booking and starts with kaAktiva preset.
    const TKategorieArt art = booking ? CodeToKategorieArt(model.Art(row)) : kaAktiva;
    FFuellen = true;
    const QDate date = DisplayToDate(model.Zelle(row, spDatum));
    // An empty or unreadable date cell shows today.
    Edit_Datum->SetText(DateToDisplay(date.isValid() ? date : Today()));
    // A kind outside 1 to 4 shows no kind; it must be chosen before the booking can be saved.
    ComboBox_Buchungsart->setCurrentIndex(KategorieArtToIndex(art));
    FFuellen = false;
    // The kind handler skipped its reload while FFuellen was raised. The lists load here once,
    // before the category is set, because KategorieIndex searches the filled combo.
    EditorListenLaden();
    FFuellen = true;
    ComboBox_Buchungstext->setEditText(model.Zelle(row, spText));
    // A category missing from the kind's list stays unchosen, so a save cannot move the booking.
    ComboBox_Kategorie->setCurrentIndex(booking ? KategorieIndex(data.KategorieID) : -1);
    Edit_Beleg->setText(model.Zelle(row, spBeleg));
    const int col = BetragSpalte(art);
    // BetragSpalte gives a negative column when the kind has no amount column, and the field then
    // stays empty.
    QString betrag = col < 0 ? QString() : model.Zelle(row, col);
    // Dots are removed from the cell text: "1.234,56" becomes "1234,56".
    betrag.remove(QLatin1Char('.'));
    Edit_Betrag->setText(betrag);
    FFuellen = false;
    if (booking) {
      const TBuchungenModel::TWerte w = model.Werte(row);
      // The input as just filled, together with the model's stored values, so a later save can
      // tell the untouched fields from the edited ones.
      FGeladen = TBuchungGeladen{Eingabe(), w.Datum, w.Buchungstext, w.Beleg, w.Betrag};
    } else {
      FGeladen.reset();
    }
  }
  ComboBox_Buchungsart->update();
  ComboBox_Kategorie->update();
  // Cleared last, because the setters above have set it through Geaendert.
  FChangeDaten = false;
}

TKategorieArt TBuchungenEditor::GewaehlteArt() const
{
  return IndexToKategorieArt(ComboBox_Buchungsart->currentIndex());
}

QString TBuchungenEditor::GewaehlteKategorieID() const
{
  // No chosen entry gives an empty ID.
  return ComboBox_Kategorie->currentIndex() < 0 ? QString() : ComboBox_Kategorie->currentData().toString();
}

int TBuchungenEditor::KategorieIndex(const QString &kategorieID) const
{
  // An empty ID gives -1 without a search.
  if (kategorieID.isEmpty())
    return -1;
  return ComboBox_Kategorie->findData(kategorieID);
}

TBuchungEingabe TBuchungenEditor::Eingabe() const
{
  return {Edit_Datum->Text(),     GewaehlteArt(),    ComboBox_Buchungstext->currentText(),
          GewaehlteKategorieID(), Edit_Beleg->text(), Edit_Betrag->text()};
}

bool TBuchungenEditor::PruefeBuchung()
{
  const QStringList fehler = PruefeBuchungFehler(Eingabe());
  if (fehler.isEmpty())
    return true;
  // All failed checks are shown in one message.
  ShowInfo(PruefeBuchungMeldung(fehler));
  return false;
}

bool TBuchungenEditor::SpeichereBuchung(bool asNew)
{
  Database *db = FHost->Connection();
  // Without a connection, nothing is written and no message is shown.
  if (!db)
    return false;
  QString id = asNew ? QString() : FHost->GewaehlteBuchungsID();
  // The case is fixed here: save-as-new, or no selected booking, means a new booking.
  const bool neu = id.isEmpty();
  const TBuchungEingabe e = Eingabe();
  // Save-as-new copies the stored values of the untouched fields too.
  const TBuchungGeladen *geladen = Geladen();
  // A failed result shows its error and leaves FChangeDaten set, so the changes stay pending.
  switch (SpeichereBuchungDB(*db, id, e, geladen)) {
  case TSpeichernErgebnis::KeineKategorie:
    ShowError(QStringLiteral("Bitte wählen Sie eine Kategorie!"));
    return false;
  case TSpeichernErgebnis::KeineID:
    ShowError(QStringLiteral("Fehler beim Erstellen der \"Buchungs_ID\"!"));
    return false;
  case TSpeichernErgebnis::Gespeichert:
    break;
  }
  FChangeDaten = false;
  // What the row holds now; ZeileEintragen reads the booking as loaded before it moves on.
  const TBuchungGeladen gespeichert = GespeicherteWerte(e, geladen);
  // The grid row is written before the totals are recounted below.
  FHost->ZeileEintragen(neu, id, e.KategorieID, asNew);
  // A changed booking stays in the editor: its next save compares with what is stored now.
  if (!neu && FGeladen)
    FGeladen = gespeichert;
  FHost->UpdateAuswertung();
  return true;
}

bool TBuchungenEditor::LoescheBuchung(const QString &buchungsID)
{
  // An ID of only spaces counts as none.
  if (buchungsID.trimmed().isEmpty()) {
    ShowError(QStringLiteral("Keine \"Buchungs_ID\" zum Löschen vorhanden!"));
    return false;
  }
  Database *db = FHost->Connection();
  // Without a connection this returns false with no message.
  return db && LoescheBuchungDB(*db, buchungsID);
}

bool TBuchungenEditor::DatenChangeCheck()
{
  // Nothing changed: the caller may go on without a question.
  if (!FChangeDaten)
    return true;
  // "Abbrechen" (also Esc and the close box) keeps the changes and the row: a key pressed by
  // reflex must not drop an edit.
  const TMsgButton answer = ShowMsg(QStringLiteral("Sollen die Änderungen jetzt gespeichert werden?"), mtInformation,
                                    msQuestion, mbYes | mbNo | mbCancel);
  bool result;
  if (answer == mbYes) {
    // A save that fails after the check (no new identifier) keeps the selection, like a failed check.
    result = PruefeBuchung() && SpeichereBuchung(false);
  } else if (answer == mbNo) {
    // No: the changes are dropped, and the caller moves on.
    result = true;
  } else {
    // Cancelled: nothing is dropped and nothing moves.
    return false;
  }
  // A failed check or save keeps the changes pending, so the next way out asks again.
  if (result)
    FChangeDaten = false;
  return result;
}

void TBuchungenEditor::Button_Buchung_SaveClick()
{
  // With nothing changed, Save does nothing, even when its key runs it while the button still
  // looks enabled.
  if (!SpeichernMoeglich())
    return;
  if (PruefeBuchung() && SpeichereBuchung(false))
    FChangeDaten = false;
}

void TBuchungenEditor::Button_Buchung_SaveAsNewClick()
{
  // Save-as-new needs a selected booking, whose loaded values it copies.
  if (!BuchungGewaehlt())
    return;
  if (PruefeBuchung() && SpeichereBuchung(true))
    FChangeDaten = false;
}

void TBuchungenEditor::Button_Buchung_DeleteClick()
{
  const QString id = FHost->GewaehlteBuchungsID();
  // With no selection the command does nothing and asks nothing.
  if (id.trimmed().isEmpty())
    return;
  if (!AskYesNo(QStringLiteral("Sind Sie sicher, dass die gewählte Buchung gelöscht werden soll?")))
    return;
  // A missing ID has already shown its own error in LoescheBuchung, so that case shows two
  // messages.
  if (!LoescheBuchung(id)) {
    ShowError(QStringLiteral("Die Buchung konnte nicht gelöscht werden!"));
    return;
  }
  // Changes made to the deleted booking go with it; they must not reach the booking shown next.
  FChangeDaten = false;
  FHost->ZeileEntfernen(id);
  FHost->UpdateAuswertung();
}

void TBuchungenEditor::Button_Buchung_CopyClick()
{
  if (!BuchungGewaehlt())
    return;
  // The kind and the category are kept as combo positions, not IDs, so they mean something only
  // within the same lists.
  FBuchungClipData = {ComboBox_Buchungsart->currentIndex(), ComboBox_Buchungstext->currentText(),
                      ComboBox_Kategorie->currentIndex(), Edit_Beleg->text(), Edit_Betrag->text()};
  Button_Buchung_Paste->setEnabled(true);
}

QString TBuchungenEditor::MarkierterBeleg() const
{
  // The text is returned only while the field is enabled and focused, so a click elsewhere returns
  // empty.
  if (!Edit_Beleg->isEnabled() || !Edit_Beleg->hasFocus())
    return QString();
  return Edit_Beleg->selectedText();
}

void TBuchungenEditor::Button_Buchung_PasteClick()
{
  // The kind is set under FFuellen, and the lists are then loaded once for it before the category
  // position is applied.
  FFuellen = true;
  ComboBox_Buchungsart->setCurrentIndex(FBuchungClipData.Buchungsart);
  FFuellen = false;
  EditorListenLaden();
  ComboBox_Buchungstext->setEditText(FBuchungClipData.Buchungstext);
  // A copied position beyond the new list gives no category. For example, position 7 with 5
  // categories gives -1, and -1 stays -1.
  ComboBox_Kategorie->setCurrentIndex(FBuchungClipData.Kategorie < ComboBox_Kategorie->count() ? FBuchungClipData.Kategorie
                                                                                                : -1);
  Edit_Beleg->setText(FBuchungClipData.Beleg);
  Edit_Betrag->setText(FBuchungClipData.Betrag);
  // The paste counts as a change even when the values match the booking shown.
  FChangeDaten = true;
}

void TBuchungenEditor::KopieVerwerfen()
{
  FBuchungClipData = TBuchungClipData();
  Button_Buchung_Paste->setEnabled(false);
}

void TBuchungenEditor::Button_Buchungstext_ListeClick()
{
  const TKategorieArt art = GewaehlteArt();
  Database *db = FHost->Connection();
  if (art == kaNone || !db)
    return;
  QStringList texte;
  // The dialog gets the current entries, and they are replaced only when BearbeiteListe returns
  // true.
  for (int i = 0; i < ComboBox_Buchungstext->count(); ++i)
    texte << ComboBox_Buchungstext->itemText(i);
  if (BearbeiteListe(*db, art, texte))
    SetzeBuchungstexte(texte);
}

bool TBuchungenEditor::BuchungGewaehlt() const
{
  // A booking is selected when the host reports a non-empty ID.
  return !FHost->GewaehlteBuchungsID().isEmpty();
}

void TBuchungenEditor::UpdateButtons()
{
  const bool booking = BuchungGewaehlt();
  // The Save button is enabled exactly while changes are pending; the other three buttons follow
  // the selection. The state is set only when it differs, because the timer calls this repeatedly.
  auto set = [](QWidget *w, bool on) {
    if (w->isEnabled() != on)
      w->setEnabled(on);
  };
  set(Button_Buchung_Save, SpeichernMoeglich());
  set(Button_Buchung_SaveAsNew, booking);
  set(Button_Buchung_Delete, booking);
  set(Button_Buchung_Copy, booking);
}

bool TBuchungenEditor::eventFilter(QObject *watched, QEvent *event)
{
  // Only key presses in the amount field are examined.
  if (watched == Edit_Betrag && event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    const QString text = key->text();
    // Only typed characters are filtered; editing keys and the clipboard keys pass.
    if (text.size() == 1 && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && text.at(0).isPrint()) {
      switch (BetragTaste(text.at(0))) {
      case TBetragTaste::Annehmen: break;
      // Returning true swallows the key, so the edit never sees a rejected or decimal-point
      // character.
      case TBetragTaste::Dezimalpunkt: ShowInfo(DezimalpunktMeldung()); return true;
      case TBetragTaste::Verwerfen: return true;
      }
    }
  }
  // All other events take the default path.
  return QWidget::eventFilter(watched, event);
}
