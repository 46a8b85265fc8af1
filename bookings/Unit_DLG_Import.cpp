/*
 * Import dialog. It shows the files read and the bookings found in them. Kind and category can be
 * chosen per cell or set for all marked rows at once, and check marks decide which rows are
 * written. TImportTabelle holds the rows and asks the current TImportPruefung for proposals. The
 * dialog owns that checker and replaces it after the rules dialog changes the rules. Importieren
 * writes through SchreibeImport and closes with accept only when no error is reported. The counter
 * label follows every change of the check marks.
 */
#include "Unit_DLG_Import.h"

#include "KSW_DialogShell.h"
#include "Unit_BusyCursor.h"
#include "Unit_Buchungen_Editor.h"
#include "Unit_CommandGuard.h"
#include "Unit_DLG_ImportRegeln.h"
#include "Unit_Func_Format.h"
#include "Unit_Func_Msg.h"
#include "Unit_HilfeKontext.h"
#include "Unit_Import_Pruefung.h"
#include "Unit_Import_Schreiben.h"
#include "Unit_Import_Tabelle.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Plain text, so file names and booking texts containing markup characters show literally.
QLabel *PlainLabel(const QString &text, QWidget *parent)
{
  auto *l = new QLabel(text, parent);
  l->setTextFormat(Qt::PlainText);
  return l;
}

// Kind and category are chosen from combo boxes, as in the booking editor; the category box holds
// the categories of the row's kind.
class TImportDelegate : public QStyledItemDelegate {
public:
  // Keeps a reference to the lists, so they must outlive the table that uses this delegate.
  TImportDelegate(const TKategorieListen &listen, QObject *parent) : QStyledItemDelegate(parent), FListen(listen) {}

  QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
  {
    auto *combo = new QComboBox(parent);
    combo->setMaxVisibleItems(12);
    // The kind editor lists the kind names in index order. The category editor is filled for the
    // kind currently in the row's isArt cell, so the offered categories depend on the kind chosen
    // before.
    if (index.column() == isArt) {
      combo->addItems(BuchungsartNamen());
    } else {
      FuelleKategorieAuswahl(combo, FListen.Liste(IndexToKategorieArt(index.siblingAtColumn(isArt).data(Qt::EditRole).toInt())));
    }
    // A choice is taken at once, the way a person expects from a list in a table.
    connect(combo, qOverload<int>(&QComboBox::activated), this, [this, combo] {
      // The cast is needed because createEditor is const, while commitData and closeEditor are
      // non-const signals.
      auto *self = const_cast<TImportDelegate *>(this);
      emit self->commitData(combo);
      emit self->closeEditor(combo);
    });
    return combo;
  }

  void setEditorData(QWidget *editor, const QModelIndex &index) const override
  {
    auto *combo = static_cast<QComboBox *>(editor);
    const QVariant v = index.data(Qt::EditRole);
    // For the kind column the edit value is an index into the names. For the category column it is
    // an ID looked up among the item data; an ID not in the list gives -1, leaving nothing chosen.
    combo->setCurrentIndex(index.column() == isArt ? v.toInt() : combo->findData(v.toString()));
  }

  void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
  {
    auto *combo = static_cast<QComboBox *>(editor);
    // With nothing chosen, the model keeps its current value.
    if (combo->currentIndex() < 0)
      return;
    // Writes back the index for the kind and the chosen item's data for the category.
    model->setData(index, index.column() == isArt ? QVariant(combo->currentIndex()) : combo->currentData(), Qt::EditRole);
  }

private:
  const TKategorieListen &FListen;
};
}  // namespace

