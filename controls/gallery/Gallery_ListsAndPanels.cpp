/*
 * Builds a second gallery page showing list boxes, string grids, list views, trees, link labels,
 * gradient panels and quad check boxes. Most sections loop over the five design styles in
 * DsgStyles. Each instance gets an objectName and accessible name derived from DsgStyleNames, so
 * it can be found by name, and Titled puts a small label above each sample. GalleryListsAndPanels
 * stacks a caption bar and a section for each family, then defers focusing the dsFlat grid until
 * the event loop runs. Every widget and model is owned through its Qt parent.
 */
#include "Gallery.h"

#include "KSWDsgListBox.h"
#include "KSWDsgListView.h"
#include "KSWDsgStringGrid.h"
#include "KSWLinkLabel.h"
#include "KSWMailLabel.h"
#include "KSWTreeView.h"
#include "KSWUrlLabel.h"
#include "VistaGradPanel.h"
#include "VistaQuadCheckBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// DsgStyles and DsgStyleNames are parallel arrays read with the same index in every loop, which
// runs i from 0 to 4. A new style needs an entry in both arrays and a matching loop bound.
const TDSGStyle DsgStyles[] = {dsStandard, dsWindows7, dsFlat, dsWindows10, dsModern};
const char *const DsgStyleNames[] = {"dsStandard", "dsWindows7", "dsFlat", "dsWindows10", "dsModern"};

// Returns an Arial font sized in points, bold only on request.
QFont Arial(int pointSize, bool bold = false)
{
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(pointSize);
  f.setBold(bold);
  return f;
}

// A caption bar as the program's windows use it.
TVistaGradPanel *CaptionBar(const QString &text, QWidget *parent)
{
  // Start, end and line colours are all the same, so the gradient draws as one solid colour. The
  // font is sized in pixels (13) rather than points, and the height is fixed at 22.
  auto *bar = new TVistaGradPanel(parent);
  bar->SetCaption(text);
  bar->SetGradStyle(gsDEFAULT);
  bar->SetStartColor(QColor(0x4A81CA));
  bar->SetEndColor(QColor(0x4A81CA));
  bar->SetLineColor(QColor(0x4A81CA));
  bar->SetGradOrientation(goRightToLeft);
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(13);
  f.setBold(true);
  bar->setFont(f);
  bar->SetFontColor(Qt::white);
  bar->setFixedHeight(22);
  return bar;
}

// Wraps content in a new box under an 8-point label with 2 pixels of spacing. Reparenting moves
// content into the box, so callers may create it under any parent first.
QWidget *Titled(const QString &title, QWidget *content, QWidget *parent)
{
  auto *box = new QWidget(parent);
  auto *layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  auto *label = new QLabel(title, box);
  label->setFont(Arial(8));
  layout->addWidget(label);
  content->setParent(box);
  layout->addWidget(content);
  return box;
}

// One list box per design style, all filled with the same six entries. Index 2 ("Versicherung") is
// made current so each style shows its selection look.
QWidget *ListBoxes(QWidget *parent)
{
  auto *row = new QWidget(parent);
  auto *layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  const QStringList entries = {"Miete", "Strom", "Versicherung", "Lebensmittel", "Zeitung & Post", "Tanken"};
  for (int i = 0; i < 5; ++i) {
    auto *box = new TKSWDsgListBox(row);
    box->setObjectName(QStringLiteral("ListBox_%1").arg(DsgStyleNames[i]));
    box->setAccessibleName(QStringLiteral("Liste %1").arg(DsgStyleNames[i]));
    box->SetListStyle(DsgStyles[i]);
    box->setFont(Arial(10));
    box->addItems(entries);
    box->setCurrentRow(2);
    box->setFixedSize(140, 126);
    layout->addWidget(Titled(QString::fromLatin1(DsgStyleNames[i]), box, row));
  }
  // The stretch keeps the fixed-size boxes packed at the left.
  layout->addStretch();
  return row;
}

