/*
 * Builds the column assignment dialog for one import file: one combo box per field, each listing
 * "(keine)" (data -1) and the header's first columns with their index as item data, preset by a
 * guess from header words. Zuordnung reads the boxes' data back into a TSpaltenZuordnung in a
 * fixed field order. UebernehmenClick accepts only when PruefeSpaltenZuordnung finds no error, so
 * a caller reading Zuordnung after acceptance gets an assignment that passed that check.
 */
#include "Unit_DLG_Spalten.h"

#include "KSW_DialogShell.h"
#include "Unit_CommandGuard.h"
#include "Unit_Func_Msg.h"
#include "Unit_HilfeKontext.h"
#include "Unit_Import_CSV.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A header of thousands of columns is no bank statement; the boxes offer the first ones only.
constexpr int SpaltenAngebot = 300;

// The column a header names as one of the words, -1 when none does.
int Vermutung(const QStringList &kopf, const QStringList &woerter)
{
  // The word order decides, not the column order: for the header {"Buchungstag", "Datum"} and the
  // words datum, date, tag, "datum" is tried first and gives column 1, although "tag" would have
  // matched column 0. The match is a case-insensitive substring, and no column at or past
  // SpaltenAngebot is ever guessed.
  for (const QString &wort : woerter)
    for (int i = 0; i < kopf.size() && i < SpaltenAngebot; ++i)
      if (kopf.at(i).contains(wort, Qt::CaseInsensitive))
        return i;
  return -1;
}
}  // namespace

TDLG_Spalten::TDLG_Spalten(QWidget *parent, const TImportDatei &datei) : QDialog(parent), FSpalten(int(datei.Kopfzeile.size()))
{
  setWindowTitle(QStringLiteral("Spalten zuordnen"));
  SetupFixedDialog(this, QSize(520, 400));
  auto *main = new QVBoxLayout(this);
  auto *text = new QLabel(QStringLiteral("Den Aufbau der Datei „%1“ kennt Tallivo nicht. Bitte geben Sie an, welche "
                                         "Spalte was enthält. Die Zuordnung wird für Dateien mit derselben "
                                         "Kopfzeile gespeichert.")
                              .arg(datei.Name),
                          this);
  text->setTextFormat(Qt::PlainText);
  text->setWordWrap(true);
  main->addWidget(text);

  auto *form = new QFormLayout;
  // namen and woerter are indexed alike, and their order must match the pointer array in
  // Zuordnung: index 3 is Betrag, 4 and 5 are Soll and Haben, and 6 is the S/H mark, whose empty
  // word list always leaves it at "(keine)".
  const QStringList namen = {QStringLiteral("Datum:"), QStringLiteral("Text (Empfänger):"), QStringLiteral("Verwendungszweck:"),
                             QStringLiteral("Betrag:"), QStringLiteral("Soll:"), QStringLiteral("Haben:"),
                             QStringLiteral("Kennzeichen S/H:")};
  const QList<QStringList> woerter = {{QStringLiteral("datum"), QStringLiteral("date"), QStringLiteral("tag")},
                                      {QStringLiteral("empf"), QStringLiteral("auftrag"), QStringLiteral("name")},
                                      {QStringLiteral("zweck"), QStringLiteral("text")},
                                      {QStringLiteral("betrag"), QStringLiteral("umsatz"), QStringLiteral("summe"),
                                       QStringLiteral("amount")},
                                      {QStringLiteral("soll")},
                                      {QStringLiteral("haben")},
                                      {}};
  for (int f = 0; f < namen.size(); ++f) {
    auto *box = new QComboBox(this);
    box->setMaxVisibleItems(15);
    // Data -1 means no column; findData(-1) below lands on this item when nothing was guessed.
    box->addItem(QStringLiteral("(keine)"), -1);
    for (int i = 0; i < FSpalten && i < SpaltenAngebot; ++i) {
      // The header text is trimmed and cut to 60 characters for display only; the item data keeps
      // the plain column index.
      const QString kopf = datei.Kopfzeile.at(i).trimmed().left(60);
      box->addItem(QStringLiteral("Spalte %1: %2").arg(i + 1).arg(kopf), i);
    }
    int vermutet = Vermutung(datei.Kopfzeile, woerter.at(f));
    // Soll and Haben only when both are there and no single amount column is.
    if ((f == 4 || f == 5) && (Vermutung(datei.Kopfzeile, woerter.at(3)) >= 0))
      vermutet = -1;
    box->setCurrentIndex(box->findData(vermutet));
    FFelder << box;
    form->addRow(namen.at(f), box);
  }
  main->addLayout(form);
  main->addStretch(1);

  auto *knoepfe = new QHBoxLayout;
  auto *hilfe = new QPushButton(QStringLiteral("Hilfe"), this);
  auto *ok = new QPushButton(QStringLiteral("Übernehmen"), this);
  auto *abbrechen = new QPushButton(QStringLiteral("Datei überspringen"), this);
  ok->setDefault(true);
  knoepfe->addWidget(hilfe);
  knoepfe->addStretch(1);
  knoepfe->addWidget(ok);
  knoepfe->addWidget(abbrechen);
  main->addLayout(knoepfe);
  connect(hilfe, &QPushButton::clicked, this, Guarded([] { ShowHelp(hkImport); }));
  connect(ok, &QPushButton::clicked, this, Guarded(this, &TDLG_Spalten::UebernehmenClick));
  connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

TSpaltenZuordnung TDLG_Spalten::Zuordnung() const
{
  TSpaltenZuordnung z;
  // Each box's data is a column index or -1; the seven boxes built in the constructor fill the
  // seven fields in this order.
  int *felder[] = {&z.Datum, &z.Text, &z.Zweck, &z.Betrag, &z.Soll, &z.Haben, &z.Sh};
  for (int f = 0; f < FFelder.size(); ++f)
    *felder[f] = FFelder.at(f)->currentData().toInt();
  return z;
}

void TDLG_Spalten::UebernehmenClick()
{
  // On an error the message is shown and the dialog stays open with the user's choices; only an
  // empty result accepts.
  const QString fehler = PruefeSpaltenZuordnung(Zuordnung(), FSpalten);
  if (!fehler.isEmpty()) {
    ShowError(fehler);
    return;
  }
  accept();
}
