// The evaluation view driven offscreen: the nine evaluations, group nodes, options kept for the run,
// the period and year fields, the history legend on the drawing, copying, a damaged book.

#include "KSWDatePickerEdit.h"
#include "KSWDsgEdit.h"
#include "KSWTreeView.h"
#include "KSW_Chart.h"
#include "TestPrinters.h"
#include "TestBook.h"
#include "TestSupport.h"
#include "Unit_Frame_Auswertung.h"
#include "Unit_Frame_Auswertung_Optionen.h"
#include "Unit_Func_Format.h"
#include "Unit_IniFile.h"
#include "Unit_Var.h"
#include "VistaGradPanel.h"
#include "VistaQuadCheckBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QSplitter>
#include <QtTest>

namespace {
// Kind 1: Girokonto 1234.5 in 2025 and Konten 100 in 2024, total 1334.5. Kind 4: Miete 700. Kind
// 3: Gehalt 2000. The expected values in the tests below come from these numbers.
void FillBook(TTestBook &b)
{
  b.Kategorie(QStringLiteral("KT000001"), QStringLiteral(""), 1, QStringLiteral("Konten"));
  b.Kategorie(QStringLiteral("KT000002"), QStringLiteral("KT000001"), 1, QStringLiteral("Girokonto"));
  b.Kategorie(QStringLiteral("KT000003"), QStringLiteral(""), 4, QStringLiteral("Miete"));
  b.Kategorie(QStringLiteral("KT000004"), QStringLiteral(""), 3, QStringLiteral("Gehalt"));
  b.Buchung(QStringLiteral("BU000001"), QStringLiteral("KT000002"), QStringLiteral("2025-03-01"), 1, QStringLiteral("a"), QStringLiteral("1234.5"));
  b.Buchung(QStringLiteral("BU000002"), QStringLiteral("KT000001"), QStringLiteral("2024-03-01"), 1, QStringLiteral("b"), QStringLiteral("100"));
  b.Buchung(QStringLiteral("BU000003"), QStringLiteral("KT000003"), QStringLiteral("2025-03-01"), 4, QStringLiteral("c"), QStringLiteral("700"));
  b.Buchung(QStringLiteral("BU000004"), QStringLiteral("KT000004"), QStringLiteral("2025-04-01"), 3, QStringLiteral("d"), QStringLiteral("2000"));
}

// The values as at start, with the given evaluation last shown.
TProgramValues StartValues(int mode)
{
  // Stores a March 2025 period and the years 2020 to 2025, both switched off. ChartMode decides
  // which evaluation the view opens on.
  TProgramValues v;
  // The ini file is read back later for the splitter size.
  v.SettingsFile = PrivateHome() + QStringLiteral("/Tallivo.ini");
  TAuswertungEinstellungen &e = v.AuswertungEinstellungen;
  e.Von = QStringLiteral("01.03.2025");
  e.Bis = QStringLiteral("31.03.2025");
  e.VerlaufVon = QStringLiteral("2020");
  e.VerlaufBis = QStringLiteral("2025");
  e.ChartMode = mode;
  return v;
}

QModelIndex Node(TFrame_Auswertung &f, const QString &group, const QString &text = QString())
{
  // Searches the top-level group nodes by text, then the children of a match. With no text it
  // returns the group itself, and with no match an invalid index.
  const QAbstractItemModel *m = f.TreeView_Charts->model();
  for (int g = 0; g < m->rowCount(); ++g) {
    const QModelIndex node = m->index(g, 0);
    if (node.data().toString() != group)
      continue;
    if (text.isEmpty())
      return node;
    for (int i = 0; i < m->rowCount(node); ++i)
      if (m->index(i, 0, node).data().toString() == text)
        return m->index(i, 0, node);
  }
  return QModelIndex();
}

// What every test of the view needs: no printers, recorded messages, a small book, settings as at start.
struct TSetup {
  TFixedPrinters none;
  TMsgRecorder msgs;
  TTestBook b;
  TProgramValues Values;
  // The book is filled in the constructor, so every test starts from the same numbers.
  explicit TSetup(int mode = 1) : Values(StartValues(mode)) { FillBook(b); }
  // The view as the main window makes it: created, given the book, loaded.
  // False when the shown view never appeared; the caller's QVERIFY then ends the test.
  [[nodiscard]] bool Open(TFrame_Auswertung &f, bool shown = false)
  {
    // Only a shown window gets real sizes, which the splitter width and grabbed pixels depend on.
    if (shown) {
      f.resize(900, 600);
      f.show();
      if (!QTest::qWaitForWindowExposed(&f))
        return false;
    }
    // Load draws the evaluation for ChartMode at once, which the checks right after Open rely on.
    f.Load(b.Db);
    return true;
  }
};

bool Near(const QColor &a, const QColor &b)
{
  // Each of the three channels may differ by at most 3.
  return qAbs(a.red() - b.red()) < 4 && qAbs(a.green() - b.green()) < 4 && qAbs(a.blue() - b.blue()) < 4;
}

QStringList SliceLabels(const TKSWChartSeries *s)
{
  QStringList l;
  // The slice labels in the order the series holds them.
  for (const TKSWChartPoint &p : s->Points())
    l << p.Label;
  return l;
}
}  // namespace

