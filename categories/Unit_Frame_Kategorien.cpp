#include "Unit_Frame_Kategorien.h"

#include "KSWDsgListView.h"
#include "KSWMenuDesigner.h"
#include "KSWMenuPaint.h"
#include "KSWPopupMenu.h"
#include "KSWRibbonTabsControl.h"
#include "KSWToolBar.h"
#include "KSWTreeView.h"
#include "Unit_BildImage.h"
#include "Unit_CommandGuard.h"
#include "Unit_IniFile.h"
#include "Unit_Kategorien_Icons.h"
#include "VistaGradPanel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QString IniSection = QStringLiteral("SPLITTER");
const QString IniKey = QStringLiteral("Kategorien");

void CaptionBar(TVistaGradPanel *bar, const QString &text)
{
  bar->SetCaption(text);
  bar->SetGradStyle(gsDEFAULT);
  bar->SetStartColor(QColor(0x4A81CA));
  bar->SetEndColor(QColor(0x4A81CA));
  bar->SetLineColor(QColor(0x4A81CA));
  bar->SetGradOrientation(goRightToLeft);
  bar->SetOrientation(oLeft);
  bar->SetFontColor(Qt::white);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(13);
  font.setBold(true);
  bar->setFont(font);
  bar->setFixedHeight(22);
}

TKSWRibbonTabsControl *TabStrip(QWidget *parent, const QStringList &captions)
{
  auto *tabs = new TKSWRibbonTabsControl(parent);
  tabs->SetTabsStyle(rsWindows7);
  TKSWRibbonFont font;
  font.Name = QStringLiteral("Arial");
  font.Size = 10;
  tabs->SetMenuFont(font);
  tabs->SetActiveBold(true);
  for (const QString &caption : captions)
    tabs->MenuTabs().Add(caption);
  tabs->setFixedHeight(25);
  return tabs;
}

TKSWToolBar *ToolBar(QWidget *parent, TKSWMenuDesigner *designer)
{
  auto *bar = new TKSWToolBar(parent);
  bar->SetMenuDesigner(designer);
  bar->SetFont(KSWMenuDefaultFont());
  bar->SetShowCaptions(true);
  bar->setIconSize(QSize(16, 16));
  // The library draws captions under the pictures, so the height follows from the caption.
  bar->SetButtonSize(31, 0);
  bar->SetShowTopLine(true);
  return bar;
}

QAction *ToolButton(TKSWToolBar *bar, const QIcon &icon, const QString &caption, const QString &hint)
{
  QAction *action = bar->addAction(icon, caption);
  action->setToolTip(hint);
  return action;
}

void SetEnabledIfDiffers(QAction *action, bool enabled)
{
  if (action->isEnabled() != enabled)
    action->setEnabled(enabled);
}
}  // namespace

TFrame_Kategorien::TFrame_Kategorien(QWidget *AOwner) : TViewFrame(AOwner)
{
  KSWMenuDesigner_Kategorien = new TKSWMenuDesigner(this);
  KSWMenuDesigner_Kategorien->SetFlatColors();

  auto *layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Splitter_Kategorien = new QSplitter(Qt::Horizontal, this);
  Splitter_Kategorien->setHandleWidth(5);
  Splitter_Kategorien->setChildrenCollapsible(false);
  layout->addWidget(Splitter_Kategorien);

  BuildTreePanel();
  BuildDetailsPanel();
  BuildMenus();
  Splitter_Kategorien->addWidget(Panel_Kategorien);
  Splitter_Kategorien->addWidget(Panel_Details);
  Splitter_Kategorien->setStretchFactor(0, 0);
  Splitter_Kategorien->setStretchFactor(1, 1);

  Timer1 = new QTimer(this);
  Timer1->setInterval(300);
  connect(Timer1, &QTimer::timeout, this, &TFrame_Kategorien::Timer1Timer);
  Timer1->start();

  FTreeChangeMode = true;
  if (!SettingsFile.isEmpty())
    FPanelBreite = TIniFile(SettingsFile).ReadInteger(IniSection, IniKey, 300);
  Splitter_Kategorien->setSizes({FPanelBreite, 10000});
  TabsControl_Bilder_Dokumente->SetTabIndex(0);
  Timer1Timer();
}

