/*
 * Table-driven Qt tests for the import value helpers: amount parsing into cents, date parsing with
 * its exact German reasons, booking text assembly and cutting, the display and stored forms of
 * amounts, line decoding and IBAN search. Each `_data` function feeds rows to the slot of the same
 * stem, which fetches the columns and compares.
 */
#include "Unit_Import_Daten.h"

#include <QtTest>

class TestValues : public QObject {
  Q_OBJECT

private slots:
  void amounts_data()
  {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qlonglong>("cent");
    // Amounts come back in cents as a 64-bit integer, so "1.234,56" is 123456. Either comma or
    // point may mark the decimals, and the other one groups thousands.
    QTest::newRow("german grouped") << "1.234,56" << true << 123456LL;
    QTest::newRow("german negative") << "-1234,56" << true << -123456LL;
    QTest::newRow("plain point") << "1234.56" << true << 123456LL;
    QTest::newRow("english grouped") << "1,234.56" << true << 123456LL;
    QTest::newRow("whole") << "12" << true << 1200LL;
    QTest::newRow("one decimal") << "12,5" << true << 1250LL;
    QTest::newRow("plus sign") << "+3,00" << true << 300LL;
    QTest::newRow("minus behind") << "5,00-" << true << -500LL;
    // A lone point followed by exactly three digits counts as grouping, so "1.234" is 123400
    // cents. The same pattern with a comma, "12,345", is rejected below.
    QTest::newRow("point groups thousands") << "1.234" << true << 123400LL;
    QTest::newRow("blanks around") << "  -0,99 " << true << -99LL;
    // Failure rows carry 0 cents, but that column is never read for them; only the reason is
    // checked.
    QTest::newRow("letter") << "12,5O" << false << 0LL;
    QTest::newRow("two commas") << "1,2,3" << false << 0LL;
    QTest::newRow("three decimals") << "12,345" << false << 0LL;
    QTest::newRow("bad groups") << "1.23.4" << false << 0LL;
    QTest::newRow("two signs") << "--5" << false << 0LL;
    QTest::newRow("too big") << "99999999999999" << false << 0LL;
    QTest::newRow("empty") << "" << false << 0LL;
  }
  void amounts()
  {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(qlonglong, cent);
    // 7 matches no expected result, so a success row passes only if the parser writes the amount.
    qint64 wert = 7;
    QString grund;
    QCOMPARE(LeseBetrag(text, wert, grund), ok);
    if (ok) {
      QCOMPARE(wert, cent);
    } else {
      // A failed parse must give a reason, and every amount reason begins with the same words.
      QVERIFY(!grund.isEmpty());
      QVERIFY2(grund.startsWith(QStringLiteral("Der Betrag")), qPrintable(grund));
    }
  }

  void dates_data()
  {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<QString>("grund");
    // The reason is compared exactly, so it must stay empty on success. Failures expect the whole
    // sentence, quotation marks included.
    QTest::newRow("four digit year") << "31.12.2025" << QDate(2025, 12, 31) << "";
    QTest::newRow("two digit year, one digit day") << "1.2.26" << QDate(2026, 2, 1) << "";
    QTest::newRow("iso") << "2025-12-31" << QDate(2025, 12, 31) << "";
    QTest::newRow("no such day") << "31.02.2026" << QDate() << "Das Datum „31.02.2026“ gibt es nicht.";
    QTest::newRow("slashes") << "2026/01/01" << QDate() << "„2026/01/01“ ist kein Datum.";
    QTest::newRow("empty") << "" << QDate() << "Das Datum fehlt.";
  }
  void dates()
  {
    QFETCH(QString, text);
    QFETCH(QDate, datum);
    QFETCH(QString, grund);
    QDate gelesen;
    QString g;
    // The return value must match whether the row's date is valid, so an invalid QDate() marks an
    // expected failure.
    QCOMPARE(LeseDatum(text, gelesen, g), datum.isValid());
    QCOMPARE(g, grund);
    if (datum.isValid())
      QCOMPARE(gelesen, datum);
  }