// Drives TFrame_Auswertung offscreen on a TSetup book: tree choices, panels, settings left in
// s.Values and the ini, the clipboard and error messages.
class TestAuswertungFrame : public QObject {
  Q_OBJECT
private slots:
  void initTestCase()
  {
    UsePrivateHome();
    ApplyFormatSettings();
  }

  void walksTheEvaluations_data()
  {
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("node");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("slices");
    QTest::addColumn<QString>("foot");
    // Each row holds the tree path, the expected mode, the caption as "group | title", the pie
    // labels and the footer.
    QTest::newRow("1") << "Buchungsarten" << "Gesamtauswertung" << 1 << "Buchungsarten | Gesamtauswertung"
                       << QStringList{"Aktiva", "Passiva", "Einnahmen", "Ausgaben"} << "";
    QTest::newRow("2") << "Buchungsarten" << "Aktiva-Passiva" << 2 << "Buchungsarten | Aktiva - Passiva"
                       << QStringList{"Aktiva", "Passiva"} << "";
    QTest::newRow("3") << "Buchungsarten" << "Einnahmen-Ausgaben" << 3 << "Buchungsarten | Einnahmen - Ausgaben"
                       << QStringList{"Einnahmen", "Ausgaben"} << "";
    // Mode 4 splits Aktiva by category: Konten 100 and Konten:Girokonto 1234.5, summing to
    // 1.334,50.
    QTest::newRow("4") << "Kategorien" << "Aktiva" << 4 << "Kategorien | Aktiva nach Kategorien"
                       << QStringList{"Konten", "Konten:Girokonto"} << "Gesamtsumme 1.334,50";
    QTest::newRow("5") << "Kategorien" << "Passiva" << 5 << "Kategorien | Passiva nach Kategorien" << QStringList()
                       << "Gesamtsumme 0,00";
    QTest::newRow("7") << "Kategorien" << "Ausgaben" << 7 << "Kategorien | Ausgaben nach Kategorien"
                       << QStringList{"Miete"} << "Gesamtsumme 700,00";
    // History modes have no pie slices and no footer.
    QTest::newRow("8") << "Statistik" << "Aktiva-Passiva" << 8 << "Statistik | Aktiva - Passiva" << QStringList() << "";
    QTest::newRow("9") << "Statistik" << "Einnahmen-Ausgaben" << 9 << "Statistik | Einnahmen - Ausgaben" << QStringList()
                       << "";
  }
  void walksTheEvaluations()
  {
    QFETCH(QString, group);
    QFETCH(QString, node);
    QFETCH(int, mode);
    QFETCH(QString, caption);
    QFETCH(QStringList, slices);
    QFETCH(QString, foot);
    TSetup s;
    // s.Values is read back after a view is gone, as groupNodeClearsAndIsRemembered checks.
    TFrame_Auswertung f(nullptr, s.Values);
    QVERIFY(s.Open(f));
    QCOMPARE(f.FChartMode, 1);  // the first visit draws the totals of all kinds
    // Selecting a node draws at once; no further call is needed.
    f.TreeView_Charts->setCurrentIndex(Node(f, group, node));
    QCOMPARE(f.FChartMode, mode);
    QCOMPARE(f.VCap_Chart->Caption(), caption);
    QVERIFY(f.TB_Chart_Print->isEnabled());
    QVERIFY(f.TB_Chart_Copy->isEnabled());
    // isVisibleTo measures visibility relative to the frame, so it works although f is never
    // shown. Modes up to 7 show the period panel, modes 8 and 9 the years panel.
    QCOMPARE(f.Panel_Ansicht_Zeitraum->isVisibleTo(&f), mode <= 7);
    QCOMPARE(f.Panel_Ansicht_Verlauf->isVisibleTo(&f), mode >= 8);
    if (mode <= 7) {
      // Pies use Series1 alone; histories use Series2 and Series3, one line per kind.
      QVERIFY(f.Series1->Active() && !f.Series2->Active() && !f.Series3->Active());
      QCOMPARE(SliceLabels(f.Series1), slices);
      QCOMPARE(f.Chart_Auswertung->Foot().Text(), foot);
      // The title is the chosen node's own Titel.
      QCOMPARE(f.Chart_Auswertung->Title().Lines, QStringList{f.NodeData(Node(f, group, node))->Titel});
      QVERIFY(f.Chart_Auswertung->SubTitle().Lines.isEmpty());
    } else {
      QVERIFY(!f.Series1->Active() && f.Series2->Active() && f.Series3->Active());
      QCOMPARE(f.Chart_Auswertung->Title().Lines, QStringList{"Statistik"});
      QVERIFY(!f.Chart_Auswertung->LegendVisible());
      QCOMPARE(f.Series2->Count(), 2);  // 2024 and 2025
      // The year range is off, so the history spans only the data years despite VerlaufVon 2020.
      QCOMPARE(f.Series2->Point(1).Label, QStringLiteral("2025"));
    }
    // Any unexpected message is printed in the failure text.
    QVERIFY2(s.msgs.Messages.isEmpty(), qPrintable(s.msgs.Texts().join('\n')));
  }