// Fills a 5×5 item model with four booking rows and one row of empty strings. Columns 0 and 4
// (number and amount) are right-aligned in both the header and the cells.
TKSWDsgStringGrid *BookingGrid(TDSGStyle style, QWidget *parent)
{
  auto *grid = new TKSWDsgStringGrid(parent);
  const QStringList titles = {"Nr", "Buchungs-|Datum", "Buchungstext", "Kategorie", "Betrag"};
  const QStringList rows[] = {
    {"1", "02.01.2025", "Miete Januar", "Wohnung", "750,00"},
    {"2", "05.01.2025", "Gehalt", "Arbeit", "2.480,50"},
    {"3", "11.01.2025", "Strom", "Nebenkosten", "64,00"},
    {"4", "14.01.2025", "Tanken", "Auto:Kraftstoff", "58,17"},
    {"", "", "", "", ""},
  };
  // The model is parented to the grid, so it is freed together with the grid.
  auto *model = new QStandardItemModel(5, 5, grid);
  model->setHorizontalHeaderLabels(titles);
  for (int c : {0, 4})
    model->setHeaderData(c, Qt::Horizontal, int(Qt::AlignRight | Qt::AlignVCenter), Qt::TextAlignmentRole);
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) {
      auto *item = new QStandardItem(rows[r][c]);
      if (c == 0 || c == 4)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      model->setItem(r, c, item);
    }
  grid->setModel(model);
  grid->SetListViewStyle(style);
  grid->SetDrawMods(true);
  grid->SetFixedCols({0});
  grid->SetTitleHeight(36);
  const int widths[] = {30, 80, 130, 110, 70};
  for (int c = 0; c < 5; ++c)
    grid->SetColWidth(c, widths[c]);
  // Row 1 is the second booking ("Gehalt").
  grid->SelectRow(1);
  // Height: 36 for the title plus 5 rows × 20 plus 4 gives 140. Width 428 leaves 8 pixels beyond
  // the column widths, which sum to 420.
  grid->setFixedSize(428, 36 + 5 * 20 + 4);
  return grid;
}

// Places the five grids two per row with cell (i / 2, i % 2): i = 4 lands at (2, 0), which leaves
// cell (2, 1) free for the note.
QWidget *Grids(QWidget *parent)
{
  auto *area = new QWidget(parent);
  auto *layout = new QGridLayout(area);
  layout->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < 5; ++i) {
    TKSWDsgStringGrid *grid = BookingGrid(DsgStyles[i], area);
    grid->setObjectName(QStringLiteral("StringGrid_%1").arg(DsgStyleNames[i]));
    grid->setAccessibleName(QStringLiteral("Tabelle %1").arg(DsgStyleNames[i]));
    layout->addWidget(Titled(QString::fromLatin1(DsgStyleNames[i]), grid, area), i / 2, i % 2);
  }
  auto *note = new QLabel(QStringLiteral("Die Maus auf einer Zeile zeigt ihren Zeilenhinweis: Spalte: Wert für jede "
                                         "gefüllte Zelle."),
                          area);
  note->setWordWrap(true);
  layout->addWidget(note, 2, 1);
  return area;
}

// variant 0 is the plain list, variant 1 turns on fixed columns, and variant 2 turns on check
// boxes and checks the second item.
TKSWDsgListView *DocumentList(TDSGStyle style, int variant, QWidget *parent)
{
  auto *view = new TKSWDsgListView(parent);
  view->setFont(Arial(10));
  view->SetListViewStyle(style);
  view->AddColumn(QString(), 30, Qt::AlignRight);
  view->AddColumn(QStringLiteral("Name"), 120);
  view->AddColumn(QStringLiteral("Datei"), 110);
  view->AddColumn(QStringLiteral("Größe"), 60, Qt::AlignRight);
  view->SetIndexDraw(true);
  view->SetFixedCols(variant == 1);
  view->SetCheckedOn(variant == 2);
  const QStringList rows[] = {
    {"Mietvertrag", "mietvertrag.pdf", "120"},
    {"Kfz-Versicherung", "police_2025.pdf", "85"},
    {"Kontoauszug", "auszug_01.pdf", "42"},
    {"Rechnung Heizung", "heizung.docx", "17"},
  };
  // Each row is added with an empty first argument followed by its three strings, one per titled
  // column.
  for (const QStringList &r : rows)
    view->AddItem(QString(), r);
  if (variant == 2)
    view->SetItemChecked(view->Item(1), true);
  // Item(1) is the second row ("Kfz-Versicherung"). In variant 2 it is both checked and current.
  view->setCurrentItem(view->Item(1));
  view->setFixedSize(330, 130);
  return view;
}

