// SWIFT MT940 statements: :20: starts a statement, :25: names the account, :60F:/:60M: and
// :62F:/:62M: carry the opening and closing date, every :61: is one booking and the :86: after it
// its purpose. A field continues over the lines up to the next tag.

#include "Unit_Import_Leser.h"

#include <QIODevice>
#include <QRegularExpression>

namespace {
constexpr int FeldZeilenMax = 200;

// Reads YYMMDD, always in the 2000s: "251231" gives 2025-12-31. A text that is not six characters
// long, or a day that does not exist, gives an invalid date.
QDate JJMMTT(const QString &s)
{
  if (s.size() != 6)
    return QDate();
  return QDate(2000 + s.left(2).toInt(), s.mid(2, 2).toInt(), s.mid(4, 2).toInt());
}

// Lies reads the lines and gathers each tag with its continuation lines into FTag/FInhalt. When
// the next tag or a block end arrives, Feld handles the finished field. A :61: is held in FZeile
// until its :86:, the next :61: or :20:, or the end of the message; Abschluss then hands it to
// FZiel.
class TMt940Leser {
public:
  TMt940Leser(QIODevice &dev, TLeseZiel &ziel) : FLeser(dev, ziel.Lauf), FZiel(ziel) {}
  void Lies();

private:
  void Feld();
  void Umsatz(int nummer, const QString &inhalt);
  void Zweck(int nummer, const QString &inhalt);
  void Abschluss();
  void Fehler(int nummer, const QString &grund);