  void groupNodeClearsAndIsRemembered()
  {
    TSetup s;
    // The clipboard is primed, so an untouched clipboard can be told apart from one the copy
    // changed.
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    {
      TFrame_Auswertung f(nullptr, s.Values);
      QVERIFY(s.Open(f));
      f.TreeView_Charts->setCurrentIndex(Node(f, QStringLiteral("Kategorien")));
      // A group node sets mode -1: the chart is cleared, and print and copy are switched off.
      QCOMPARE(f.FChartMode, -1);
      QCOMPARE(f.VCap_Chart->Caption(), QStringLiteral("Kategorien | Bitte Auswertung wählen"));
      QCOMPARE(f.Series1->Count(), 0);
      QVERIFY(f.Chart_Auswertung->Title().Lines.isEmpty());
      QVERIFY(!f.TB_Chart_Print->isEnabled());
      QVERIFY(!f.TB_Chart_Copy->isEnabled());
      // Strg+C does nothing while no evaluation is shown.
      f.SendKey(fkCopy);
      QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
      QVERIFY(s.msgs.Messages.isEmpty());
    }
    // Once the view is gone, -1 is what stays in the settings.
    QCOMPARE(s.Values.AuswertungEinstellungen.ChartMode, -1);
    TFrame_Auswertung again(nullptr, s.Values);
    QVERIFY(s.Open(again));
    // Mode -1 selects no node on the next start, and the caption falls back to the plain title.
    QVERIFY(!again.TreeView_Charts->currentIndex().isValid());
    QCOMPARE(again.VCap_Chart->Caption(), QStringLiteral("Auswertung"));
    QVERIFY(!again.TB_Chart_Copy->isEnabled());
  }

