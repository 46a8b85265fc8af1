/*
 * Writes the checked import rows into tab_buchungen through one prepared SQLite statement inside
 * one transaction, and records each written booking in the TImportVerlauf so it can be taken back
 * later. TAnweisung wraps a statement on the book's native connection: bind by position, step
 * once, reset, repeat. SchreibeImport checks every selected row before it opens the transaction,
 * so a bad row leaves the book untouched. MacheImportRueckgaengig only deletes a recorded booking
 * whose columns all still hold the recorded values, and counts the others as changed or missing.
 */
#include "Unit_Import_Schreiben.h"

#include "Unit_Database.h"
#include "Unit_Func_Format.h"
#include "Unit_SQL_Utils.h"

#include <QHash>
#include <limits>
#include <sqlite3.h>

namespace {
// One prepared statement on the book's own connection, stepped once per row.
class TAnweisung {
public:
  // Prepares on the connection behind db, so the statement takes part in whatever transaction that
  // connection has open; no handle throws NotOpenError, a failed prepare throws DatabaseError.
  TAnweisung(Database &db, const QString &sql) : FSql(sql)
  {
    FDb = db.NativeHandle();
    if (!FDb)
      throw NotOpenError(sql);
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(FDb, text.constData(), int(text.size()), &FSt, nullptr) != SQLITE_OK)
      Fehler();
  }
  ~TAnweisung() { sqlite3_finalize(FSt); }
  TAnweisung(const TAnweisung &) = delete;
  TAnweisung &operator=(const TAnweisung &) = delete;

  // The UTF-8 bytes are kept in FTexte[i] because SQLITE_STATIC makes SQLite use the buffer
  // without copying it, so it must live until the next step; i must lie in 1..7 to fit the array.
  void Text(int i, const QString &wert)
  {
    FTexte[i] = wert.toUtf8();
    // An empty text is bound as '', never as NULL, as SqlText does for the editor.
    if (sqlite3_bind_text(FSt, i, FTexte[i].constData(), int(FTexte[i].size()), SQLITE_STATIC) != SQLITE_OK)
      Fehler();
  }
  void Zahl(int i, int wert)
  {
    if (sqlite3_bind_int(FSt, i, wert) != SQLITE_OK)
      Fehler();
  }
  // Runs it; the number of rows it changed.
  int Los()
  {
    // Reset follows the step at once so the same statement can be bound and stepped again for the
    // next row; the step's own code is handed to Fehler, so a failure reports it rather than a
    // later one.
    const int rc = sqlite3_step(FSt);
    sqlite3_reset(FSt);
    if (rc != SQLITE_DONE)
      Fehler(rc);
    // Rows changed by this step on the connection: 1 after an insert, 0 when the DELETE of the
    // undo matched nothing.
    return sqlite3_changes(FDb);
  }

private:
  // rc 0 means no code is known yet, so the connection's current error code is taken.
  [[noreturn]] void Fehler(int rc = 0)
  {
    throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(FDb)), FSql, rc ? rc : sqlite3_errcode(FDb));
  }
  sqlite3 *FDb = nullptr;
  sqlite3_stmt *FSt = nullptr;
  QString FSql;
  QByteArray FTexte[8];
};

QString AnzahlText(int n)
{
  // Singular only for exactly 1; otherwise the count is formatted with the program's locale.
  return n == 1 ? QStringLiteral("1 Buchung") : QStringLiteral("%1 Buchungen").arg(ProgramLocale().toString(n));
}
}  // namespace

// TImportSchreiber is the friend of TImportVerlauf, the only route by which this file fills and
// reads its book path and rows.
struct TImportSchreiber {
  static void Setze(TImportVerlauf &v, const QString &buch, const QList<TImportVerlauf::TGeschrieben> &zeilen)
  {
    v.FBuch = buch;
    v.FZeilen = zeilen;
  }
  static const QList<TImportVerlauf::TGeschrieben> &Zeilen(const TImportVerlauf &v) { return v.FZeilen; }
};

