/*
 * Builds the categories view: a splitter with the category tree on the left and the details on the
 * right. Below the details, a Bilder/Dokumente tab bar switches between a picture panel and a
 * document panel that share one tool bar. A tab change in the tree recolours both sides, clears
 * the details and reloads the tree, and a selection change loads details, pictures and documents
 * from the open book. A 300 ms timer keeps the tool bar's enabled states in step with the
 * selections. The tree panel's width is read from and written back to the settings file.
 */
#include "Unit_Frame_Kategorien.h"

#include "KSWMenuDesigner.h"
#include "KSWRibbonTabsControl.h"
#include "KSWToolBar.h"
#include "KSW_DrawnIcon.h"
#include "Unit_CommandGuard.h"
#include "Unit_Frame_Kategorien_Baum.h"
#include "Unit_Frame_Kategorien_Bilder.h"
#include "Unit_Frame_Kategorien_Details.h"
#include "Unit_Frame_Kategorien_Dokumente.h"
#include "Unit_Frame_Kategorien_Teile.h"
#include "Unit_IniFile.h"
#include "Unit_Kategorien_Icons.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QString IniSection = QStringLiteral("SPLITTER");
const QString IniKey = QStringLiteral("Kategorien");
// Least width of the tree panel, and the default when no width is stored.
constexpr int MinBreite = 300;

// One colour per tree tab; any other index gives black.
QColor KindColor(int tabIndex)
{
  switch (tabIndex) {
  case 0: return QColor(30, 84, 27);
  case 1: return QColor(140, 0, 0);
  case 2: return QColor(0, 61, 121);
  case 3: return QColor(100, 50, 0);
  default: return QColor(Qt::black);
  }
}
}  // namespace

TFrame_Kategorien::TFrame_Kategorien(QWidget *AOwner, const TProgramValues &values)
  : TViewFrame(AOwner), FValues(values)
{
  KSWMenuDesigner_Kategorien = new TKSWMenuDesigner(this);
  KSWMenuDesigner_Kategorien->SetFlatColors();

  auto *layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Splitter_Kategorien = new QSplitter(Qt::Horizontal, this);
  Splitter_Kategorien->setHandleWidth(5);
  // Neither side can be dragged down to nothing.
  Splitter_Kategorien->setChildrenCollapsible(false);
  layout->addWidget(Splitter_Kategorien);

  Panel_Kategorien = new TKategorienBaum(this, KSWMenuDesigner_Kategorien, Splitter_Kategorien);
  connect(Panel_Kategorien, &TKategorienBaum::TabGewechselt, this, &TFrame_Kategorien::TabsControl_KategorienChange);
  connect(Panel_Kategorien, &TKategorienBaum::AuswahlGeaendert, this, &TFrame_Kategorien::LadeDetails);
  Panel_Details = new TKategorienDetails(Splitter_Kategorien);
  BuildBilderDokumente();
  Panel_Details->SetUnteresPanel(Panel_Bilder_Dokumente);
  Splitter_Kategorien->addWidget(Panel_Kategorien);
  Splitter_Kategorien->addWidget(Panel_Details);
  // Only the details side grows when the frame widens; the tree keeps its width.
  Splitter_Kategorien->setStretchFactor(0, 0);
  Splitter_Kategorien->setStretchFactor(1, 1);
  // Handle 1 is the bar between tree and details, because a QSplitter never shows handle 0;
  // presses on it reach eventFilter.
  Splitter_Kategorien->handle(1)->installEventFilter(this);

  Timer1 = new QTimer(this);
  Timer1->setInterval(300);
  connect(Timer1, &QTimer::timeout, this, &TFrame_Kategorien::Timer1Timer);
  Timer1->start();

  // Applied after both panels are in the splitter, since setSizes works on the widgets the
  // splitter already holds.
  LeseBreite();
  // Starts on the pictures tab, which is index 0 in the tab list built above.
  TabsControl_Bilder_Dokumente->SetTabIndex(0);
  // Runs once at once, so the button states are right before the first 300 ms tick.
  Timer1Timer();
}

TFrame_Kategorien::~TFrame_Kategorien()
{
  // Stopped first, so no further tick runs while the panels are being emptied.
  Timer1->stop();
  // A view that was never shown keeps the width it read.
  const int breite = FShown ? Panel_Kategorien->width() : FPanelBreite;
  // Without a settings file nothing is written.
  if (!FValues.SettingsFile.isEmpty())
    TIniFile(FValues.SettingsFile).WriteInteger(IniSection, IniKey, breite);
  Panel_Kategorien->FTreeChangeMode = false;
  Panel_Kategorien->LeereBaum();
  LeereDetails();
}