  void optionsSurviveTheView()
  {
    TSetup s;
    TIniFile(s.Values.SettingsFile).WriteInteger(QStringLiteral("SPLITTER"), QStringLiteral("Charts"), 650);
    {
      TFrame_Auswertung f(nullptr, s.Values);
      QVERIFY(s.Open(f, true));
      QCOMPARE(f.Panel_Charts_Liste->width(), 200);  // out of range: 200
      TAuswertungZeitraumPanel *p = f.Panel_Ansicht_Zeitraum;
      // The period is off at start, so its date fields are disabled.
      QVERIFY(!p->Edit_Zeitraum_Vom->isEnabled());
      QCOMPARE(p->Edit_Zeitraum_Vom->PickerEditStyle(), pesFlat);
      // Switching the period on redraws with the March 2025 subtitle, and Aktiva becomes only the
      // 1234.5 of 2025-03-01.
      p->CheckBox_Zeitraum->Click();
      QVERIFY(p->Edit_Zeitraum_Vom->isEnabled());
      QCOMPARE(f.Chart_Auswertung->SubTitle().Lines, QStringList{"vom 01.03.2025 bis 31.03.2025"});
      QCOMPARE(f.Series1->Point(0).Value, 1234.5);
      // "vom" typed after "bis": nothing happens while typing; when the date is finished "bis" moves
      // to one month after "vom", and the chart is drawn again.
      TKSWDatePickerEdit *vom = p->Edit_Zeitraum_Vom;
      // Puts the cursor at the field's start, so the typed digits overwrite the date.
      vom->home(false);
      // Seven digits give 15.04.202, not yet a complete date, so bis and the chart stay as they
      // were.
      QTest::keyClicks(vom, QStringLiteral("1504202"));
      QCOMPARE(p->Edit_Zeitraum_Bis->Text(), QStringLiteral("31.03.2025"));
      QCOMPARE(f.Series1->Point(0).Value, 1234.5);
      QTest::keyClicks(vom, QStringLiteral("5"));
      vom->FinishTyping();  // the pause after the last key
      // 15.04.2025 is after bis 31.03.2025, so bis becomes one month later. No Aktiva booking
      // falls in between, so the value is 0.
      QCOMPARE(p->Edit_Zeitraum_Bis->Text(), QStringLiteral("15.05.2025"));
      QCOMPARE(f.Series1->Point(0).Value, 0.0);
      QCOMPARE(f.Chart_Auswertung->SubTitle().Lines, QStringList{"vom 15.04.2025 bis 15.05.2025"});
      // Unchecked: no condition, no subtitle.
      p->CheckBox_Zeitraum->Click();
      QVERIFY(f.Chart_Auswertung->SubTitle().Lines.isEmpty());
      // Without the period both Aktiva bookings count: 100 + 1234.5 = 1334.5.
      QCOMPARE(f.Series1->Point(0).Value, 1334.5);
      // Switched back on, so Zeitraum is stored as true.
      p->CheckBox_Zeitraum->Click();
      f.TreeView_Charts->setCurrentIndex(Node(f, QStringLiteral("Statistik"), QStringLiteral("Einnahmen-Ausgaben")));
      // The values checkbox starts checked, so this click turns Werte off.
      f.Panel_Ansicht_Verlauf->CheckBox_Verlauf_Werte->Click();
      // The first size, 320, must reach the ini under SPLITTER/Charts.
      f.Splitter_Charts->setSizes({320, 680});
    }
    const TAuswertungEinstellungen &e = s.Values.AuswertungEinstellungen;
    QVERIFY(e.Zeitraum);
    QCOMPARE(e.Von, QStringLiteral("15.04.2025"));
    QCOMPARE(e.Bis, QStringLiteral("15.05.2025"));
    QCOMPARE(e.ChartMode, 9);
    QVERIFY(!e.Werte);
    // Read back from the ini file, not from s.Values.
    QCOMPARE(TIniFile(s.Values.SettingsFile).ReadInteger(QStringLiteral("SPLITTER"), QStringLiteral("Charts"), 0), 320);

    TFrame_Auswertung again(nullptr, s.Values);
    QVERIFY(s.Open(again));
    QCOMPARE(again.FChartMode, 9);
    QVERIFY(again.Panel_Ansicht_Zeitraum->CheckBox_Zeitraum->Checked());
    QCOMPARE(again.Panel_Ansicht_Zeitraum->Edit_Zeitraum_Bis->Text(), QStringLiteral("15.05.2025"));
    QVERIFY(!again.Panel_Ansicht_Verlauf->CheckBox_Verlauf_Werte->Checked());
    // With Werte off, the new view opens with the marks hidden.
    QVERIFY(!again.Series2->MarksVisible());
    QVERIFY(s.msgs.Messages.isEmpty());
  }

