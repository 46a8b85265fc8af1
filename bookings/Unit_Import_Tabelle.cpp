/*
 * A table model over the import rows that edits TImportDaten in place through its reference. Each
 * entry of daten.Zeilen is one row with the columns isHaken to isStatus. Faulty rows can only be
 * selected; the other rows get a check box and editable kind and category cells. FVonHand runs
 * parallel to Zeilen and marks categories the person set. A kind change clears that mark and asks
 * the optional TImportPruefung for a proposal, and NeuVorschlagen refreshes only unmarked rows.
 */
#include "Unit_Import_Tabelle.h"

#include "Unit_Buchungen_Editor.h"
#include "KSW_Utils.h"
#include "Unit_Func_Format.h"
#include "Unit_Import_Pruefung.h"

#include <QBrush>
#include <QColor>

TImportTabelle::TImportTabelle(TImportDaten &daten, const TKategorieListen &listen, QObject *parent)
    : QAbstractTableModel(parent), FDaten(daten), FListen(listen), FVonHand(daten.Zeilen.size(), false)
{
}

int TImportTabelle::rowCount(const QModelIndex &parent) const
{
  return parent.isValid() ? 0 : int(FDaten.Zeilen.size());
}

int TImportTabelle::columnCount(const QModelIndex &parent) const
{
  return parent.isValid() ? 0 : isAnzahl;
}

QVariant TImportTabelle::headerData(int section, Qt::Orientation orientation, int role) const
{
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    return QVariant();
  static const QStringList titel = {QString(), QStringLiteral("Datum"), QStringLiteral("Buchungstext"),
                                    QStringLiteral("Betrag"), QStringLiteral("Buchungsart"),
                                    QStringLiteral("Kategorie"), QStringLiteral("Status")};
  // A section beyond the list gives an empty title; the check column has none.
  return titel.value(section);
}

Qt::ItemFlags TImportTabelle::flags(const QModelIndex &index) const
{
  if (!index.isValid())
    return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  // Faulty rows keep only enabled and selectable, so setData refuses every write to them.
  if (!Importierbar(Zeile(index.row())))
    return f;
  if (index.column() == isHaken)
    f |= Qt::ItemIsUserCheckable;
  if (index.column() == isArt || index.column() == isKategorie)
    f |= Qt::ItemIsEditable;
  return f;
}

QVariant TImportTabelle::data(const QModelIndex &index, int role) const
{
  if (!index.isValid() || index.row() >= FDaten.Zeilen.size())
    return QVariant();
  const TImportZeile &z = Zeile(index.row());
  switch (role) {
  case Qt::CheckStateRole:
    if (index.column() == isHaken)
      return z.Ausgewaehlt ? Qt::Checked : Qt::Unchecked;
    return QVariant();
  case Qt::DisplayRole:
    switch (index.column()) {
    case isDatum: return z.Datum.isValid() ? DateToDisplay(z.Datum) : QString();
    case isText: return z.Text;
    // A faulty row with zero cents shows no amount; a sound zero amount is still shown.
    case isBetrag: return z.Fehler.isEmpty() || z.Cent != 0 ? BetragAnzeige(z.Cent) : QString();
    // A faulty row is never written: no kind or category is offered for it.
    case isArt:
      return z.Art == kaNone || !Importierbar(z) ? QString() : BuchungsartNamen().value(KategorieArtToIndex(z.Art));
    case isKategorie: {
      if (!Importierbar(z))
        return QString();
      const TKategorieListe *liste = FListen.Liste(z.Art);
      return liste && !z.KategorieID.isEmpty() ? liste->KategorieText(z.KategorieID) : QString();
    }
    case isStatus: return StatusText(z);
    default: return QVariant();
    }
  case Qt::EditRole:
    // The editors get the kind's list index and the category ID rather than the shown texts.
    if (index.column() == isArt)
      return KategorieArtToIndex(z.Art);
    if (index.column() == isKategorie)
      return z.KategorieID;
    return data(index, Qt::DisplayRole);
  case Qt::ToolTipRole:
    // The state names the line and the reason, often longer than its column.
    if (index.column() == isStatus || index.column() == isText)
      return PlainHint(index.column() == isStatus ? StatusText(z) : z.Text);
    return QVariant();
  case Qt::TextAlignmentRole:
    if (index.column() == isBetrag)
      return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
  case Qt::ForegroundRole:
    // Faulty red and duplicate grey colour the whole row and take precedence over the red of a
    // negative amount.
    if (z.Status == TZeilenStatus::Fehlerhaft)
      return QBrush(QColor(0xB0, 0x00, 0x00));
    if (z.Status == TZeilenStatus::Doppelt)
      return QBrush(QColor(0x70, 0x70, 0x70));
    if (index.column() == isBetrag && z.Cent < 0)
      return QBrush(QColor(0xB0, 0x00, 0x00));
    return QVariant();
  default:
    return QVariant();
  }
}

