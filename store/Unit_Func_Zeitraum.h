#pragma once
// The period choice shared by the views: six periods, the date range they yield and the condition
// that restricts a statement to that range. Plain functions, no widgets.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

// A condition to splice into a statement, with the values it binds (in order of its "?").
struct TSqlBedingung {
  QString Text;
  QVariantList Params;
  bool IsEmpty() const { return Text.isEmpty(); }
};

struct TZeitraum {
  bool Gueltig = false;  // false: no range, no condition
  QDate Erster;
  QDate Letzter;
};

// "Alle Buchungen" ... "Nach Zeitraum", indexes 0 to 5.
const QStringList &ZeitraumNamen();
constexpr int ZeitraumNachDatum = 5;

TZeitraum ZeitraumGrenzen(int index, const QString &von, const QString &bis, const QDate &heute);
// "{prefix} (Datum BETWEEN ? AND ?)" with the two days as "yyyy-mm-dd"; empty without a range.
TSqlBedingung ZeitraumBedingung(const QString &prefix, int index, const QString &von, const QString &bis,
                                const QDate &heute);
TSqlBedingung ZeitraumBedingung(const QString &prefix, int index, const QString &von, const QString &bis);

// The correction run when a date field changes. Returns false when nothing is to happen (a field
// is incomplete or no date); otherwise true, with bis replaced when "vom" lies after it.
bool ZeitraumKorrektur(const QString &von, QString &bis);
