/*
 * Builds the category editor's window title and description counter, and reads and writes one row
 * of tab_kategorien. Saving updates an existing row by identifier, or inserts a new one after
 * NextID draws a "KT" identifier, then returns that identifier through the reference.
 */
#include "Unit_Kategorie_Daten.h"

#include "Unit_Database.h"
#include "Unit_Func_Text.h"
#include "Unit_SQL_Utils.h"

QString KategorieDialogTitel(TKategorieMode aMode, TKategorieArt aArt)
{
  QString titel;
  switch (aMode) {
  case kmNewKategorie: titel = QStringLiteral("Neue Kategorie"); break;
  case kmNewUnterkat: titel = QStringLiteral("Neue Unterkategorie"); break;
  case kmEditKategorie: titel = QStringLiteral("Kategorie bearbeiten"); break;
  case kmEditUnterkat: titel = QStringLiteral("Unterkategorie bearbeiten"); break;
  }
  // The kind suffix is added only for a real kind; kaNone gives the bare mode title.
  if (aArt != kaNone)
    titel += QStringLiteral(" | ") + KategorieArtName(aArt);
  return titel;
}

int BeschreibungLaenge(const QString &text)
{
  // Example: "ab\ncd" has 5 characters and 1 line break, so it counts as 6.
  return int(text.size() + text.count(QLatin1Char('\n')));
}

QString BeschreibungZaehlerText(int n)
{
  // Example: n=250 gives "Noch 5 Zeichen...", and n=255 or more gives the no-input text.
  if (n >= KategorieBeschreibungMax)
    return QStringLiteral("Keine Eingabe mehr möglich!");
  return QStringLiteral("Noch %1 Zeichen...").arg(KategorieBeschreibungMax - n);
}

bool BeschreibungZaehlerRot(int n)
{
  // Example: n=240 leaves 15 and is red; n=239 leaves 16 and is not.
  return KategorieBeschreibungMax - n <= 15;
}

bool LadeKategorie(Database &db, const QString &aKategorieID, QString &aBezeichnung, QString &aBeschreibung)
{
  QSqlQuery q = db.Run(QStringLiteral("SELECT * FROM tab_kategorien WHERE Kategorie_ID=?"), {aKategorieID});
  // Only the first matching row is read, by column name.
  if (!NextRow(q))
    return false;
  aBezeichnung = q.value(QStringLiteral("Bezeichnung")).toString();
  aBeschreibung = q.value(QStringLiteral("Beschreibung")).toString();
  return true;
}

TKategorieSpeichern SpeichereKategorie(Database &db, QString &aKategorieID, const QString &aUnterkatID,
                                       TKategorieArt aArt, const QString &aBezeichnung,
                                       const QString &aBeschreibung)
{
  // A non-empty identifier means an update; Unterkat_ID and Art are left as stored.
  if (!aKategorieID.isEmpty()) {
    db.Exec(SqlLines({QStringLiteral("UPDATE tab_kategorien"), QStringLiteral("SET Bezeichnung=?"),
                      QStringLiteral(",Beschreibung=?"), QStringLiteral("WHERE Kategorie_ID=?")}),
            {SqlText(aBezeichnung), SqlText(aBeschreibung), aKategorieID});
    return TKategorieSpeichern::Gespeichert;
  }
  const QString id = NextID(db, QStringLiteral("KT"), QStringLiteral("tab_kategorien"), QStringLiteral("Kategorie_ID"));
  // When NextID yields no identifier, nothing is inserted and aKategorieID stays empty.
  if (id.isEmpty())
    return TKategorieSpeichern::KeineID;
  // A new main category stores an empty parent, never a null.
  db.Exec(SqlLines({QStringLiteral("INSERT INTO tab_kategorien ("), QStringLiteral("Kategorie_ID"),
                    QStringLiteral(",Unterkat_ID"), QStringLiteral(",Art"), QStringLiteral(",Bezeichnung"),
                    QStringLiteral(",Beschreibung"), QStringLiteral(")"), QStringLiteral("VALUES ("),
                    QStringLiteral("?"), QStringLiteral(",?"),
                    QStringLiteral(",%1").arg(KategorieArtToCode(aArt)), QStringLiteral(",?"),
                    QStringLiteral(",?"), QStringLiteral(");")}),
          {id, SqlText(aUnterkatID), SqlText(aBezeichnung), SqlText(aBeschreibung)});
  // The identifier is set only after Exec returns, so an insert that throws never reaches this
  // line.
  aKategorieID = id;
  return TKategorieSpeichern::Gespeichert;
}
