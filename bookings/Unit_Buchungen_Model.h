#pragma once
// The rows of the booking list. A load keeps each booking's stored values in one compact text; a
// cell is formatted only when it is drawn or exported, so a long list opens at once. The last row
// is always the empty entry row.

#include "Unit_Buchungen_Liste.h"
#include "Unit_Func_CSV.h"

#include <QAbstractTableModel>
#include <QVector>

class TBuchungenModel : public QAbstractTableModel {
  Q_OBJECT
public:
  // The stored values of one booking, as the list statement returns them.
  struct TWerte {
    QString BuchungsID;
    QString KategorieID;
    QString Datum;  // stored form "yyyy-mm-dd"
    int Art = 1;
    QString Buchungstext;
    QString Beleg;
    QString Betrag;  // stored form with decimal point
  };

  explicit TBuchungenModel(const TKategorieListen *listen, QObject *parent = nullptr);

  int rowCount(const QModelIndex &parent = QModelIndex()) const override;
  int columnCount(const QModelIndex &parent = QModelIndex()) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // Alignment of a column's title and cells: the number and the amounts right, the others left.
  static int Ausrichtung(int col);

  // Title row, as stored ("|" splits two lines).
  QString Titel(int col) const { return FTitel.at(col); }
  void SetTitel(int col, const QString &title);

  // Empties the list down to the entry row (ListeLeeren).
  void ListeLeeren();
  // Runs the statement and appends its rows before the entry row; numbered from 1.
  void Laden(Database &db, const TSqlAnweisung &anweisung);

  int BuchungCount() const { return FZeilen.size(); }
  int EntryRow() const { return FZeilen.size(); }
  bool HatBuchung(int row) const { return row >= 0 && row < FZeilen.size(); }
  // The row's data object; an empty BuchungsID for the entry row.
  TBuchungData Buchung(int row) const;
  TWerte Werte(int row) const;
  // The shown text of a cell; row -1 is the title row (for the export).
  QString Zelle(int row, int col) const;
  // The whole grid as texts: title row, bookings and the entry row, all seven columns.
  TTextTable ExportTabelle() const;
  // Kind code of the row's booking as read (1 when unreadable), 0 for the entry row.
  int Art(int row) const;

  // Writes a booking into an existing row, or turns the entry row into a booking and adds a new
  // entry row after it.
  void ZeileSetzen(int row, int nr, const TWerte &werte);
  void ZeileEntfernen(int row);
  // First row whose booking has this ID, -1 when there is none.
  int FindeBuchung(const QString &buchungsID) const;
  // Category texts changed (lists reloaded): redraw column 3.
  void KategorienGeaendert();

private:
  // One booking: the six texts packed into one string, with the ends of the first five.
  struct TZeile {
    QString Text;
    quint32 Ende[5] = {0, 0, 0, 0, 0};
    qint32 Nr = 0;
    qint8 Art = 1;
  };
  static TZeile Pack(int nr, const TWerte &werte);
  static QString Feld(const TZeile &z, int i);

  const TKategorieListen *FListen;
  QVector<TZeile> FZeilen;
  QStringList FTitel;
};
