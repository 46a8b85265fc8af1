/*
 * Builds the gallery page for bars and menus. It shows collapsible snap lines in each style and
 * side, ribbon tab strips in each style, the category context menu in two designs, and a menu bar
 * plus tool bar for each menu design. Small helpers make headings, captions, letter icons and menu
 * items, and FillContextMenu and FillMainMenu give every design the same entries. Each widget and
 * designer has the section or page as its parent, so Qt deletes them with the page. The name
 * tables are indexed by enum values, so their order must follow the enums.
 */
#include "Gallery.h"

#include "KSWMainMenu.h"
#include "KSWMenuDesigner.h"
#include "KSWMenuPaint.h"
#include "KSWPopupMenu.h"
#include "KSWRibbonTabsControl.h"
#include "KSWSnapLine.h"
#include "KSWToolBar.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Indexed by TMenuDesign value in PopupSection and SchemeSection, so it needs an entry for every
// value from 0 through mdWINDOWS10.
const char *const kMenuDesignNames[] = {"mdBLUE", "mdSILVER", "mdSAND", "mdFLAT", "mdMODERN", "mdOFFICE",
                                        "mdWINDOWS10"};
// Indexed by the loop counter 0..4, the values passed as TSnapLineStyle(i).
const char *const kSnapStyleNames[] = {"slStandard", "slWindows7", "slFlat", "slFlatBlue", "slModern"};
// Indexed by 0..7, the values passed as TKSWRibbonStyle(i).
const char *const kRibbonStyleNames[] = {"rsSilver", "rsBlack", "rsOffice2010", "rsWindows7",
                                         "rsSymphony", "rsWindows10", "rsFlatGray", "rsFlatBlue"};

QLabel *Heading(const QString &text, QWidget *parent)
{
  auto *label = new QLabel(text, parent);
  QFont font = label->font();
  font.setBold(true);
  font.setPointSize(font.pointSize() + 1);
  label->setFont(font);
  return label;
}

QLabel *Caption(const QString &text, QWidget *parent, int width = 0)
{
  auto *label = new QLabel(text, parent);
  // The default width of 0 leaves the label at its natural width; RibbonSection passes 90 so the
  // strips line up.
  if (width > 0)
    label->setFixedWidth(width);
  return label;
}

// Small coloured picture with a letter, drawn here so the gallery needs no image files.
QIcon GlyphIcon(const QColor &color, const QString &glyph, int size)
{
  QPixmap pixmap(size, size);
  // The transparent fill leaves the corners outside the rounded square clear.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(color.darker(140));
  p.setBrush(color);
  // The 1.5 px inset keeps the antialiased 1 px edge inside the pixmap: a 16 px icon gets a 13 px
  // square.
  p.drawRoundedRect(QRectF(1.5, 1.5, size - 3, size - 3), 4, 4);
  QFont font;
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  // The letter is two thirds of the icon: 10 px for 16, 16 px for 24.
  font.setPixelSize(size * 2 / 3);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, glyph);
  return QIcon(pixmap);
}

QAction *AddItem(QMenu *menu, const QString &caption, const QString &hint, const QIcon &icon = QIcon())
{
  // Returns the action so callers can chain setShortcut, setEnabled or setCheckable.
  QAction *action = menu->addAction(icon, caption);
  action->setStatusTip(hint);
  return action;
}

// The category view's context menu, as the program fills it.
void FillContextMenu(QMenu *menu)
{
  AddItem(menu, QStringLiteral("&Neue Kategorie"), QStringLiteral("Eine neue Hauptkategorie anlegen"),
          GlyphIcon(QColor(0x2E, 0x8B, 0x57), QStringLiteral("+"), 16))
    ->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
  // Besides the icon items, the menu gets one disabled item and one checked item.
  AddItem(menu, QStringLiteral("Neue &Unterkategorie"), QStringLiteral("Unter der gewählten Kategorie anlegen"))
    ->setEnabled(false);
  menu->addSeparator();
  AddItem(menu, QStringLiteral("Kategorie &bearbeiten"), QString(),
          GlyphIcon(QColor(0x1E, 0x6F, 0xC8), QStringLiteral("B"), 16));
  QAction *sums = AddItem(menu, QStringLiteral("&Summen anzeigen"), QStringLiteral("Summe neben jeder Kategorie"));
  sums->setCheckable(true);
  sums->setChecked(true);
  menu->addSeparator();
  AddItem(menu, QStringLiteral("Kategorie &löschen"), QStringLiteral("Kategorie mit Unterkategorien löschen"),
          GlyphIcon(QColor(0xC0, 0x39, 0x2B), QStringLiteral("X"), 16));
}

