// Holiday names and the Easter and Advent dates they hang on.

#include "Holidays.h"

#include <QTest>

namespace {

// Easter Sunday by the Meeus/Jones/Butcher algorithm, independent of the program's formula.
QDate MeeusEaster(int y)
{
  // For 2024: a=10, b=20, c=24, d=5, e=0, f=1, g=6, h=4, i=6, k=0, l=5, m=0, giving month 123/31=3
  // and day 123%31+1=31, so 31 March, the date the 2024 rows expect.
  const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
  const int f = (b + 8) / 25, g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4, k = c % 4;
  const int l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  const int month = (h + l - 7 * m + 114) / 31;
  const int day = (h + l - 7 * m + 114) % 31 + 1;
  return QDate(y, month, day);
}

}  // namespace

class TestHolidays : public QObject {
  Q_OBJECT
private slots:
  void easterMatchesReferenceOverCenturies()
  {
    // Every year from 1583, the first full year of the Gregorian calendar, up to 4099 must agree
    // with the independent formula.
    for (int year = 1583; year <= 4099; ++year)
      QCOMPARE(EasterSunday(year), MeeusEaster(year));
  }

  void easterExceptions_data()
  {
    QTest::addColumn<int>("year");
    QTest::addColumn<QDate>("easter");
    // 26 April becomes 19 April; 25 April becomes 18 April.
    QTest::newRow("1981 19 April") << 1981 << QDate(1981, 4, 19);
    QTest::newRow("2076 19 April") << 2076 << QDate(2076, 4, 19);
    QTest::newRow("1954 18 April") << 1954 << QDate(1954, 4, 18);
    QTest::newRow("2049 18 April") << 2049 << QDate(2049, 4, 18);
    // An ordinary year outside both exceptions, matching Easter Sunday in the names table below.
    QTest::newRow("2024") << 2024 << QDate(2024, 3, 31);
  }
  void easterExceptions()
  {
    QFETCH(int, year);
    QFETCH(QDate, easter);
    QCOMPARE(EasterSunday(year), easter);
  }

  void fourthAdvent_data()
  {
    QTest::addColumn<int>("year");
    QTest::addColumn<QDate>("advent");
    // The fourth Advent is the last Sunday before 25 December: with Christmas on a Sunday it falls
    // a full week earlier, on the 18th; with Christmas on a Monday it is 24 December itself.
    QTest::newRow("Christmas on a Sunday") << 2022 << QDate(2022, 12, 18);
    QTest::newRow("Christmas on a Monday") << 2023 << QDate(2023, 12, 24);
    QTest::newRow("Christmas on a Wednesday") << 2024 << QDate(2024, 12, 22);
  }
  void fourthAdvent()
  {
    QFETCH(int, year);
    QFETCH(QDate, advent);
    QCOMPARE(FourthAdvent(year), advent);
  }

  void names_data()
  {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("region");
    QTest::addColumn<QString>("name");
    // Easter 2008 was 23 March, and 39 days later Ascension fell on 1 May; the date must be named
    // for Ascension, not Labour Day.
    QTest::newRow("Ascension wins over 1 May") << QDate(2008, 5, 1) << 0 << "Christi Himmelfahrt";
    QTest::newRow("Labour Day") << QDate(2024, 5, 1) << 0 << "Tag der Arbeit";
    QTest::newRow("Good Friday") << QDate(2024, 3, 29) << 0 << "Karfreitag";
    QTest::newRow("Easter Sunday") << QDate(2024, 3, 31) << 0 << "Ostersonntag";
    QTest::newRow("Easter Monday") << QDate(2024, 4, 1) << 0 << "Ostermontag";
    QTest::newRow("Whit Sunday") << QDate(2024, 5, 19) << 0 << "Pfingstsonntag";
    QTest::newRow("Whit Monday") << QDate(2024, 5, 20) << 0 << "Pfingstmontag";
    QTest::newRow("New Year") << QDate(2024, 1, 1) << 0 << "Neujahr";
    QTest::newRow("Unity Day") << QDate(2024, 10, 3) << 0 << "Tag der Deutschen Einheit";
    QTest::newRow("Christmas 1") << QDate(2024, 12, 25) << 0 << "1. Weihnachtsfeiertag";
    QTest::newRow("Christmas 2") << QDate(2024, 12, 26) << 0 << "2. Weihnachtsfeiertag";
    // Four weeks before the fourth Advent: 22 December 2024 gives 24 November, and 18 December
    // 2022 gives 20 November; Volkstrauertag is the Sunday before.
    QTest::newRow("Totensonntag") << QDate(2024, 11, 24) << 0 << "Totensonntag";
    QTest::newRow("Totensonntag, Christmas on Sunday") << QDate(2022, 11, 20) << 0 << "Totensonntag";
    QTest::newRow("Volkstrauertag") << QDate(2024, 11, 17) << 0 << "Volkstrauertag";
    // The region number chooses which regional holidays count; the nationwide ones are named in
    // region 0 as well, and a regional day outside its regions gives an empty name.
    QTest::newRow("All Saints not in region 0") << QDate(2024, 11, 1) << 0 << "";
    QTest::newRow("All Saints region 1") << QDate(2024, 11, 1) << 1 << "Allerheiligen";
    QTest::newRow("All Saints region 12") << QDate(2024, 11, 1) << 12 << "Allerheiligen";
    QTest::newRow("All Saints not in region 3") << QDate(2024, 11, 1) << 3 << "";
    // 20 November 2024 is the Wednesday four days before Totensonntag.
    QTest::newRow("Repentance day region 13") << QDate(2024, 11, 20) << 13 << "Buß- und Bettag";
    QTest::newRow("Repentance day not in region 0") << QDate(2024, 11, 20) << 0 << "";
    QTest::newRow("Corpus Christi region 10") << QDate(2024, 5, 30) << 10 << "Fronleichnam";
    QTest::newRow("Corpus Christi not in region 1") << QDate(2024, 5, 30) << 1 << "";
    QTest::newRow("Epiphany region 14") << QDate(2024, 1, 6) << 14 << "Heilige 3 Könige";
    QTest::newRow("Epiphany not in region 0") << QDate(2024, 1, 6) << 0 << "";
    QTest::newRow("Women's Day 2019 region 3") << QDate(2019, 3, 8) << 3 << "Internationaler Frauentag";
    // Women's Day counts only from 2019 on, so the same date and region in 2018 gives no name.
    QTest::newRow("Women's Day 2018 none") << QDate(2018, 3, 8) << 3 << "";
    QTest::newRow("Assumption region 2") << QDate(2024, 8, 15) << 2 << "Mariä Himmelfahrt";
    QTest::newRow("Reformation region 8") << QDate(2024, 10, 31) << 8 << "Reformationstag";
    QTest::newRow("Reformation not in region 1") << QDate(2024, 10, 31) << 1 << "";
    // Region 17 names every regional holiday these rows check, and an ordinary July day still
    // gives an empty name.
    QTest::newRow("region 17 has everything") << QDate(2024, 11, 20) << 17 << "Buß- und Bettag";
    QTest::newRow("region 17 Women's Day") << QDate(2024, 3, 8) << 17 << "Internationaler Frauentag";
    QTest::newRow("ordinary day") << QDate(2024, 7, 9) << 17 << "";
  }
  void names()
  {
    QFETCH(QDate, date);
    QFETCH(int, region);
    QFETCH(QString, name);
    QCOMPARE(HolidayName(date, region), name);
  }
};

// No widgets are needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestHolidays)
#include "test_holidays.moc"