QWidget *ListViews(QWidget *parent)
{
  auto *area = new QWidget(parent);
  auto *layout = new QGridLayout(area);
  layout->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < 5; ++i) {
    // Maps i = 1 (dsWindows7) to variant 1 and i = 4 (dsModern) to variant 2; all others get 0.
    // The title follows the variant, e.g. "dsModern, IndexDraw, CheckedOn".
    const int variant = i == 1 ? 1 : (i == 4 ? 2 : 0);
    TKSWDsgListView *view = DocumentList(DsgStyles[i], variant, area);
    view->setObjectName(QStringLiteral("ListView_%1").arg(DsgStyleNames[i]));
    view->setAccessibleName(QStringLiteral("Dokumente %1").arg(DsgStyleNames[i]));
    QString title = QString::fromLatin1(DsgStyleNames[i]) + QStringLiteral(", IndexDraw");
    if (variant == 1)
      title += QStringLiteral(", FixedCols");
    if (variant == 2)
      title += QStringLiteral(", CheckedOn");
    layout->addWidget(Titled(title, view, area), i / 2, i % 2);
  }
  return area;
}

// Builds a three-level-free tree with three top nodes. Konten is expanded with Sparbuch as the
// current item. The model is parented to the tree.
TKSWTreeView *CategoryTree(const TTreeViewColors &colors, QWidget *parent)
{
  auto *tree = new TKSWTreeView(parent);
  tree->SetTreeViewColors(colors);
  auto *model = new QStandardItemModel(tree);
  auto *konten = new QStandardItem(QStringLiteral("Konten"));
  auto *selected = new QStandardItem(QStringLiteral("Sparbuch"));
  konten->appendRows({new QStandardItem(QStringLiteral("Girokonto")), selected, new QStandardItem(QStringLiteral("Tagesgeld"))});
  auto *haus = new QStandardItem(QStringLiteral("Haus"));
  haus->appendRow(new QStandardItem(QStringLiteral("Grundstück")));
  auto *papiere = new QStandardItem(QStringLiteral("Wertpapiere"));
  papiere->appendRow(new QStandardItem(QStringLiteral("Aktien")));
  model->appendRow(konten);
  model->appendRow(haus);
  model->appendRow(papiere);
  // The model must be set before expand and setCurrentIndex. The item indexes only mean something
  // to the view once it shows this model.
  tree->setModel(model);
  tree->expand(konten->index());
  tree->setCurrentIndex(selected->index());
  tree->setFixedSize(200, 170);
  return tree;
}

QWidget *TreesAndLinks(QWidget *parent)
{
  auto *row = new QWidget(parent);
  auto *layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  TKSWTreeView *standard = CategoryTree(TTreeViewColors(), row);
  standard->setObjectName(QStringLiteral("TreeView_Standard"));
  layout->addWidget(Titled(QStringLiteral("TKSWTreeView"), standard, row), 0, Qt::AlignTop);
  TTreeViewColors charts;  // the evaluation view's colours
  charts.Selected1 = charts.Selected2 = QColor(0xCCDAEA);
  charts.Focused1 = charts.Focused2 = QColor(0x9BCBFF);
  charts.BorderColor = QColor(0x7B8B91);
  // Uses the same tree data as the standard sample, with only the colours and the images changed,
  // so the two differ only in look.
  TKSWTreeView *flat = CategoryTree(charts, row);
  flat->SetShowImages(false);
  layout->addWidget(Titled(QStringLiteral("flache Farben, ohne Bilder"), flat, row), 0, Qt::AlignTop);

  auto *links = new QWidget(row);
  auto *linkLayout = new QVBoxLayout(links);
  linkLayout->setContentsMargins(8, 0, 0, 0);
  auto *newBook = new TKSWLinkLabel(QStringLiteral("Neues Vermögensbuch"), links);
  newBook->setToolTip(QStringLiteral("Ein neues Vermögensbuch erstellen"));
  newBook->setFont(Arial(10));
  auto *hover = new TKSWLinkLabel(QStringLiteral("Vermögensbuch öffnen (unter der Maus)"), links);
  hover->setFont(Arial(10));
  // Underlined by hand, so this label permanently shows the look its caption names.
  QFont underlined = hover->font();
  underlined.setUnderline(true);
  hover->setFont(underlined);
  auto *web = new TKSWUrlLabel(links);
  web->setText(QStringLiteral("Tallivo Webseite"));
  web->setFont(Arial(10));
  auto *mail = new TKSWMailLabel(links);
  mail->setFont(Arial(10));
  linkLayout->addWidget(new QLabel(QStringLiteral("TKSWLinkLabel, TKSWUrlLabel, TKSWMailLabel"), links));
  linkLayout->addWidget(newBook);
  linkLayout->addWidget(hover);
  linkLayout->addWidget(web);
  linkLayout->addWidget(mail);
  linkLayout->addStretch();
  layout->addWidget(links, 0, Qt::AlignTop);
  layout->addStretch();
  return row;
}