  void bookingText_data()
  {
    QTest::addColumn<QString>("empfaenger");
    QTest::addColumn<QString>("zweck");
    QTest::addColumn<QString>("text");
    // Blanks are trimmed and collapsed, the line break becomes a blank, and party and purpose are
    // joined with ", ". When the purpose already repeats the party, only the purpose is kept.
    QTest::newRow("joined") << "  REWE  Markt " << "Einkauf\n12.03." << "REWE Markt, Einkauf 12.03.";
    QTest::newRow("purpose only") << "" << "Miete" << "Miete";
    QTest::newRow("party only") << "Finanzamt" << "" << "Finanzamt";
    QTest::newRow("purpose repeats the party") << "PayPal" << "PayPal Europe Zahlung" << "PayPal Europe Zahlung";
    // The purpose first passes through LesbarerZweck, so these rows test both helpers. Of the
    // tagged parts, only the text after SVWZ+ survives, even when it is glued to the part before
    // it.
    QTest::newRow("sepa parts") << "Telekom" << LesbarerZweck("EREF+123 MREF+M-1 CRED+DE00 SVWZ+Rechnung 03 ABWA+Tochter")
                                << "Telekom, Rechnung 03";
    QTest::newRow("sepa pieces glued") << "" << LesbarerZweck("EREF+NOTPROVIDEDSVWZ+Strom Maerz") << "Strom Maerz";
  }
  void bookingText()
  {
    QFETCH(QString, empfaenger);
    QFETCH(QString, zweck);
    QFETCH(QString, text);
    QCOMPARE(Buchungstext(empfaenger, zweck), text);
  }

  void bookingTextIsCutWithoutSplittingACharacter()
  {
    // BuchungstextMax - 1 letters are followed by one character that takes two UTF-16 units.
    // Cutting at BuchungstextMax would leave half of that character, so the result drops it whole
    // and ends one unit short.
    const QString lang = QString(BuchungstextMax - 1, QLatin1Char('a')) + QStringLiteral("\U0001F600") + QStringLiteral("xyz");
    const QString text = Buchungstext(QString(), lang);
    QCOMPARE(text, QString(BuchungstextMax - 1, QLatin1Char('a')));
    QCOMPARE(Buchungstext(QString(), QString(150, QLatin1Char('b'))).size(), BuchungstextMax);
  }

  void amountForms()
  {
    QCOMPARE(BetragAnzeige(-123456789), QStringLiteral("-1.234.567,89"));
    QCOMPARE(BetragAnzeige(5), QStringLiteral("0,05"));
    QCOMPARE(BetragGespeichertAus(123456), QStringLiteral("1234.56"));
    QCOMPARE(BetragGespeichertAus(-7), QStringLiteral("-0.07"));
  }

  void decodesUtf8AndWindows1252()
  {
    const QByteArray utf8 = QStringLiteral("Bäckerei €").toUtf8();
    QCOMPARE(DekodiereZeile(utf8.constData(), utf8.size()), QStringLiteral("Bäckerei €"));
    // Bytes that are not UTF-8 are read as Windows-1252, as the expected text shows.
    const QByteArray cp1252("B\xE4""ckerei \x80 \x84zitat\x93");
    QCOMPARE(DekodiereZeile(cp1252.constData(), cp1252.size()), QStringLiteral("Bäckerei € „zitat“"));
  }

  void findsIban()
  {
    // Blanks inside the number are dropped, text after it is ignored, and a text without one gives
    // an empty string.
    QCOMPARE(FindeIBAN(QStringLiteral("DE12 5001 0517 0648 4898 90")), QStringLiteral("DE12500105170648489890"));
    QCOMPARE(FindeIBAN(QStringLiteral("DE27100777770209299700 / Girokonto")), QStringLiteral("DE27100777770209299700"));
    QCOMPARE(FindeIBAN(QStringLiteral("Konto 1234567")), QString());
  }
};

QTEST_GUILESS_MAIN(TestValues)
#include "test_values.moc"
