/*
 * Qt Test checks for the program's fixed dialogs: a shared shell with a fixed size, Arial at 13 px
 * and title-bar buttons, placement in the middle of the screen, the password prompt, the password
 * set-up dialog, the currency dialog, the info dialog's help link and the start page links.
 * MakeDialog builds any of the four dialogs by name, so the data-driven tests share one body.
 * Tests that need a book open a fresh file through OpenNew. A TMsgRecorder in each test collects
 * the shown messages so their texts can be compared.
 */
#include "KSWDsgComboBox.h"
#include "KSWDsgLabeledEdit.h"
#include "KSWLinkLabel.h"
#include "TestSupport.h"
#include "Unit_AssetBook.h"
#include "Unit_DLG_Einstellungen.h"
#include "Unit_DLG_Info.h"
#include "Unit_DLG_Login.h"
#include "Unit_DLG_Logindaten.h"
#include "Unit_Database.h"
#include "Unit_Frame_Startseite.h"
#include "Unit_Login.h"
#include "Unit_Var.h"
#include "VistaQuadCheckBox.h"

#include <QLabel>
#include <QScreen>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// The temporary directory lives as long as the test object, so every book made here shares it and
// is removed with it.
class TestDialogs : public QObject {
  Q_OBJECT
  QTemporaryDir dir;
  // Raised before use, so the first book is d1.kxb and the next d2.kxb; no two calls reuse a file.
  int counter = 0;

  // True only when OpenAssetBookFile reports Opened; nodiscard makes callers wrap it in QVERIFY,
  // so a failed open stops the test.
  [[nodiscard]] bool OpenNew(Database &db)
  {
    return OpenAssetBookFile(db, dir.filePath(QString("d%1.kxb").arg(++counter)), TLoginCheck()).Result ==
           TOpenResult::Opened;
  }

  // Any name other than the first three gives the info dialog. Only the two login dialogs get db's
  // address, so db must outlive them. The settings dialog starts with "€" as its stored currency.
  static std::unique_ptr<QDialog> MakeDialog(const QString &dialog, QWidget *owner, Database &db)
  {
    if (dialog == QLatin1String("Login"))
      return std::make_unique<TDLG_Login>(owner, &db);
    if (dialog == QLatin1String("Logindaten"))
      return std::make_unique<TDLG_Logindaten>(owner, &db);
    if (dialog == QLatin1String("Einstellungen"))
      return std::make_unique<TDLG_Einstellungen>(owner, QStringLiteral("€"));
    return std::make_unique<TDLG_Info>(owner);
  }

private slots:
  void initTestCase() { UsePrivateHome(); }

  // One shell for the fixed dialogs: a size the user cannot change, the house font, and a close
  // button in the title bar except where the dialog must be left through its own buttons.
  void dialogsShareOneShell_data()
  {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("titleBar");
    QTest::addColumn<bool>("closeButton");
    QTest::newRow("Login") << "Login" << QSize(401, 273) << true << false;
    QTest::newRow("Logindaten") << "Logindaten" << QSize(401, 305) << true << true;
    QTest::newRow("Einstellungen") << "Einstellungen" << QSize(385, 194) << true << true;
    // Info is the only row without a title bar; being frameless, it has no close button either.
    QTest::newRow("Info") << "Info" << QSize(600, 400) << false << false;
  }
  void dialogsShareOneShell()
  {
    QFETCH(QString, dialog);
    QFETCH(QSize, size);
    QFETCH(bool, titleBar);
    QFETCH(bool, closeButton);
    TMsgRecorder msgs;
    Database db;
    QVERIFY(OpenNew(db));
    const std::unique_ptr<QDialog> dlg = MakeDialog(dialog, nullptr, db);
    // Equal minimum and maximum sizes make the size one the user cannot change.
    QCOMPARE(dlg->minimumSize(), size);
    QCOMPARE(dlg->maximumSize(), size);
    QCOMPARE(dlg->font().family(), QStringLiteral("Arial"));
    QCOMPARE(dlg->font().pixelSize(), 13);
    const Qt::WindowFlags flags = dlg->windowFlags();
    QCOMPARE(!flags.testFlag(Qt::FramelessWindowHint), titleBar);
    QCOMPARE(flags.testFlag(Qt::WindowCloseButtonHint), closeButton);
  }

