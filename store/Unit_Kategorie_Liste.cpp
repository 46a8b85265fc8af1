#include "Unit_Kategorie_Liste.h"

#include "Unit_Func_Text.h"
#include "Unit_NativeQuery.h"

#include <QHash>

QList<TKategorieZeile> LadeKategorieZeilen(Database &db, int artCode)
{
  // The kind code is the program's own number, not a value typed by anyone.
  TNativeQuery q(db, QStringLiteral("SELECT * FROM tab_kategorien WHERE Art=%1 ORDER BY Bezeichnung ASC").arg(artCode));
  const int iID = q.ColumnIndex(QStringLiteral("Kategorie_ID"));
  const int iParent = q.ColumnIndex(QStringLiteral("Unterkat_ID"));
  const int iName = q.ColumnIndex(QStringLiteral("Bezeichnung"));
  QList<TKategorieZeile> zeilen;
  while (q.Next())
    zeilen.append({q.Text(iID), q.Text(iParent), q.Text(iName)});
  return zeilen;
}

QList<TKategorieKnoten> BaueKategorieBaum(const QList<TKategorieZeile> &zeilen)
{
  QList<TKategorieKnoten> baum;
  // Main categories by identifier; the first one wins, as a search from the top would find it.
  QHash<QString, int> hauptIndex;
  hauptIndex.reserve(zeilen.size());
  for (const TKategorieZeile &z : zeilen) {
    if (!IsBlank(z.UnterkatID))
      continue;
    if (!hauptIndex.contains(z.KategorieID))
      hauptIndex.insert(z.KategorieID, int(baum.size()));
    baum.append({TKategorieData{z.KategorieID, QString(), z.Bezeichnung}, {}});
  }
  for (const TKategorieZeile &z : zeilen) {
    if (IsBlank(z.UnterkatID))
      continue;
    // Only main categories are in the hash, so a row naming itself or a subcategory finds nothing.
    const auto it = hauptIndex.constFind(z.UnterkatID);
    if (it == hauptIndex.constEnd())
      continue;
    baum[it.value()].Unterkategorien.append(TKategorieData{z.KategorieID, z.UnterkatID, z.Bezeichnung});
  }
  return baum;
}

QList<TKategorieKnoten> LadeKategorieBaum(Database &db, int artCode)
{
  return BaueKategorieBaum(LadeKategorieZeilen(db, artCode));
}