void FillMainMenu(TKSWMainMenu *bar)
{
  QMenu *datei = bar->addMenu(QStringLiteral("&Datei"));
  AddItem(datei, QStringLiteral("&Neues Vermögensbuch"), QStringLiteral("Ein neues Vermögensbuch erstellen"));
  AddItem(datei, QStringLiteral("&Vermögensbuch öffnen"), QStringLiteral("Ein vorhandenes Vermögensbuch öffnen"));
  datei->addSeparator();
  QAction *password = AddItem(datei, QStringLiteral("&Passwortschutz"),
                              QStringLiteral("Vermögensbuch durch Passwort schützen"));
  password->setCheckable(true);
  password->setChecked(true);
  datei->addSeparator();
  AddItem(datei, QStringLiteral("&Beenden"), QStringLiteral("Programm verlassen"));
  QMenu *optionen = bar->addMenu(QStringLiteral("&Optionen"));
  AddItem(optionen, QStringLiteral("&Einstellungen"), QString());
  QMenu *hilfe = bar->addMenu(QStringLiteral("&Hilfe"));
  AddItem(hilfe, QStringLiteral("&Hilfethemen"), QStringLiteral("Themenbezogene Hilfe"))
    ->setShortcut(QKeySequence(Qt::Key_F1));
  AddItem(hilfe, QStringLiteral("&Information"), QStringLiteral("Über das Programm"))
    ->setShortcut(QKeySequence(Qt::Key_F2));
}

TKSWToolBar *MakeToolBar(TKSWMenuDesigner *designer, QWidget *parent)
{
  auto *bar = new TKSWToolBar(parent);
  bar->SetFont(KSWMenuDefaultFont());
  bar->SetShowCaptions(true);
  bar->setIconSize(QSize(24, 24));
  bar->SetMenuDesigner(designer);
  // Returns the action so the caller can disable a button or look up the print button's widget.
  auto add = [bar](const QColor &color, const QString &glyph, const QString &caption, const QString &hint) {
    QAction *action = bar->addAction(GlyphIcon(color, glyph, 24), caption);
    action->setToolTip(hint);
    return action;
  };
  add(QColor(0x2E, 0x8B, 0x57), QStringLiteral("+"), QStringLiteral("Hinzufügen"),
      QStringLiteral("Neue Kategorie hinzufügen (Strg+N)"));
  add(QColor(0x1E, 0x6F, 0xC8), QStringLiteral("B"), QStringLiteral("Bearbeiten"),
      QStringLiteral("Gewählte Kategorie bearbeiten (Strg+B)"));
  add(QColor(0xC0, 0x39, 0x2B), QStringLiteral("X"), QStringLiteral("Löschen"),
      QStringLiteral("Gewählte Kategorie löschen"))
    ->setEnabled(false);
  bar->addSeparator();
  QAction *print = add(QColor(0x7D, 0x3C, 0x98), QStringLiteral("D"), QStringLiteral("Drucken"),
                       QStringLiteral("Buchungen drucken (Strg+D)"));
  add(QColor(0xE6, 0x7E, 0x22), QStringLiteral("?"), QStringLiteral("Hilfe"), QStringLiteral("Programmhilfe (F1)"));
  // One button held down, to show the pressed colours.
  if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(print)))
    button->setDown(true);
  return bar;
}