  void dialogsOpenInTheMiddleOfTheScreen_data()
  {
    QTest::addColumn<QString>("dialog");
    for (const char *name : {"Login", "Logindaten", "Einstellungen", "Info"})
      QTest::newRow(name) << QString::fromLatin1(name);
  }
  void dialogsOpenInTheMiddleOfTheScreen()
  {
    QFETCH(QString, dialog);
    TMsgRecorder msgs;
    Database db;
    QVERIFY(OpenNew(db));
    // An owner in the screen's corner: Qt alone would centre the dialog over it.
    QWidget owner;
    // 320 x 240 at the origin puts the owner's centre at (160, 120), far from the middle of any
    // screen much larger than the owner.
    owner.setGeometry(0, 0, 320, 240);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    const std::unique_ptr<QDialog> dlg = MakeDialog(dialog, &owner, db);
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
    const QPoint middle = owner.screen()->availableGeometry().center();
    // Example: a centre at (968, 532) against a middle of (960, 540) gives 8 + 8 = 16 and fails;
    // (964, 536) gives 8 and passes.
    const QPoint shown = dlg->geometry().center();
    // Within the width of a window frame, which is not known before the first show.
    QVERIFY2((shown - middle).manhattanLength() <= 12,
             qPrintable(QStringLiteral("%1,%2 against %3,%4").arg(shown.x()).arg(shown.y()).arg(middle.x()).arg(middle.y())));
  }

