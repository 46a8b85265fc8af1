/*
 * Checks how program settings are read from and written to INI files, and how view states are set
 * up from a given date. Every test uses its own file name inside one shared temporary directory,
 * so no test depends on files left by another. Each read passes a 1920×1080 screen, which sets the
 * default window placement, and a printer index that is used when no stored one exists.
 */
#include "TestNamedPipe.h"
#include "Unit_IniFile.h"
#include "Unit_Settings.h"
#include "Unit_Var.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {
void WriteFile(const QString &path, const QByteArray &content)
{
  QFile f(path);
  // Truncate makes a file reused under the same name hold only the new content.
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  f.write(content);
}
}  // namespace

class TestSettings : public QObject {
  Q_OBJECT
  QTemporaryDir dir;

private slots:
  void missingFileGivesDefaults()
  {
    // The default 1000×700 window is centred on the screen: (1920−1000)/2 = 460 and (1080−700)/2 =
    // 190.
    const TProgramSettings s = ReadProgramSettings(dir.filePath("fehlt.ini"), QSize(1920, 1080), -1);
    QCOMPARE(s.Maximized, false);
    QCOMPARE(s.Geometry, QRect(460, 190, 1000, 700));
    QCOMPARE(s.DBPath, QString());
    QCOMPARE(s.BackupPath, QString());
    QCOMPARE(s.Waehrung, QStringLiteral("€"));
    QCOMPARE(s.PrinterIndex, -1);
    QVERIFY(s.UpdateServer.isEmpty());
    // With no file, the printer index passed in as the third argument comes back unchanged.
    QCOMPARE(ReadProgramSettings(dir.filePath("fehlt.ini"), QSize(1920, 1080), 2).PrinterIndex, 2);
  }

  void updateServerFromSettings()
  {
    const QString path = dir.filePath("server.ini");
    WriteFile(path, QByteArray("[UPDATE]\nServer=http://127.0.0.1:8080/\n"));
    QCOMPARE(ReadProgramSettings(path, QSize(1920, 1080), -1).UpdateServer, QStringLiteral("http://127.0.0.1:8080/"));
  }

  void storedValuesWithCorrections_data()
  {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("maximized");
    QTest::addColumn<QString>("waehrung");
    // Negative Left and Top are raised to 0, while width and height stay as stored.
    QTest::newRow("negative position to zero")
      << QByteArray("[WINDOW]\nLeft=-30\nTop=-5\nWidth=900\nHeight=660\n") << QRect(0, 0, 900, 660) << false << "€";
    // Text where a number belongs counts as unset: "ja" gives not maximized, and a bad Left or an
    // empty Width leaves the whole default placement.
    QTest::newRow("garbage values give defaults")
      << QByteArray("[WINDOW]\nMaximized=ja\nLeft=links\nWidth=\n") << QRect(460, 190, 1000, 700) << false << "€";
    QTest::newRow("any non-zero number is true")
      << QByteArray("[WINDOW]\nMaximized=7\n") << QRect(460, 190, 1000, 700) << true << "€";
    // A currency made only of spaces falls back to €, even when it is quoted.
    QTest::newRow("blank currency") << QByteArray("[CONFIG]\nWaehrung=\"   \"\n") << QRect(460, 190, 1000, 700) << false << "€";
    QTest::newRow("currency kept") << QByteArray("[CONFIG]\nWaehrung=EUR\n") << QRect(460, 190, 1000, 700) << false << "EUR";
  }
  void storedValuesWithCorrections()
  {
    QFETCH(QByteArray, content);
    QFETCH(QRect, geometry);
    QFETCH(bool, maximized);
    QFETCH(QString, waehrung);
    const QString path = dir.filePath("werte.ini");
    WriteFile(path, content);
    const TProgramSettings s = ReadProgramSettings(path, QSize(1920, 1080), -1);
    QCOMPARE(s.Geometry, geometry);
    QCOMPARE(s.Maximized, maximized);
    QCOMPARE(s.Waehrung, waehrung);
  }