QWidget *SnapLineSection(QWidget *parent)
{
  auto *section = new QWidget(parent);
  auto *grid = new QGridLayout(section);
  grid->setContentsMargins(0, 0, 0, 0);
  // Five panels for five styles; the fifth repeats alLeft because there are only four sides.
  const TSnapAlign aligns[] = {alLeft, alTop, alRight, alBottom, alLeft};
  const char *const alignNames[] = {"alLeft", "alTop", "alRight", "alBottom", "alLeft"};
  for (int i = 0; i < 5; ++i) {
    auto *panel = new QFrame(section);
    panel->setFixedSize(138, 84);
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, Qt::white);
    panel->setPalette(pal);
    auto *line = new TKSWSnapLine(panel);
    line->SetSnapStyle(TSnapLineStyle(i));
    line->SetAlignSnap(aligns[i]);
    line->SetSnapSize(10);
    line->SetCaption(QStringLiteral("Optionen"));
    // Only the third panel hides its caption; the name table calls that style slFlat.
    line->SetShowCaption(i != 2);
    line->SetSnappedHint(QStringLiteral("Optionen einblenden"));
    line->SetUnSnappedHint(QStringLiteral("Optionen ausblenden"));
    const bool vertical = aligns[i] == alTop || aligns[i] == alBottom;
    // Top and bottom bars stack vertically; left and right bars sit side by side.
    QBoxLayout *box = vertical ? static_cast<QBoxLayout *>(new QVBoxLayout(panel))
                               : static_cast<QBoxLayout *>(new QHBoxLayout(panel));
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(2);
    auto *content = new QLabel(QStringLiteral("Bereich"), panel);
    content->setAlignment(Qt::AlignCenter);
    // For left and top the bar comes first, so it sits on the side it aligns to.
    const bool barFirst = aligns[i] == alLeft || aligns[i] == alTop;
    box->addWidget(barFirst ? static_cast<QWidget *>(line) : content);
    box->addWidget(barFirst ? static_cast<QWidget *>(content) : line);
    // Caption row (i / 3) * 2 with the panel below it, column i % 3. Panels 0..2 fill rows 0 and
    // 1; panels 3 and 4 fill rows 2 and 3 in columns 0 and 1, leaving column 2 for the sixth
    // panel.
    grid->addWidget(Caption(QStringLiteral("%1, %2").arg(QLatin1String(kSnapStyleNames[i]),
                                                         QLatin1String(alignNames[i])),
                            section),
                    (i / 3) * 2, i % 3);
    grid->addWidget(panel, (i / 3) * 2 + 1, i % 3, Qt::AlignLeft | Qt::AlignTop);
  }
  // A sixth panel shows the flat bar collapsed (arrow pointing back), as the program's panels are.
  auto *panel = new QFrame(section);
  panel->setFixedSize(138, 84);
  auto *holder = new QHBoxLayout(panel);
  holder->setContentsMargins(0, 0, 0, 0);
  auto *collapsible = new QFrame(panel);
  collapsible->setAutoFillBackground(true);
  QPalette pal = collapsible->palette();
  pal.setColor(QPalette::Window, Qt::white);
  collapsible->setPalette(pal);
  // 120 px inside the 138 px frame, with a stretch after it taking the remaining width.
  collapsible->setFixedWidth(120);
  auto *line = new TKSWSnapLine(collapsible);
  line->SetSnapStyle(slFlat);
  line->SetSnapSize(10);
  line->SetShowRightLine(true);
  holder->addWidget(collapsible);
  holder->addStretch();
  line->DoClick();
  grid->addWidget(Caption(QStringLiteral("slFlat, eingeklappt"), section), 2, 2);
  grid->addWidget(panel, 3, 2, Qt::AlignLeft | Qt::AlignTop);
  return section;
}

QWidget *RibbonSection(QWidget *parent)
{
  auto *section = new QWidget(parent);
  auto *grid = new QGridLayout(section);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setVerticalSpacing(4);
  TKSWRibbonFont arial;
  arial.Name = QStringLiteral("Arial");
  arial.Size = 10;
  // One strip per ribbon style; TabIndex i % 4 moves the active tab through the four tabs.
  for (int i = 0; i < 8; ++i) {
    auto *strip = new TKSWRibbonTabsControl(section);
    strip->SetTabsStyle(TKSWRibbonStyle(i));
    strip->SetMenuFont(arial);
    strip->SetActiveBold(true);
    for (const char *caption : {"Aktiva", "Passiva", "Einnahmen", "Ausgaben"})
      strip->MenuTabs().Add(QString::fromUtf8(caption));
    strip->SetTabIndex(i % 4);
    strip->setMinimumWidth(360);
    grid->addWidget(Caption(QLatin1String(kRibbonStyleNames[i]), section, 90), i, 0);
    grid->addWidget(strip, i, 1);
  }
  // The program's strips start without an active tab; a hidden tab takes no room.
  auto *start = new TKSWRibbonTabsControl(section);
  start->SetTabsStyle(rsWindows7);
  start->SetMenuFont(arial);
  start->SetActiveBold(true);
  for (const char *caption : {"Bilder", "Versteckt", "Dokumente"})
    start->MenuTabs().Add(QString::fromUtf8(caption));
  // The second tab is hidden, and this strip gets no SetTabIndex call.
  start->MenuTabs().Items(1)->SetShowTab(false);
  grid->addWidget(Caption(QStringLiteral("TabIndex -1"), section, 90), 8, 0);
  grid->addWidget(start, 8, 1);
  return section;
}