TFrame_Kategorien::~TFrame_Kategorien()
{
  Timer1->stop();
  // A view that was never shown keeps the width it read.
  const int breite = FShown ? Panel_Kategorien->width() : FPanelBreite;
  if (!SettingsFile.isEmpty())
    TIniFile(SettingsFile).WriteInteger(IniSection, IniKey, breite);
  FTreeChangeMode = false;
  LeereBaum();
  LeereBilder();
  LeereDokumente();
}

void TFrame_Kategorien::BuildTreePanel()
{
  Panel_Kategorien = new QWidget(this);
  Panel_Kategorien->setMinimumWidth(300);
  auto *box = new QVBoxLayout(Panel_Kategorien);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(0);

  VCap_Kategorien = new TVistaGradPanel(Panel_Kategorien);
  CaptionBar(VCap_Kategorien, QStringLiteral("Kategorien"));
  box->addWidget(VCap_Kategorien);

  TabsControl_Kategorien = TabStrip(Panel_Kategorien, {QStringLiteral("Aktiva"), QStringLiteral("Passiva"),
                                                       QStringLiteral("Einnahmen"), QStringLiteral("Ausgaben")});
  TabsControl_Kategorien->OnChange = [this](TKSWRibbonTabsControl *sender) {
    RunCommand([&] { TabsControl_KategorienChange(sender); });
  };
  box->addWidget(TabsControl_Kategorien);

  TreeView_Kategorien = new TKSWTreeView(Panel_Kategorien);
  TreeView_Kategorien->setItemsExpandable(false);
  // Every row is one line high; telling the view so spares it measuring each row on a rebuild.
  TreeView_Kategorien->setUniformRowHeights(true);
  TreeView_Kategorien->setExpandsOnDoubleClick(false);
  TreeView_Kategorien->setContextMenuPolicy(Qt::CustomContextMenu);
  TreeView_Kategorien->viewport()->installEventFilter(this);
  connect(TreeView_Kategorien, &QTreeWidget::itemSelectionChanged, this, Guarded(this, &TFrame_Kategorien::TreeView_KategorienChange));
  box->addWidget(TreeView_Kategorien, 1);

  ToolBar_Tree = ToolBar(Panel_Kategorien, KSWMenuDesigner_Kategorien);
  TB_Tree_Add = ToolButton(ToolBar_Tree, KategorienIconAdd(), QStringLiteral("Hinzufügen"),
                           QStringLiteral("Neue Kategorie hinzufügen (Strg+N)"));
  ToolBar_Tree->addSeparator();
  TB_Tree_Edit = ToolButton(ToolBar_Tree, KategorienIconEdit(), QStringLiteral("Bearbeiten"),
                            QStringLiteral("Gewählte Kategorie bearbeiten (Strg+B)"));
  ToolBar_Tree->addSeparator();
  TB_Tree_Delete = ToolButton(ToolBar_Tree, KategorienIconDelete(), QStringLiteral("Löschen"),
                              QStringLiteral("Gewählte Kategorie löschen"));
  connect(TB_Tree_Add, &QAction::triggered, this, Guarded([this] { KategorieBearbeiten(kmNewKategorie); }));
  connect(TB_Tree_Edit, &QAction::triggered, this, Guarded(this, &TFrame_Kategorien::TB_Tree_EditClick));
  connect(TB_Tree_Delete, &QAction::triggered, this, Guarded(this, &TFrame_Kategorien::TB_Tree_DeleteClick));
  box->addWidget(ToolBar_Tree);
}

void TFrame_Kategorien::BuildDetailsPanel()
{
  Panel_Details = new QWidget(this);
  Panel_Details->setMinimumWidth(300);
  Panel_Details->setAutoFillBackground(true);
  QPalette pal = Panel_Details->palette();
  pal.setColor(QPalette::Window, Qt::white);
  Panel_Details->setPalette(pal);
  Panel_Details->installEventFilter(this);

  VCap_Details = new TVistaGradPanel(Panel_Details);
  CaptionBar(VCap_Details, QStringLiteral("Details"));

  QFont arial(QStringLiteral("Arial"));
  Label_KategorieName = new QLabel(Panel_Details);
  arial.setPixelSize(16);
  Label_KategorieName->setFont(arial);
  Label_KategorieName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Label_Gesamtwert = new QLabel(Panel_Details);
  arial.setPixelSize(13);
  arial.setBold(true);
  Label_Gesamtwert->setFont(arial);
  Label_Gesamtwert->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Label_Beschreibung = new QLabel(Panel_Details);
  arial.setBold(false);
  Label_Beschreibung->setFont(arial);
  Label_Beschreibung->setWordWrap(true);
  Label_Beschreibung->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label_Beschreibung->setTextFormat(Qt::PlainText);
  Label_KategorieName->setTextFormat(Qt::PlainText);
  Label_Gesamtwert->setTextFormat(Qt::PlainText);
  for (QLabel *label : {Label_KategorieName, Label_Gesamtwert, Label_Beschreibung}) {
    QPalette lp = label->palette();
    lp.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(lp);
  }
  // Replaced before the view is first seen: showing it rebuilds the tree, which empties them.
  Label_KategorieName->setText(QStringLiteral("Kategorie"));
  Label_Gesamtwert->setText(QStringLiteral("Aktueller Gesamtwert:"));
  Label_Beschreibung->setText(QStringLiteral("Beschreibung"));

  BuildBilderDokumente();
}

