/*
 * Deletes a category together with its direct subcategories, in one transaction.
 * LadeUnterkategorien finds only the rows whose Unterkat_ID is the given category, so the delete
 * goes one level deep. The children's rows go first, through one IN list per table. Then the
 * category's own rows go, in the same table order.
 */
#include "Unit_Kategorien_Delete.h"

#include "Unit_Database.h"
#include "Unit_Func_Text.h"

QStringList LadeUnterkategorien(Database &db, const QString &aKategorieID)
{
  QStringList ids;
  QSqlQuery q = db.Run(SqlLines({QStringLiteral("SELECT Kategorie_ID FROM tab_kategorien"),
                                 QStringLiteral("WHERE Unterkat_ID=?")}),
                       {aKategorieID});
  while (NextRow(q))
    ids << q.value(0).toString();
  return ids;
}

void LoescheKategorie(Database &db, const QString &aKategorieID, bool aMitBuchungen)
{
  const QStringList unterkategorien = LadeUnterkategorien(db, aKategorieID);
  // Dependent tables are emptied before tab_kategorien, so no picture, document or booking row
  // keeps the identifier of a deleted category. Bookings are deleted only when aMitBuchungen is
  // set.
  QStringList tables{QStringLiteral("tab_bilder"), QStringLiteral("tab_dokumente")};
  if (aMitBuchungen)
    tables << QStringLiteral("tab_buchungen");
  tables << QStringLiteral("tab_kategorien");

  Transaction transaction(db);
  if (!unterkategorien.isEmpty()) {
    QStringList marks;
    QVariantList values;
    for (const QString &id : unterkategorien) {
      marks << QStringLiteral("?");
      values << id;
    }
    const QString liste = marks.join(QLatin1Char(','));
    for (const QString &table : tables)
      db.Exec(QStringLiteral("DELETE FROM %1 WHERE Kategorie_ID IN (%2)").arg(table, liste), values);
  }
  for (const QString &table : tables)
    db.Exec(QStringLiteral("DELETE FROM %1 WHERE Kategorie_ID=?").arg(table), {aKategorieID});
  transaction.Commit();
}