  void promptAcceptsOnlyTheExactPassword()
  {
    TMsgRecorder msgs;
    Database db;
    QVERIFY(OpenNew(db));
    // The stored password starts with a blank, so typing it without the blank must be refused.
    QVERIFY(SavePassword(db, QStringLiteral(" Geheim"), true));
    TDLG_Login dlg(nullptr, &db);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Tallivo"));
    QCOMPARE(dlg.Edit_Passwort->echoMode(), QLineEdit::Password);
    QTest::keyClicks(dlg.Edit_Passwort, QStringLiteral("Geheim"));
    QTest::mouseClick(dlg.Button_OK, Qt::LeftButton);
    QCOMPARE(msgs.Texts(), QStringList{"Bitte geben Sie ein gültiges Passwort ein!"});
    // The wrong try shows the message and leaves the result at 0, so the dialog is not accepted.
    QCOMPARE(dlg.result(), 0);
    // Showing the password switches the field from Password to Normal echo.
    dlg.CheckBox_ShowPasswort->Click();
    QCOMPARE(dlg.Edit_Passwort->echoMode(), QLineEdit::Normal);
    dlg.Edit_Passwort->clear();
    QTest::keyClicks(dlg.Edit_Passwort, QStringLiteral(" Geheim"));
    QTest::mouseClick(dlg.Button_OK, Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(msgs.Messages.size(), 1);
  }

  void setupDialog_data()
  {
    QTest::addColumn<bool>("storedBefore");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("repetition");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("opensWith");  // password the prompt accepts afterwards; "-" for no prompt
    QTest::newRow("new password") << false << true << "Sparschwein" << "Sparschwein" << "" << "Sparschwein";
    QTest::newRow("none typed") << false << true << "" << "" << "Bitte geben Sie das Passwort ein!" << "-";
    QTest::newRow("blanks only") << false << true << "   " << "   " << "Bitte geben Sie das Passwort ein!" << "-";
    QTest::newRow("repetition differs") << false << true << "eins" << "zwei" << "Die Passwort-Eingaben müssen identisch sein!" << "-";
    // The two fields count as identical although only the first has the leading blank. The stored
    // password keeps that blank, as opensWith shows.
    QTest::newRow("leading blank, repetition without") << false << true << " Sparschwein" << "Sparschwein" << "" << " Sparschwein";
    // With a password stored and both fields left empty, the old password stays.
    QTest::newRow("empty fields keep the stored one") << true << true << "" << "" << "" << "alt";
    QTest::newRow("new one replaces the stored one") << true << true << "neu" << "neu" << "" << "neu";
    // Unticking the switch ends the prompt even though a password was stored.
    QTest::newRow("switched off") << true << false << "" << "" << "" << "-";
  }
  void setupDialog()
  {
    QFETCH(bool, storedBefore);
    QFETCH(bool, active);
    QFETCH(QString, password);
    QFETCH(QString, repetition);
    QFETCH(QString, message);
    QFETCH(QString, opensWith);
    TMsgRecorder msgs;
    Database db;
    QVERIFY(OpenNew(db));
    if (storedBefore)
      QVERIFY(SavePassword(db, QStringLiteral("alt"), true));
    TDLG_Logindaten dlg(nullptr, &db);
    // The field starts empty even when a password is stored, because the stored one cannot be
    // shown.
    QCOMPARE(dlg.Edit_Passwort->text(), QString());
    QCOMPARE(dlg.CheckBox_Aktiv->Checked(), storedBefore);
    // Click only on a mismatch, so the switch ends in the row's state either way.
    if (dlg.CheckBox_Aktiv->Checked() != active)
      dlg.CheckBox_Aktiv->Click();
    QTest::keyClicks(dlg.Edit_Passwort, password);
    QTest::keyClicks(dlg.Edit_Passwort_Check, repetition);
    QTest::mouseClick(dlg.Button_OK, Qt::LeftButton);
    QCOMPARE(msgs.Texts(), message.isEmpty() ? QStringList() : QStringList{message});
    // The dialog is accepted exactly when no message was expected.
    QCOMPARE(dlg.result() == QDialog::Accepted, message.isEmpty());
    QCOMPARE(IsPasswordActive(db), opensWith != QLatin1String("-"));
    if (opensWith != QLatin1String("-"))
      QVERIFY(CheckPassword(db, opensWith));
  }

  void settingsDialog_data()
  {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("selected");
    QTest::newRow("in the list") << "sfr" << "sfr";
    // Matching ignores letter case, and the list's own spelling is shown: "SFR" selects "sfr",
    // while "USD" is not in the list and shows "€".
    QTest::newRow("other letter case") << "SFR" << "sfr";
    QTest::newRow("outside the list") << "USD" << "€";
  }
  void settingsDialog()
  {
    QFETCH(QString, stored);
    QFETCH(QString, selected);
    TMsgRecorder msgs;
    {
      TDLG_Einstellungen dlg(nullptr, stored);
      QCOMPARE(dlg.ComboBox_Waehrung->currentText(), selected);
      QCOMPARE(dlg.ComboBox_Waehrung->count(), 5);
      // Cancelling keeps the value that was passed in, even where the box shows another: the USD
      // row still gives "USD".
      dlg.reject();
      QCOMPARE(dlg.Waehrung(), stored);
    }
    // A second dialog: OK takes what the box shows, so "SFR" comes back as "sfr" and "USD" as "€".
    TDLG_Einstellungen dlg(nullptr, stored);
    QTest::mouseClick(dlg.Button_OK, Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.Waehrung(), selected);
    QVERIFY(msgs.Messages.isEmpty());
  }

  void infoShowsVersionAndLicenceLink()
  {
    QList<int> contexts;
    SetHelpHandler([&contexts](int c) { contexts << c; });
    TDLG_Info dlg(nullptr);
    QCOMPARE(dlg.Label_Version->text(), QStringLiteral("Version 1.1 (64-bit)"));
    // The link asks the help handler for context 1011.
    QTest::mouseClick(dlg.KSWLinkLabel1, Qt::LeftButton);
    // The handler is reset before comparing, because a failing QCOMPARE returns at once and would
    // leave the handler pointing at the ended contexts list.
    SetHelpHandler(THelpHandler());
    QCOMPARE(contexts, QList<int>{1011});
  }

  void startPageLinks()
  {
    {
      // Without a handler the links do nothing.
      TFrame_Startseite bare(nullptr);
      // Made without the click callback, the page reports false from LadeStartseite, and a click
      // on New must do nothing.
      QVERIFY(!bare.LadeStartseite());
      QTest::mouseClick(bare.LinkLabel_Startseite_New, Qt::LeftButton);
    }
    QList<TExtClickMode> modes;
    TFrame_Startseite page(nullptr, [&modes](QObject *, TExtClickMode m) { modes << m; });
    QList<int> contexts;
    SetHelpHandler([&contexts](int c) { contexts << c; });
    QTest::mouseClick(page.LinkLabel_Startseite_New, Qt::LeftButton);
    QTest::mouseClick(page.LinkLabel_Startseite_Open, Qt::LeftButton);
    // Hilfe goes to the help handler, not to the callback.
    QTest::mouseClick(page.LinkLabel_Startseite_Hilfe, Qt::LeftButton);
    SetHelpHandler(THelpHandler());
    // New and Open reach the callback in click order; help gets context 1000.
    QCOMPARE(modes, (QList<TExtClickMode>{cmNew, cmOpen}));
    QCOMPARE(contexts, QList<int>{1000});
  }
};

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