void TFrame_Kategorien::LeseBreite()
{
  // Without a settings file, FPanelBreite keeps the value it already had.
  if (!FValues.SettingsFile.isEmpty())
    FPanelBreite = TIniFile(FValues.SettingsFile).ReadInteger(IniSection, IniKey, MinBreite);
  // The stored width is applied as read, also below the least width a drag leaves; the splitter's
  // minimum holds again from the first drag on.
  Panel_Kategorien->setMinimumWidth(qBound(1, FPanelBreite, MinBreite));
  Splitter_Kategorien->setSizes({qMax(1, FPanelBreite), 10000});
}

void TFrame_Kategorien::BuildBilderDokumente()
{
  Panel_Bilder_Dokumente = new QWidget(Panel_Details);
  Panel_Bilder_Dokumente->setAutoFillBackground(true);
  auto *box = new QVBoxLayout(Panel_Bilder_Dokumente);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(0);

  TabsControl_Bilder_Dokumente = KategorienTabs(Panel_Bilder_Dokumente, {QStringLiteral("Bilder"), QStringLiteral("Dokumente")});
  TabsControl_Bilder_Dokumente->OnChange = [this](TKSWRibbonTabsControl *) {
    RunCommand([this] { TabsControl_Bilder_DokumenteChange(); });
  };
  box->addWidget(TabsControl_Bilder_Dokumente);

  Panel_Bilder = new TKategorienBilder(this, KSWMenuDesigner_Kategorien, Panel_Bilder_Dokumente);
  box->addWidget(Panel_Bilder, 1);
  Panel_Dokumente = new TKategorienDokumente(this, Panel_Bilder_Dokumente);
  box->addWidget(Panel_Dokumente, 1);
  // Pictures show first; documents stay hidden until their tab is chosen.
  Panel_Dokumente->hide();

  ToolBar_Bilder_Dokumente = KategorienToolBar(Panel_Bilder_Dokumente, KSWMenuDesigner_Kategorien);
  // One Add button serves both tabs; TabsControl_Bilder_DokumenteChange sets its tooltip for the
  // current tab.
  TB_Bilder_Dokumente_Add = KategorienToolButton(ToolBar_Bilder_Dokumente, KategorienIconAdd(), QStringLiteral("Hinzufügen"),
                                                 QStringLiteral("Neues Bild hinzufügen"));
  // Each document button has its own separator, so a button and its separator are hidden together.
  TB_Dokumente_Edit_Separator = ToolBar_Bilder_Dokumente->addSeparator();
  TB_Dokumente_Edit = KategorienToolButton(ToolBar_Bilder_Dokumente, KategorienIconEdit(), QStringLiteral("Bearbeiten"),
                                           QStringLiteral("Gewähltes Dokument bearbeiten"));
  TB_Dokumente_Delete_Separator = ToolBar_Bilder_Dokumente->addSeparator();
  TB_Dokumente_Delete = KategorienToolButton(ToolBar_Bilder_Dokumente, KategorienIconDelete(), QStringLiteral("Löschen"),
                                             QStringLiteral("Gewähltes Dokument entfernen"));
  TB_Dokumente_Explore_Separator = ToolBar_Bilder_Dokumente->addSeparator();
  TB_Dokumente_Explore = KategorienToolButton(ToolBar_Bilder_Dokumente, FolderIcon(), QStringLiteral("Ordner"),
                                              QStringLiteral("Dokumenteordner im Explorer öffnen"));
  // Add goes to the frame, which picks the target by tab; the document buttons go straight to the
  // document panel, which is also their context object.
  connect(TB_Bilder_Dokumente_Add, &QAction::triggered, this, Guarded(this, &TFrame_Kategorien::TB_Bilder_Dokumente_AddClick));
  connect(TB_Dokumente_Edit, &QAction::triggered, Panel_Dokumente,
          Guarded(Panel_Dokumente, &TKategorienDokumente::TB_Dokumente_EditClick));
  connect(TB_Dokumente_Delete, &QAction::triggered, Panel_Dokumente,
          Guarded(Panel_Dokumente, &TKategorienDokumente::TB_Dokumente_DeleteClick));
  connect(TB_Dokumente_Explore, &QAction::triggered, Panel_Dokumente,
          Guarded(Panel_Dokumente, &TKategorienDokumente::TB_Dokumente_ExploreClick));
  box->addWidget(ToolBar_Bilder_Dokumente);
}