  void roundTripKeepsGermanLettersAndEuro()
  {
    const QString path = dir.filePath("rund.ini");
    TProgramSettings s;
    s.Geometry = QRect(10, 20, 1100, 750);
    // Umlauts, a comma and a space in paths must survive both writing and reading.
    s.DBPath = QStringLiteral("/home/jörg/Dokumente/Tallivo/Mein_Vermögen, alt.kxb");
    s.BackupPath = QStringLiteral("/media/Sicherung Ü/");
    s.Waehrung = QStringLiteral("€");
    s.PrinterIndex = 1;
    QVERIFY(WriteProgramSettings(path, s));
    const TProgramSettings r = ReadProgramSettings(path, QSize(1920, 1080), -1);
    QCOMPARE(r.Geometry, s.Geometry);
    QCOMPARE(r.DBPath, s.DBPath);
    QCOMPARE(r.BackupPath, s.BackupPath);
    QCOMPARE(r.Waehrung, s.Waehrung);
    QCOMPARE(r.PrinterIndex, 1);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray raw = f.readAll();
    // The euro sign has to be in the file as UTF-8 bytes, not in an escaped form.
    QVERIFY2(raw.contains(QStringLiteral("Waehrung=€").toUtf8()), raw.constData());
    QVERIFY(raw.contains("Maximized=0"));
  }

  void maximizedLeavesNormalPlacement()
  {
    const QString path = dir.filePath("max.ini");
    TProgramSettings s;
    s.Geometry = QRect(100, 80, 1200, 800);
    WriteProgramSettings(path, s);
    // The second write is maximized with a full-screen rectangle; reading must still return the
    // earlier normal rectangle 100,80,1200,800.
    s.Maximized = true;
    s.Geometry = QRect(0, 0, 1920, 1050);
    WriteProgramSettings(path, s);
    const TProgramSettings r = ReadProgramSettings(path, QSize(1920, 1080), -1);
    QVERIFY(r.Maximized);
    QCOMPARE(r.Geometry, QRect(100, 80, 1200, 800));
  }

  // A named pipe in the settings file's place would hold the start until someone writes to it:
  // it reads as a missing file, and nothing is written into it.
  void namedPipeIsNoSettingsFile()
  {
    const QString path = dir.filePath("pipe.ini");
    TProgramSettings read, changed;
    changed.Waehrung = QStringLiteral("EUR");
    bool written = true;
    int answered = -1;
    {
      TTestNamedPipe pipe(path, "[CONFIG]\nWaehrung=Pipe\n[TALLIVO]\nDBPath=/aus/der/Pipe.kxb\n");
      QVERIFY(pipe.Created());
      read = ReadProgramSettings(path, QSize(1920, 1080), -1);
      written = WriteProgramSettings(path, changed);
      answered = pipe.Answered();
    }
    // Nothing was drawn from the pipe, and the values read are the defaults, not the ones it
    // offers.
    QCOMPARE(answered, 0);
    QCOMPARE(read.Waehrung, QStringLiteral("€"));
    QCOMPARE(read.DBPath, QString());
    QVERIFY(!written);
    // The pipe is still at the path and has not been replaced by a regular file.
    QVERIFY(QFileInfo::exists(path) && !QFileInfo(path).isFile());
  }

  void viewStatesFromToday()
  {
    TProgramValues values;
    // For 15 January 2025: bookings cover the whole year, the evaluation covers January, and the
    // history runs from 2020 to 2025.
    InitViewStates(values, QDate(2025, 1, 15));
    QCOMPARE(values.BuchungenEinstellungen.Ansicht, 3);
    QCOMPARE(values.BuchungenEinstellungen.Von, QStringLiteral("01.01.2025"));
    QCOMPARE(values.BuchungenEinstellungen.Bis, QStringLiteral("31.12.2025"));
    QCOMPARE(values.BerichtEinstellungen.Zeitraum, 3);
    QCOMPARE(values.AuswertungEinstellungen.Von, QStringLiteral("01.01.2025"));
    QCOMPARE(values.AuswertungEinstellungen.Bis, QStringLiteral("31.01.2025"));
    QCOMPARE(values.AuswertungEinstellungen.VerlaufVon, QStringLiteral("2020"));
    QCOMPARE(values.AuswertungEinstellungen.VerlaufBis, QStringLiteral("2025"));
    QVERIFY(values.AuswertungEinstellungen.Werte);
    QCOMPARE(values.AuswertungEinstellungen.ChartMode, 1);
  }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
