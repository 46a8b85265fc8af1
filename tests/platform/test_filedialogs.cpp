// The program's file dialogs as a person uses them: a name typed into the name field is the file
// the command writes, whatever characters it holds.

#include "KSW_Dialogs.h"
#include "KSW_PageSurface.h"
#include "KSW_PdfSave.h"
#include "TestModal.h"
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
#include <QtTest>

namespace {
// Types the text into the name field of the next file dialog and clicks its accepting button
// ("Speichern" or "Öffnen") once the dialog has taken in what was typed.
void TypeIntoFileDialog(const QString &text)
{
  WhenModal<QFileDialog>([text](QFileDialog *dlg) {
    auto *edit = dlg->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit);
    // Typed as a person types: into the focused name field of the active dialog.
    dlg->activateWindow();
    if (!QTest::qWaitForWindowActive(dlg))
      qWarning("file dialog not active");
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    auto *buttons = dlg->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(buttons);
    for (QAbstractButton *b : buttons->buttons()) {
      if (buttons->buttonRole(b) != QDialogButtonBox::AcceptRole)
        continue;
      QTRY_VERIFY(b->isEnabled());
      QTest::mouseClick(b, Qt::LeftButton);
    }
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