  void historyYearsAndMarks()
  {
    TSetup s(8);
    TFrame_Auswertung f(nullptr, s.Values);
    QVERIFY(s.Open(f));
    TAuswertungVerlaufPanel *p = f.Panel_Ansicht_Verlauf;
    // The year fields stay disabled while the year range is off.
    QVERIFY(!p->Edit_Verlauf_Von->isEnabled());
    // Marks are shown at start with the default settings.
    QVERIFY(f.Series2->MarksVisible());
    // The marks go at once, without new points.
    const TKSWChartSeries *before = f.Series2;
    const int points = f.Series2->Count();
    p->CheckBox_Verlauf_Werte->Click();
    QVERIFY(!f.Series2->MarksVisible() && !f.Series3->MarksVisible());
    QCOMPARE(f.Series2, before);
    QCOMPARE(f.Series2->Count(), points);

    // Switches the year range on, which enables the year fields.
    p->CheckBox_Verlauf_Zeitraum->Click();
    QVERIFY(p->Edit_Verlauf_Von->isEnabled());
    // Typing a "von" year equal to "bis" moves "bis" to the next year; only 2025 is left to show.
    p->Edit_Verlauf_Von->selectAll();
    QTest::keyClicks(p->Edit_Verlauf_Von, QStringLiteral("2025"));
    QCOMPARE(p->Edit_Verlauf_Bis->Text(), QStringLiteral("2026"));
    // Only 2025 remains: the data has no year after 2025, although bis now reads 2026.
    QCOMPARE(f.Series2->Count(), 1);
    QCOMPARE(f.Series2->Point(0).Value, 1334.5);  // accumulated from 2024
    // Letters cannot be typed into a year.
    p->Edit_Verlauf_Bis->selectAll();
    QTest::keyClicks(p->Edit_Verlauf_Bis, QStringLiteral("ab"));
    // The rejected keys leave the field as it was.
    QCOMPARE(p->Edit_Verlauf_Bis->Text(), QStringLiteral("2026"));
  }

