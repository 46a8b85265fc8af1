#include "Unit_Buchungen_Editor.h"

#include "Unit_Database.h"
#include "Unit_Func_Format.h"
#include "Unit_Func_Text.h"
#include "Unit_SQL_Utils.h"

#include <QVariant>

namespace {
QVariant DatumWert(const QString &datum)
{
  const QDate d = DisplayToDate(datum);
  return d.isValid() ? QVariant(DateToStored(d)) : QVariant();
}
}  // namespace

const QStringList &BuchungsartNamen()
{
  static const QStringList names = [] {
    QStringList n;
    for (TKategorieArt art : KategorieArten)
      n << BuchungsArtName(art);
    return n;
  }();
  return names;
}

bool BetragGueltig(const QString &betrag)
{
  return !FormatAmount(betrag, 7, 2).isEmpty();
}

QString BetragGespeichert(const QString &betrag)
{
  return CommaToPoint(betrag);
}

QStringList PruefeBuchungFehler(const TBuchungEingabe &e)
{
  QStringList fehler;
  if (!DisplayToDate(e.Datum).isValid())
    fehler << QStringLiteral("Bitte korrigieren Sie das Datum!");
  if (e.KategorieID.isEmpty())
    fehler << QStringLiteral("Es wurde keine Kategorie gewählt!");
  if (!BetragGueltig(e.Betrag))
    fehler << QStringLiteral("Fehlerhafte Angabe beim Betrag!");
  return fehler;
}

QString PruefeBuchungMeldung(const QStringList &fehler)
{
  QString text = QStringLiteral("Folgende Angaben fehlen oder sind unvollständig:\n\n");
  for (const QString &f : fehler)
    text += f + QStringLiteral("\n");
  return text;
}

TSpeichernErgebnis SpeichereBuchungDB(Database &db, QString &buchungsID, const TBuchungEingabe &e)
{
  if (e.KategorieID.isEmpty())
    return TSpeichernErgebnis::KeineKategorie;
  const QString art = QString::number(KategorieArtToCode(e.Art));
  const QVariant betrag = SqlText(BetragGespeichert(e.Betrag));
  if (!buchungsID.isEmpty()) {
    const QStringList lines = {QStringLiteral("UPDATE tab_buchungen"), QStringLiteral("SET Datum=?"),
                               QStringLiteral(",Buchungsart=") + art,  QStringLiteral(",Buchungstext=?"),
                               QStringLiteral(",Kategorie_ID=?"),      QStringLiteral(",Beleg=?"),
                               QStringLiteral(",Betrag=?"),            QStringLiteral("WHERE Buchungs_ID=?")};
    db.Exec(SqlLines(lines),
            {DatumWert(e.Datum), SqlText(e.Buchungstext), SqlText(e.KategorieID), SqlText(e.Beleg), betrag, buchungsID});
    return TSpeichernErgebnis::Gespeichert;
  }
  const QString id = NextID(db, QStringLiteral("BU"), QStringLiteral("tab_buchungen"), QStringLiteral("Buchungs_ID"));
  if (id.isEmpty())
    return TSpeichernErgebnis::KeineID;
  const QStringList lines = {QStringLiteral("INSERT INTO tab_buchungen ("),
                             QStringLiteral("Buchungs_ID"),
                             QStringLiteral(",Kategorie_ID"),
                             QStringLiteral(",Datum"),
                             QStringLiteral(",Buchungsart"),
                             QStringLiteral(",Buchungstext"),
                             QStringLiteral(",Beleg"),
                             QStringLiteral(",Betrag"),
                             QStringLiteral(")"),
                             QStringLiteral("VALUES ("),
                             QStringLiteral("?"),
                             QStringLiteral(",?"),
                             QStringLiteral(",?"),
                             QStringLiteral(",") + art,
                             QStringLiteral(",?"),
                             QStringLiteral(",?"),
                             QStringLiteral(",?"),
                             QStringLiteral(");")};
  db.Exec(SqlLines(lines), {id, SqlText(e.KategorieID), DatumWert(e.Datum), SqlText(e.Buchungstext), SqlText(e.Beleg), betrag});
  buchungsID = id;
  return TSpeichernErgebnis::Gespeichert;
}

bool LoescheBuchungDB(Database &db, const QString &buchungsID)
{
  if (buchungsID.trimmed().isEmpty())
    return false;
  try {
    db.Exec(QStringLiteral("DELETE FROM tab_buchungen WHERE Buchungs_ID=?"), {buchungsID});
  } catch (const DatabaseError &) {
    return false;
  }
  return true;
}

TBetragTaste BetragTaste(QChar c)
{
  if (c == QLatin1Char('.'))
    return TBetragTaste::Dezimalpunkt;
  if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(',') || c == QLatin1Char('-')
      || c == QLatin1Char('\b'))
    return TBetragTaste::Annehmen;
  return TBetragTaste::Verwerfen;
}

QString DezimalpunktMeldung()
{
  return QStringLiteral("Bitte geben Sie den Betrag ohne Dezimalpunkt ein.\r\n\r\nBeispiel: \"1500,00\"");
}
