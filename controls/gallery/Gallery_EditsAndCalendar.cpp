/*
 * Builds a gallery page that shows the program's edit, date-picker, picker-button and
 * month-calendar controls in fixed sample states, side by side. GalleryEditsAndCalendar stacks a
 * bold heading and one section per control family in a vertical layout. Each section helper builds
 * a margin-free grid that pairs small captions with configured instances. The helpers share no
 * state and need no call order. Every widget is created with a parent inside the page, so Qt's
 * parent ownership frees them together.
 */
#include "Gallery.h"

#include "KSWCalendarLayout.h"
#include "KSWDatePickerEdit.h"
#include "KSWDsgComboBox.h"
#include "KSWDsgEdit.h"
#include "KSWDsgLabeledEdit.h"
#include "KSWDsgMaskEdit.h"
#include "KSWDsgMemo.h"
#include "KSWMonthCalendar.h"
#include "KSWPickerButton.h"
#include "Unit_Func_Msg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Bold 11-point Arial label that opens each section. It is parented at construction, so the
// caller's widget owns it.
QLabel *Heading(const QString &text, QWidget *parent)
{
  auto *label = new QLabel(text, parent);
  QFont f(QStringLiteral("Arial"), 11);
  f.setBold(true);
  label->setFont(f);
  return label;
}

// Plain 9-point Arial label that names a row or a column of samples.
QLabel *Caption(const QString &text, QWidget *parent)
{
  auto *label = new QLabel(text, parent);
  label->setFont(QFont(QStringLiteral("Arial"), 9));
  return label;
}

// Puts one control family on each grid row: caption in column 0, controls in column 1. Each row++
// is a post-increment, so a caption and its controls share a row before the counter moves on:
// plain edits at row 0, states at 1, labelled edit at 2, masks at 3, combos at 4 and the memo at
// 5.
QWidget *EditsSection(QWidget *parent)
{
  auto *box = new QWidget(parent);
  auto *grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  int row = 0;

  auto *edits = new QHBoxLayout;
  // aligns and texts are read with the same index, so each edit shows the name of its own
  // alignment.
  const TDsgAlign aligns[3] = {daLeft, daCenter, daRight};
  const char *texts[3] = {"links", "zentriert", "rechts"};
  for (int i = 0; i < 3; ++i) {
    auto *edit = new TKSWDsgEdit(box);
    edit->SetAlignment(aligns[i]);
    edit->setText(QString::fromLatin1(texts[i]));
    edits->addWidget(edit);
  }
  grid->addWidget(Caption(QStringLiteral("TKSWDsgEdit"), box), row, 0);
  grid->addLayout(edits, row++, 1);

  auto *states = new QHBoxLayout;
  auto *noFocus = new TKSWDsgEdit(box);
  // Sits next to a disabled edit, so both non-default looks can be compared with the plain edits
  // above.
  noFocus->SetShowFocusColor(false);
  noFocus->setText(QStringLiteral("ohne Fokusfarbe"));
  auto *disabled = new TKSWDsgEdit(box);
  disabled->setText(QStringLiteral("deaktiviert"));
  disabled->setEnabled(false);
  states->addWidget(noFocus);
  states->addWidget(disabled);
  grid->addWidget(Caption(QStringLiteral("Zustände"), box), row, 0);
  grid->addLayout(states, row++, 1);

  // The labelled edit places its label above itself, so it sits in a holder with room for it.
  auto *holder = new QWidget(box);
  // The holder has no layout. The edit is placed by hand at y = 22 inside the fixed 48-pixel
  // height, leaving the top 22 pixels for the label.
  holder->setFixedHeight(48);
  auto *labeled = new TKSWDsgLabeledEdit(holder);
  labeled->EditLabel()->setText(QStringLiteral("Bezeichnung:"));
  labeled->SetMaxLength(50);
  labeled->setText(QStringLiteral("Girokonto"));
  // Explicit geometry is needed because nothing else would size or place a child of a layout-less
  // widget. The height follows the edit's own size hint.
  labeled->setGeometry(0, 22, 200, labeled->sizeHint().height());
  grid->addWidget(Caption(QStringLiteral("TKSWDsgLabeledEdit"), box), row, 0);
  grid->addWidget(holder, row++, 1);

  auto *masks = new QHBoxLayout;
  auto *emptyMask = new TKSWDsgMaskEdit(box);
  // Both mask edits use the same mask, so the empty and the filled state can be compared directly.
  emptyMask->SetEditMask(QStringLiteral("##.##.####"));
  auto *filledMask = new TKSWDsgMaskEdit(box);
  filledMask->SetEditMask(QStringLiteral("##.##.####"));
  filledMask->SetText(QStringLiteral("01.05.2008"));
  // The caption text is built once from the empty edit's Text() here. It does not follow later
  // typing.
  auto *emptyText = Caption(QStringLiteral("Text: \"%1\"").arg(emptyMask->Text()), box);
  masks->addWidget(emptyMask);
  masks->addWidget(filledMask);
  masks->addWidget(emptyText);
  grid->addWidget(Caption(QStringLiteral("TKSWDsgMaskEdit"), box), row, 0);
  grid->addLayout(masks, row++, 1);

  auto *combos = new QHBoxLayout;
  // Three combo variants sit in one row: a fixed list, an editable one and a disabled one with a
  // single entry.
  auto *list = new TKSWDsgComboBox(box);
  list->addItems({QStringLiteral("Aktiva"), QStringLiteral("Passiva"), QStringLiteral("Einnahmen"),
                  QStringLiteral("Ausgaben")});
  auto *editable = new TKSWDsgComboBox(box);
  editable->setEditable(true);
  editable->addItems({QStringLiteral("Miete"), QStringLiteral("Strom"), QStringLiteral("Versicherung")});
  auto *disabledCombo = new TKSWDsgComboBox(box);
  disabledCombo->addItem(QStringLiteral("deaktiviert"));
  disabledCombo->setEnabled(false);
  combos->addWidget(list);
  combos->addWidget(editable);
  combos->addWidget(disabledCombo);
  grid->addWidget(Caption(QStringLiteral("TKSWDsgComboBox"), box), row, 0);
  grid->addLayout(combos, row++, 1);

  auto *memo = new TKSWDsgMemo(box);
  memo->SetMaxLength(255);
  // The embedded newline puts the sample text on two lines. The fixed 60-pixel height keeps the
  // memo from growing with the grid.
  memo->SetText(QStringLiteral("Beschreibung der Kategorie,\nzweite Zeile."));
  memo->setFixedHeight(60);
  grid->addWidget(Caption(QStringLiteral("TKSWDsgMemo"), box), row, 0);
  grid->addWidget(memo, row++, 1);
  return box;
}