  TZeilenLeser FLeser;
  TLeseZiel &FZiel;
  QString FTag;
  QString FInhalt;
  int FTagZeile = 0;
  // Counts the lines of the current field, for the FeldZeilenMax limit.
  int FTagZeilen = 0;
  bool FOffen = false;  // a :61: waits for its :86:
  TImportZeile FZeile;
  QDate FVon, FBis;
  // Set once FZiel refused a row because the row limit was reached; Lies stops reading then.
  bool FVoll = false;
};

void TMt940Leser::Fehler(int nummer, const QString &grund)
{
  TImportZeile z;
  z.Zeile = nummer;
  z.Fehler = QStringLiteral("Zeile %1: %2").arg(nummer).arg(grund);
  // The "|| FVoll" keeps the flag set, so a later accepted call cannot clear it.
  FVoll = !FZiel.Neu(z) || FVoll;
}

void TMt940Leser::Abschluss()
{
  if (!FOffen)
    return;
  // Cleared before adding, so a second Abschluss cannot add the same booking twice.
  FOffen = false;
  FZeile.Text = Buchungstext(FZeile.Empfaenger, FZeile.Zweck);
  FVoll = !FZiel.Neu(FZeile) || FVoll;
}

void TMt940Leser::Umsatz(int nummer, const QString &inhalt)
{
  // A new :61: closes the previous booking even when it had no :86:; that booking is kept with an
  // empty purpose.
  Abschluss();
  // Value date YYMMDD, entry date MMDD, C/D/RC/RD, the third letter of the currency, amount.
  static const QRegularExpression form(QStringLiteral("^(\\d{6})(\\d{4})?(RC|RD|C|D)([A-Z])?(\\d{1,12},\\d{0,2})"));
  // Only the first line of the field is parsed; its further lines are ignored.
  const QString erste = inhalt.section(QLatin1Char('\n'), 0, 0).trimmed();
  const QRegularExpressionMatch m = form.match(erste);
  if (!m.hasMatch()) {
    Fehler(nummer, QStringLiteral("Das Feld :61: „%1“ ist unlesbar.").arg(erste.left(40)));
    return;
  }
  const QDate valuta = JJMMTT(m.captured(1));
  if (!valuta.isValid()) {
    Fehler(nummer, QStringLiteral("Das Datum „%1“ im Feld :61: gibt es nicht.").arg(m.captured(1)));
    return;
  }
  QDate datum = valuta;
  // Example: value date 250102 with entry date 1230 gives the year 2024, so the booking date is
  // 2024-12-30.
  if (m.capturedLength(2) == 4) {
    const int monat = m.captured(2).left(2).toInt(), tag = m.captured(2).mid(2).toInt();
    int jahr = valuta.year();
    // A booking on 30 December valued on 2 January, or the other way round.
    if (monat == 12 && valuta.month() == 1)
      --jahr;
    else if (monat == 1 && valuta.month() == 12)
      ++jahr;
    datum = QDate(jahr, monat, tag);
    if (!datum.isValid()) {
      Fehler(nummer, QStringLiteral("Das Buchungsdatum „%1“ im Feld :61: gibt es nicht.").arg(m.captured(2)));
      return;
    }
  }
  qint64 cent = 0;
  QString grund;
  if (!LeseBetrag(m.captured(5), cent, grund)) {
    Fehler(nummer, grund);
    return;
  }
  const QString zeichen = m.captured(3);
  // RD reverses a debit (money comes back), RC a credit.
  const bool ein = zeichen == QLatin1String("C") || zeichen == QLatin1String("RD");
  // The row is reset only after every check has passed. After a rejected :61:, FOffen stays false,
  // so the :86: that follows is reported as having no :61:.
  FZeile = TImportZeile();
  FZeile.Zeile = nummer;
  FZeile.Datum = datum;
  FZeile.Cent = ein ? cent : -cent;
  FOffen = true;
}

void TMt940Leser::Zweck(int nummer, const QString &inhalt)
{
  if (!FOffen) {
    Fehler(nummer, QStringLiteral("Das Feld :86: folgt auf kein Feld :61:."));
    return;
  }
  QString text = inhalt;
  // Line breaks are removed because a subfield may continue on the next line.
  text.remove(QLatin1Char('\n'));
  // A structured :86: begins with three digits and a separator that is not a letter, digit or
  // blank. The separator is taken from the text itself.
  static const QRegularExpression strukturiert(QStringLiteral("^\\d{3}([^\\w\\s])"));
  const QRegularExpressionMatch m = strukturiert.match(text);
  if (!m.hasMatch()) {
    // Unstructured text: simplified() turns its line breaks into blanks.
    FZeile.Zweck = LesbarerZweck(inhalt.simplified());
    Abschluss();
    return;
  }
  const QChar trenner = m.captured(1).at(0);
  QString zweck, partei, buchungstext;
  // Each piece is a two-digit code and its value. Pieces that are too short or have no numeric
  // code are skipped.
  for (const QString &teil : text.mid(3).split(trenner, Qt::SkipEmptyParts)) {
    if (teil.size() < 2)
      continue;
    bool ok = false;
    const int code = teil.left(2).toInt(&ok);
    if (!ok)
      continue;
    const QString wert = teil.mid(2);
    if (code == 0)
      buchungstext = wert;
    else if ((code >= 20 && code <= 29) || (code >= 60 && code <= 63))
      zweck += wert;  // 27-character pieces of one text
    else if (code == 32 || code == 33)
      partei += wert;
  }
  FZeile.Empfaenger = partei.simplified();
  FZeile.Zweck = LesbarerZweck(zweck);
  // Falls back to the code-00 text when no purpose piece was given.
  if (FZeile.Zweck.isEmpty())
    FZeile.Zweck = buchungstext.simplified();
  Abschluss();
}

void TMt940Leser::Feld()
{
  if (FTag.isEmpty())
    return;
  // The field is copied and cleared before it is handled, so a second call of Feld does nothing.
  const QString tag = FTag;
  const QString inhalt = FInhalt;
  FTag.clear();
  FInhalt.clear();
  TImportDatei &d = FZiel.D();
  if (tag == QLatin1String("20")) {
    Abschluss();
  } else if (tag == QLatin1String("25")) {
    const QString konto = inhalt.trimmed();
    // The first :25: wins. It holds the IBAN found in it, or else the raw account text.
    if (d.Konto.isEmpty()) {
      const QString iban = FindeIBAN(konto);
      d.Konto = iban.isEmpty() ? konto : iban;
    }
  } else if (tag == QLatin1String("60F") || tag == QLatin1String("60M") || tag == QLatin1String("62F")
             || tag == QLatin1String("62M")) {
    static const QRegularExpression saldo(QStringLiteral("^[CD](\\d{6})[A-Z]{3}\\d{1,12},\\d{0,2}$"));
    const QRegularExpressionMatch m = saldo.match(inhalt.trimmed());
    const QDate datum = m.hasMatch() ? JJMMTT(m.captured(1)) : QDate();
    if (!datum.isValid()) {
      Fehler(FTagZeile, QStringLiteral("Das Feld :%1: „%2“ ist unlesbar.").arg(tag, inhalt.trimmed().left(40)));
      return;
    }
    // Across all statements of the file: the earliest opening date and the latest closing date.
    if (tag.startsWith(QLatin1String("60"))) {
      if (!FVon.isValid() || datum < FVon)
        FVon = datum;
    } else if (!FBis.isValid() || datum > FBis) {
      FBis = datum;
    }
  } else if (tag == QLatin1String("61")) {
    Umsatz(FTagZeile, inhalt);
  } else if (tag == QLatin1String("86")) {
    Zweck(FTagZeile, inhalt);
  }
}

void TMt940Leser::Lies()
{
  FZiel.D().Format = QStringLiteral("MT940");
  static const QRegularExpression tagForm(QStringLiteral("^:(\\d{2}[A-Z]?):(.*)$"));
  QByteArray roh;
  bool begonnen = false;
  while (!FVoll && FLeser.Naechste(roh)) {
    const int nummer = FLeser.Nummer();
    // A line that is too long ends the current field and becomes a faulty row.
    if (FLeser.ZuLang()) {
      Feld();
      Fehler(nummer, QStringLiteral("Die Zeile ist länger als %1 KB.").arg(256));
      continue;
    }
    const QString zeile = DekodiereZeile(roh.constData(), roh.size());
    const QRegularExpressionMatch m = tagForm.match(zeile);
    if (m.hasMatch()) {
      Feld();
      begonnen = true;
      FTag = m.captured(1);
      FInhalt = m.captured(2);
      FTagZeile = nummer;
      FTagZeilen = 1;
      continue;
    }
    const QString t = zeile.trimmed();
    // Block lines end a message: the pending field and the pending booking are closed.
    if (t == QLatin1String("-") || t == QLatin1String("-}") || t.startsWith(QLatin1String("{"))) {
      Feld();
      Abschluss();
      continue;
    }
    // Lines before the first tag, or after a dropped field, are ignored.
    if (!begonnen || FTag.isEmpty())
      continue;
    if (t.startsWith(QLatin1Char(':'))) {
      Feld();
      Fehler(nummer, QStringLiteral("„%1“ ist kein gültiges Feld.").arg(t.left(20)));
      continue;
    }
    // The field is dropped; FTag is now empty, so its remaining lines are skipped.
    if (++FTagZeilen > FeldZeilenMax) {
      Fehler(FTagZeile, QStringLiteral("Das Feld :%1: ist länger als %2 Zeilen.").arg(FTag).arg(FeldZeilenMax));
      FTag.clear();
      FInhalt.clear();
      continue;
    }
    FInhalt += QLatin1Char('\n') + zeile;
  }
  // When the run was stopped, the pending booking and the file's period are not written.
  if (FZiel.Lauf.Gestoppt())
    return;
  Feld();
  Abschluss();
  TImportDatei &d = FZiel.D();
  if (FVon.isValid())
    d.Von = FVon;
  if (FBis.isValid())
    d.Bis = FBis;
  if (!begonnen)
    d.Fehler = QStringLiteral("In „%1“ wurde kein MT940-Feld gefunden.").arg(d.Name);
}
}  // namespace

void LeseMT940(QIODevice &dev, TLeseZiel &ziel)
{
  TMt940Leser(dev, ziel).Lies();
}