QWidget *PopupSection(QWidget *parent)
{
  auto *section = new QWidget(parent);
  auto *row = new QHBoxLayout(section);
  row->setContentsMargins(0, 0, 0, 0);
  for (TMenuDesign design : {mdFLAT, mdBLUE}) {
    // Each rendered menu gets its own designer, parented to the section so it lives as long as the
    // page.
    auto *designer = new TKSWMenuDesigner(section);
    designer->SetMenuDesign(design);
    // Rendered once, with the first item under the mouse, so the opened menu shows on the page.
    auto *menu = new TKSWPopupMenu(section);
    menu->SetSystemFont(false);
    menu->SetMenuDesigner(designer);
    FillContextMenu(menu);
    // Polished and sized first so the grabbed pixmap has the menu's final style and size;
    // setActiveAction highlights the first item in it.
    menu->ensurePolished();
    menu->adjustSize();
    menu->setActiveAction(menu->actions().first());
    auto *picture = new QLabel(section);
    picture->setPixmap(menu->grab());
    // The design value serves as the index into kMenuDesignNames.
    picture->setToolTip(QString::fromLatin1(kMenuDesignNames[design]));
    row->addWidget(picture, 0, Qt::AlignTop);
  }
  auto *designer = new TKSWMenuDesigner(section);
  designer->SetMenuDesign(mdFLAT);
  auto *live = new TKSWPopupMenu(section);
  live->SetSystemFont(false);
  live->SetMenuDesigner(designer);
  FillContextMenu(live);
  auto *open = new QPushButton(QStringLiteral("Kontextmenü öffnen"), section);
  // The menu is the connection's context, so the lambda is dropped if the menu is destroyed; the
  // menu opens at the button's bottom-left corner.
  QObject::connect(open, &QPushButton::clicked, live,
                   [open, live] { live->popup(open->mapToGlobal(QPoint(0, open->height()))); });
  row->addWidget(open, 0, Qt::AlignTop);
  row->addStretch();
  return section;
}

QWidget *SchemeSection(QWidget *parent)
{
  auto *section = new QWidget(parent);
  auto *column = new QVBoxLayout(section);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  // Every design from 0 through mdWINDOWS10; one designer serves both the menu bar and the tool
  // bar of its row.
  for (int i = 0; i <= mdWINDOWS10; ++i) {
    auto *designer = new TKSWMenuDesigner(section);
    designer->SetMenuDesign(TMenuDesign(i));
    column->addWidget(Caption(QLatin1String(kMenuDesignNames[i]), section));
    auto *bar = new TKSWMainMenu(section);
    bar->SetSystemFont(false);
    bar->SetMenuDesigner(designer);
    FillMainMenu(bar);
    column->addWidget(bar);
    column->addWidget(MakeToolBar(designer, section));
    column->addSpacing(6);
  }
  column->addStretch();
  return section;
}

} // namespace

QWidget *GalleryBarsAndMenus(QWidget *parent)
{
  auto *page = new QWidget(parent);
  auto *columns = new QHBoxLayout(page);
  columns->setContentsMargins(4, 4, 4, 4);
  columns->setSpacing(16);

  // Created without a parent; addLayout hands it to the page's layout.
  auto *left = new QVBoxLayout;
  left->addWidget(Heading(QStringLiteral("Einklappleiste (TKSWSnapLine)"), page));
  left->addWidget(SnapLineSection(page));
  left->addSpacing(8);
  left->addWidget(Heading(QStringLiteral("Registerkarten (TKSWRibbonTabsControl)"), page));
  left->addWidget(RibbonSection(page));
  left->addSpacing(8);
  left->addWidget(Heading(QStringLiteral("Kontextmenü (TKSWPopupMenu): mdFLAT, mdBLUE"), page));
  left->addWidget(PopupSection(page));
  // The stretch keeps the left sections at the top; the right column relies on SchemeSection's own
  // stretch.
  left->addStretch();
  columns->addLayout(left);

  auto *right = new QVBoxLayout;
  right->addWidget(Heading(QStringLiteral("Menü und Werkzeugleiste je Farbschema (TKSWMenuDesigner)"), page));
  right->addWidget(SchemeSection(page));
  columns->addLayout(right);
  return page;
}