bool TImportVerlauf::KannRueckgaengig(const Database &db) const
{
  // The stored path must equal the open book's path, so an import is never taken back in a
  // different book.
  return !FZeilen.isEmpty() && db.IsOpen() && db.Path() == FBuch;
}

QString TImportVerlauf::Befehlstext() const
{
  const QString text = QStringLiteral("Letzten Import rückgängig machen");
  // With 12 recorded rows this gives the text followed by " (12 Buchungen)".
  return FZeilen.isEmpty() ? text : text + QStringLiteral(" (%1)").arg(AnzahlText(int(FZeilen.size())));
}

void TImportVerlauf::Vergiss()
{
  FBuch.clear();
  FZeilen.clear();
}

TImportSchreibErgebnis SchreibeImport(Database &db, const TImportDaten &daten, TImportVerlauf &verlauf)
{
  TImportSchreibErgebnis ergebnis;
  auto wo = [&](const TImportZeile &z) { return ZeilenOrt(daten, z); };
  QHash<QString, int> kategorieArt;
  // Kind code per category, read once, so each row's category can be checked against its kind
  // without further queries.
  for (const TRow &r : db.Select(QStringLiteral("SELECT Kategorie_ID,Art FROM tab_kategorien")))
    kategorieArt.insert(r.at(0).toString(), r.at(1).toInt());
  QList<const TImportZeile *> gewaehlt;
  // Every selected row is checked before anything is written; the first failing row returns its
  // sentence and nothing reaches the book.
  for (const TImportZeile &z : daten.Zeilen) {
    if (!z.Ausgewaehlt)
      continue;
    if (!z.Fehler.isEmpty() || !z.Datum.isValid()) {
      ergebnis.Fehler = QStringLiteral("%1 ist fehlerhaft und kann nicht importiert werden.").arg(wo(z));
      return ergebnis;
    }
    if (z.KategorieID.isEmpty()) {
      ergebnis.Fehler = QStringLiteral("Für %1 wurde keine Kategorie gewählt.").arg(wo(z));
      return ergebnis;
    }
    const int code = KategorieArtToCode(z.Art);
    // Code 0 is a kind without a stored code; an unknown category yields -1, which never equals a
    // code.
    if (code == 0 || kategorieArt.value(z.KategorieID, -1) != code) {
      ergebnis.Fehler = QStringLiteral("Die Kategorie von %1 passt nicht zur Buchungsart %2.").arg(wo(z), BuchungsArtName(z.Art));
      return ergebnis;
    }
    gewaehlt.append(&z);
  }
  if (gewaehlt.isEmpty()) {
    ergebnis.Fehler = QStringLiteral("Es ist keine Buchung zum Importieren ausgewählt.");
    return ergebnis;
  }
  QList<TImportVerlauf::TGeschrieben> geschrieben;
  geschrieben.reserve(gewaehlt.size());
  {
    // Numbering and all inserts happen in this one transaction, committed only after the last row.
    Transaction t(db);
    // NextID gives one above every number in use; within this transaction nothing else writes, so the
    // following rows take the numbers after it, as NextID would give them one by one.
    const QString erste = NextID(db, QStringLiteral("BU"), QStringLiteral("tab_buchungen"), QStringLiteral("Buchungs_ID"));
    // The digits after the two-letter prefix; if NextID gives "BU42", start is 42 and the rows get
    // 42, 43, 44 and so on.
    const qint64 start = erste.mid(2).toLongLong();
    // The last row takes start + size - 1, so this refuses any start whose numbers would run past
    // the qint64 maximum; thrown inside the transaction, nothing is committed.
    if (start > std::numeric_limits<qint64>::max() - gewaehlt.size()) {
      const QString text = QStringLiteral("Es können keine %1 neuen Kennungen mehr vergeben werden.").arg(gewaehlt.size());
      throw DatabaseError(text, QString()).SetSentence(text);
    }
    TAnweisung ins(db, QStringLiteral("INSERT INTO tab_buchungen (Buchungs_ID,Kategorie_ID,Datum,Buchungsart,Buchungstext,"
                                      "Beleg,Betrag) VALUES (?,?,?,?,?,?,?)"));
    for (int i = 0; i < gewaehlt.size(); ++i) {
      const TImportZeile &z = *gewaehlt.at(i);
      // The amount is stored without sign from the absolute cents; the kind code carries the
      // direction. The same values are kept for the undo to match.
      TImportVerlauf::TGeschrieben g{PadID(QStringLiteral("BU"), QString::number(start + i)), z.KategorieID,
                                     DateToStored(z.Datum), KategorieArtToCode(z.Art), z.Text,
                                     BetragGespeichertAus(std::abs(z.Cent))};
      ins.Text(1, g.BuchungsID);
      ins.Text(2, g.KategorieID);
      ins.Text(3, g.Datum);
      ins.Zahl(4, g.Art);
      ins.Text(5, g.Buchungstext);
      // An empty Beleg is bound as '', which is what the undo's Beleg='' condition relies on.
      ins.Text(6, QString());
      ins.Text(7, g.Betrag);
      ins.Los();
      geschrieben.append(g);
    }
    t.Commit();
  }
  // Only after the commit does this import replace the previous one in the history.
  TImportSchreiber::Setze(verlauf, db.Path(), geschrieben);
  ergebnis.Geschrieben = int(geschrieben.size());
  return ergebnis;
}