void TFrame_Kategorien::BuildBilderDokumente()
{
  Panel_Bilder_Dokumente = new QWidget(Panel_Details);
  Panel_Bilder_Dokumente->setAutoFillBackground(true);
  auto *box = new QVBoxLayout(Panel_Bilder_Dokumente);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(0);

  TabsControl_Bilder_Dokumente = TabStrip(Panel_Bilder_Dokumente, {QStringLiteral("Bilder"), QStringLiteral("Dokumente")});
  TabsControl_Bilder_Dokumente->OnChange = [this](TKSWRibbonTabsControl *) {
    RunCommand([this] { TabsControl_Bilder_DokumenteChange(); });
  };
  box->addWidget(TabsControl_Bilder_Dokumente);

  Panel_Bilder = new QWidget(Panel_Bilder_Dokumente);
  auto *bilderBox = new QVBoxLayout(Panel_Bilder);
  bilderBox->setContentsMargins(0, 0, 0, 0);
  ScrollBox_Bilder = new QScrollArea(Panel_Bilder);
  ScrollBox_Bilder->setFrameShape(QFrame::NoFrame);
  ScrollBox_Bilder->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ScrollBox_Bilder->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  ScrollBox_Bilder->horizontalScrollBar()->setTracking(true);
  ScrollBox_Bilder->setWidgetResizable(false);
  auto *strip = new QWidget;
  strip->setAutoFillBackground(true);
  QPalette pal = strip->palette();
  pal.setColor(QPalette::Window, Qt::white);
  strip->setPalette(pal);
  strip->resize(8, 136);
  ScrollBox_Bilder->setWidget(strip);
  ScrollBox_Bilder->viewport()->setPalette(pal);
  ScrollBox_Bilder->viewport()->setAutoFillBackground(true);
  bilderBox->addWidget(ScrollBox_Bilder);
  box->addWidget(Panel_Bilder, 1);

  Panel_Dokumente = new QWidget(Panel_Bilder_Dokumente);
  auto *dokBox = new QVBoxLayout(Panel_Dokumente);
  dokBox->setContentsMargins(0, 0, 0, 0);
  ListView_Dokumente = new TKSWDsgListView(Panel_Dokumente);
  ListView_Dokumente->SetIndexDraw(true);
  ListView_Dokumente->SetGridLines(true);
  ListView_Dokumente->SetListViewStyle(dsFlat);
  ListView_Dokumente->SetSortStyle(sAlphaNum);
  ListView_Dokumente->AddColumn(QString(), 30);
  ListView_Dokumente->AddColumn(QStringLiteral("Name"), 200);
  ListView_Dokumente->AddColumn(QStringLiteral("Datei"), 200);
  ListView_Dokumente->header()->setStretchLastSection(true);
  ListView_Dokumente->installEventFilter(this);
  connect(ListView_Dokumente, &QTreeWidget::itemDoubleClicked, this, Guarded(this, &TFrame_Kategorien::ListView_DokumenteDblClick));
  dokBox->addWidget(ListView_Dokumente);
  box->addWidget(Panel_Dokumente, 1);
  Panel_Dokumente->hide();

  ToolBar_Bilder_Dokumente = ToolBar(Panel_Bilder_Dokumente, KSWMenuDesigner_Kategorien);
  TB_Bilder_Dokumente_Add = ToolButton(ToolBar_Bilder_Dokumente, KategorienIconAdd(), QStringLiteral("Hinzufügen"),
                                       QStringLiteral("Neues Bild hinzufügen"));
  TB_Dokumente_Edit_Separator = ToolBar_Bilder_Dokumente->addSeparator();
  TB_Dokumente_Edit = ToolButton(ToolBar_Bilder_Dokumente, KategorienIconEdit(), QStringLiteral("Bearbeiten"),
                                 QStringLiteral("Gewähltes Dokument bearbeiten"));
  TB_Dokumente_Delete_Separator = ToolBar_Bilder_Dokumente->addSeparator();
  TB_Dokumente_Delete = ToolButton(ToolBar_Bilder_Dokumente, KategorienIconDelete(), QStringLiteral("Löschen"),
                                   QStringLiteral("Gewähltes Dokument entfernen"));
  TB_Dokumente_Explore_Separator = ToolBar_Bilder_Dokumente->addSeparator();
  TB_Dokumente_Explore = ToolButton(ToolBar_Bilder_Dokumente, KategorienIconFolder(), QStringLiteral("Ordner"),
                                    QStringLiteral("Dokumenteordner im Explorer öffnen"));
  connect(TB_Bilder_Dokumente_Add, &QAction::triggered, this, Guarded(this, &TFrame_Kategorien::TB_Bilder_Dokumente_AddClick));
  connect(TB_Dokumente_Edit, &QAction::triggered, this, Guarded(this, &TFrame_Kategorien::TB_Dokumente_EditClick));
  connect(TB_Dokumente_Delete, &QAction::triggered, this, Guarded(this, &TFrame_Kategorien::TB_Dokumente_DeleteClick));
  connect(TB_Dokumente_Explore, &QAction::triggered, this, Guarded(this, &TFrame_Kategorien::TB_Dokumente_ExploreClick));
  box->addWidget(ToolBar_Bilder_Dokumente);
}

