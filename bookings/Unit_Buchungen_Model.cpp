/*
 * Table model of the booking list. Laden steps through the rows of a list statement and packs each
 * booking's six stored texts into one string with end offsets. Cells are cut out and formatted
 * only when data or the export asks for them. One row past the bookings is the entry row;
 * ZeileSetzen turns it into a booking and adds a new entry row after it. Category texts are looked
 * up in the shared TKategorieListen at draw time, so KategorienGeaendert only needs to signal a
 * redraw of that column.
 */
#include "Unit_Buchungen_Model.h"

#include "Unit_NativeQuery.h"

#include "Unit_Database.h"
#include "Unit_Func_Format.h"


namespace {
// Positions of the six texts inside a packed row, in the order Pack joins them.
enum { fID = 0, fKategorie, fDatum, fText, fBeleg, fBetrag };
}

TBuchungenModel::TBuchungenModel(const TKategorieListen *listen, QObject *parent)
  : QAbstractTableModel(parent), FListen(listen), FTitel(SpaltenTitel())
{
}

int TBuchungenModel::rowCount(const QModelIndex &parent) const
{
  // One more than the number of bookings: the last row is the entry row.
  return parent.isValid() ? 0 : FZeilen.size() + 1;
}

int TBuchungenModel::columnCount(const QModelIndex &parent) const
{
  return parent.isValid() ? 0 : spAnzahl;
}

QVariant TBuchungenModel::data(const QModelIndex &index, int role) const
{
  if (!index.isValid())
    return QVariant();
  if (role == Qt::DisplayRole)
    return Zelle(index.row(), index.column());
  if (role == Qt::TextAlignmentRole)
    return Ausrichtung(index.column());
  return QVariant();
}

QVariant TBuchungenModel::headerData(int section, Qt::Orientation orientation, int role) const
{
  if (orientation != Qt::Horizontal || section < 0 || section >= FTitel.size())
    return QVariant();
  if (role == Qt::DisplayRole)
    return FTitel.at(section);
  if (role == Qt::TextAlignmentRole)
    return Ausrichtung(section);
  return QVariant();
}