TDLG_Import::TDLG_Import(QWidget *parent, Database &db, const TKategorieListen &listen, TImportDaten &daten,
                         std::unique_ptr<TImportPruefung> pruefung, TImportVerlauf &verlauf)
    : QDialog(parent), FDb(db), FListen(listen), FDaten(daten), FPruefung(std::move(pruefung)), FVerlauf(verlauf)
{
  setWindowTitle(QStringLiteral("Buchungen importieren"));
  setFont(DialogFont());
  setSizeGripEnabled(true);
  resize(1020, 660);
  setMinimumSize(760, 480);

  auto *main = new QVBoxLayout(this);
  main->addWidget(PlainLabel(QStringLiteral("Gelesene Dateien:"), this));
  main->addWidget(BaueDateien());

  main->addWidget(PlainLabel(QStringLiteral("Buchungen (angekreuzte werden importiert):"), this));
  FModel = new TImportTabelle(FDaten, FListen, this);
  // The model gets a raw pointer while the dialog keeps ownership in FPruefung. A replacement must
  // reach the model before the old checker is dropped.
  FModel->SetzePruefung(FPruefung.get());
  FTabelle = new QTableView(this);
  FTabelle->setModel(FModel);
  FTabelle->setItemDelegate(new TImportDelegate(FListen, FTabelle));
  FTabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
  FTabelle->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Enter is not among the triggers; eventFilter opens the editor for it.
  FTabelle->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                            | QAbstractItemView::EditKeyPressed);
  FTabelle->setWordWrap(false);
  FTabelle->setAlternatingRowColors(true);
  FTabelle->verticalHeader()->setVisible(false);
  // Fixed row heights keep ten thousand rows as quick as ten.
  FTabelle->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  FTabelle->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
  FTabelle->horizontalHeader()->setHighlightSections(false);
  // Initial widths by column; the last column stretches to fill the rest.
  const int breiten[isAnzahl] = {26, 82, 300, 96, 84, 170, 200};
  for (int c = 0; c < isAnzahl; ++c)
    FTabelle->setColumnWidth(c, breiten[c]);
  FTabelle->horizontalHeader()->setStretchLastSection(true);
  // Space and Enter in the table reach eventFilter before the table handles them.
  FTabelle->installEventFilter(this);
  main->addWidget(FTabelle, 1);

  auto *fuerAlle = new QHBoxLayout;
  fuerAlle->addWidget(PlainLabel(QStringLiteral("Markierte Zeilen:"), this));
  FArtFuerAlle = new QComboBox(this);
  FArtFuerAlle->setObjectName(QStringLiteral("ArtFuerAlle"));
  FArtFuerAlle->addItems(BuchungsartNamen());
  // Starts on Ausgaben with its categories, so the two boxes agree from the start.
  FArtFuerAlle->setCurrentIndex(KategorieArtToIndex(kaAusgaben));
  FKategorieFuerAlle = new QComboBox(this);
  FKategorieFuerAlle->setObjectName(QStringLiteral("KategorieFuerAlle"));
  FKategorieFuerAlle->setMinimumWidth(220);
  FKategorieFuerAlle->setMaxVisibleItems(12);
  FuelleKategorien(FKategorieFuerAlle, kaAusgaben);
  // Changing the kind refills the category box and leaves it with nothing chosen. Zuweisen then
  // sets only the kind until a category is picked.
  connect(FArtFuerAlle, qOverload<int>(&QComboBox::currentIndexChanged), this,
          Guarded([this] { FuelleKategorien(FKategorieFuerAlle, IndexToKategorieArt(FArtFuerAlle->currentIndex())); }));
  auto *zuweisen = new QPushButton(QStringLiteral("Zuweisen"), this);
  zuweisen->setToolTip(QStringLiteral("Buchungsart und Kategorie für alle markierten Zeilen setzen"));
  auto *ankreuzen = new QPushButton(QStringLiteral("Ankreuzen"), this);
  auto *abwaehlen = new QPushButton(QStringLiteral("Nicht importieren"), this);
  auto *regeln = new QPushButton(QStringLiteral("Regeln ..."), this);
  regeln->setToolTip(QStringLiteral("Regeln „Text enthält … → Kategorie“ für die Vorschläge bearbeiten"));
  fuerAlle->addWidget(FArtFuerAlle);
  fuerAlle->addWidget(FKategorieFuerAlle);
  fuerAlle->addWidget(zuweisen);
  fuerAlle->addSpacing(12);
  fuerAlle->addWidget(ankreuzen);
  fuerAlle->addWidget(abwaehlen);
  fuerAlle->addStretch(1);
  fuerAlle->addWidget(regeln);
  main->addLayout(fuerAlle);
  connect(zuweisen, &QPushButton::clicked, this, Guarded(this, &TDLG_Import::ZuweisenClick));
  connect(ankreuzen, &QPushButton::clicked, this, Guarded([this] { FModel->SetzeHaken(MarkierteZeilen(), true); }));
  connect(abwaehlen, &QPushButton::clicked, this, Guarded([this] { FModel->SetzeHaken(MarkierteZeilen(), false); }));
  connect(regeln, &QPushButton::clicked, this, Guarded(this, &TDLG_Import::RegelnClick));

  auto *hinweis = PlainLabel(
      QStringLiteral("Die Kategorie wird aus Ihren bisherigen Buchungen mit gleichem Empfänger oder Text "
                     "vorgeschlagen, sonst nach Ihren Regeln. Einnahmen werden als Einnahme, Ausgaben als "
                     "Ausgabe vorgeschlagen. Leertaste: markierte Zeilen an- oder abwählen."),
      this);
  hinweis->setWordWrap(true);
  main->addWidget(hinweis);

  auto *fuss = new QHBoxLayout;
  FZaehler = PlainLabel(QString(), this);
  fuss->addWidget(FZaehler, 1);
  auto *hilfe = new QPushButton(QStringLiteral("Hilfe"), this);
  FImportieren = new QPushButton(QStringLiteral("Importieren"), this);
  auto *abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
  // No default button: Enter in the table confirms a choice there (or opens the cell's list) and never
  // writes the import by surprise; on a focused button it presses that button.
  fuss->addWidget(hilfe);
  fuss->addWidget(FImportieren);
  fuss->addWidget(abbrechen);
  main->addLayout(fuss);
  connect(hilfe, &QPushButton::clicked, this, Guarded([] { ShowHelp(hkImport); }));
  connect(FImportieren, &QPushButton::clicked, this, Guarded(this, &TDLG_Import::ImportierenClick));
  connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
  // The counter is refreshed on every change of the check marks; the call below fills it once at
  // the start.
  connect(FModel, &TImportTabelle::HakenGeaendert, this, &TDLG_Import::ZeigeZaehler);
  ZeigeZaehler();

  // Selecting the first row lets Space and the buttons act at once.
  if (FModel->rowCount() > 0)
    FTabelle->selectRow(0);
  FTabelle->setFocus();
}