void TFrame_Kategorien::showEvent(QShowEvent *event)
{
  // From here on the panel has a real width, which the destructor stores instead of the width that
  // was read.
  FShown = true;
  TViewFrame::showEvent(event);
}

bool TFrame_Kategorien::eventFilter(QObject *watched, QEvent *event)
{
  // A drag of the splitter never leaves the tree panel narrower than the least width.
  if (watched == Splitter_Kategorien->handle(1) && event->type() == QEvent::MouseButtonPress)
    Panel_Kategorien->setMinimumWidth(MinBreite);
  return TViewFrame::eventFilter(watched, event);
}

QString TFrame_Kategorien::GetAktuelleKategorieID() const
{
  return Panel_Kategorien->GetAktuelleKategorieID();
}

void TFrame_Kategorien::Load(Database &book)
{
  TViewFrame::Load(book);
  // Each load starts on kaAktiva, and setting the tab rebuilds the tree.
  SetKategorieArt(kaAktiva);
}

void TFrame_Kategorien::LoadNoBook()
{
  // The tree of a closed book goes quietly (no selection is left to act on); then one message.
  FSQLConnection = nullptr;
  SetKategorieArt(kaAktiva);
  TViewFrame::LoadNoBook();
}

void TFrame_Kategorien::SetKategorieArt(TKategorieArt art)
{
  // Setting the index always raises the change, so the tree is built anew.
  Panel_Kategorien->SetTabIndex(KategorieArtToTab(art));
}

void TFrame_Kategorien::OnKeyClicked(TFrameKeyTyp AKeyTyp)
{
  // The button states are brought up to date before the key is passed on; other key types only
  // refresh them.
  Timer1Timer();
  if (AKeyTyp == fkNew)
    Panel_Kategorien->TasteNeu();
  else if (AKeyTyp == fkEdit)
    Panel_Kategorien->TasteBearbeiten();
}

void TFrame_Kategorien::TabsControl_KategorienChange()
{
  const QColor color = KindColor(Panel_Kategorien->TabIndex());
  Panel_Kategorien->SetFarbe(color);
  Panel_Details->SetFarbe(color);
  // Details are cleared before the tree reloads, so nothing of the previous kind stays on screen.
  LeereDetails();
  Panel_Kategorien->LadeBaum();
}

void TFrame_Kategorien::LadeDetails()
{
  // Without an open book the details are left as they are.
  if (!FSQLConnection)
    return;
  Panel_Details->LadeDetails(*FSQLConnection, Panel_Kategorien->GetKategorieName(), GetAktuelleKategorieID(),
                             FValues.Waehrung);
  // Both lists load even when their panel is hidden, so switching tabs needs no reload.
  Panel_Bilder->LadeBilder();
  Panel_Dokumente->LadeDokumente();
}

void TFrame_Kategorien::LeereDetails()
{
  Panel_Details->LeereDetails();
  Panel_Bilder->LeereBilder();
  Panel_Dokumente->LeereDokumente();
}

void TFrame_Kategorien::WaehleKategorie(const QString &aKategorieID)
{
  Panel_Kategorien->WaehleKategorie(aKategorieID);
}

void TFrame_Kategorien::Timer1Timer()
{
  Panel_Kategorien->UpdateButtons();
  // Add needs a selected tree node; Edit and Delete need a selected document row; Explore needs at
  // least one document.
  SetEnabledIfDiffers(TB_Bilder_Dokumente_Add, Panel_Kategorien->SelectedNode().isValid());
  const bool row = Panel_Dokumente->HatAuswahl();
  SetEnabledIfDiffers(TB_Dokumente_Edit, row);
  SetEnabledIfDiffers(TB_Dokumente_Delete, row);
  SetEnabledIfDiffers(TB_Dokumente_Explore, Panel_Dokumente->Anzahl() > 0);
}

void TFrame_Kategorien::TabsControl_Bilder_DokumenteChange()
{
  // Computed separately, so an index other than 0 or 1 hides both panels and the document buttons.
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
  // An index other than 0 or 1 does nothing; for documents an empty document ID is passed.
  if (TabsControl_Bilder_Dokumente->TabIndex() == 0)
    Panel_Bilder->BildHinzufuegen();
  else if (TabsControl_Bilder_Dokumente->TabIndex() == 1)
    Panel_Dokumente->DokumentBearbeiten(QString());
}
