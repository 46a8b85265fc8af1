/*
 * Converts between the program's German forms and numbers or dates: amounts are parsed with a
 * decimal comma and written back with one, and dates move between dd.MM.yyyy and the stored
 * yyyy-MM-dd. ParseAmount is the gate for every amount text, so FormatAmount, CalcAmounts and
 * FormatAmountPattern all return an empty text when it fails. FormatFloatPattern takes its
 * separators from the file-local settings.
 */
#include "Unit_Func_Format.h"

#include <QVariant>

#include <QRegularExpression>
#include <cmath>

namespace {
// Keeps the struct defaults until ApplyFormatSettings resets it; FormatSettings hands out a
// reference to this one object.
TFormatSettings settings;

// Splits at sep into exactly three fields of digits only, with blanks allowed around the
// separators; the year needs four digits and the others one or two. A well-formed but impossible
// day such as "31.2.2024" still builds QDate(2024, 2, 31), which is invalid.
QDate ParseDateParts(const QString &text, QChar sep, bool yearFirst)
{
  const QStringList parts = text.trimmed().split(sep);
  if (parts.size() != 3)
    return QDate();
  // Day and month one or two digits, the year four.
  const int yearPart = yearFirst ? 0 : 2;
  int nums[3];
  for (int i = 0; i < 3; ++i) {
    const QString p = parts.at(i).trimmed();
    const bool sizeOk = i == yearPart ? p.size() == 4 : (p.size() == 1 || p.size() == 2);
    if (!sizeOk)
      return QDate();
    for (QChar c : p)
      if (c < QLatin1Char('0') || c > QLatin1Char('9'))
        return QDate();
    nums[i] = p.toInt();
  }
  return yearFirst ? QDate(nums[0], nums[1], nums[2]) : QDate(nums[2], nums[1], nums[0]);
}
}  // namespace

const TFormatSettings &FormatSettings()
{
  return settings;
}

QLocale ProgramLocale()
{
  QLocale locale(QLocale::German, QLocale::Germany);
  locale.setNumberOptions(QLocale::DefaultNumberOptions);
  return locale;
}

void ApplyFormatSettings()
{
  settings = TFormatSettings();
  QLocale::setDefault(ProgramLocale());
}

QString CommaToPoint(const QString &text)
{
  QString s = text.trimmed();
  s.replace(QLatin1Char(','), QLatin1Char('.'));
  return s;
}

QString PointToComma(const QString &text)
{
  QString s = text.trimmed();
  s.replace(QLatin1Char('.'), QLatin1Char(','));
  return s;
}

bool ParseAmount(const QString &text, double &value)
{
  // Points become commas first, so "3.5" and "3,5" both pass, but a grouped "1.234,5" becomes
  // "1,234,5" and fails the one-comma check.
  QString s = PointToComma(text);
  if (s.isEmpty() || s.count(QLatin1Char(',')) > 1)
    return false;
  // Sign, digits, one optional decimal comma, an optional exponent; nothing else.
  static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+,?\\d*|,\\d+)([eE][+-]?\\d+)?$"));
  if (!number.match(s).hasMatch())
    return false;
  // The comma turns back into a point so the C locale parses it whatever the default locale is;
  // infinite results are rejected.
  s.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double v = QLocale::c().toDouble(s, &ok);
  if (!ok || !std::isfinite(v))
    return false;
  value = v;
  return true;
}

static QString FixedText(double value, int width, int decimals)
{
  // The width pads with leading blanks and width 0 adds none; the point written by the format
  // becomes the decimal comma.
  QString s = QString::asprintf("%*.*f", width, decimals, value);
  s.replace(QLatin1Char('.'), QLatin1Char(','));
  return s;
}

double AmountValue(const QString &text)
{
  double v = 0;
  return ParseAmount(text.trimmed(), v) ? v : 0;
}

QString FormatAmount(const QString &text, int width, int decimals)
{
  double v = 0;
  if (!ParseAmount(text, v))
    return QString();
  return FixedText(v, width, decimals);
}

QString SumToText(const QVariant &value)
{
  if (value.isNull())
    return QString();
  if (value.typeId() == QMetaType::Double)
    return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
  return value.toString();
}