TDLG_Import::~TDLG_Import() = default;

QWidget *TDLG_Import::BaueDateien()
{
  auto *t = new QTableWidget(int(FDaten.Dateien.size()), 6, this);
  t->setHorizontalHeaderLabels({QStringLiteral("Datei"), QStringLiteral("Format"), QStringLiteral("Konto"),
                                QStringLiteral("Zeitraum"), QStringLiteral("Buchungen"), QStringLiteral("Hinweis")});
  t->verticalHeader()->setVisible(false);
  // The file table is only for reading: no editing, no selection and no focus, so Tab passes over
  // it.
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionMode(QAbstractItemView::NoSelection);
  t->setFocusPolicy(Qt::NoFocus);
  t->setWordWrap(false);
  t->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
  t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (int i = 0; i < FDaten.Dateien.size(); ++i) {
    const TImportDatei &d = FDaten.Dateien.at(i);
    QString zeitraum;
    // The period is shown only when both dates are valid.
    if (d.Von.isValid() && d.Bis.isValid())
      zeitraum = DateToDisplay(d.Von) + QStringLiteral(" – ") + DateToDisplay(d.Bis);
    const QStringList felder = {d.Name, d.Format, d.Konto, zeitraum, ProgramLocale().toString(d.Anzahl), d.Fehler};
    for (int c = 0; c < felder.size(); ++c) {
      auto *item = new QTableWidgetItem(felder.at(c));
      if (c == 4)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The hint column is red when the file has an error text.
      if (c == 5 && !d.Fehler.isEmpty())
        item->setForeground(QColor(0xB0, 0x00, 0x00));
      t->setItem(i, c, item);
    }
  }
  const int breiten[6] = {200, 160, 190, 160, 75, 200};
  for (int c = 0; c < 6; ++c)
    t->setColumnWidth(c, breiten[c]);
  t->horizontalHeader()->setStretchLastSection(true);
  // The height fits between one and four rows. With no files one empty row still shows; with more
  // than four, the table scrolls.
  const int zeilen = std::min<int>(4, std::max<int>(1, int(FDaten.Dateien.size())));
  t->setFixedHeight(t->horizontalHeader()->sizeHint().height() + zeilen * t->verticalHeader()->defaultSectionSize()
                    + 2 * t->frameWidth());
  return t;
}

QList<int> TDLG_Import::MarkierteZeilen() const
{
  QList<int> rows;
  for (const QModelIndex &i : FTabelle->selectionModel()->selectedRows())
    rows << i.row();
  // Sorted ascending, because selectedRows returns rows in the order they were selected.
  std::sort(rows.begin(), rows.end());
  return rows;
}

void TDLG_Import::FuelleKategorien(QComboBox *combo, TKategorieArt art) const
{
  FuelleKategorieAuswahl(combo, FListen.Liste(art));
  // Nothing is chosen after filling, so no category is applied by accident.
  combo->setCurrentIndex(-1);
}