void TFrame_Kategorien::BuildMenus()
{
  PopupMenu_Kategorien = new TKSWPopupMenu(this);
  PopupMenu_Kategorien->SetMenuDesigner(KSWMenuDesigner_Kategorien);
  Popup_Tree_Kategorie_New = PopupMenu_Kategorien->addAction(KategorienIconAdd(), QStringLiteral("&Neue Kategorie"));
  Popup_Tree_Unterkat_New = PopupMenu_Kategorien->addAction(QStringLiteral("Neue &Unterkategorie"));
  PopupMenu_Kategorien->addSeparator();
  Popup_Tree_Edit = PopupMenu_Kategorien->addAction(KategorienIconEdit(), QStringLiteral("Kategorie &bearbeiten"));
  PopupMenu_Kategorien->addSeparator();
  Popup_Tree_Delete = PopupMenu_Kategorien->addAction(KategorienIconDelete(), QStringLiteral("Kategorie &löschen"));
  connect(Popup_Tree_Kategorie_New, &QAction::triggered, this, Guarded([this] { KategorieBearbeiten(kmNewKategorie); }));
  connect(Popup_Tree_Unterkat_New, &QAction::triggered, this, Guarded([this] { KategorieBearbeiten(kmNewUnterkat); }));
  connect(Popup_Tree_Edit, &QAction::triggered, this, Guarded(this, &TFrame_Kategorien::TB_Tree_EditClick));
  connect(Popup_Tree_Delete, &QAction::triggered, this, Guarded(this, &TFrame_Kategorien::TB_Tree_DeleteClick));
  connect(PopupMenu_Kategorien, &QMenu::aboutToShow, this, &TFrame_Kategorien::PopupMenu_KategorienPopup);
  connect(TreeView_Kategorien, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
    PopupMenu_Kategorien->exec(TreeView_Kategorien->viewport()->mapToGlobal(pos));
  });

  PopupMenu_Bilder = new TKSWPopupMenu(this);
  PopupMenu_Bilder->SetMenuDesigner(KSWMenuDesigner_Kategorien);
  PM_Bilder_Add = PopupMenu_Bilder->addAction(KategorienIconAdd(), QStringLiteral("&Neues Bild hinzufügen"));
  PM_Bilder_View = PopupMenu_Bilder->addAction(KategorienIconView(), QStringLiteral("&Bildbetrachter öffnen"));
  PopupMenu_Bilder->addSeparator();
  PM_Bilder_Delete = PopupMenu_Bilder->addAction(KategorienIconDelete(), QStringLiteral("Bild &entfernen"));
  connect(PM_Bilder_Add, &QAction::triggered, this, Guarded(this, &TFrame_Kategorien::BildHinzufuegen));
  connect(PM_Bilder_View, &QAction::triggered, this, Guarded(this, &TFrame_Kategorien::PM_Bilder_ViewClick));
  connect(PM_Bilder_Delete, &QAction::triggered, this, Guarded(this, &TFrame_Kategorien::PM_Bilder_DeleteClick));
}