  void historyLegendOnTheDrawingAndTheCopy_data()
  {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    // The expected colours of the two legend squares for each history mode; mode 1 has no legend.
    QTest::newRow("Aktiva - Passiva") << 8 << QColor(0x7C, 0xD6, 0x78) << QColor(0xFF, 0x9B, 0x9B);
    QTest::newRow("Einnahmen - Ausgaben") << 9 << QColor(0x7D, 0xBE, 0xFF) << QColor(0xFF, 0xC9, 0x64);
    QTest::newRow("Gesamtauswertung") << 1 << QColor() << QColor();
  }
  void historyLegendOnTheDrawingAndTheCopy()
  {
    QFETCH(int, mode);
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    TSetup s(mode);
    TFrame_Auswertung f(nullptr, s.Values);
    QVERIFY(s.Open(f, true));
    // A click on the tree's empty space keeps the evaluation selected.
    QTest::mouseClick(f.TreeView_Charts->viewport(), Qt::LeftButton, {}, QPoint(20, f.TreeView_Charts->viewport()->height() - 5));
    // ModeIndex gives the tree node belonging to the mode.
    QVERIFY(f.TreeView_Charts->selectionModel()->isSelected(f.ModeIndex(mode)));
    // Cleared, so the image checked below can only come from this copy.
    QGuiApplication::clipboard()->clear();
    f.SendKey(fkCopy);
    // A successful copy reports exactly one information message.
    QCOMPARE(s.msgs.Texts(), QStringList{"Die Auswertung wurde in die Zwischenablage kopiert."});
    QCOMPARE(s.msgs.Messages.first().DlgType, mtInformation);
    const QImage copy = QGuiApplication::clipboard()->image();
    // The copied image has the chart widget's size.
    QCOMPARE(copy.size(), f.Chart_Auswertung->size());
    // Squares from 35,35 and 35,50, ten pixels each; nothing of the kind elsewhere.
    if (first.isValid()) {
      // 35,35 and 44,44 are opposite corners of the first ten-pixel square; 35,50 and 44,59 are
      // those of the second.
      QVERIFY(Near(copy.pixelColor(35, 35), first) && Near(copy.pixelColor(44, 44), first));
      QVERIFY(Near(copy.pixelColor(35, 50), second) && Near(copy.pixelColor(44, 59), second));
      // 45,45 lies just outside the first square.
      QVERIFY(!Near(copy.pixelColor(45, 45), first));
      // Black label text to the right of the squares.
      bool text = false;
      // Scans x 50 to 109 and y 33 to 46 for any dark pixel, one with an HSV value below 80.
      for (int x = 50; x < 110 && !text; ++x)
        for (int y = 33; y < 47 && !text; ++y)
          text = copy.pixelColor(x, y).value() < 80;
      QVERIFY(text);
    } else {
      // Mode 1 draws no history legend, so neither history colour appears where the squares would
      // be.
      for (const QColor &c : {QColor(0x7C, 0xD6, 0x78), QColor(0xFF, 0x9B, 0x9B)})
        QVERIFY(!Near(copy.pixelColor(40, 40), c) && !Near(copy.pixelColor(40, 55), c));
    }
  }

