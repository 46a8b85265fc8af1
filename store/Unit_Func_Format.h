#pragma once
// The program's fixed German number and date formats and the conversions between stored and shown forms.

#include <QDate>
#include <QLocale>
#include <QString>
#include <QVariant>

struct TFormatSettings {
  QChar DecimalSeparator = QLatin1Char(',');
  QChar ThousandSeparator = QLatin1Char('.');
  QChar DateSeparator = QLatin1Char('.');
  QString ShortDateFormat = QStringLiteral("dd.MM.yyyy");
  QString LongDateFormat = QStringLiteral("dddd, d. MMMM yyyy");
  QChar TimeSeparator = QLatin1Char(':');
  QString ShortTimeFormat = QStringLiteral("hh:mm");
  QString LongTimeFormat = QStringLiteral("hh:mm:ss");
  QString TimeAMString;
  QString TimePMString;
  int CurrencyDecimals = 2;
};

const TFormatSettings &FormatSettings();
// German locale for month and day names, whatever the system says.
QLocale ProgramLocale();
void ApplyFormatSettings();

QString CommaToPoint(const QString &text);
QString PointToComma(const QString &text);
// Parses an amount with decimal comma (points are read as commas); false when it is no number.
bool ParseAmount(const QString &text, double &value);
// An amount text (blanks around it allowed) as a number; 0 when it is none.
double AmountValue(const QString &text);
QString FormatAmount(const QString &text, int width, int decimals);
// A SUM() result as text: a real in plain digits (never in exponent form), NULL as an empty text.
QString SumToText(const QVariant &value);
QString CalcAmounts(const QString &a, const QString &b, int operation, int width);
QString FormatAmountPattern(const QString &text, const QString &pattern);
QString FormatFloatPattern(double value, const QString &pattern);
bool IsCompleteText(const QString &text, int length);
bool StoredDateToDisplay(const QString &text, QString &display);
// Parses "dd.mm.yyyy" (one-digit day and month allowed); an invalid QDate when it is no date.
QDate DisplayToDate(const QString &text);
QString DateToDisplay(const QDate &date);
QString DateToStored(const QDate &date);
