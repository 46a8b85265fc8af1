// ISO 20022 account reports (camt.052) and statements (camt.053), any version: the namespace tells the
// kind. A document with a DTD is refused before anything in it is read, so no entity is ever expanded
// and no other file or address is touched.

#include "Unit_Import_Leser.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {
// One Ntry element as it is collected while reading. Fertig turns it into a TImportZeile when the
// element closes.
struct TEintrag {
  // Counts Ntry elements in document order, starting at 1; it becomes the row number of the import
  // line.
  int Nummer = 0;
  // The XML line where the Ntry starts; it is used only in error texts.
  int Zeile = 0;
  QString Betrag;
  QString Richtung;
  QString Buchungsdatum;
  QString Valuta;
  QString Status;
  QString Glaeubiger;  // Cdtr: who receives
  QString Schuldner;   // Dbtr: who pays
  QStringList Ustrd;
  QString Zusatz;
};

bool XmlBetrag(const QString &text, qint64 &cent)
{
  // It accepts only unsigned amounts with at most two decimals and a dot. Thirteen digits times
  // 100 still fit in qint64.
  static const QRegularExpression form(QStringLiteral("^(\\d{1,13})(?:\\.(\\d{1,2}))?$"));
  const QRegularExpressionMatch m = form.match(text.trimmed());
  if (!m.hasMatch())
    return false;
  QString bruch = m.captured(2);
  // The fraction is padded on the right: "12.5" becomes 1200 + 50 = 1250 cents, and "7" becomes
  // 700.
  while (bruch.size() < 2)
    bruch += QLatin1Char('0');
  cent = m.captured(1).toLongLong() * 100 + bruch.toLongLong();
  return true;
}

QDate XmlDatum(const QString &text)
{
  // Only the first ten characters are parsed, so a date-time value (DtTm) yields its date part.
  const QString s = text.trimmed().left(10);
  return QDate::fromString(s, QStringLiteral("yyyy-MM-dd"));
}

class TCamtLeser {
public:
  TCamtLeser(QIODevice &dev, TLeseZiel &ziel) : FXml(&dev), FDev(dev), FZiel(ziel) {}
  void Lies();

private:
  // It is the element tiefe levels up from the current one. 1 is the parent, because the current
  // element is not yet on FPfad while Start runs.
  QString Eltern(int tiefe = 1) const
  {
    return FPfad.size() >= tiefe ? FPfad.at(FPfad.size() - tiefe) : QString();
  }
  // This is true when the element is anywhere above the current one, not only as the direct
  // parent.
  bool Im(const QString &name) const { return FPfad.contains(name); }
  void Start();
  void Fertig();
  // It consumes the element up to and including its end tag, so the main loop never sees that
  // EndElement. Elements read this way must therefore not be pushed onto FPfad.
  QString Text() { return FXml.readElementText(QXmlStreamReader::IncludeChildElements); }

  QXmlStreamReader FXml;
  QIODevice &FDev;
  TLeseZiel &FZiel;
  // These are the names of the open elements that were not consumed by Text(). Each push in Start
  // is matched by the pop at its EndElement in Lies.
  QStringList FPfad;
  bool FImEintrag = false;
  TEintrag FEintrag;
  int FEintraege = 0;
  QDate FVon, FBis;
  // This is set once TLeseZiel::Neu refuses a line; reading then stops.
  bool FVoll = false;
};

