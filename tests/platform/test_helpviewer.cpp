#include "KSW_HelpViewer.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QtTest>

// The compiled help file beside the test programs has a page for every context number the program uses.
class TestHelpViewer : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() { UsePrivateHome(); }

  void everyContextHasAPage_data()
  {
    QTest::addColumn<int>("context");
    for (int c : {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1011})
      QTest::addRow("%d", c) << c;
  }
  void everyContextHasAPage()
  {
    QFETCH(int, context);
    THelpViewer viewer(QCoreApplication::applicationDirPath() + QStringLiteral("/Tallivo.qch"));
    QVERIFY(viewer.IsValid());
    QVERIFY(viewer.ShowContext(context));
    QVERIFY(viewer.CurrentUrl().path().endsWith(QStringLiteral(".html")));
  }

  void unknownContextAndMissingFile()
  {
    THelpViewer viewer(QCoreApplication::applicationDirPath() + QStringLiteral("/Tallivo.qch"));
    QVERIFY(!viewer.ShowContext(4711));
    THelpViewer missing(QCoreApplication::applicationDirPath() + QStringLiteral("/Fehlt.qch"));
    QVERIFY(!missing.IsValid());
  }
};

QTEST_MAIN(TestHelpViewer)
#include "test_helpviewer.moc"