bool TImportTabelle::setData(const QModelIndex &index, const QVariant &value, int role)
{
  if (!index.isValid() || !(flags(index) & (Qt::ItemIsUserCheckable | Qt::ItemIsEditable)))
    return false;
  const int row = index.row();
  TImportZeile &z = FDaten.Zeilen[row];
  if (role == Qt::CheckStateRole && index.column() == isHaken) {
    // Only Qt::Checked checks the row; a partial state unchecks it.
    z.Ausgewaehlt = value.toInt() == Qt::Checked;
    ZeileGeaendert(row);
    emit HakenGeaendert();
    return true;
  }
  if (role != Qt::EditRole)
    return false;
  if (index.column() == isArt) {
    const TKategorieArt art = IndexToKategorieArt(value.toInt());
    // An unknown kind index is refused; the same kind is accepted without change, so its category
    // stays.
    if (art == kaNone)
      return false;
    if (art != z.Art)
      ArtSetzen(row, art);
    return true;
  }
  if (index.column() == isKategorie) {
    const QString id = value.toString();
    const TKategorieListe *liste = FListen.Liste(z.Art);
    // An empty ID clears the category and the hand mark; an ID outside the list of the row's kind,
    // or a kind without a list, is refused.
    if (!liste || (!id.isEmpty() && liste->IndexOf(id) < 0))
      return false;
    z.KategorieID = id;
    FVonHand[row] = !id.isEmpty();
    ZeileGeaendert(row);
    return true;
  }
  return false;
}

void TImportTabelle::ArtSetzen(int row, TKategorieArt art)
{
  TImportZeile &z = FDaten.Zeilen[row];
  z.Art = art;
  // A category belongs to one kind: the old one cannot stay.
  z.KategorieID = FPruefung ? FPruefung->Vorschlag(z, art) : QString();
  // A proposed category is not a chosen one, so a later NeuVorschlagen may replace it.
  FVonHand[row] = false;
  ZeileGeaendert(row);
}

void TImportTabelle::ZeileGeaendert(int row)
{
  emit dataChanged(index(row, 0), index(row, isAnzahl - 1));
}

void TImportTabelle::SetzeArt(const QList<int> &rows, TKategorieArt art)
{
  if (art == kaNone)
    return;
  for (int row : rows)
    if (row >= 0 && row < rowCount() && Importierbar(Zeile(row)) && Zeile(row).Art != art)
      ArtSetzen(row, art);
}

void TImportTabelle::SetzeKategorie(const QList<int> &rows, const QString &kategorieID)
{
  for (int row : rows)
    if (row >= 0 && row < rowCount())
      setData(index(row, isKategorie), kategorieID, Qt::EditRole);
}

void TImportTabelle::SetzeHaken(const QList<int> &rows, bool an)
{
  // Ten thousand marked rows change with one notice, not one per row.
  int erste = rowCount();
  int letzte = -1;
  for (int row : rows) {
    if (row < 0 || row >= rowCount() || !Importierbar(Zeile(row)) || Zeile(row).Ausgewaehlt == an)
      continue;
    FDaten.Zeilen[row].Ausgewaehlt = an;
    erste = std::min(erste, row);
    letzte = std::max(letzte, row);
  }
  if (letzte < 0)
    return;
  emit dataChanged(index(erste, isHaken), index(letzte, isHaken), {Qt::CheckStateRole});
  emit HakenGeaendert();
}

void TImportTabelle::NeuVorschlagen()
{
  if (!FPruefung)
    return;
  for (int row = 0; row < rowCount(); ++row) {
    TImportZeile &z = FDaten.Zeilen[row];
    // Hand-set, faulty and kindless rows keep their category.
    if (FVonHand.at(row) || !Importierbar(z) || z.Art == kaNone)
      continue;
    const QString neu = FPruefung->Vorschlag(z, z.Art);
    // A notice goes out only when the proposal differs.
    if (neu != z.KategorieID) {
      z.KategorieID = neu;
      ZeileGeaendert(row);
    }
  }
}

int TImportTabelle::Angekreuzt() const
{
  int n = 0;
  for (const TImportZeile &z : FDaten.Zeilen)
    n += z.Ausgewaehlt ? 1 : 0;
  return n;
}

int TImportTabelle::Anzahl(TZeilenStatus status) const
{
  int n = 0;
  for (const TImportZeile &z : FDaten.Zeilen)
    n += z.Status == status ? 1 : 0;
  return n;
}