// Builds a 2×3 grid of date-picker edits. Rows hold the two picker styles, and columns hold
// filled, empty and disabled. For example, i = 1, col = 2 gives a flat, right-aligned, filled,
// disabled field in cell (2, 3).
QWidget *DateFieldsSection(QWidget *parent)
{
  auto *box = new QWidget(parent);
  auto *grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(Caption(QStringLiteral("mit Datum"), box), 0, 1);
  grid->addWidget(Caption(QStringLiteral("leer"), box), 0, 2);
  grid->addWidget(Caption(QStringLiteral("deaktiviert"), box), 0, 3);
  const TPickerEditStyle styles[2] = {pesStandard, pesFlat};
  for (int i = 0; i < 2; ++i) {
    grid->addWidget(Caption(i == 0 ? QStringLiteral("pesStandard") : QStringLiteral("pesFlat"), box), i + 1, 0);
    for (int col = 0; col < 3; ++col) {
      auto *field = new TKSWDatePickerEdit(box);
      // The name encodes the style index and the column, e.g. DateField_1_2 for the flat disabled
      // field, so each sample can be found by name.
      field->setObjectName(QStringLiteral("DateField_%1_%2").arg(i).arg(col));
      field->SetPickerEditStyle(styles[i]);
      field->SetCalenderAlign(col == 1 ? caLEFT : caRIGHT);
      // Only column 1 stays empty, matching its "leer" caption. The disabled column still gets a
      // date.
      if (col != 1)
        field->SetText(QStringLiteral("01.05.2008"));
      field->setEnabled(col != 2);
      grid->addWidget(field, i + 1, col + 1);
    }
  }
  return box;
}

