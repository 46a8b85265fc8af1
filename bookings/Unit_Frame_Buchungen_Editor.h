#pragma once
// The booking editor: the fields of one booking above the list and its commands (save, save as
// new, delete, copy, paste). It reaches the list and the totals through its host, the view.

#include "Unit_Buchungen_Editor.h"
#include "Unit_Buchungen_Liste.h"

#include <QWidget>
#include <optional>

class Database;
class QLabel;
class QPushButton;
class QToolButton;
class TKSWDatePickerEdit;
class TKSWDsgComboBox;
class TKSWDsgLabeledEdit;
class TBuchungenModel;

// What the editor needs of the view around it.
class TBuchungenEditorHost {
public:
  virtual ~TBuchungenEditorHost() = default;
  virtual Database *Connection() const = 0;
  virtual const TKategorieListen &Listen() const = 0;
  virtual QString GewaehlteBuchungsID() const = 0;
  // Writes the editor's values into the grid (a new booking or the changed selected one).
  virtual void ZeileEintragen(bool neu, const QString &buchungsID, const QString &kategorieID, bool anhaengen) = 0;
  virtual bool ZeileEntfernen(const QString &buchungsID) = 0;
  virtual void UpdateAuswertung() = 0;
};

class TBuchungenEditor : public QWidget {
  Q_OBJECT
public:
  // waehrung: the currency unit shown beside the amount.
  TBuchungenEditor(TBuchungenEditorHost *host, const QString &waehrung, QWidget *parent = nullptr);

  // Fills the fields from a grid row (the entry row prepares a new booking).
  void EditorFuellen(const TBuchungenModel &model, int row);
  void EditorLeeren();
  void EditorListenLaden();
  // After the category lists were reloaded: new entries, the chosen category kept.
  void ListenAktualisieren();
  QString GewaehlteKategorieID() const;
  // The chosen kind; kaNone while none is chosen.
  TKategorieArt GewaehlteArt() const;
  int KategorieIndex(const QString &kategorieID) const;
  TBuchungEingabe Eingabe() const;
  // The booking the fields were filled with; null for a new booking.
  const TBuchungGeladen *Geladen() const { return FGeladen ? &*FGeladen : nullptr; }
  bool PruefeBuchung();
  bool SpeichereBuchung(bool asNew);
  bool LoescheBuchung(const QString &buchungsID);
  // Asks about unsaved changes; true when the caller may go on.
  bool DatenChangeCheck();
  // Whether a command can run now. The commands and their keys ask these when they run; the
  // view's timer only brings the buttons' look up to date with them.
  bool SpeichernMoeglich() const { return FChangeDaten; }
  bool BuchungGewaehlt() const;
  // The text marked in the receipt field while it has the focus; empty otherwise.
  QString MarkierterBeleg() const;
  // The enabled states of the buttons (the view's timer).
  void UpdateButtons();

  void Button_Buchung_SaveClick();
  void Button_Buchung_SaveAsNewClick();
  void Button_Buchung_DeleteClick();
  void Button_Buchung_CopyClick();
  void Button_Buchung_PasteClick();
  // Forgets a copied booking: its kind and category positions mean nothing in another book.
  void KopieVerwerfen();
  void Button_Buchungstext_ListeClick();

  bool FChangeDaten = false;
  TBuchungClipData FBuchungClipData;

  QLabel *Label_Datum;
  TKSWDatePickerEdit *Edit_Datum;
  QLabel *Label_Buchungsart;
  TKSWDsgComboBox *ComboBox_Buchungsart;
  QLabel *Label_Buchungstext;
  TKSWDsgComboBox *ComboBox_Buchungstext;
  QToolButton *Button_Buchungstext_Liste;
  QLabel *Label_Kategorie;
  TKSWDsgComboBox *ComboBox_Kategorie;
  TKSWDsgLabeledEdit *Edit_Beleg;
  TKSWDsgLabeledEdit *Edit_Betrag;
  QLabel *Label_Waehrung;
  QPushButton *Button_Buchung_Save;
  QPushButton *Button_Buchung_SaveAsNew;
  QPushButton *Button_Buchung_Delete;
  QToolButton *Button_Buchung_Copy;
  QToolButton *Button_Buchung_Paste;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void Geaendert();
  void ComboBox_BuchungsartChange();
  void SetzeBuchungstexte(const QStringList &texte);
  void SetzeKategorien(const TKategorieListe *liste);

  TBuchungenEditorHost *FHost;
  bool FFuellen = false;  // the editor sets its own fields: no list reload by the kind handler
  std::optional<TBuchungGeladen> FGeladen;
};
