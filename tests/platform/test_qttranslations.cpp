/*
 * Checks that, once InstallGermanQtTexts has run, texts that Qt itself draws turn German: dialog
 * buttons, the text field menu, file dialog labels, and file sizes and dates shown in the detail
 * view. The helpers in the anonymous namespace build a throwaway widget and pull out one text. The
 * data-driven test reads each text twice, first in English and then after installing the
 * translations. init deletes every translator parented to the application before each test, so
 * each test starts in English. main forces the C locale before QApplication exists, so the English
 * column holds on any machine.
 */
#include "KSW_FileDialogColumns.h"
#include "KSW_QtTranslations.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QStyleOptionViewItem>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>
#include <functional>
#include <memory>

// Registers the function type with Qt's meta-type system so a QTest data column can hold a
// function that produces its text when called.
Q_DECLARE_METATYPE(std::function<QString()>)

namespace {
// Returns the text of the entry at index in the line edit's standard context menu. Only entries
// that are not separators are counted. Anything after a tab, the shortcut text, is cut off.
// QStringList::value gives an empty string for an index past the end, so a missing entry fails the
// comparison instead of crashing.
QString LineEditMenuEntry(int index)
{
  QLineEdit edit;
  // The menu returned by createStandardContextMenu belongs to the caller, and unique_ptr deletes
  // it before the edit goes out of scope.
  std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
  QStringList texts;
  for (QAction *a : menu->actions())
    if (!a->isSeparator())
      texts << a->text().section(QLatin1Char('\t'), 0, 0);
  return texts.value(index);
}

// Looks up a child label by its object name in the widget-based file dialog for the given mode. If
// no label is found, it returns a text that names the label, so a failing comparison shows which
// label is absent rather than an empty string.
QString FileDialogLabel(QFileDialog::FileMode mode, const char *name)
{
  QFileDialog dlg(nullptr, QStringLiteral("Test"), QDir::tempPath());
  dlg.setFileMode(mode);
  auto *label = dlg.findChild<QLabel *>(QLatin1String(name));
  return label ? label->text() : QStringLiteral("(no label %1)").arg(QLatin1String(name));
}

// Returns the text of the first button in the dialog's button box, the accept button in these
// rows. It returns an empty string if the box or its buttons are not there.
QString FileDialogAcceptButton(QFileDialog::AcceptMode mode)
{
  QFileDialog dlg(nullptr, QStringLiteral("Test"), QDir::tempPath());
  dlg.setAcceptMode(mode);
  auto *box = dlg.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
  return box && !box->buttons().isEmpty() ? box->buttons().first()->text() : QString();
}

// Finds translators only if they are children of the application object. After removing each from
// the application, it deletes it, so the next InstallGermanQtTexts call has to create and install
// its own again.
void RemoveAllTranslators()
{
  for (QTranslator *t : qApp->findChildren<QTranslator *>()) {
    QCoreApplication::removeTranslator(t);
    delete t;
  }
}
}  // namespace

// Qt's own texts are German with the translations installed, although the system speaks C.
class TestQtTranslations : public QObject {
  Q_OBJECT
private slots:
  void initTestCase()
  {
    UsePrivateHome();
    // If the system were German, the English expectations in qtTextsTurnGerman would be wrong, so
    // the whole run stops here.
    QVERIFY(QLocale::system().language() != QLocale::German);
  }
  // Runs before every test function, so text() always reads English first.
  void init() { RemoveAllTranslators(); }

  void qtTextsTurnGerman_data()
  {
    using Text = std::function<QString()>;
    QTest::addColumn<Text>("text");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");
    QTest::newRow("dialog button Cancel") << Text([] {
      QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
      return box.button(QDialogButtonBox::Cancel)->text();
    }) << "Cancel" << "Abbrechen";
    // The input dialog creates its buttons only when it is laid out. The button to compare is the
    // one whose button box gives it the reject role.
    QTest::newRow("input box Cancel") << Text([] {
      QInputDialog dlg;
      dlg.show();  // the buttons exist once the box is laid out
      QString text;
      for (QPushButton *b : dlg.findChildren<QPushButton *>())
        if (qobject_cast<QDialogButtonBox *>(b->parentWidget())
            && static_cast<QDialogButtonBox *>(b->parentWidget())->buttonRole(b) == QDialogButtonBox::RejectRole)
          text = b->text();
      return text;
    }) << "Cancel" << "Abbrechen";
    QTest::newRow("text field menu: undo") << Text([] { return LineEditMenuEntry(0); }) << "&Undo" << "&Rückgängig";
    // Index 6 counts only non-separator entries, which lands on "Select All" in the expected text.
    QTest::newRow("text field menu: select all") << Text([] { return LineEditMenuEntry(6); }) << "Select All"
                                                 << "Alles auswählen";
    QTest::newRow("file dialog: look in") << Text([] { return FileDialogLabel(QFileDialog::ExistingFile, "lookInLabel"); })
                                          << "Look in:" << "Suchen in:";
    QTest::newRow("file dialog: file name") << Text([] { return FileDialogLabel(QFileDialog::AnyFile, "fileNameLabel"); })
                                            << "File &name:" << "Datei&name:";
    // In Directory mode the dialog reuses the object named fileNameLabel, with a different
    // caption.
    QTest::newRow("folder picker: folder") << Text([] { return FileDialogLabel(QFileDialog::Directory, "fileNameLabel"); })
                                           << "Directory:" << "Verzeichnis:";
    QTest::newRow("save dialog: accept") << Text([] { return FileDialogAcceptButton(QFileDialog::AcceptSave); })
                                         << "&Save" << "S&peichern";
  }
  void qtTextsTurnGerman()
  {
    QFETCH(std::function<QString()>, text);
    QFETCH(QString, english);
    QFETCH(QString, german);
    // Calls the same function before and after the install. Its widget is made anew each time, so
    // it picks up the texts in force at that moment.
    QCOMPARE(text(), english);
    QVERIFY(InstallGermanQtTexts());
    QCOMPARE(text(), german);
  }

