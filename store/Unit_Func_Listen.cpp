/*
 * Keeps each booking kind's list as one CR LF text in a single tab_listen row, found by the kind's
 * code. ListeZuText and TextZuListe round-trip, e.g. ["a", ""] becomes "a\r\n\r\n" and splits back
 * to ["a", ""].
 */
#include "Unit_Func_Listen.h"

#include "Unit_Database.h"
#include "Unit_Func_Text.h"
#include "Unit_SQL_Utils.h"

#include <QRegularExpression>

QString ListeZuText(const QStringList &liste)
{
  QString text;
  for (const QString &entry : liste)
    text += entry + QStringLiteral("\r\n");
  return text;
}

QStringList TextZuListe(const QString &text)
{
  static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
  QStringList entries = text.split(lineBreak);
  // Only the one empty field after the final break is dropped, so an empty text gives an empty
  // list.
  if (!entries.isEmpty() && entries.last().isEmpty())
    entries.removeLast();
  return entries;
}

bool LadeListe(Database &aSQLConnection, TKategorieArt aArt, QStringList &aListe)
{
  aListe.clear();
  QSqlQuery q = aSQLConnection.Run(QStringLiteral("SELECT * FROM tab_listen WHERE Art=") + QString::number(KategorieArtToCode(aArt)));
  // Only the first matching row is read; with none, the list stays cleared.
  if (NextRow(q))
    aListe = TextZuListe(q.value(QStringLiteral("Namen")).toString());
  return true;
}

bool SpeichereListe(Database &aSQLConnection, TKategorieArt aArt, const QStringList &aListe)
{
  const QString art = QString::number(KategorieArtToCode(aArt));
  QString listeID;
  {
    QSqlQuery q = aSQLConnection.Run(QStringLiteral("SELECT * FROM tab_listen WHERE Art=") + art);
    if (NextRow(q))
      listeID = q.value(QStringLiteral("Liste_ID")).toString();
  }
  const QString text = ListeZuText(aListe);
  if (!listeID.isEmpty()) {
    aSQLConnection.Exec(SqlLines({QStringLiteral("UPDATE tab_listen"), QStringLiteral("SET Namen=?"),
                                  QStringLiteral("WHERE Liste_ID=?")}),
                        {text, listeID});
    return true;
  }
  // With no row for the kind yet, a new identifier with prefix LS is drawn; the kind code goes
  // into the statement as a number, while identifier and text are bound.
  const QString newID = NextID(aSQLConnection, QStringLiteral("LS"), QStringLiteral("tab_listen"), QStringLiteral("Liste_ID"));
  aSQLConnection.Exec(SqlLines({QStringLiteral("INSERT INTO tab_listen ("), QStringLiteral("Liste_ID"),
                                QStringLiteral(",Art"), QStringLiteral(",Namen"), QStringLiteral(")"),
                                QStringLiteral("VALUES ("), QStringLiteral("?"), QStringLiteral(",") + art,
                                QStringLiteral(",?"), QStringLiteral(");")}),
                      {newID, text});
  return true;
}