void TCamtLeser::Start()
{
  const QString n = FXml.name().toString();
  const QString eltern = Eltern();
  TImportDatei &d = FZiel.D();
  // A new Ntry resets the entry and is pushed, so its end tag can be recognised in Lies as the one
  // closing this entry.
  if (n == QLatin1String("Ntry")) {
    FImEintrag = true;
    FEintrag = TEintrag();
    FEintrag.Nummer = ++FEintraege;
    FEintrag.Zeile = int(FXml.lineNumber());
    FPfad << n;
    return;
  }
  if (FImEintrag) {
    if (eltern == QLatin1String("Ntry") && n == QLatin1String("Amt"))
      FEintrag.Betrag = Text();
    else if (eltern == QLatin1String("Ntry") && n == QLatin1String("CdtDbtInd"))
      FEintrag.Richtung = Text().trimmed();
    else if (eltern == QLatin1String("Ntry") && n == QLatin1String("Sts"))
      FEintrag.Status = Text().trimmed();
    else if (eltern == QLatin1String("Ntry") && n == QLatin1String("AddtlNtryInf"))
      FEintrag.Zusatz = Text();
    else if (eltern == QLatin1String("BookgDt") && (n == QLatin1String("Dt") || n == QLatin1String("DtTm")))
      FEintrag.Buchungsdatum = Text();
    else if (eltern == QLatin1String("ValDt") && (n == QLatin1String("Dt") || n == QLatin1String("DtTm")))
      FEintrag.Valuta = Text();
    else if (eltern == QLatin1String("RmtInf") && n == QLatin1String("Ustrd"))
      FEintrag.Ustrd << Text().simplified();
    else if (n == QLatin1String("Nm") && Im(QStringLiteral("RltdPties"))) {
      // Cdtr/Nm (older versions) or Cdtr/Pty/Nm (newer); the first name of each side counts.
      const int i = int(FPfad.lastIndexOf(QStringLiteral("RltdPties")));
      // The side is the element right below RltdPties on the path. For Cdtr/Pty/Nm that is still
      // Cdtr, so both forms are read the same way.
      const QString seite = i + 1 < FPfad.size() ? FPfad.at(i + 1) : QString();
      const QString name = Text().simplified();
      if (seite == QLatin1String("Cdtr") && FEintrag.Glaeubiger.isEmpty())
        FEintrag.Glaeubiger = name;
      else if (seite == QLatin1String("Dbtr") && FEintrag.Schuldner.isEmpty())
        FEintrag.Schuldner = name;
    } else
      FPfad << n;
    return;
  }
  // For an account path Stmt/Acct/Id/IBAN, Eltern(3) is Stmt, Eltern(2) is Acct and the parent is
  // Id.
  const bool imKonto = Eltern(2) == QLatin1String("Acct") && eltern == QLatin1String("Id")
                       && (Eltern(3) == QLatin1String("Stmt") || Eltern(3) == QLatin1String("Rpt"));
  if (imKonto && n == QLatin1String("IBAN")) {
    d.Konto = Text().trimmed();
  } else if (eltern == QLatin1String("Othr") && n == QLatin1String("Id") && Eltern(3) == QLatin1String("Acct")) {
    const QString konto = Text().trimmed();
    if (d.Konto.isEmpty())
      d.Konto = konto;
  } else if (eltern == QLatin1String("FrToDt") && (n == QLatin1String("FrDtTm") || n == QLatin1String("ToDtTm"))) {
    const QDate datum = XmlDatum(Text());
    // Across several statements in one file, the earliest start and the latest end are kept.
    if (datum.isValid() && n == QLatin1String("FrDtTm") && (!FVon.isValid() || datum < FVon))
      FVon = datum;
    if (datum.isValid() && n == QLatin1String("ToDtTm") && (!FBis.isValid() || datum > FBis))
      FBis = datum;
  } else {
    FPfad << n;
  }
}

void TCamtLeser::Fertig()
{
  FImEintrag = false;
  const TEintrag &e = FEintrag;
  // Entries the bank has only noted, not booked, come again once booked.
  const QString status = e.Status.toUpper();
  if (status == QLatin1String("PDNG") || status == QLatin1String("INFO"))
    return;
  TImportZeile z;
  z.Zeile = e.Nummer;
  const QString wo = QStringLiteral("Eintrag %1 (Ntry, Zeile %2): ").arg(e.Nummer).arg(e.Zeile);
  // For money going out (DBIT) the other party is the creditor; otherwise it is the debtor.
  const bool ab = e.Richtung == QLatin1String("DBIT");
  const QString partei = ab ? e.Glaeubiger : e.Schuldner;
  QString zweck = e.Ustrd.join(QLatin1Char(' ')).simplified();
  if (zweck.isEmpty())
    zweck = e.Zusatz.simplified();
  z.Empfaenger = partei;
  z.Zweck = LesbarerZweck(zweck);
  z.Text = Buchungstext(z.Empfaenger, z.Zweck);
  // The value date stands in only when the booking date is missing; both error texts below refer
  // to this chosen text.
  const QString datumText = e.Buchungsdatum.isEmpty() ? e.Valuta : e.Buchungsdatum;
  z.Datum = XmlDatum(datumText);
  qint64 cent = 0;
  // Only the first failing check is reported. The date, text and amount stay on the line next to
  // the error.
  if (datumText.trimmed().isEmpty())
    z.Fehler = wo + QStringLiteral("Das Buchungsdatum (BookgDt) fehlt.");
  else if (!z.Datum.isValid())
    z.Fehler = wo + QStringLiteral("„%1“ ist kein Datum.").arg(datumText.trimmed().left(40));
  else if (e.Betrag.trimmed().isEmpty())
    z.Fehler = wo + QStringLiteral("Der Betrag (Amt) fehlt.");
  else if (!XmlBetrag(e.Betrag, cent))
    z.Fehler = wo + QStringLiteral("Der Betrag „%1“ ist keine Zahl.").arg(e.Betrag.trimmed().left(40));
  else if (e.Richtung != QLatin1String("DBIT") && e.Richtung != QLatin1String("CRDT"))
    z.Fehler = wo + QStringLiteral("Soll oder Haben (CdtDbtInd) fehlt oder ist unbekannt.");
  // The signed amount is set even when an error was found; it is 0 if XmlBetrag never ran or
  // failed.
  z.Cent = ab ? -cent : cent;
  FVoll = !FZiel.Neu(z) || FVoll;
}