  // Stray bookings dated 0001 and 9999: a handful of points, the empty millennia left out with a
  // break, and the view draws them.
  void strayYearsDrawAFewPoints()
  {
    TSetup s(8);
    // These ids continue after FillBook's; KT000001 is a kind-1 category.
    s.b.Buchung(QStringLiteral("BU000005"), QStringLiteral("KT000001"), QStringLiteral("0001-01-01"), 1, QStringLiteral("alt"), QStringLiteral("5"));
    s.b.Buchung(QStringLiteral("BU000006"), QStringLiteral("KT000001"), QStringLiteral("9999-12-31"), 1, QStringLiteral("neu"), QStringLiteral("7"));
    TFrame_Auswertung f(nullptr, s.Values);
    QVERIFY(s.Open(f, true));
    // TSetup(8) makes the view open on the Aktiva-Passiva history.
    QCOMPARE(f.FChartMode, 8);
    for (const TKSWChartSeries *line : {f.Series2, f.Series3}) {
      QStringList years, breaks;
      for (const TKSWChartPoint &p : line->Points()) {
        years << p.Label;
        if (p.BreakBefore)
          breaks << p.Label;
      }
      // The points run from 1 to 9999, with FillBook's 2024 and 2025 between. The breaks sit
      // before 2024 and before 9999.
      QCOMPARE(years, QStringList({"1", "2024", "2025", "9999"}));
      QCOMPARE(breaks, QStringList({"2024", "9999"}));
    }
    // Accumulated: 5 + 100 = 105 in 2024, + 1234.5 = 1339.5 in 2025, + 7 = 1346.5 in 9999.
    QCOMPARE(f.Series2->Point(1).Value, 105.0);
    QCOMPARE(f.Series2->Point(2).Value, 1339.5);
    QCOMPARE(f.Series2->Point(3).Value, 1346.5);
    // Drawn: the Aktiva markers stand in the chart.
    const QImage shown = f.Chart_Auswertung->grab().toImage();
    int aktiva = 0;
    // Starting at y 70 leaves out the legend squares, which lie between y 35 and 59.
    for (int y = 70; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        aktiva += Near(shown.pixelColor(x, y), QColor(0x7C, 0xD6, 0x78));
    // More than 120 matching pixels are needed; the count is printed on failure.
    QVERIFY2(aktiva > 4 * 30, qPrintable(QString::number(aktiva)));
  }

  void damagedBookShowsTheErrorAndStaysUsable()
  {
    TSetup s;
    TMsgRecorder &msgs = s.msgs;
    TFrame_Auswertung f(nullptr, s.Values);
    QVERIFY(s.Open(f));
    QVERIFY(f.TB_Chart_Copy->isEnabled());
    // Renaming the bookings table makes the next query fail while the book stays open.
    s.b.Db.Exec(QStringLiteral("ALTER TABLE tab_buchungen RENAME TO tab_weg"));
    f.TreeView_Charts->setCurrentIndex(Node(f, QStringLiteral("Kategorien"), QStringLiteral("Aktiva")));
    // Exactly one error message, whose detail names the missing table.
    QCOMPARE(msgs.Messages.size(), 1);
    QCOMPARE(msgs.Messages.first().DlgType, mtError);
    QVERIFY2(msgs.Messages.first().Detail.contains(QStringLiteral("tab_buchungen")), qPrintable(msgs.Messages.first().Detail));
    QVERIFY(!f.TB_Chart_Print->isEnabled());
    QVERIFY(!f.TB_Chart_Copy->isEnabled());
    // The caption still names the chosen evaluation, although nothing is drawn.
    QCOMPARE(f.VCap_Chart->Caption(), QStringLiteral("Kategorien | Aktiva nach Kategorien"));
    // Repaired, the next choice draws again.
    s.b.Db.Exec(QStringLiteral("ALTER TABLE tab_weg RENAME TO tab_buchungen"));
    f.TreeView_Charts->setCurrentIndex(Node(f, QStringLiteral("Statistik"), QStringLiteral("Aktiva-Passiva")));
    // No further message is added, and copying is enabled again.
    QCOMPARE(msgs.Messages.size(), 1);
    QVERIFY(f.TB_Chart_Copy->isEnabled());
    // The two years 2024 and 2025 are drawn again.
    QCOMPARE(f.Series2->Count(), 2);
  }

  void noOpenBookDrawsNothingAndSaysSo()
  {
    TSetup s;
    TFrame_Auswertung f(nullptr, s.Values);
    QVERIFY(s.Open(f));
    QVERIFY(f.TB_Chart_Copy->isEnabled());
    // A failed open leaves the view without a book.
    s.b.Db.Close();
    // Choosing any evaluation now reports the missing book.
    f.TreeView_Charts->setCurrentIndex(Node(f, QStringLiteral("Buchungsarten"), QStringLiteral("Aktiva-Passiva")));
    QCOMPARE(s.msgs.Texts(), QStringList{"Es ist kein Vermögensbuch geöffnet."});
    QVERIFY(!f.TB_Chart_Print->isEnabled());
    QVERIFY(!f.TB_Chart_Copy->isEnabled());
    // The pie is emptied.
    QCOMPARE(f.Series1->Count(), 0);
  }
};

// A full GUI application is needed for the widgets and the clipboard.
QTEST_MAIN(TestAuswertungFrame)
#include "test_frame.moc"