// Shows one panel per TGradStyle value 0–11 in a four-column grid. names must follow the enum
// order, because both the cast TGradStyle(i) and the comparisons with gsDEFAULT and
// gsDARKBLUE…gsDARKGRAY use i as the enum value. For example, i = 7 ("gsDARKBLUE") lands at row 1,
// column 3 with white text.
QWidget *Panels(QWidget *parent)
{
  auto *area = new QWidget(parent);
  auto *layout = new QGridLayout(area);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  const char *const names[] = {"gsBLUE", "gsYELLOW", "gsGREEN", "gsRED", "gsGRAY", "gsSILVER",
                               "gsSAPHIR", "gsDARKBLUE", "gsORANGE", "gsDARKGREEN", "gsDARKGRAY", "gsDEFAULT"};
  for (int i = 0; i < 12; ++i) {
    auto *panel = new TVistaGradPanel(area);
    panel->SetGradStyle(TGradStyle(i));
    panel->SetCaption(QString::fromLatin1(names[i]));
    panel->SetTopLine(true);
    panel->SetButtomLine(true);
    panel->SetLeftLine(true);
    panel->SetRightLine(true);
    // Only gsDEFAULT gets explicit colours here.
    if (i == gsDEFAULT) {
      panel->SetStartColor(QColor(0xFFFFFF));
      panel->SetEndColor(QColor(0xC8C8C8));
      panel->SetLineColor(QColor(0x808080));
    }
    if (i >= gsDARKBLUE && i <= gsDARKGRAY)
      panel->SetFontColor(Qt::white);
    panel->setFixedSize(140, 20);
    layout->addWidget(panel, i / 4, i % 4, Qt::AlignLeft);
  }
  TVistaGradPanel *caption = CaptionBar(QStringLiteral("Kategorien (Programm-Titelleiste)"), area);
  // Panels fill rows 0–2, so the extra samples start at row 3. Each one spans two or four of the
  // four panel columns.
  layout->addWidget(caption, 3, 0, 1, 2);
  auto *vertical = new TVistaGradPanel(area);
  vertical->SetCaption(QStringLiteral("goTopToBottom, oCenter"));
  vertical->SetGradOrientation(goTopToBottom);
  vertical->SetOrientation(oCenter);
  vertical->SetGradStyle(gsGREEN);
  vertical->setFixedHeight(22);
  layout->addWidget(vertical, 3, 2, 1, 2);
  auto *status = new TVistaGradPanel(area);
  status->setObjectName(QStringLiteral("VGradPanel_Status"));
  status->SetCaption(QStringLiteral("Kein Vermögensbuch geöffnet"));
  status->SetGradStyle(gsSILVER);
  status->SetTopLine(true);
  status->SetShowDate(true);
  status->SetShowKW(true);
  status->SetShowTime(true);
  status->setFont(Arial(8));
  status->setFixedHeight(20);
  layout->addWidget(status, 4, 0, 1, 4);
  auto *autoSized = new TVistaGradPanel(area);
  autoSized->SetCaption(QStringLiteral("Drucker: PDF"));
  autoSized->SetGradStyle(gsSAPHIR);
  autoSized->SetRightLine(true);
  // AlignLeft keeps the grid cell from stretching this panel, so its auto size stays visible.
  autoSized->SetAutoSize(true);
  layout->addWidget(autoSized, 5, 0, 1, 2, Qt::AlignLeft);
  auto *wrapped = new TVistaGradPanel(area);
  wrapped->SetCaption(QStringLiteral("WordBreak: ein längerer Text, der in die zweite Zeile umbricht"));
  wrapped->SetWordBreak(true);
  wrapped->SetOrientation(oRight);
  wrapped->SetGradStyle(gsYELLOW);
  wrapped->SetGradOrientation(goBottomToTop);
  wrapped->setFixedHeight(36);
  layout->addWidget(wrapped, 5, 2, 1, 2);
  // Column 4 takes the spare width, so the fixed-size panels stay at the left.
  layout->setColumnStretch(4, 1);
  return area;
}