  // Installing a second time must leave the number of translators on the application unchanged.
  // The native-dialog attribute is checked only after the install, which is what sets it.
  void secondCallAddsNothingAndDialogsAreQtsOwn()
  {
    QVERIFY(InstallGermanQtTexts());
    const qsizetype installed = qApp->findChildren<QTranslator *>().size();
    QVERIFY(installed >= 1);
    QVERIFY(InstallGermanQtTexts());
    QCOMPARE(qApp->findChildren<QTranslator *>().size(), installed);
    // A desktop's own file dialog would speak the system's language.
    QVERIFY(QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs));
  }

  // A 10-byte and a 2048-byte file get a fixed modification time. The German proxy then has to
  // show the size as "10 Bytes" and as 2048/1024 = "2,0 KiB", the date as day.month.year
  // hours:minutes, and the name unchanged.
  void fileDialogSizesAndDatesInGerman()
  {
    QTemporaryDir dir;
    const QDateTime stamp(QDate(2026, 12, 14), QTime(5, 53));
    const QList<QPair<QString, int>> files{{"klein.kxb", 10}, {"gross.kxb", 2048}};
    for (const auto &[name, size] : files) {
      QFile f(dir.filePath(name));
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(QByteArray(size, 'x'));
      QVERIFY(f.flush());  // written before the time is set, or closing would set it to now
      QVERIFY(f.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    QFileSystemModel model;
    const QModelIndex root = model.setRootPath(dir.path());
    // QFileSystemModel reads the folder on a worker thread, so the row count is polled until both
    // files appear.
    QTRY_COMPARE(model.rowCount(root), 2);
    TGermanFileColumns german;
    german.setSourceModel(&model);
    // Maps a file name to its source row and uses that same row number under the proxy's root.
    // This holds only while the proxy keeps the source's row order.
    auto text = [&](const QString &name, int column) {
      return german.index(model.index(dir.filePath(name)).row(), column, german.mapFromSource(root)).data().toString();
    };
    // Columns 0, 1 and 3 are QFileSystemModel's name, size and modification-date columns. The date
    // is polled because file details may arrive after the rows do.
    QTRY_COMPARE(text("klein.kxb", 3), QStringLiteral("14.12.2026 05:53"));
    QCOMPARE(text("klein.kxb", 1), QStringLiteral("10 Bytes"));
    QCOMPARE(text("gross.kxb", 1), QStringLiteral("2,0 KiB"));
    QCOMPARE(text("klein.kxb", 0), QStringLiteral("klein.kxb"));
  }

  // The detail view shows the whole German date.
  void fileDialogDateColumnFitsTheDate()
  {
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("buch.kxb")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    QVERIFY(f.flush());
    QVERIFY(f.setFileTime(QDateTime(QDate(2026, 12, 14), QTime(8, 57)), QFileDevice::FileModificationTime));
    f.close();
    QFileDialog dlg(nullptr, QStringLiteral("Vermögensbuch öffnen"), dir.path());
    // The German columns are installed before the detail view is chosen and the dialog is shown.
    // The tree view found by its object name then shows the proxied model.
    TGermanFileColumns::Install(dlg);
    dlg.setViewMode(QFileDialog::Detail);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto *tree = dlg.findChild<QTreeView *>(QStringLiteral("treeView"));
    QVERIFY(tree);
    QTRY_COMPARE(tree->model()->rowCount(tree->rootIndex()), 1);
    const QModelIndex date = tree->model()->index(0, 3, tree->rootIndex());
    QTRY_COMPARE(date.data().toString(), QStringLiteral("14.12.2026 08:57"));
    // The width the view's delegate asks for the cell, margins included.
    QStyleOptionViewItem option;
    option.initFrom(tree);
    option.widget = tree;
    // The delegate's size hint for the date cell is the width the text needs with margins. Header
    // section 3 must be at least that wide, or the date would be cut off.
    const int needed = tree->itemDelegateForIndex(date)->sizeHint(option, date).width();
    QVERIFY2(tree->header()->sectionSize(3) >= needed,
             qPrintable(QStringLiteral("%1 < %2").arg(tree->header()->sectionSize(3)).arg(needed)));
  }
};

// The locale variables have to be set before QApplication is built, because the application reads
// the system locale then.
int main(int argc, char *argv[])
{
  // The user's system speaks no German here, whatever this machine is set to.
  qputenv("LC_ALL", "C");
  qputenv("LANG", "C");
  qputenv("LANGUAGE", "C");
  QApplication app(argc, argv);
  TestQtTranslations test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "test_qttranslations.moc"