void TDLG_Import::ZeigeZaehler()
{
  const QLocale de = ProgramLocale();
  FZaehler->setText(QStringLiteral("%1 Zeilen gelesen: %2 neu, %3 bereits vorhanden, %4 fehlerhaft. %5 zum Import angekreuzt.")
                        .arg(de.toString(FModel->rowCount()), de.toString(FModel->Anzahl(TZeilenStatus::Neu)),
                             de.toString(FModel->Anzahl(TZeilenStatus::Doppelt)),
                             de.toString(FModel->Anzahl(TZeilenStatus::Fehlerhaft)), de.toString(FModel->Angekreuzt())));
}

void TDLG_Import::ZuweisenClick()
{
  const QList<int> rows = MarkierteZeilen();
  if (rows.isEmpty()) {
    ShowInfo(QStringLiteral("Bitte markieren Sie zuerst die Zeilen, denen Sie Buchungsart und Kategorie geben möchten."));
    return;
  }
  const TKategorieArt art = IndexToKategorieArt(FArtFuerAlle->currentIndex());
  FModel->SetzeArt(rows, art);
  // The kind is always set; the category only when one is chosen in the box.
  if (FKategorieFuerAlle->currentIndex() >= 0)
    FModel->SetzeKategorie(rows, FKategorieFuerAlle->currentData().toString());
}

void TDLG_Import::RegelnClick()
{
  TDLG_ImportRegeln dlg(this, FDb, FListen);
  dlg.exec();
  if (!dlg.Geaendert())
    return;
  // The rules are part of the proposals: read them again and propose anew where the person chose nothing.
  const TBusyCursor busy;
  auto neu = std::make_unique<TImportPruefung>(FDb);
  // Read here, inside the command: a proposal asked from the table must not meet a database error.
  neu->LiesVorschlaege();
  // The model gets the new checker before the assignment destroys the old one, so it never points
  // to a freed checker.
  FModel->SetzePruefung(neu.get());
  FPruefung = std::move(neu);
  FModel->NeuVorschlagen();
}

void TDLG_Import::ImportierenClick()
{
  if (FModel->Angekreuzt() == 0) {
    ShowInfo(QStringLiteral("Es ist keine Buchung zum Import angekreuzt."));
    return;
  }
  TImportSchreibErgebnis ergebnis;
  {
    const TBusyCursor busy;
    // The busy cursor lasts only for the writing and ends before any message box is shown.
    ergebnis = SchreibeImport(FDb, FDaten, FVerlauf);
  }
  if (!ergebnis.Fehler.isEmpty()) {
    ShowError(ergebnis.Fehler);
    // Show the first row that stopped it, so the person can mend it at once.
    for (int row = 0; row < FModel->rowCount(); ++row) {
      const TImportZeile &z = FModel->Zeile(row);
      const TKategorieListe *liste = FListen.Liste(z.Art);
      // The row sought is checked and has an empty category, or a kind with no list, or an ID
      // missing from its kind's list.
      if (z.Ausgewaehlt && (z.KategorieID.isEmpty() || !liste || liste->IndexOf(z.KategorieID) < 0)) {
        FTabelle->selectRow(row);
        FTabelle->scrollTo(FModel->index(row, 0));
        break;
      }
    }
    return;
  }
  // Kept for the caller to read after the dialog is accepted.
  FGeschrieben = ergebnis.Geschrieben;
  accept();
}

bool TDLG_Import::eventFilter(QObject *watched, QEvent *event)
{
  if (watched == FTabelle && event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
      // Space turns the check marks of all marked rows: on when the current row is off.
      const QList<int> rows = MarkierteZeilen();
      if (!rows.isEmpty()) {
        // The reference is the current row, or the first marked row when there is none. If the
        // current row is unchecked, all marked rows become checked.
        const int bezug = FTabelle->currentIndex().isValid() ? FTabelle->currentIndex().row() : rows.first();
        RunCommand([&] { FModel->SetzeHaken(rows, !FModel->Zeile(bezug).Ausgewaehlt); });
      }
      // Space is consumed even with no marked rows, so the table never handles it.
      return true;
    }
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
      const QModelIndex current = FTabelle->currentIndex();
      if (current.isValid() && (current.flags() & Qt::ItemIsEditable))
        FTabelle->edit(current);
      // Enter is consumed in every case, including on a read-only cell, so it never reaches the
      // dialog.
      return true;
    }
  }
  // Other keys and other watched objects get the default handling.
  return QDialog::eventFilter(watched, event);
}
