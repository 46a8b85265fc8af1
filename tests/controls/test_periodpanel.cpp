// The views' period panel with either choice: what enables the range, what is reported and what
// the program fills in without a report.

#include "KSWDatePickerEdit.h"
#include "KSWDsgComboBox.h"
#include "KSWPeriodPanel.h"
#include "TestSupport.h"
#include "Unit_Func_Zeitraum.h"
#include "VistaQuadCheckBox.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(TPeriodChoice)

namespace {
// Chooses whether the range applies, as a user does: in the list or with a click on the box.
void ChooseRange(TKSWPeriodPanel &p, bool on)
{
  if (p.ComboBox_Zeitraum)
    p.ComboBox_Zeitraum->setCurrentIndex(on ? ZeitraumNachDatum : 0);
  else if (p.CheckBox_Zeitraum->Checked() != on)
    p.CheckBox_Zeitraum->Click();
}
}  // namespace

class TestPeriodPanel : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() { UsePrivateHome(); }

  void choiceEnablesTheRange_data()
  {
    QTest::addColumn<TPeriodChoice>("choice");
    QTest::addColumn<bool>("labelsFollow");  // "vom"/"bis" grey with their fields
    QTest::newRow("list") << pcList << true;
    QTest::newRow("check box") << pcCheckBox << false;
  }
  void choiceEnablesTheRange()
  {
    QFETCH(TPeriodChoice, choice);
    QFETCH(bool, labelsFollow);
    TKSWPeriodPanel p(choice, QStringLiteral("Zeitraum:"), caRIGHT);
    QSignalSpy changes(&p, &TKSWPeriodPanel::Geaendert);
    auto fieldsOn = [&p](bool on) {
      return p.Edit_Zeitraum_Vom->isEnabled() == on && p.Edit_Zeitraum_Bis->isEnabled() == on;
    };
    auto labelsOn = [&p](bool on) {
      return p.Label_Zeitraum_Vom->isEnabled() == on && p.Label_Zeitraum_Bis->isEnabled() == on;
    };
    QVERIFY(fieldsOn(false));
    QVERIFY(labelsOn(!labelsFollow));

    ChooseRange(p, true);
    QCOMPARE(p.Index(), ZeitraumNachDatum);
    QVERIFY(p.NachDatum());
    QVERIFY(fieldsOn(true));
    QVERIFY(labelsOn(true));
    QCOMPARE(changes.size(), 1);
    ChooseRange(p, false);
    QCOMPARE(p.Index(), 0);
    QVERIFY(fieldsOn(false));
    QCOMPARE(changes.size(), 2);

    // What the program fills in is neither reported nor corrected, though "vom" lies after "bis".
    p.SetWerte(ZeitraumNachDatum, QStringLiteral("15.02.2026"), QStringLiteral("01.01.2026"));
    QVERIFY(p.NachDatum());
    QVERIFY(fieldsOn(true));
    QCOMPARE(p.Von(), QStringLiteral("15.02.2026"));
    QCOMPARE(p.Bis(), QStringLiteral("01.01.2026"));
    p.SetWerte(0, QString(), QString());
    QVERIFY(fieldsOn(false));
    QVERIFY(labelsOn(!labelsFollow));
    QCOMPARE(changes.size(), 2);
  }
};

QTEST_MAIN(TestPeriodPanel)
#include "test_periodpanel.moc"
