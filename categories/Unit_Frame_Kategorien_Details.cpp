// The details half of the categories view: name, current total and description.

#include "KSWTreeView.h"
#include "Unit_Frame_Kategorien.h"
#include "Unit_Kategorien_Details.h"

#include <QLabel>

QString TFrame_Kategorien::GetKategorieName() const
{
  QTreeWidgetItem *node = SelectedNode();
  if (!node)
    return QString();
  return KategorieAnzeigeName(node->parent() ? node->parent()->text(0) : QString(), node->text(0));
}

void TFrame_Kategorien::LadeDetails()
{
  LeereDetails();
  Label_KategorieName->setText(GetKategorieName());
  const QString id = GetAktuelleKategorieID();
  Label_Gesamtwert->setText(QStringLiteral("Aktueller Gesamtwert: ") + GetGesamtwert(*FSQLConnection, id)
                            + QLatin1Char(' ') + Waehrung);
  Label_Beschreibung->setText(LadeKategorieBeschreibung(*FSQLConnection, id));
}

void TFrame_Kategorien::LeereDetails()
{
  Label_KategorieName->clear();
  Label_Beschreibung->clear();
  Label_Gesamtwert->clear();
  LeereBilder();
  LeereDokumente();
}