// One row per TStyle value 0–4, with its name in names at the same index. Columns show unchecked,
// checked with the cross, checked with the hook, highlighted, disabled and round-edged boxes. The
// radio row follows at row 5.
QWidget *CheckBoxes(QWidget *parent)
{
  auto *area = new QWidget(parent);
  auto *layout = new QGridLayout(area);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setHorizontalSpacing(10);
  const char *const names[] = {"sBLUE", "sGRAY", "sFLATBLUE", "sFLATGRAY", "sWin10"};
  for (int s = 0; s < 5; ++s) {
    const auto style = TStyle(s);
    // Captures style and area by reference. It is only called within the same loop pass, while
    // both are still alive.
    auto make = [&](const QString &text, bool checked) {
      auto *box = new TVistaQuadCheckBox(text, area);
      box->SetStyle(style);
      QFont f(QStringLiteral("Arial"));
      f.setPixelSize(13);
      box->setFont(f);
      box->SetChecked(checked);
      return box;
    };
    layout->addWidget(make(QString::fromLatin1(names[s]), false), s, 0);
    layout->addWidget(make(QStringLiteral("Kreuz"), true), s, 1);
    TVistaQuadCheckBox *hook = make(QStringLiteral("Haken"), true);
    hook->SetCheckSymbol(sHook);
    layout->addWidget(hook, s, 2);
    TVistaQuadCheckBox *high = make(QStringLiteral("HighLight"), false);
    high->SetHighLight(true);
    layout->addWidget(high, s, 3);
    TVistaQuadCheckBox *off = make(QStringLiteral("deaktiviert"), true);
    off->setEnabled(false);
    layout->addWidget(off, s, 4);
    TVistaQuadCheckBox *round = make(QStringLiteral("RoundEdge"), true);
    round->SetRoundEdge(true);
    layout->addWidget(round, s, 5);
  }
  // Radio boxes share their parent.
  auto *radios = new QWidget(area);
  auto *radioLayout = new QHBoxLayout(radios);
  radioLayout->setContentsMargins(0, 0, 0, 0);
  for (const QString &text : {QStringLiteral("Radio A"), QStringLiteral("Radio B"), QStringLiteral("Radio C")}) {
    auto *radio = new TVistaQuadCheckBox(text, radios);
    radio->SetStyle(sGRAY);
    radio->SetRadioCheck(true);
    radioLayout->addWidget(radio);
  }
  // Runs after all three radios exist, so the group starts with exactly one chosen.
  radios->findChildren<TVistaQuadCheckBox *>().at(1)->SetRadioChecked();
  layout->addWidget(radios, 5, 0, 1, 4, Qt::AlignLeft);
  // Column 6 absorbs spare width, keeping the six box columns packed at the left.
  layout->setColumnStretch(6, 1);
  return area;
}

}  // namespace

// Entry point for the page. It stacks a caption bar and a section for each family with 6-pixel
// spacing, then a stretch at the end.
QWidget *GalleryListsAndPanels(QWidget *parent)
{
  auto *page = new QWidget(parent);
  page->setObjectName(QStringLiteral("GalleryListsAndPanels"));
  auto *layout = new QVBoxLayout(page);
  layout->setSpacing(6);
  layout->addWidget(CaptionBar(QStringLiteral("Listenfelder (TKSWDsgListBox)"), page));
  layout->addWidget(ListBoxes(page));
  layout->addWidget(CaptionBar(QStringLiteral("Tabellen (TKSWDsgStringGrid)"), page));
  layout->addWidget(Grids(page));
  layout->addWidget(CaptionBar(QStringLiteral("Listenansichten (TKSWDsgListView)"), page));
  layout->addWidget(ListViews(page));
  layout->addWidget(CaptionBar(QStringLiteral("Baumansicht und Verweise"), page));
  layout->addWidget(TreesAndLinks(page));
  layout->addWidget(CaptionBar(QStringLiteral("Titelleisten (TVistaGradPanel)"), page));
  layout->addWidget(Panels(page));
  layout->addWidget(CaptionBar(QStringLiteral("Kontrollkästchen (TVistaQuadCheckBox)"), page));
  layout->addWidget(CheckBoxes(page));
  layout->addStretch();
  // The program's own style has the focus, so its focused colours show next to the others' unfocused ones.
  if (auto *flat = page->findChild<TKSWDsgStringGrid *>(QStringLiteral("StringGrid_dsFlat")))
    QTimer::singleShot(0, flat, [flat] { flat->setFocus(); });
  return page;
}