// Shows picker buttons in both styles. Columns 1–3 show one symbol each, and column 4 repeats the
// last symbol with the button disabled.
QWidget *PickerButtonsSection(QWidget *parent)
{
  auto *box = new QWidget(parent);
  auto *grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  const TPickerEditStyle styles[2] = {pesStandard, pesFlat};
  const TPickerSymbol symbols[3] = {psyPoints, psyArrow, psyNone};
  const char *names[3] = {"psyPoints", "psyArrow", "psyNone"};
  for (int s = 0; s < 3; ++s)
    grid->addWidget(Caption(QString::fromLatin1(names[s]), box), 0, s + 1);
  grid->addWidget(Caption(QStringLiteral("deaktiviert"), box), 0, 4);
  for (int i = 0; i < 2; ++i) {
    grid->addWidget(Caption(i == 0 ? QStringLiteral("Standard") : QStringLiteral("Flach"), box), i + 1, 0);
    for (int s = 0; s < 4; ++s) {
      auto *button = new TKSWPickerButton(box);
      button->SetButtonStyle(styles[i]);
      // For s = 3 the index falls back to 2 (psyNone), which keeps it inside the three-entry
      // symbols array.
      button->SetSymbol(symbols[s == 3 ? 2 : s]);
      button->SetDisabled(s == 3);
      button->setFixedSize(22, 22);
      grid->addWidget(button, i + 1, s + 1);
    }
  }
  // The empty column 5 takes all spare width, so the fixed 22×22 buttons stay packed at the left.
  grid->setColumnStretch(5, 1);
  return box;
}

// Builds a 2×2 grid of month calendars, each under its own caption row. Two samples use fixed
// dates and stay the same on every run; two follow Today().
QWidget *CalendarsSection(QWidget *parent)
{
  auto *box = new QWidget(parent);
  auto *grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);

  auto *standard = new TKSWMonthCalendar(box);
  standard->SetCalDate(QDate(2008, 5, 1));
  standard->SetTermin(QDate(2008, 5, 20));
  auto *flat = new TKSWMonthCalendar(box);
  flat->SetCalendarStyle(csFlat);
  flat->SetCalDate(Today());
  auto *plain = new TKSWMonthCalendar(box);
  plain->SetShowKW(false);
  plain->SetShowTodayLink(false);
  plain->SetRegion(17);
  plain->SetCalDate(QDate(2024, 11, 1));
  auto *quick = new TKSWMonthCalendar(box);
  quick->SetCalendarStyle(csFlat);
  quick->SetCalDate(Today());
  quick->SetQuickChangeMode(qcMonths);

  grid->addWidget(Caption(QStringLiteral("Standard, Mai 2008"), box), 0, 0);
  grid->addWidget(Caption(QStringLiteral("Flach, heute"), box), 0, 1);
  grid->addWidget(standard, 1, 0);
  grid->addWidget(flat, 1, 1);
  grid->addWidget(Caption(QStringLiteral("ohne Kw und Heute, Region 17"), box), 2, 0);
  grid->addWidget(Caption(QStringLiteral("Schnellwahl der Monate"), box), 2, 1);
  // With an alignment set, the grid gives this calendar its own size at the top left instead of
  // stretching it over the cell.
  grid->addWidget(plain, 3, 0, Qt::AlignLeft | Qt::AlignTop);
  grid->addWidget(quick, 3, 1);
  // Column 2 absorbs spare width, so both calendar columns keep their natural width.
  grid->setColumnStretch(2, 1);
  return box;
}

}  // namespace

// Entry point for the page. It returns the page widget owned by parent, with one heading and one
// section per control family, in this order.
QWidget *GalleryEditsAndCalendar(QWidget *parent)
{
  auto *page = new QWidget(parent);
  page->setObjectName(QStringLiteral("GalleryEditsAndCalendar"));
  // As wide as its controls want, so the other pages keep their room.
  page->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
  auto *layout = new QVBoxLayout(page);
  layout->addWidget(Heading(QStringLiteral("Eingabefelder"), page));
  layout->addWidget(EditsSection(page));
  layout->addWidget(Heading(QStringLiteral("Datumsfelder"), page));
  layout->addWidget(DateFieldsSection(page));
  layout->addWidget(Heading(QStringLiteral("Auswahlknopf"), page));
  layout->addWidget(PickerButtonsSection(page));
  layout->addWidget(Heading(QStringLiteral("Monatskalender"), page));
  layout->addWidget(CalendarsSection(page));
  // The trailing stretch keeps the sections together at the top when the page is taller than they
  // need.
  layout->addStretch(1);
  return page;
}