int TBuchungenModel::Ausrichtung(int col)
{
  const bool right = col == spNr || col == spSoll || col == spHaben;
  return int((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

void TBuchungenModel::SetTitel(int col, const QString &title)
{
  if (FTitel.at(col) == title)
    return;
  FTitel[col] = title;
  emit headerDataChanged(Qt::Horizontal, col, col);
}

void TBuchungenModel::ListeLeeren()
{
  beginResetModel();
  FZeilen.clear();
  FZeilen.squeeze();
  endResetModel();
}


void TBuchungenModel::Laden(Database &db, const TSqlAnweisung &anweisung)
{
  beginResetModel();
  FZeilen.clear();
  // If the query throws, the rows are cleared and the reset is ended before rethrowing. The view
  // is left with an empty list and a matched begin/end pair.
  try {
    // The long list is read straight from SQLite: one statement, every value bound, rows stepped.
    TNativeQuery q(db, anweisung.Text, anweisung.Params);
    TWerte w;
    while (q.Next()) {
      w.BuchungsID = q.Text(0);
      w.KategorieID = q.Text(1);
      w.Datum = q.Text(2);
      // The kind may come back as an integer or as text. Text is trimmed and parsed, and anything
      // unreadable counts as 1.
      if (q.IsInteger(3)) {
        w.Art = q.Int(3);
      } else {
        bool ok = false;
        w.Art = q.Text(3).trimmed().toInt(&ok);
        if (!ok)
          w.Art = 1;
      }
      w.Buchungstext = q.Text(4);
      w.Beleg = q.Text(5);
      w.Betrag = q.Text(6);
      // Rows are numbered from 1 in statement order.
      FZeilen.append(Pack(FZeilen.size() + 1, w));
    }
  } catch (...) {
    FZeilen.clear();
    endResetModel();
    throw;
  }
  endResetModel();
}

TBuchungenModel::TZeile TBuchungenModel::Pack(int nr, const TWerte &w)
{
  TZeile z;
  z.Nr = nr;
  // Clamped to the qint8 range; a code of 300 is stored as 127.
  z.Art = qint8(qBound(-128, w.Art, 127));
  const QString *parts[6] = {&w.BuchungsID, &w.KategorieID, &w.Datum, &w.Buchungstext, &w.Beleg, &w.Betrag};
  qsizetype size = 0;
  for (const QString *p : parts)
    size += p->size();
  z.Text.reserve(size);
  for (int i = 0; i < 6; ++i) {
    z.Text += *parts[i];
    // Only the ends of the first five parts are kept; the sixth runs to the end of the text. Parts
    // of lengths 2, 1, 10, 4, 0 and 5 give Ende {2, 3, 13, 17, 17}, and Betrag spans from 17 to
    // 22.
    if (i < 5)
      z.Ende[i] = quint32(z.Text.size());
  }
  return z;
}

QString TBuchungenModel::Feld(const TZeile &z, int i)
{
  // Field i starts at the end of field i-1, or at 0 for the first. With Ende {2, 3, 13, 17, 17},
  // field 3 is mid(13, 4) and the empty field 4 is mid(17, 0).
  const quint32 start = i == 0 ? 0 : z.Ende[i - 1];
  const quint32 end = i == 5 ? quint32(z.Text.size()) : z.Ende[i];
  return z.Text.mid(start, end - start);
}

TBuchungData TBuchungenModel::Buchung(int row) const
{
  TBuchungData d;
  if (!HatBuchung(row))
    return d;
  const TZeile &z = FZeilen.at(row);
  d.BuchungsID = Feld(z, fID);
  d.KategorieID = Feld(z, fKategorie);
  d.Buchungsart = CodeToKategorieArt(z.Art);
  return d;
}

TBuchungenModel::TWerte TBuchungenModel::Werte(int row) const
{
  TWerte w;
  if (!HatBuchung(row))
    return w;
  const TZeile &z = FZeilen.at(row);
  w.BuchungsID = Feld(z, fID);
  w.KategorieID = Feld(z, fKategorie);
  w.Datum = Feld(z, fDatum);
  w.Art = z.Art;
  w.Buchungstext = Feld(z, fText);
  w.Beleg = Feld(z, fBeleg);
  w.Betrag = Feld(z, fBetrag);
  return w;
}

int TBuchungenModel::Art(int row) const
{
  return HatBuchung(row) ? FZeilen.at(row).Art : 0;
}

QString TBuchungenModel::Zelle(int row, int col) const
{
  // Row -1 returns the titles, which the export uses as its first row.
  if (row < 0)
    return col >= 0 && col < FTitel.size() ? FTitel.at(col) : QString();
  if (!HatBuchung(row))
    return QString();
  const TZeile &z = FZeilen.at(row);
  switch (col) {
  case spNr: return QString::number(z.Nr);
  case spDatum: {
    QString shown;
    // A stored date that StoredDateToDisplay cannot convert shows as an empty cell.
    return StoredDateToDisplay(Feld(z, fDatum), shown) ? shown : QString();
  }
  case spText: return Feld(z, fText);
  case spKategorie: {
    // The text comes from the list of the booking's own kind. Missing lists, kaNone or an unknown
    // ID give an empty cell.
    const TKategorieListe *liste = FListen ? FListen->Liste(CodeToKategorieArt(z.Art)) : nullptr;
    return liste ? liste->KategorieText(Feld(z, fKategorie)) : QString();
  }
  case spBeleg: return Feld(z, fBeleg);
  case spSoll:
  // The amount appears only in the column BetragSpalte picks for the kind; the other amount cell
  // stays empty.
  case spHaben: return BetragSpalte(CodeToKategorieArt(z.Art)) == col ? BetragAnzeige(Feld(z, fBetrag)) : QString();
  default: return QString();
  }
}

void TBuchungenModel::ZeileSetzen(int row, int nr, const TWerte &werte)
{
  if (HatBuchung(row)) {
    FZeilen[row] = Pack(nr, werte);
    emit dataChanged(index(row, spNr), index(row, spAnzahl - 1));
    return;
  }
  // Rows past the entry row and negative rows are ignored.
  if (row != EntryRow())
    return;
  // The entry row becomes the booking; a new entry row follows it.
  beginInsertRows(QModelIndex(), row + 1, row + 1);
  FZeilen.append(Pack(nr, werte));
  endInsertRows();
  emit dataChanged(index(row, spNr), index(row, spAnzahl - 1));
}

void TBuchungenModel::ZeileEntfernen(int row)
{
  if (!HatBuchung(row))
    return;
  beginRemoveRows(QModelIndex(), row, row);
  FZeilen.remove(row);
  endRemoveRows();
}

int TBuchungenModel::FindeBuchung(const QString &buchungsID) const
{
  for (int i = 0; i < FZeilen.size(); ++i) {
    const TZeile &z = FZeilen.at(i);
    // Compares the ID part of each packed text without copying it, row by row, so the first match
    // wins.
    if (QStringView(z.Text).left(z.Ende[0]) == buchungsID)
      return i;
  }
  return -1;
}

void TBuchungenModel::KategorienGeaendert()
{
  if (!FZeilen.isEmpty())
    emit dataChanged(index(0, spKategorie), index(FZeilen.size() - 1, spKategorie));
}

TTextTable TBuchungenModel::ExportTabelle() const
{
  TTextTable table;
  // One more than rowCount for the title row. Cell shifts by one, so export row 0 is Zelle(-1),
  // the titles.
  table.RowCount = rowCount() + 1;
  table.ColCount = spAnzahl;
  table.Cell = [this](int r, int c) { return Zelle(r - 1, c); };
  return table;
}
