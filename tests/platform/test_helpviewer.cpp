#include "KSW_HelpViewer.h"
#include "TestNamedPipe.h"
#include "TestSupport.h"
#include "Unit_Var.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHelpContentModel>
#include <QTreeView>
#include <QtTest>

namespace {
QString HelpFilePath()
{
  return QCoreApplication::applicationDirPath() + QStringLiteral("/Tallivo.qch");
}

// The contents entry whose page is `page`, once the contents are built.
QModelIndex ContentsEntry(QTreeView *tree, const QString &page)
{
  const auto *model = qobject_cast<const QHelpContentModel *>(tree->model());
  QList<QModelIndex> open{QModelIndex()};
  while (!open.isEmpty()) {
    const QModelIndex parent = open.takeFirst();
    for (int row = 0; row < model->rowCount(parent); ++row) {
      const QModelIndex index = model->index(row, 0, parent);
      const QUrl url = model->contentItemAt(index)->url();
      if (url.fileName() + (url.hasFragment() ? QLatin1Char('#') + url.fragment() : QString()) == page)
        return index;
      open << index;
    }
  }
  return {};
}

// Clicks the contents entry of `page` the way a person does and tells whether the page opened.
bool ClickOpens(THelpViewer *viewer, const QString &page)
{
  QTreeView *tree = viewer->Contents();
  if (!QTest::qWaitFor([&] { return ContentsEntry(tree, page).isValid(); }))
    return false;
  const QModelIndex index = ContentsEntry(tree, page);
  tree->scrollTo(index);
  // A person's click comes after the work the last change queued.
  QCoreApplication::processEvents();
  // Through the window, as the system delivers clicks: a window blocked by a modal one gets none.
  const QPoint at = tree->viewport()->mapTo(viewer, tree->visualRect(index).center());
  QTest::mouseClick(viewer->windowHandle(), Qt::LeftButton, {}, at);
  const QString file = page.section(QLatin1Char('#'), 0, 0);
  return QTest::qWaitFor([&] { return viewer->CurrentUrl().fileName() == file; }, 1000);
}
}  // namespace

class TestHelpViewer : public QObject {
  Q_OBJECT
private slots:
  void initTestCase()
  {
    UsePrivateHome();
    SetHelpViewerFile(HelpFilePath());
    InstallHelpViewer();
  }
  void cleanup() { delete ActiveHelpViewer(); }

  // The compiled help file beside the test programs has a page for every context number the program uses.
  void everyContextHasAPage_data()
  {
    QTest::addColumn<int>("context");
    for (int c : {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1011, 1012})
      QTest::addRow("%d", c) << c;
  }
  void everyContextHasAPage()
  {
    QFETCH(int, context);
    THelpViewer viewer(HelpFilePath());
    QVERIFY(viewer.IsValid());
    QVERIFY(viewer.ShowContext(context));
    QVERIFY(viewer.CurrentUrl().path().endsWith(QStringLiteral(".html")));
  }

  void unknownContextAndMissingFile()
  {
    THelpViewer viewer(HelpFilePath());
    QVERIFY(!viewer.ShowContext(4711));
    THelpViewer missing(QCoreApplication::applicationDirPath() + QStringLiteral("/Fehlt.qch"));
    QVERIFY(!missing.IsValid());
  }

  // A named pipe in the help file's place would hold the program at the first call for help.
  void namedPipeIsNoHelpFile()
  {
    const QString path = PrivateHome() + QStringLiteral("/Pipe.qch");
    TTestNamedPipe pipe(path, "SQLite format 3");
    QVERIFY(pipe.Created());
    THelpViewer viewer(path);
    QVERIFY(!viewer.IsValid());
    QCOMPARE(pipe.Answered(), 0);
  }

  void oneClickOpensAContentsEntry_data()
  {
    QTest::addColumn<QString>("page");
    QTest::newRow("chapter") << "erste_schritte.html";
    QTest::newRow("section of another page") << "kategorien.html#bilder";
  }
  void oneClickOpensAContentsEntry()
  {
    QFETCH(QString, page);
    ShowHelp(1000);
    THelpViewer *viewer = ActiveHelpViewer();
    QVERIFY(viewer);
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    QVERIFY(ClickOpens(viewer, page));
  }

  // A modal dialog blocks every other window; help opened from it, or open before it, stays usable.
  void helpStaysUsableBesideModalDialogs_data()
  {
    QTest::addColumn<bool>("helpFirst");
    QTest::newRow("help opened from the dialog") << false;
    QTest::newRow("help open before the dialog") << true;
  }
  void helpStaysUsableBesideModalDialogs()
  {
    QFETCH(bool, helpFirst);
    if (helpFirst)
      ShowHelp(1000);
    auto first = std::make_unique<QDialog>();
    first->setWindowModality(Qt::ApplicationModal);
    first->show();
    QVERIFY(QTest::qWaitForWindowExposed(first.get()));
    ShowHelp(1007);
    THelpViewer *viewer = ActiveHelpViewer();
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    QVERIFY(ClickOpens(viewer, "erste_schritte.html"));

    // A message box over the dialog, then the box gone and the dialog gone.
    auto second = std::make_unique<QDialog>(first.get());
    second->setWindowModality(Qt::ApplicationModal);
    second->show();
    QVERIFY(QTest::qWaitForWindowExposed(second.get()));
    QVERIFY(ClickOpens(viewer, "kategorien.html"));
    second.reset();
    QVERIFY(ClickOpens(viewer, "buchungen.html"));
    first.reset();
    QVERIFY(ClickOpens(viewer, "berichte.html"));
    QVERIFY(viewer->isVisible());
  }
};

QTEST_MAIN(TestHelpViewer)
#include "test_helpviewer.moc"
