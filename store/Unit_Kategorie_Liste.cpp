#include "Unit_Kategorie_Liste.h"

#include "Unit_Func_Text.h"
#include "Unit_NativeQuery.h"

#include <QHash>

namespace {
// Takes the rows in name order and arranges them: main categories at once, subcategories after
// the last row, under the first main category whose identifier equals their parent.
class TBaumBauer {
public:
  void Zeile(const QString &id, const QString &parent, const QString &name)
  {
    if (!IsBlank(parent)) {
      FUnter.append({id, parent, name});
      return;
    }
    // The first main category with an identifier wins, as a search from the top would find it.
    if (!FHauptIndex.contains(id))
      FHauptIndex.insert(id, int(FBaum.size()));
    FBaum.append({TKategorieData{id, QString(), name}, {}});
  }

  QList<TKategorieKnoten> Fertig()
  {
    for (const TKategorieZeile &z : std::as_const(FUnter)) {
      // Only main categories are in the hash, so a row naming itself or a subcategory finds nothing.
      const auto it = FHauptIndex.constFind(z.UnterkatID);
      if (it != FHauptIndex.constEnd())
        FBaum[it.value()].Unterkategorien.append(TKategorieData{z.KategorieID, z.UnterkatID, z.Bezeichnung});
    }
    return std::move(FBaum);
  }

private:
  QList<TKategorieKnoten> FBaum;
  QList<TKategorieZeile> FUnter;
  QHash<QString, int> FHauptIndex;
};

const QString KategorienSql = QStringLiteral("SELECT * FROM tab_kategorien WHERE Art=%1 ORDER BY Bezeichnung ASC");
}  // namespace

QList<TKategorieZeile> LadeKategorieZeilen(Database &db, TKategorieArt art)
{
  // The kind code is the program's own number, not a value typed by anyone.
  TNativeQuery q(db, KategorienSql.arg(KategorieArtToCode(art)));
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
  TBaumBauer bauer;
  for (const TKategorieZeile &z : zeilen)
    bauer.Zeile(z.KategorieID, z.UnterkatID, z.Bezeichnung);
  return bauer.Fertig();
}

QList<TKategorieKnoten> LadeKategorieBaum(Database &db, TKategorieArt art)
{
  // The same arrangement as BaueKategorieBaum, straight from the statement without a list between.
  TNativeQuery q(db, KategorienSql.arg(KategorieArtToCode(art)));
  const int iID = q.ColumnIndex(QStringLiteral("Kategorie_ID"));
  const int iParent = q.ColumnIndex(QStringLiteral("Unterkat_ID"));
  const int iName = q.ColumnIndex(QStringLiteral("Bezeichnung"));
  TBaumBauer bauer;
  while (q.Next())
    bauer.Zeile(q.Text(iID), q.Text(iParent), q.Text(iName));
  return bauer.Fertig();
}