void TCamtLeser::Lies()
{
  TImportDatei &d = FZiel.D();
  d.Format = QStringLiteral("XML");
  bool wurzel = true;
  int schritte = 0;
  while (!FXml.atEnd() && !FVoll) {
    const QXmlStreamReader::TokenType t = FXml.readNext();
    // Every 256 tokens the reader reports its byte position. When Melde returns true, the run is
    // stopped and nothing further is set on the file.
    if (++schritte % 256 == 0 && FZiel.Lauf.Melde(FDev.pos()))
      return;
    // The reader itself does not fetch external DTDs. Refusing the token ends reading before any
    // element after it is handled.
    if (t == QXmlStreamReader::DTD) {
      d.Fehler = QStringLiteral("„%1“ enthält eine Dokumenttyp-Definition (DTD); solche XML-Dateien werden nicht gelesen.")
                   .arg(d.Name);
      return;
    }
    if (t == QXmlStreamReader::EndElement) {
      // The Ntry end tag closes the entry only when Ntry is on top of the path, that is when every
      // element inside it has been popped.
      if (FImEintrag && FXml.name() == QLatin1String("Ntry") && Eltern() == QLatin1String("Ntry"))
        Fertig();
      if (!FPfad.isEmpty())
        FPfad.removeLast();
      continue;
    }
    if (t != QXmlStreamReader::StartElement)
      continue;
    // The first start element is the root. Its namespace decides between 052 and 053 and is also
    // pushed, so later Eltern() depths count from it.
    if (wurzel) {
      wurzel = false;
      const QString ns = FXml.namespaceUri().toString();
      static const QRegularExpression camt(QStringLiteral("^urn:iso:std:iso:20022:tech:xsd:camt\\.05([23])"));
      const QRegularExpressionMatch m = camt.match(ns);
      if (!m.hasMatch()) {
        d.Fehler = QStringLiteral("„%1“ ist kein CAMT.052- oder CAMT.053-Kontoauszug (Namensraum „%2“).")
                     .arg(d.Name, ns.isEmpty() ? QStringLiteral("keiner") : ns.left(80));
        return;
      }
      d.Format = QStringLiteral("CAMT.05") + m.captured(1);
      FPfad << FXml.name().toString();
      continue;
    }
    Start();
  }
  // A stopped or full run sets neither an error nor the period.
  if (FZiel.Lauf.Gestoppt() || FVoll)
    return;
  if (FXml.hasError()) {
    const QString wo = QStringLiteral("„%1“ ist ab Zeile %2 kein gültiges XML").arg(d.Name).arg(FXml.lineNumber());
    // Lines already passed to TLeseZiel stay; the message only says where the XML stopped being
    // valid.
    d.Fehler = FEintraege > 0 ? wo + QStringLiteral("; die Einträge davor sind gelesen.") : wo + QLatin1Char('.');
  }
  if (FVon.isValid())
    d.Von = FVon;
  if (FBis.isValid())
    d.Bis = FBis;
}
}  // namespace

void LeseCAMT(QIODevice &dev, TLeseZiel &ziel)
{
  // A fresh reader for each call, so the path, counters and period start empty for every file.
  TCamtLeser(dev, ziel).Lies();
}
