// The program's file dialogs as a person uses them: a name typed into the name field is the file
// the command writes, whatever characters it holds.

#include "KSW_Dialogs.h"
#include "KSW_PageSurface.h"
#include "KSW_PdfSave.h"
#include "TestSupport.h"
#include "Unit_Func_Folders.h"
#include "Unit_Func_Msg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {
// Clicks the accepting button of the file dialog ("Speichern" or "Öffnen") once the dialog has
// taken in what was typed.
void ClickAccept(QFileDialog *dlg)
{
  auto *buttons = dlg->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
  for (QAbstractButton *b : buttons->buttons()) {
    if (buttons->buttonRole(b) != QDialogButtonBox::AcceptRole)
      continue;
    if (!b->isEnabled()) {
      QTimer::singleShot(20, dlg, [dlg] { ClickAccept(dlg); });
      return;
    }
    QTest::mouseClick(b, Qt::LeftButton);
  }
}

// Types the text into the name field of the next file dialog and clicks its accepting button.
void TypeIntoFileDialog(const QString &text)
{
  QTimer::singleShot(0, [text]() {
    auto *dlg = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
    auto *edit = dlg ? dlg->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
    if (!edit) {
      TypeIntoFileDialog(text);
      return;
    }
    // Typed as a person types: into the focused name field of the active dialog.
    dlg->activateWindow();
    if (!QTest::qWaitForWindowActive(dlg))
      qWarning("file dialog not active");
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    ClickAccept(dlg);
  });
}
}  // namespace

class TestFileDialogs : public QObject {
  Q_OBJECT
private slots:
  void initTestCase()
  {
    UsePrivateHome();
    QVERIFY(QDir().mkpath(PersonalFolder()));
    // As the program runs: Qt's own dialog, never a desktop's.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    InstallStandardDialogs();
  }

  void typedNameIsOneName_data()
  {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("plain") << "Bericht" << "Bericht.pdf";
    QTest::newRow("quoted word inside") << "Bericht \"Entwurf\"" << "Bericht \"Entwurf\".pdf";
    QTest::newRow("one quote") << "a\"b" << "a\"b.pdf";
    QTest::newRow("whole name quoted") << "\"Bericht\"" << "\"Bericht\".pdf";
  }
  void typedNameIsOneName()
  {
    QFETCH(QString, typed);
    QFETCH(QString, written);
    // The PDF command starts in the documents folder.
    const QDir dir(PersonalFolder());
    TPageSurface surface;
    surface.BeginDoc();
    surface.TextOut(1000, 1000, QStringLiteral("Seite"));
    surface.EndDoc();
    TMsgRecorder msgs;
    TypeIntoFileDialog(typed);
    const QString file = SavePagesAsPdf(surface, QStringLiteral("Buchungen"));
    QCOMPARE(file, dir.filePath(written));
    QVERIFY2(msgs.Messages.isEmpty(), qPrintable(msgs.Texts().join('\n')));
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString &f : files)
      QFile::remove(dir.filePath(f));
    QCOMPARE(files, QStringList{written});
  }

  void openDialogTakesAFileWithQuotesInItsName()
  {
    QTemporaryDir dir;
    const QString name = QStringLiteral("Vertrag \"2024\".pdf");
    QFile f(dir.filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    TFileDialogRequest r;
    r.DialogKind = TFileDialogRequest::Open;
    r.Title = QStringLiteral("Dokument wählen");
    r.Filter = QStringLiteral("Alle Dateien|*.*");
    r.InitialDir = dir.path();
    TypeIntoFileDialog(name);
    QCOMPARE(AskFileName(r), dir.filePath(name));
  }
};

QTEST_MAIN(TestFileDialogs)
#include "test_filedialogs.moc"
