#pragma once
// The bookings view: the editor with its totals chart above, the booking list with the view
// options at its right and the tool bar below. The frame assembles the parts (period choice and
// options, list, editor, totals) and passes between them.

#include "KSW_ViewFrame.h"
#include "Unit_Buchungen_Liste.h"
#include "Unit_Frame_Buchungen_Editor.h"
#include "Unit_HilfeKontext.h"
#include "Unit_Import_Schreiben.h"

#include <QTimer>

class QAction;
class QSplitter;
class TBuchungenAnsicht;
class TBuchungenChart;
class TBuchungenGrid;
class TBuchungenModel;
class TKSWMenuDesigner;
class TKSWSnapLine;
class TKSWToolBar;
class TVistaGradPanel;

class TFrame_Buchungen : public TViewFrame, public TBuchungenEditorHost {
  Q_OBJECT
public:
  // values: the program-wide values the view reads (layout file, currency, printer) and its filter
  // record, read here and written back when the view goes. importVerlauf: the last import of the open
  // book, kept by the main window beyond the view's life.
  TFrame_Buchungen(QWidget *AOwner, TProgramValues &values, TImportVerlauf &importVerlauf);
  ~TFrame_Buchungen() override;

  // The category lists, the bookings of the filter and their totals.
  void Load(Database &book) override;
  void LadeBuchungsListen();
  void LadeBuchungen();
  void UpdateAuswertung() override;
  bool DatenChangeCheck();
  bool ConfirmPendingChanges() override { return DatenChangeCheck(); }
  void OnKeyClicked(TFrameKeyTyp AKeyTyp) override;
  int HelpContext() const override { return hkBuchungen; }

  // Row operations the editor uses.
  Database *Connection() const override { return FSQLConnection; }
  const TKategorieListen &Listen() const override { return FListen; }
  QString GewaehlteBuchungsID() const override;
  void ZeileEintragen(bool neu, const QString &buchungsID, const QString &kategorieID, bool anhaengen) override;
  bool ZeileEntfernen(const QString &buchungsID) override;
  QString KategorieText(const TKategorieListe &liste, const QString &kategorieID) const;
  void ListeLeeren();

  void Timer1Timer();
  // Whether the list has bookings to print or export (asked when the command runs).
  bool ListeVorhanden() const;
  void TB_Buchen_PrintClick();
  void TB_Buchen_ExportClick();
  // Bank statements into the book, and the last import taken back as a whole.
  void TB_Buchen_ImportClick();
  void TB_Buchen_UndoClick();

  // What the printout reads: the grid (texts, column widths, row kinds), the kind filter index and
  // the four totals.
  int BuchungsartIndex() const;
  TBuchungenModel *Model() const { return FModel; }
  const TBuchungenGrid *Grid() const { return StringGrid_Buchen; }
  // The total of one kind as the view shows it; "0,00" without a book.
  QString Summe(TKategorieArt art) const { return FBuchungsSumme[KategorieArtToCode(art)]; }
  TProgramValues &Values() const { return FValues; }

  TVistaGradPanel *VCap_Buchungen;
  QWidget *Panel_Buchen_Daten;
  QSplitter *Splitter_Chart;
  TBuchungenEditor *Editor;
  TBuchungenChart *Panel_Chart;
  TKSWSnapLine *SnapLine_Buchen;
  QWidget *Panel_Grid_Ansicht;
  TBuchungenGrid *StringGrid_Buchen;
  TBuchungenAnsicht *Panel_Ansicht;
  TKSWMenuDesigner *KSWMenuDesigner_Buchen;
  TKSWToolBar *ToolBar_Buchen;
  QAction *TB_Buchen_Print;
  QAction *TB_Buchen_Export;
  QAction *TB_Buchen_Import;
  QAction *TB_Buchen_Undo;
  QTimer Timer1;

  TKategorieListen FListen;
  int FLastRow = -1;
  bool FChangeLocked = true;
  int FCol5Width = 65;
  int FCol6Width = 65;

signals:
  // The print command; the booking printout answers it.
  void DruckenAngefordert();

private:
  TProgramValues &FValues;
  TImportVerlauf &FImportVerlauf;

  void BuildLayout();
  void LayoutLesen();
  void LayoutSchreiben();
  void SpaltenSetzen(int filterIndex);
  void FilterGeaendert();
  bool AenderungenVorNeuladen();
  bool AuswahlErlaubt(int row);
  void ZeileGewaehlt(int row);
  // Selects the row and hands it to the editor, without the change check.
  void AuswahlSetzen(int row);
  void UpdateImportBefehl();

  TBuchungenModel *FModel;
  QString FBuchungsSumme[5];  // index 1 to 4 by kind code
  TBuchungsFilter FGeladenerFilter;
  QString FGeladenerPfad;
  int FChartBreite = 260;
};