void TFrame_Kategorien::showEvent(QShowEvent *event)
{
  FShown = true;
  TViewFrame::showEvent(event);
}

void TFrame_Kategorien::SetKategorieArt(TKategorieArt art)
{
  // Setting the index always raises the change, so the tree is built anew.
  TabsControl_Kategorien->SetTabIndex(art == kaNone ? 0 : int(art));
}

void TFrame_Kategorien::OnKeyClicked(TFrameKeyTyp AKeyTyp)
{
  Timer1Timer();
  if (AKeyTyp == fkNew && TB_Tree_Add->isEnabled())
    TB_Tree_Add->trigger();
  else if (AKeyTyp == fkEdit && TB_Tree_Edit->isEnabled())
    TB_Tree_Edit->trigger();
}

void TFrame_Kategorien::Timer1Timer()
{
  const bool node = SelectedNode() != nullptr;
  SetEnabledIfDiffers(TB_Tree_Edit, node);
  SetEnabledIfDiffers(TB_Tree_Delete, node);
  SetEnabledIfDiffers(TB_Bilder_Dokumente_Add, node);
  const bool row = !ListView_Dokumente->selectedItems().isEmpty();
  SetEnabledIfDiffers(TB_Dokumente_Edit, row);
  SetEnabledIfDiffers(TB_Dokumente_Delete, row);
  SetEnabledIfDiffers(TB_Dokumente_Explore, ListView_Dokumente->ItemCount() > 0);
}

void TFrame_Kategorien::TabsControl_Bilder_DokumenteChange()
{
  const bool bilder = TabsControl_Bilder_Dokumente->TabIndex() == 0;
  const bool dokumente = TabsControl_Bilder_Dokumente->TabIndex() == 1;
  Panel_Bilder->setVisible(bilder);
  Panel_Dokumente->setVisible(dokumente);
  TB_Bilder_Dokumente_Add->setToolTip(dokumente ? QStringLiteral("Neues Dokument hinzufügen")
                                                : QStringLiteral("Neues Bild hinzufügen"));
  for (QAction *action : {TB_Dokumente_Edit_Separator, TB_Dokumente_Edit, TB_Dokumente_Delete_Separator,
                          TB_Dokumente_Delete, TB_Dokumente_Explore_Separator, TB_Dokumente_Explore})
    action->setVisible(dokumente);
}

void TFrame_Kategorien::TB_Bilder_Dokumente_AddClick()
{
  if (TabsControl_Bilder_Dokumente->TabIndex() == 0)
    BildHinzufuegen();
  else if (TabsControl_Bilder_Dokumente->TabIndex() == 1)
    DokumentBearbeiten(QString());
}

void TFrame_Kategorien::Panel_DetailsResize()
{
  const int w = Panel_Details->width();
  const int h = Panel_Details->height();
  VCap_Details->setGeometry(0, 0, w, 22);
  Label_KategorieName->setGeometry(12, 45, w - 24, 22);
  Label_Gesamtwert->setGeometry(12, 68, w - 24, 22);
  Label_Beschreibung->setGeometry(12, 104, w - 24, qMax(0, h - 104 - 210 - 40));
  Panel_Bilder_Dokumente->setGeometry(0, h - 210, w, 210);
}

bool TFrame_Kategorien::eventFilter(QObject *watched, QEvent *event)
{
  if (watched == Panel_Details && event->type() == QEvent::Resize)
    Panel_DetailsResize();
  else if (watched == TreeView_Kategorien->viewport() && event->type() == QEvent::MouseButtonPress)
    return TreeView_KategorienMouseDown(static_cast<QMouseEvent *>(event));
  else if (watched == ListView_Dokumente && event->type() == QEvent::KeyPress)
    return ListView_DokumenteKeyDown(static_cast<QKeyEvent *>(event));
  return TViewFrame::eventFilter(watched, event);
}
