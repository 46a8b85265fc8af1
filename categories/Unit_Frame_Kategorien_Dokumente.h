#pragma once
// The document list of the categories view: the selected category's documents, opening them from
// the stored copy or the linked file, the document dialog and the deletion.

#include "Unit_Var.h"

#include <QList>
#include <QWidget>

class TKategorienHost;
class TKSWDsgListView;

class TKategorienDokumente : public QWidget {
  Q_OBJECT
public:
  explicit TKategorienDokumente(TKategorienHost *host, QWidget *parent = nullptr);

  void LadeDokumente();
  void LeereDokumente();
  QString GetAktuelleDokumentID() const;
  QString GetAktuelleDokumentDatei() const;
  bool WaehleDokument(const QString &aDokumentID);
  void DokumentBearbeiten(const QString &aDokumentID);
  bool DokumentAusDatenbankOeffnen(const QString &aDokumentID);
  bool DokumentLoeschen(const QString &aDokumentID, bool aMeldung);
  void ListView_DokumenteDblClick();
  void TB_Dokumente_EditClick();
  void TB_Dokumente_DeleteClick();
  void TB_Dokumente_ExploreClick();
  bool HatAuswahl() const;
  int Anzahl() const;

  TKSWDsgListView *ListView_Dokumente;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  const TDokumentData *SelectedDokument() const;
  bool ListView_DokumenteKeyDown(QKeyEvent *event);

  TKategorienHost *FHost;
  // The data of the list's rows; a row carries its index here.
  QList<TDokumentData> FDokumentDaten;
};