TRueckgaengigErgebnis MacheImportRueckgaengig(Database &db, TImportVerlauf &verlauf)
{
  TRueckgaengigErgebnis e;
  if (!verlauf.KannRueckgaengig(db)) {
    e.Meldung = QStringLiteral("Es gibt keinen Import, der rückgängig gemacht werden kann.");
    return e;
  }
  {
    Transaction t(db);
    // Every written column must still match, so a booking edited since the import is left alone.
    TAnweisung weg(db, QStringLiteral("DELETE FROM tab_buchungen WHERE Buchungs_ID=? AND Kategorie_ID=? AND Datum=? "
                                      "AND Buchungsart=? AND Buchungstext=? AND Beleg='' AND Betrag=?"));
    for (const TImportVerlauf::TGeschrieben &g : TImportSchreiber::Zeilen(verlauf)) {
      weg.Text(1, g.BuchungsID);
      weg.Text(2, g.KategorieID);
      weg.Text(3, g.Datum);
      weg.Zahl(4, g.Art);
      weg.Text(5, g.Buchungstext);
      weg.Text(6, g.Betrag);
      if (weg.Los() > 0) {
        ++e.Entfernt;
        continue;
      }
      // Nothing was deleted: if the identifier still exists the booking was edited, otherwise it
      // was deleted already.
      const bool gibtEs = db.Value(QStringLiteral("SELECT COUNT(*) FROM tab_buchungen WHERE Buchungs_ID=?"), {g.BuchungsID}).toInt() > 0;
      ++(gibtEs ? e.Geaendert : e.Fehlend);
    }
    t.Commit();
  }
  // The history is cleared even when some bookings stayed, so an import can be taken back only
  // once.
  verlauf.Vergiss();
  e.Meldung = e.Entfernt == 1 ? QStringLiteral("1 Buchung des letzten Imports wurde entfernt.")
                              : QStringLiteral("%1 Buchungen des letzten Imports wurden entfernt.").arg(e.Entfernt);
  if (e.Geaendert > 0)
    e.Meldung += e.Geaendert == 1
                   ? QStringLiteral(" 1 Buchung wurde seit dem Import geändert und bleibt erhalten.")
                   : QStringLiteral(" %1 Buchungen wurden seit dem Import geändert und bleiben erhalten.").arg(e.Geaendert);
  if (e.Fehlend > 0)
    e.Meldung += e.Fehlend == 1 ? QStringLiteral(" 1 Buchung war bereits gelöscht.")
                                : QStringLiteral(" %1 Buchungen waren bereits gelöscht.").arg(e.Fehlend);
  return e;
}
