/*
 * Checks and stores bookings as entered. PruefeBuchungFehler and PruefeBuchungMeldung turn failed
 * checks into one message text. GespeicherteWerte derives the stored texts, and SpeichereBuchungDB
 * writes them as an UPDATE of the changed columns or as an INSERT under a new ID. When the record
 * as loaded is given, it decides which fields count as changed and lets untouched fields keep
 * their stored text. LoescheBuchungDB deletes by ID, and BetragTaste sorts the keys typed for an
 * amount.
 */
#include "Unit_Buchungen_Editor.h"

#include "Unit_Database.h"
#include "Unit_Func_Format.h"
#include "Unit_Func_Text.h"
#include "Unit_SQL_Utils.h"

#include <QVariant>

const QStringList &BuchungsartNamen()
{
  // Built once on first use, in KategorieArten order, and shared by every later call.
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
  // Valid exactly when FormatAmount returns a non-empty text; PruefeBuchungFehler relies on this
  // check.
  return !FormatAmount(betrag, 7, 2).isEmpty();
}

QString BetragGespeichert(const QString &betrag)
{
  return CommaToPoint(betrag);
}

QStringList PruefeBuchungFehler(const TBuchungEingabe &e)
{
  // Each failing check adds its message, so one list names every problem at once, and an empty
  // list means all three checks passed. The kind is not checked.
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
  // A heading, then one line per message; an empty list gives the heading alone.
  QString text = QStringLiteral("Folgende Angaben fehlen oder sind unvollständig:\n\n");
  for (const QString &f : fehler)
    text += f + QStringLiteral("\n");
  return text;
}

TBuchungGeladen GespeicherteWerte(const TBuchungEingabe &e, const TBuchungGeladen *geladen)
{
  // Without a loaded record, every field is derived from the input.
  const TBuchungEingabe *alt = geladen ? &geladen->Felder : nullptr;
  const QDate datum = DisplayToDate(e.Datum);
  // An invalid date gives an empty Datum, which SpeichereBuchungDB writes as NULL.
  TBuchungGeladen w{e, datum.isValid() ? DateToStored(datum) : QString(), e.Buchungstext, e.Beleg,
                    BetragGespeichert(e.Betrag)};
  // A field whose display text equals the loaded one keeps the stored text as loaded. Opening and
  // saving without edits therefore writes back the same bytes, even where the display form differs
  // from the stored one.
  if (alt && e.Datum == alt->Datum)
    w.Datum = geladen->Datum;
  if (alt && e.Buchungstext == alt->Buchungstext)
    w.Buchungstext = geladen->Buchungstext;
  if (alt && e.Beleg == alt->Beleg)
    w.Beleg = geladen->Beleg;
  if (alt && e.Betrag == alt->Betrag)
    w.Betrag = geladen->Betrag;
  return w;
}

TSpeichernErgebnis SpeichereBuchungDB(Database &db, QString &buchungsID, const TBuchungEingabe &e,
                                      const TBuchungGeladen *geladen)
{
  // Checked first: without a category, neither an UPDATE nor an INSERT runs.
  if (e.KategorieID.isEmpty())
    return TSpeichernErgebnis::KeineKategorie;
  const QString art = QString::number(KategorieArtToCode(e.Art));
  const TBuchungGeladen neu = GespeicherteWerte(e, geladen);
  const QVariant datum = neu.Datum.isEmpty() ? QVariant() : QVariant(neu.Datum);
  const QVariant text = SqlText(neu.Buchungstext);
  const QVariant beleg = SqlText(neu.Beleg);
  const QVariant betrag = SqlText(neu.Betrag);
  // A non-empty buchungsID means an existing row to update; an empty one leads to the INSERT
  // below.
  if (!buchungsID.isEmpty()) {
    // Only the columns of the fields the person changed; the others keep their stored bytes.
    const TBuchungEingabe *alt = geladen ? &geladen->Felder : nullptr;
    QStringList sets;
    QVariantList params;
    // With a loaded record only the changed fields are added; without one, every column is
    // written. Each parameter is appended in the order of its column. The inline Buchungsart adds
    // none, so parameters and placeholders stay aligned.
    auto set = [&](bool changed, const QString &column, const QVariant &param) {
      if (alt && !changed)
        return;
      sets << (sets.isEmpty() ? QStringLiteral("SET ") : QStringLiteral(",")) + column + QStringLiteral("=?");
      params << param;
    };
    set(alt && e.Datum != alt->Datum, QStringLiteral("Datum"), datum);
    // The kind is a number the program computes itself: written as it stands.
    if (!alt || e.Art != alt->Art)
      sets << (sets.isEmpty() ? QStringLiteral("SET ") : QStringLiteral(",")) + QStringLiteral("Buchungsart=") + art;
    set(alt && e.Buchungstext != alt->Buchungstext, QStringLiteral("Buchungstext"), text);
    set(alt && e.KategorieID != alt->KategorieID, QStringLiteral("Kategorie_ID"), SqlText(e.KategorieID));
    set(alt && e.Beleg != alt->Beleg, QStringLiteral("Beleg"), beleg);
    set(alt && e.Betrag != alt->Betrag, QStringLiteral("Betrag"), betrag);
    // When nothing changed, the result is success and the database is not touched.
    if (sets.isEmpty())
      return TSpeichernErgebnis::Gespeichert;
    // The ID goes last, filling the WHERE placeholder that follows all SET ones.
    params << buchungsID;
    db.Exec(SqlLines(QStringList{QStringLiteral("UPDATE tab_buchungen")} + sets
                     + QStringList{QStringLiteral("WHERE Buchungs_ID=?")}),
            params);
    return TSpeichernErgebnis::Gespeichert;
  }
  // An empty ID from NextID stops the save with KeineID before any INSERT.
  const QString id = NextID(db, QStringLiteral("BU"), QStringLiteral("tab_buchungen"), QStringLiteral("Buchungs_ID"));
  if (id.isEmpty())
    return TSpeichernErgebnis::KeineID;
  // Buchungsart is inlined as the fourth value, so the six parameters fill the remaining
  // placeholders in column order: Buchungs_ID, Kategorie_ID, Datum, Buchungstext, Beleg, Betrag.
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
  db.Exec(SqlLines(lines), {id, SqlText(e.KategorieID), datum, text, beleg, betrag});
  // Set only after Exec returns, so a throwing Exec leaves buchungsID empty.
  buchungsID = id;
  return TSpeichernErgebnis::Gespeichert;
}

bool LoescheBuchungDB(Database &db, const QString &buchungsID)
{
  // A blank or whitespace-only ID is refused without a query.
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
  // The decimal point gets its own result, apart from Verwerfen; DezimalpunktMeldung holds the
  // text that goes with it.
  if (c == QLatin1Char('.'))
    return TBetragTaste::Dezimalpunkt;
  // Accepted wherever they stand in the text; every other character is Verwerfen.
  if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(',') || c == QLatin1Char('-')
      || c == QLatin1Char('\b'))
    return TBetragTaste::Annehmen;
  return TBetragTaste::Verwerfen;
}

QString DezimalpunktMeldung()
{
  return QStringLiteral("Bitte geben Sie den Betrag ohne Dezimalpunkt ein.\r\n\r\nBeispiel: \"1500,00\"");
}
