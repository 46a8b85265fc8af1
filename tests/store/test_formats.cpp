/*
 * Tests the number and date helpers with German notation: comma for decimals, point for thousands,
 * dd.MM.yyyy for dates. ApplyFormatSettings runs before any test, and the last test runs it again
 * after switching the default QLocale to US English. Stored values use a point and shown ones a
 * comma. Text that is not a valid number or date yields an empty string rather than zero.
 */
#include "Unit_Func_Format.h"

#include <QtTest>

class TestFormats : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() { ApplyFormatSettings(); }

  void separators()
  {
    // Leading and trailing spaces are dropped along with the separator change.
    QCOMPARE(CommaToPoint(QStringLiteral("  1500,50 ")), QStringLiteral("1500.50"));
    QCOMPARE(PointToComma(QStringLiteral("1500.50")), QStringLiteral("1500,50"));
  }

  void formatAmount_data()
  {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");
    QTest::newRow("stored point") << "1500.5" << 7 << "1500,50";
    // Width is the total length: "-20,00" has six characters and is padded on the left to seven.
    QTest::newRow("negative padded") << "-20" << 7 << " -20,00";
    // Width 0 pads nothing, and a typed comma is read like a stored point.
    QTest::newRow("typed comma") << "1500,5" << 0 << "1500,50";
    QTest::newRow("empty") << "" << 7 << "";
    QTest::newRow("letters") << "abc" << 7 << "";
    // A minus counts only in front; inside the number it makes the whole text invalid.
    QTest::newRow("minus inside") << "12-3" << 7 << "";
    QTest::newRow("comma alone") << "," << 7 << "";
    QTest::newRow("two separators") << "1.2.3" << 7 << "";
    // A half at the third decimal rounds up: 0.125 gives 0,13.
    QTest::newRow("rounds to two decimals") << "0.125" << 0 << "0,13";
  }
  void formatAmount()
  {
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, expected);
    QCOMPARE(FormatAmount(text, width, 2), expected);
  }

  void calcAmounts_data()
  {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("expected");
    // Operation 0 is the sum, 1 the product and 2 the difference. Any other value adds, as the row
    // with 7 shows: 1 + 2 gives 3,00.
    QTest::newRow("sum") << "1500.5" << "20" << 0 << "1520,50";
    QTest::newRow("difference") << "1500.5" << "20" << 2 << "1480,50";
    QTest::newRow("product") << "1500.5" << "20" << 1 << "30010,00";
    QTest::newRow("unknown operation adds") << "1" << "2" << 7 << "3,00";
    QTest::newRow("negative sum") << "1500.00" << "-200.50" << 0 << "1299,50";
    // An operand that is no number gives an empty result rather than being counted as zero.
    QTest::newRow("invalid operand") << "x" << "2" << 0 << "";
  }
  void calcAmounts()
  {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, operation);
    QFETCH(QString, expected);
    QCOMPARE(CalcAmounts(a, b, operation, 0), expected);
  }

  void formatAmountPattern_data()
  {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    // In the pattern, "," marks grouping and "." the decimals, but the output uses the German
    // point and comma: 1234567.891 becomes 1.234.567,89.
    QTest::newRow("grouping") << "1234567.891" << "#,##0.00" << "1.234.567,89";
    QTest::newRow("negative half") << "-0.5" << "#,##0.00" << "-0,50";
    QTest::newRow("small") << "5" << "#,##0.00" << "5,00";
    QTest::newRow("negative grouped") << "-1299.5" << "#,##0.00" << "-1.299,50";
    QTest::newRow("thousand exactly") << "1000" << "#,##0.00" << "1.000,00";
    // Text after the number part of the pattern is copied as it stands.
    QTest::newRow("currency suffix") << "1299.5" << "#,##0.00 €" << "1.299,50 €";
    QTest::newRow("no number") << "abc" << "#,##0.00" << "";
  }
  void formatAmountPattern()
  {
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(FormatAmountPattern(text, pattern), expected);
  }

  void isCompleteText_data()
  {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    QTest::newRow("full date") << "01.01.2024" << true;
    // A mask with no digits, or with blanks left at the end, is incomplete.
    QTest::newRow("empty mask") << "  .  .    " << false;
    QTest::newRow("half filled") << "01.01.20  " << false;
    QTest::newRow("short") << "1.1.2024" << false;
  }
  void isCompleteText()
  {
    QFETCH(QString, text);
    QFETCH(bool, expected);
    // 10 is the full length of a dd.MM.yyyy date, so "1.1.2024", with eight characters, is too
    // short.
    QCOMPARE(IsCompleteText(text, 10), expected);
  }

  void storedDateToDisplay_data()
  {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("display");
    QTest::newRow("stored form") << "2024-03-05" << true << "05.03.2024";
    QTest::newRow("display form") << "05.03.2024" << true << "05.03.2024";
    // Single-digit day and month are accepted and shown with two digits.
    QTest::newRow("short display form") << "5.3.2024" << true << "05.03.2024";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("impossible day") << "2024-02-30" << false << "";
    // Dates are checked for existence in both the stored and the shown form.
    QTest::newRow("31 February shown") << "31.02.2024" << false << "";
    QTest::newRow("leap day") << "2024-02-29" << true << "29.02.2024";
    QTest::newRow("garbage") << "heute" << false << "";
  }
  void storedDateToDisplay()
  {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QString, display);
    QString shown;
    // Both the result and the written string are compared, so a failed parse must leave shown
    // empty.
    QCOMPARE(StoredDateToDisplay(text, shown), ok);
    QCOMPARE(shown, display);
  }

  void germanNamesWhateverTheSystemLocale()
  {
    // The default locale stays US English from here on; ApplyFormatSettings must still give German
    // day and month names.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ApplyFormatSettings();
    const QDate d(2024, 3, 5);
    // 5 March 2024 is a Tuesday, so the long format must read "Dienstag, 5. März 2024".
    QCOMPARE(QLocale().toString(d, FormatSettings().LongDateFormat), QStringLiteral("Dienstag, 5. März 2024"));
  }
};

QTEST_GUILESS_MAIN(TestFormats)
#include "test_formats.moc"