// Operation 1 multiplies, 2 subtracts and any other value adds, always with two decimals, e.g.
// "1,5" plus "2" gives "3,50". An operand that is no number, an empty text included, makes the
// result empty.
QString CalcAmounts(const QString &a, const QString &b, int operation, int width)
{
  double x = 0, y = 0;
  if (!ParseAmount(a, x) || !ParseAmount(b, y))
    return QString();
  double r;
  switch (operation) {
  case 1: r = x * y; break;
  case 2: r = x - y; break;
  default: r = x + y; break;
  }
  return FixedText(r, width, 2);
}

QString FormatFloatPattern(double value, const QString &pattern)
{
  // The numeric part of the pattern is the run of '#', '0', ',' and '.'; text around it is kept.
  static const QRegularExpression numeric(QStringLiteral("[#0,.]+"));
  const QRegularExpressionMatch m = numeric.match(pattern);
  if (!m.hasMatch())
    return pattern;
  const QString num = m.captured(0);
  const QString prefix = pattern.left(m.capturedStart(0));
  const QString suffix = pattern.mid(m.capturedEnd(0));
  const bool grouping = num.contains(QLatin1Char(','));
  const int point = num.indexOf(QLatin1Char('.'));
  const QString intPart = point < 0 ? num : num.left(point);
  const QString fracPart = point < 0 ? QString() : num.mid(point + 1);
  const int minDecimals = fracPart.count(QLatin1Char('0'));
  const int maxDecimals = minDecimals + fracPart.count(QLatin1Char('#'));
  const int minIntDigits = intPart.count(QLatin1Char('0'));

  // Example: -1234.5 with "#,##0.00 €" gives two decimals at least and at most and one integer
  // digit; the digits "1234.50" turn into "1.234" and "50", and the result is "-1.234,50 €".
  QString digits = QString::asprintf("%.*f", maxDecimals, std::fabs(value));
  QString intDigits = digits.section(QLatin1Char('.'), 0, 0);
  QString frac = maxDecimals > 0 ? digits.section(QLatin1Char('.'), 1, 1) : QString();
  while (frac.size() > minDecimals && frac.endsWith(QLatin1Char('0')))
    frac.chop(1);
  while (intDigits.size() > 1 && intDigits.startsWith(QLatin1Char('0')) && intDigits.size() > minIntDigits)
    intDigits.remove(0, 1);
  // Without a required integer digit a lone zero is dropped: 0.5 with "#.##" gives the fraction
  // "5" and the output ",5".
  if (minIntDigits == 0 && intDigits == QLatin1String("0") && !frac.isEmpty())
    intDigits.clear();
  while (intDigits.size() < minIntDigits)
    intDigits.prepend(QLatin1Char('0'));
  if (grouping) {
    for (int i = intDigits.size() - 3; i > 0; i -= 3)
      intDigits.insert(i, settings.ThousandSeparator);
  }
  QString out = intDigits;
  if (!frac.isEmpty())
    out += settings.DecimalSeparator + frac;
  // A value that rounds to zero is shown without a sign.
  bool allZero = true;
  for (QChar c : intDigits + frac)
    if (c.isDigit() && c != QLatin1Char('0'))
      allZero = false;
  if (value < 0 && !allZero)
    out.prepend(QLatin1Char('-'));
  return prefix + out + suffix;
}

QString FormatAmountPattern(const QString &text, const QString &pattern)
{
  double v = 0;
  if (!ParseAmount(text, v))
    return QString();
  return FormatFloatPattern(v, pattern);
}

// Any blank inside counts as incomplete, so "01.02.2024" passes for length 10 while "1.2.2024"
// does not.
bool IsCompleteText(const QString &text, int length)
{
  return !text.contains(QLatin1Char(' ')) && text.trimmed().length() == length;
}

QDate DisplayToDate(const QString &text)
{
  return ParseDateParts(text, QLatin1Char('.'), false);
}

QString DateToDisplay(const QDate &date)
{
  return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString DateToStored(const QDate &date)
{
  return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

// Accepts the display form or the stored yyyy-MM-dd form, e.g. "2024-03-05" gives "05.03.2024"; on
// false, display is left as it was.
bool StoredDateToDisplay(const QString &text, QString &display)
{
  QDate d = DisplayToDate(text);
  if (!d.isValid())
    d = ParseDateParts(text, QLatin1Char('-'), true);
  if (!d.isValid())
    return false;
  display = DateToDisplay(d);
  return true;
}
