/*
 * End-to-end tests of the main window TForm_Tallivo. They cover the first start with its folders,
 * default book and settings file; restoring the book and window geometry; the printer check;
 * fallbacks for a vanished or unreachable book; the key table that turns keys into KeyReceived
 * commands for the shown view; the tool bar and its access letters; help contexts; the password
 * prompt at start; and the file menu's new, open, import and backup commands. init gives every
 * test function its own home and a machine with one printer. TMsgRecorder collects messages and
 * answers questions by part of their text, TFileDialogAnswers answers file dialogs from its
 * Answers list and records each request, and WhenModal acts on a modal dialog once it is up, so
 * commands that open dialogs run without a person.
 */
#include "TestModal.h"
#include "TestPrinters.h"
#include "TestScreen.h"
#include "TestSupport.h"
#include "KSWDsgComboBox.h"
#include "KSWDsgLabeledEdit.h"
#include "Unit_DLG_Einstellungen.h"
#include "Unit_DLG_Import.h"
#include "Unit_Import_Tabelle.h"
#include "Unit_DLG_Login.h"
#include "Unit_Database.h"
#include "Unit_Login.h"
#include "Unit_SQL_Utils.h"
#include "Unit_Frame_Buchungen.h"
#include "Unit_Frame_Buchungen_Editor.h"
#include "Unit_Frame_Kategorien.h"
#include "Unit_Frame_Kategorien_Baum.h"
#include "Unit_Frame_Startseite.h"
#include "Unit_IniFile.h"
#include "Unit_Kategorien_Model.h"
#include "Unit_Tallivo.h"
#include "Unit_Var.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <optional>

// Makes the key type usable in QVariant, which value<TFrameKeyTyp>() needs to read a spied
// argument back.
Q_DECLARE_METATYPE(TFrameKeyTyp)

class TestMainWindow : public QObject {
  Q_OBJECT

  static QString DefaultBook() { return ProgramDataFolder() + QStringLiteral("Mein_Vermögen.kxb"); }
  // Compared with startsWith, because the shown text may go on after this sentence.
  static QString PrinterWarning() { return QStringLiteral("Es wurde kein Drucker gefunden!"); }
  // A file with the book's extension that is no SQLite database.
  static QString WriteNoDatabase(const QString &path)
  {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
      f.write(QByteArray(4096, 'B'));
    return path;
  }
  // One start and close in the fresh home: folders, default book and settings file exist afterwards,
  // and the program-wide paths point into this home.
  [[nodiscard]] static bool FirstStart()
  {
    // Collects this start's messages, so none of them is shown.
    TMsgRecorder msgs;
    TForm_Tallivo w;
    const bool started = w.Start();
    // Closing is what writes the settings file, as the first test shows.
    w.close();
    return started;
  }

  // Held in an optional, so init can destroy one test's printers and make the next set.
  std::optional<TFixedPrinters> FPrinters;

private slots:
  // Registers the key type at run time, so QSignalSpy can record KeyReceived's argument.
  void initTestCase() { qRegisterMetaType<TFrameKeyTyp>(); }

  // Every function starts in a home of its own on a machine with one printer.
  void init()
  {
    UsePrivateHome();
    // Reset first, so the previous function's printers are gone before the new ones are made.
    FPrinters.reset();
    FPrinters.emplace(QStringList{QStringLiteral("Laser")}, QStringLiteral("Laser"));
  }

  void firstStartCreatesFoldersAndBookThenCloseWritesSettings()
  {
    TMsgRecorder msgs;
    {
      TForm_Tallivo w;
      QVERIFY(w.Start());
      QCOMPARE(w.windowTitle(), QStringLiteral("Tallivo (64-bit)"));
      QVERIFY(QFileInfo(w.Values().SettingsPath).isDir());
      QVERIFY(QFileInfo(ProgramDataFolder()).isDir());
      QVERIFY(QFileInfo(w.Values().DocumentsPath).isDir());
      // Every program path lies inside this test's private home.
      QVERIFY(ProgramDataFolder().startsWith(PrivateHome()));
      QCOMPARE(w.Values().DataPath, ProgramDataFolder());
      QCOMPARE(w.Values().SettingsFile, ProgramSettingsFile());
      QCOMPARE(w.Values().DBPath, DefaultBook());
      QVERIFY(QFile::exists(w.Values().DBPath));
      QVERIFY(w.Connection().IsOpen());
      QCOMPARE(w.StatusCaption(), w.Values().DBPath);
      QCOMPARE(w.ActiveViewKind(), TViewKind::Startseite);
      // Starting writes no settings file yet; only the close below does.
      QVERIFY(!QFile::exists(ProgramSettingsFile()));
      // With a printer and the help file beside the program, the first start says nothing.
      QCOMPARE(msgs.Texts(), QStringList());
      // The position and size set here must reach the settings file when the window closes.
      w.move(120, 90);
      w.resize(1010, 720);
      w.close();
    }
    // The window's scope has ended, so it has closed and written the file.
    QVERIFY(QFile::exists(ProgramSettingsFile()));
    const TIniFile ini(ProgramSettingsFile());
    QCOMPARE(ini.ReadString("TALLIVO", "DBPath", QString()), DefaultBook());
    QCOMPARE(ini.ReadInteger("WINDOW", "Width", 0), 1010);
    // A first start stores "€" as the currency.
    QCOMPARE(ini.ReadString("CONFIG", "Waehrung", QString()), QStringLiteral("€"));
  }

  void settingsDialogChangesTheCurrencyShownAndStored()
  {
    TMsgRecorder msgs;
    {
      TForm_Tallivo w;
      QVERIFY(w.Start());
      // Answers the settings dialog that the trigger below opens: it picks "sfr" and confirms.
      WhenModal<TDLG_Einstellungen>([](TDLG_Einstellungen *dlg) {
        dlg->ComboBox_Waehrung->setCurrentIndex(dlg->ComboBox_Waehrung->findText(QStringLiteral("sfr")));
        dlg->Button_OK->click();
      });
      w.mEinstellungen->trigger();
      // trigger returns only after the modal dialog has closed, so the new currency is already
      // taken.
      QCOMPARE(w.Values().Waehrung, QStringLiteral("sfr"));
      // A view made afterwards shows the new unit.
      w.ShowView(TViewKind::Buchungen);
      auto *frame = qobject_cast<TFrame_Buchungen *>(w.ActiveFrame());
      QVERIFY(frame);
      QCOMPARE(frame->Editor->Label_Waehrung->text(), QStringLiteral("sfr"));
      w.close();
    }
    // Closing stored the currency in the CONFIG section.
    QCOMPARE(TIniFile(ProgramSettingsFile()).ReadString("CONFIG", "Waehrung", QString()), QStringLiteral("sfr"));
  }

  void nextStartReopensSameBookAtSamePosition()
  {
    TMsgRecorder msgs;
    {
      TForm_Tallivo first;
      QVERIFY(first.Start());
      first.move(120, 90);
      first.resize(1010, 720);
      // Closing writes the position and size; the second window reads them back at start.
      first.close();
    }
    TForm_Tallivo w;
    QVERIFY(w.Start());
    QCOMPARE(w.Values().DBPath, DefaultBook());
    QCOMPARE(w.size(), QSize(1010, 720));
    QCOMPARE(w.pos(), QPoint(120, 90));
  }

  void printerWarningOnlyWithoutPrinters_data()
  {
    QTest::addColumn<QStringList>("printers");
    QTest::addColumn<QString>("defaultPrinter");
    QTest::addColumn<int>("storedIndex");  // -2: no settings file yet
    QTest::addColumn<bool>("warned");
    QTest::addColumn<int>("index");
    const QStringList two{"Laser", "Tinte"};
    QTest::newRow("no printer: warning, index -1") << QStringList() << QString() << -2 << true << -1;
    // Without printers, a stored index is kept as it was instead of becoming -1.
    QTest::newRow("no printer: warning, stored index kept") << QStringList() << QString() << 1 << true << 1;
    // With no stored index, the system default "Tinte" is second in the list, hence index 1.
    QTest::newRow("printers: the system's default") << two << "Tinte" << -2 << false << 1;
    // A stored index wins over the system default.
    QTest::newRow("printers: the stored index") << two << "Tinte" << 0 << false << 0;
  }
  void printerWarningOnlyWithoutPrinters()
  {
    QFETCH(QStringList, printers);
    QFETCH(QString, defaultPrinter);
    QFETCH(int, storedIndex);
    QFETCH(bool, warned);
    QFETCH(int, index);
    // Rows with a stored index need a settings file first; FirstStart makes one while init's
    // single printer is in place.
    if (storedIndex != -2) {
      QVERIFY(FirstStart());
      TIniFile(ProgramSettingsFile()).WriteInteger("PRINTER", "Index", storedIndex);
    }
    // This row's printers, made only after FirstStart has run.
    TFixedPrinters fixed(printers, defaultPrinter);
    TMsgRecorder msgs;
    TForm_Tallivo w;
    QVERIFY(w.Start());
    // The print system is asked once the window shows, not before.
    QVERIFY(!w.PrintersChecked());
    QCOMPARE(msgs.Texts().size(), 0);
    w.show();
    // QTRY keeps the event loop running until the check has run after the show.
    QTRY_VERIFY(w.PrintersChecked());
    QCOMPARE(msgs.Texts().size(), warned ? 1 : 0);
    if (warned) {
      QVERIFY(msgs.Texts().first().startsWith(PrinterWarning()));
      // The warning is an information message, not an error.
      QCOMPARE(msgs.Messages.first().DlgType, mtInformation);
    }
    QCOMPARE(w.Values().PrinterIndex, index);
  }

  void vanishedBookFallsBackToDefaultSilently()
  {
    QVERIFY(FirstStart());
    // Points the settings at a book in a folder that does not exist.
    TIniFile(ProgramSettingsFile()).WriteString("TALLIVO", "DBPath", PrivateHome() + "/weg/Alt.kxb");
    TMsgRecorder msgs;
    TForm_Tallivo w;
    QVERIFY(w.Start());
    QCOMPARE(w.Values().DBPath, DefaultBook());
    // The fallback shows no message.
    QCOMPARE(msgs.Texts(), QStringList());
  }

  void unreachableNetworkFolderAsks_data()
  {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("texts");
    const QString question = QStringLiteral(
      "Verbindung zum Netzwerkordner konnte nicht hergestellt werden!\r\n\r\n\"//nas-fehlt/freigabe/\"\r\n\r\n"
      "Bitte prüfen Sie, ob das Netzwerk betriebsbereit ist und stellen Sie die Verbindung her.");
    // After Cancel, a second message says that the default book in the user's folder opens.
    QTest::newRow("Cancel opens the default book")
      << int(mbCancel) << QStringList{question, "Es wird das Vermögensbuch im Benutzverzeichnis geöffnet."};
    // OK keeps the path, but the file is not there, so the default book opens without another
    // message.
    QTest::newRow("OK keeps the path; missing file falls back silently") << int(mbOK) << QStringList{question};
  }
  void unreachableNetworkFolderAsks()
  {
    QFETCH(int, answer);
    QFETCH(QStringList, texts);
    QVERIFY(FirstStart());
    TIniFile(ProgramSettingsFile()).WriteString("TALLIVO", "DBPath", "//nas-fehlt/freigabe/Buch.kxb");
    // Stores a width of 600, which the check at the end shows is raised to at least 850.
    TIniFile(ProgramSettingsFile()).WriteInteger("WINDOW", "Width", 600);
    TMsgRecorder msgs;
    // The key is a part of the question's text, enough to pick the question out.
    msgs.TextAnswers[QStringLiteral("Verbindung zum Netzwerkordner")] = TMsgButton(answer);
    TForm_Tallivo w;
    QVERIFY(w.Start());
    QCOMPARE(msgs.Texts(), texts);
    QCOMPARE(w.Values().DBPath, DefaultBook());
    QVERIFY(w.width() >= 850);
  }

  void keyTable_data()
  {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("expected");  // -1: nothing reaches the view
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << int(fkEnter);
    // Keypad Enter carries KeypadModifier and still counts as Enter.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << int(fkEnter);
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << int(fkEscape);
    QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << int(fkDelete);
    QTest::newRow("Ctrl+N") << int(Qt::Key_N) << ctrl << int(fkNew);
    QTest::newRow("Ctrl+H") << int(Qt::Key_H) << ctrl << int(fkAdd);
    QTest::newRow("Ctrl+B") << int(Qt::Key_B) << ctrl << int(fkEdit);
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << ctrl << int(fkCopy);
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << ctrl << int(fkPaste);
    QTest::newRow("Ctrl+U") << int(Qt::Key_U) << ctrl << int(fkRename);
    QTest::newRow("Ctrl+S") << int(Qt::Key_S) << ctrl << int(fkSave);
    QTest::newRow("Ctrl+O") << int(Qt::Key_O) << ctrl << int(fkOpen);
    QTest::newRow("Ctrl+D") << int(Qt::Key_D) << ctrl << int(fkPrint);
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << ctrl << int(fkView);
    // Shift added to Ctrl+S is ignored.
    QTest::newRow("Ctrl+Shift+S still Ctrl+S") << int(Qt::Key_S) << int(ctrl | Qt::ShiftModifier) << int(fkSave);
    // Ctrl turns Enter into no command; plain letters and Ctrl+X are not in the table either.
    QTest::newRow("Ctrl+Enter is nothing") << int(Qt::Key_Return) << ctrl << -1;
    QTest::newRow("plain letter is nothing") << int(Qt::Key_S) << 0 << -1;
    QTest::newRow("Ctrl+X is nothing") << int(Qt::Key_X) << ctrl << -1;
  }
  void keyTable()
  {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, expected);
    TMsgRecorder msgs;
    // Closes any modal dialog a key command opens (the category editor for Ctrl+N, for example).
    WhenModal<QDialog>([](QDialog *dlg) { dlg->reject(); }, QString(), TModalTimes::Every);
    TForm_Tallivo w;
    QVERIFY(w.Start());
    w.show();
    // Waits until the window is active, so the key reaches the focused widget.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // The categories view takes keys; the start page does not, as startPageReceivesNoKeys checks.
    w.ShowView(TViewKind::Kategorien);
    QSignalSpy spy(w.ActiveFrame(), &TViewFrame::KeyReceived);
    // The key goes to the focused widget when there is one, and to the window itself otherwise.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key(key),
                    Qt::KeyboardModifiers(modifiers));
    if (expected < 0) {
      QCOMPARE(spy.count(), 0);
    } else {
      QCOMPARE(spy.count(), 1);
      // The signal's first argument is the command the key became.
      QCOMPARE(spy.at(0).at(0).value<TFrameKeyTyp>(), TFrameKeyTyp(expected));
    }
  }

  // The start picture is drawn in another thread while the window builds; the page shows it as drawn here.
  void startPageShowsThePictureDrawnWhileTheWindowBuilt()
  {
    TMsgRecorder msgs;
    TForm_Tallivo w;
    QVERIFY(w.Start());
    auto *page = qobject_cast<TFrame_Startseite *>(w.ActiveFrame());
    QVERIFY(page);
    const QImage shown = page->Image_Start->pixmap().toImage();
    // Draws the picture again here at the page's device pixel ratio.
    const QImage drawn = RenderStartBild(page->devicePixelRatioF());
    QCOMPARE(shown.size(), drawn.size());
    // Both images are converted to ARGB32, so only the pixels are compared, not the storage
    // format.
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), drawn.convertToFormat(QImage::Format_ARGB32));
  }

  void startPageReceivesNoKeys()
  {
    TMsgRecorder msgs;
    TForm_Tallivo w;
    QVERIFY(w.Start());
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(w.ActiveViewKind(), TViewKind::Startseite);
    QSignalSpy spy(w.ActiveFrame(), &TViewFrame::KeyReceived);
    // Ctrl+S, which gives fkSave on the categories view.
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(spy.count(), 0);
  }

  void focusedFieldKeepsClipboardKeysAndViewGetsCommandOnce()
  {
    TMsgRecorder msgs;
    // Closes any modal dialog a key command opens (the category editor for Ctrl+N, for example).
    WhenModal<QDialog>([](QDialog *dlg) { dlg->reject(); }, QString(), TModalTimes::Every);
    TForm_Tallivo w;
    QVERIFY(w.Start());
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.ShowView(TViewKind::Kategorien);
    // A line edit placed in the view's layout, so keys start from a widget inside the view.
    auto *edit = new QLineEdit(w.ActiveFrame());
    w.ActiveFrame()->layout()->addWidget(edit);
    edit->setFocus();
    // Focus changes through the event loop, so QTRY waits for it.
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    QSignalSpy spy(w.ActiveFrame(), &TViewFrame::KeyReceived);
    // Plain typing sends no command.
    QTest::keyClicks(edit, QStringLiteral("Beleg 4711"));
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    // Ctrl+A selected everything and Ctrl+C copied it, so the field kept its own clipboard keys.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Beleg 4711"));
    QTest::keyClick(edit, Qt::Key_Delete);
    // Delete removed the selection.
    QCOMPARE(edit->text(), QString());
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("Beleg 4711"));
    // Four commands, one per command key: Ctrl+A as fkView, Ctrl+C as fkCopy, Delete as fkDelete
    // and Ctrl+V as fkPaste. Each key also acted in the field.
    QCOMPARE(spy.count(), 4);
    QCOMPARE(spy.at(0).at(0).value<TFrameKeyTyp>(), fkView);
    QCOMPARE(spy.at(1).at(0).value<TFrameKeyTyp>(), fkCopy);
    QCOMPARE(spy.at(2).at(0).value<TFrameKeyTyp>(), fkDelete);
    QCOMPARE(spy.at(3).at(0).value<TFrameKeyTyp>(), fkPaste);
  }

  void toolBarSwitchesViewsAndKeepsTheShownOne()
  {
    TMsgRecorder msgs;
    TForm_Tallivo w;
    QVERIFY(w.Start());
    w.TB_Buchungen->trigger();
    // The QPointer turns null when the frame is deleted, which the check at the end uses.
    QPointer<TViewFrame> first = w.ActiveFrame();
    QCOMPARE(w.ActiveViewKind(), TViewKind::Buchungen);
    QVERIFY(w.TB_Buchungen->isChecked());
    QVERIFY(!w.TB_Startseite->isChecked());
    // Triggering the shown view's button again keeps the same frame.
    w.TB_Buchungen->trigger();
    QCOMPARE(w.ActiveFrame(), first.data());
    QVERIFY(w.TB_Buchungen->isChecked());
    const std::pair<QAction *, TViewKind> buttons[] = {{w.TB_Kategorien, TViewKind::Kategorien},
                                                       {w.TB_Berichte, TViewKind::Berichte},
                                                       {w.TB_Auswertung, TViewKind::Auswertung},
                                                       {w.TB_Startseite, TViewKind::Startseite}};
    // Each button shows its view and is the one that is checked.
    for (const auto &[action, kind] : buttons) {
      action->trigger();
      QCOMPARE(w.ActiveViewKind(), kind);
      QVERIFY(action->isChecked());
    }
    // Leaving the bookings view deleted its frame.
    QVERIFY(first.isNull());
    QVERIFY(!w.TB_Buchungen->isChecked());
    // The shown frame works on the window's own connection.
    QCOMPARE(w.ActiveFrame()->Book(), &w.Connection());
  }

  void toolBarAccessLetters_data()
  {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("view");  // -1: the window closes
    QTest::newRow("Alt+S Startseite") << int(Qt::Key_S) << int(TViewKind::Startseite);
    QTest::newRow("Alt+K Kategorien") << int(Qt::Key_K) << int(TViewKind::Kategorien);
    QTest::newRow("Alt+B Buchungen") << int(Qt::Key_B) << int(TViewKind::Buchungen);
    QTest::newRow("Alt+R Berichte") << int(Qt::Key_R) << int(TViewKind::Berichte);
    QTest::newRow("Alt+A Auswertung") << int(Qt::Key_A) << int(TViewKind::Auswertung);
    // Alt+E is the exit button, so the window closes.
    QTest::newRow("Alt+E Beenden") << int(Qt::Key_E) << -1;
  }
  void toolBarAccessLetters()
  {
    QFETCH(int, key);
    QFETCH(int, view);
    TMsgRecorder msgs;
    TForm_Tallivo w;
    QVERIFY(w.Start());
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Starts from another view so that a switch to the target can be seen: Kategorien for the
    // Startseite row, Startseite for all others.
    w.ShowView(view == int(TViewKind::Startseite) ? TViewKind::Kategorien : TViewKind::Startseite);
    QTest::keyClick(&w, Qt::Key(key), Qt::AltModifier);
    // QTRY, because the switch or the close may come through the event loop.
    if (view < 0)
      QTRY_VERIFY(!w.isVisible());
    else
      QTRY_COMPARE(w.ActiveViewKind(), TViewKind(view));
    // The buttons show their captions with the access letter, which the style underlines.
    QToolButton *button = nullptr;
    // Finds the tool button that carries the Berichte action.
    for (QToolButton *b : w.findChildren<QToolButton *>())
      if (b->defaultAction() == w.TB_Berichte)
        button = b;
    QVERIFY(button);
    // Three blanks on each side; the "&" marks r as the access letter.
    QCOMPARE(button->text(), QStringLiteral("   Be&richte   "));
  }

  void helpContextFollowsShownView()
  {
    TMsgRecorder msgs;
    QList<int> contexts;
    SetHelpHandler([&contexts](int c) { contexts << c; });
    TForm_Tallivo w;
    QVERIFY(w.Start());
    // Called directly while the start page is shown, which gives context 1000.
    w.mHilfe_ThemenClick();
    for (TViewKind kind : {TViewKind::Kategorien, TViewKind::Buchungen, TViewKind::Berichte, TViewKind::Auswertung}) {
      w.ShowView(kind);
      // Each view gives its own context: Kategorien 1002, Buchungen 1003, Berichte 1004,
      // Auswertung 1005.
      w.mHilfe_Themen->trigger();
    }
    // Steps gives 1001, and the tool bar's help gives 1000 even while Auswertung is shown.
    w.mHilfe_Steps->trigger();
    w.TB_Hilfe->trigger();
    // The handler is reset before comparing, so a failing check cannot leave it writing to the
    // ended contexts list.
    SetHelpHandler(THelpHandler());
    QCOMPARE(contexts, (QList<int>{1000, 1002, 1003, 1004, 1005, 1001, 1000}));
    // F1 is the shortcut for the help topics.
    QCOMPARE(w.mHilfe_Themen->shortcut(), QKeySequence(Qt::Key_F1));
  }

  void protectedBookAsksForItsPassword()
  {
    QVERIFY(FirstStart());
    {
      // Builds a protected book; the scope closes this connection before the window opens the
      // file.
      Database db;
      db.Connect(ProgramDataFolder() + "Geschuetzt.kxb");
      CreateTables(db);
      EnsureLoginRecord(db);
      QVERIFY(SavePassword(db, QStringLiteral("Tresor"), true));
    }
    // The next start opens this book.
    TIniFile(ProgramSettingsFile()).WriteString("TALLIVO", "DBPath", ProgramDataFolder() + "Geschuetzt.kxb");
    // Each pass uses a new recorder and a new window on the same protected book.
    for (const bool right : {true, false}) {
      TMsgRecorder msgs;
      // Answers the prompt once it is up: the right password, or Cancel.
      WhenModal<TDLG_Login>([right](TDLG_Login *dlg) {
        if (right) {
          QTest::keyClicks(dlg->Edit_Passwort, QStringLiteral("Tresor"));
          QTest::mouseClick(dlg->Button_OK, Qt::LeftButton);
        } else {
          QTest::mouseClick(dlg->Button_Cancel, Qt::LeftButton);
        }
      });
      TForm_Tallivo w;
      // Cancel makes Start return false, with no book open and the end of the program requested.
      QCOMPARE(w.Start(), right);
      QCOMPARE(w.Connection().IsOpen(), right);
      QCOMPARE(w.EndRequested(), !right);
      // Only Cancel shows a message.
      QCOMPARE(msgs.Texts(), right ? QStringList() : QStringList{"Kein Zugriff auf die Datenbank!"});
    }
  }

  void passwordCommandNeedsAnOpenBook()
  {
    TMsgRecorder msgs;
    TFileDialogAnswers files;
    TForm_Tallivo w;
    QVERIFY(w.Start());
    const QString letter = WriteNoDatabase(ProgramDataFolder() + "Brief2.kxb");
    files.Answers << letter;
    // The open fails, so no book is open afterwards.
    w.mDatei_OpenClick();
    // Drops the failed open's message, so only the command's own text is compared.
    msgs.Clear();
    w.mDatei_Passwort->trigger();
    QCOMPARE(msgs.Texts(), QStringList{"Bitte öffnen Sie ein Vermögensbuch."});
    // Opens the default book again before the window is destroyed.
    files.Answers << DefaultBook();
    w.mDatei_OpenClick();
  }

  void newBookCommand_data()
  {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("created");
    // With no extension, .kxb is added.
    QTest::newRow("extension added") << "Depot" << "Depot.kxb";
    // The extension is recognised in any letter case.
    QTest::newRow("upper-case extension kept") << "Depot2.KXB" << "Depot2.KXB";
    // Another extension stays, and .kxb is appended to it.
    QTest::newRow("other extension gets kxb") << "Depot.txt" << "Depot.txt.kxb";
  }
  void newBookCommand()
  {
    QFETCH(QString, typed);
    QFETCH(QString, created);
    TMsgRecorder msgs;
    TFileDialogAnswers files;
    TForm_Tallivo w;
    QVERIFY(w.Start());
    // Drops the start's messages; the command itself must show none.
    msgs.Clear();
    files.Answers << ProgramDataFolder() + typed;
    w.mDatei_NewClick();
    // The dialog asks with this title and proposes the default book's name.
    QCOMPARE(files.Requests.first().Title, QStringLiteral("Neues Vermögensbuch"));
    QCOMPARE(files.Requests.first().FileName, QStringLiteral("Mein_Vermögen.kxb"));
    QCOMPARE(w.Values().DBPath, ProgramDataFolder() + created);
    QVERIFY(QFile::exists(w.Values().DBPath));
    // The status bar shows the new book's path.
    QCOMPARE(w.StatusCaption(), w.Values().DBPath);
    QVERIFY(msgs.Messages.isEmpty());
  }

  // One message: the German sentence, the engine's own text as its detail.
  void newBookThatCannotBeCreatedSaysSoInGerman()
  {
    TMsgRecorder msgs;
    TFileDialogAnswers files;
    TForm_Tallivo w;
    QVERIFY(w.Start());
    msgs.Clear();
    // The folder "fehlt" does not exist, so the file cannot be created.
    files.Answers << ProgramDataFolder() + "fehlt/Depot.kxb";
    w.mDatei_NewClick();
    QCOMPARE(msgs.Texts(), QStringList{"Das Vermögensbuch konnte nicht erstellt werden!"});
    QCOMPARE(msgs.Messages.first().DlgType, mtError);
    QVERIFY(!msgs.Messages.first().Detail.isEmpty());
    // After the failed creation, no book is open.
    QVERIFY(!w.Connection().IsOpen());
  }

  void newBookOverExistingFileIsRefused()
  {
    TMsgRecorder msgs;
    TFileDialogAnswers files;
    TForm_Tallivo w;
    QVERIFY(w.Start());
    const QString current = w.Values().DBPath;
    // A copy of the current book makes the chosen file exist already.
    QVERIFY(QFile::copy(current, ProgramDataFolder() + "Depot.kxb"));
    msgs.Clear();
    files.Answers << ProgramDataFolder() + "Depot.kxb";
    w.mDatei_NewClick();
    QCOMPARE(msgs.Texts(), QStringList{"Das Vermögensbuch existiert bereits!"});
    // The current book stays open and unchanged.
    QCOMPARE(w.Values().DBPath, current);
    QVERIFY(w.Connection().IsOpen());
  }

  void openingNoDatabaseReportsAndStaysUsable()
  {
    TMsgRecorder msgs;
    TFileDialogAnswers files;
    TForm_Tallivo w;
    QVERIFY(w.Start());
    const QString letter = WriteNoDatabase(ProgramDataFolder() + "Brief.kxb");
    msgs.Clear();
    files.Answers << letter;
    w.mDatei_OpenClick();
    QCOMPARE(msgs.Texts(), QStringList{"Das Vermögensbuch konnte nicht geöffnet werden!"});
    QVERIFY(!w.EndRequested());
    QVERIFY(!w.Connection().IsOpen());
    // The failed path is still taken as the current one.
    QCOMPARE(w.Values().DBPath, letter);
    // The next open works again.
    files.Answers << DefaultBook();
    w.mDatei_OpenClick();
    QVERIFY(w.Connection().IsOpen());
    QCOMPARE(w.StatusCaption(), DefaultBook());
  }

  void openingReloadsTheShownView()
  {
    TMsgRecorder msgs;
    TFileDialogAnswers files;
    const QString depot = ProgramDataFolder() + "Depot.kxb";
    TForm_Tallivo w;
    QVERIFY(w.Start());
    {
      Database db;
      db.Connect(depot);
      CreateTables(db);
      // Puts one category row in Depot, which the open below must bring into the shown view.
      db.Exec(QStringLiteral("INSERT INTO tab_kategorien VALUES ('KT000001',NULL,1,'Immobilien','')"));
    }
    w.ShowView(TViewKind::Kategorien);
    auto *frame = qobject_cast<TFrame_Kategorien *>(w.ActiveFrame());
    QVERIFY(frame);
    QCOMPARE(frame->Panel_Kategorien->Model->rowCount(), 0);
    files.Answers << depot;
    w.mDatei_OpenClick();
    // The same frame stays and reloads from the new book.
    QCOMPARE(w.ActiveFrame(), frame);
    QCOMPARE(frame->Panel_Kategorien->Model->rowCount(), 1);
    QCOMPARE(msgs.Texts(), QStringList());
  }

  // With no book open (the last open failed) a view that shows a book's rows says so once; the start
  // page and the reports stay silent. The next book that opens fills the shown view.
  void viewsWithoutABook_data()
  {
    QTest::addColumn<int>("view");
    QTest::addColumn<bool>("told");
    QTest::newRow("Kategorien") << int(TViewKind::Kategorien) << true;
    QTest::newRow("Buchungen") << int(TViewKind::Buchungen) << true;
    QTest::newRow("Berichte") << int(TViewKind::Berichte) << false;
    QTest::newRow("Auswertung (a stored choice to draw)") << int(TViewKind::Auswertung) << true;
    QTest::newRow("Startseite, shown again") << int(TViewKind::Startseite) << false;
  }
  void viewsWithoutABook()
  {
    QFETCH(int, view);
    QFETCH(bool, told);
    TMsgRecorder msgs;
    TFileDialogAnswers files;
    TForm_Tallivo w;
    QVERIFY(w.Start());
    files.Answers << WriteNoDatabase(ProgramDataFolder() + "Brief.kxb");
    w.mDatei_OpenClick();
    QVERIFY(!w.Connection().IsOpen());
    msgs.Clear();
    // As the tool bar does it: what the load throws is shown and ends the command.
    RunCommand([&w, view] { w.ShowView(TViewKind(view)); });
    QCOMPARE(w.ActiveViewKind(), TViewKind(view));
    QCOMPARE(msgs.Texts(), told ? QStringList{"Es ist kein Vermögensbuch geöffnet."} : QStringList());
    // Kept to check that the frame survives the next open.
    QPointer<TViewFrame> frame = w.ActiveFrame();
    msgs.Clear();
    files.Answers << DefaultBook();
    w.mDatei_OpenClick();
    QCOMPARE(msgs.Texts(), QStringList());
    // The same frame stays and now works on the book that was opened.
    QCOMPARE(w.ActiveFrame(), frame.data());
    QCOMPARE(frame->Book(), &w.Connection());
  }

  void openingAnotherBookAsksAboutUnsavedBookingChanges()
  {
    TMsgRecorder msgs;
    TFileDialogAnswers files;
    TForm_Tallivo w;
    QVERIFY(w.Start());
    w.ShowView(TViewKind::Buchungen);
    auto *frame = qobject_cast<TFrame_Buchungen *>(w.ActiveFrame());
    QVERIFY(frame);
    // Typing an amount marks the editor as changed.
    frame->Editor->Edit_Betrag->setText(QStringLiteral("12"));
    QVERIFY(frame->Editor->FChangeDaten);
    msgs.Clear();
    // The question offers Yes and No only (Escape and the close box mean No); No drops the changes,
    // then the other book opens.
    const QString question = QStringLiteral("Sollen die Änderungen jetzt gespeichert werden?");
    msgs.TextAnswers[question] = mbNo;
    files.Answers << ProgramDataFolder() + "Depot.kxb";
    w.mDatei_OpenClick();
    QCOMPARE(w.Values().DBPath, ProgramDataFolder() + "Depot.kxb");
    // The question is the only message shown.
    QCOMPARE(msgs.Texts(), QStringList{question});
  }

  // The file menu's import shows the bookings view and imports there; the last import can be taken
  // back only while its book stays open.
  void importFromFileMenuIsForgottenWithTheBook()
  {
    TMsgRecorder msgs;
    TFileDialogAnswers files;
    TForm_Tallivo w;
    QVERIFY(w.Start());
    const QString depot = ProgramDataFolder() + "Depot.kxb";
    {
      Database db;
      db.Connect(depot);
      CreateTables(db);
      // One category for the import to assign.
      db.Exec(QStringLiteral("INSERT INTO tab_kategorien VALUES ('KT000001',NULL,4,'Haushalt','')"));
    }
    // The file name has an umlaut and a blank in it.
    const QString csv = ProgramDataFolder() + "umsätze März.csv";
    {
      QFile f(csv);
      QVERIFY(f.open(QIODevice::WriteOnly));
      // A semicolon-separated bank export: a header and one booking of -3,20, with a comma as the
      // decimal mark.
      f.write(QStringLiteral("Buchung;Valuta;Auftraggeber/Empfänger;Buchungstext;Verwendungszweck;Saldo;Währung;Betrag;Währung\n"
                             "04.03.2024;04.03.2024;Bäckerei;Lastschrift;Brötchen;10,00;EUR;-3,20;EUR\n")
                .toUtf8());
    }
    files.Answers << depot;
    w.mDatei_OpenClick();
    files.Answers << csv;
    // Checks the one row, assigns the category KT000001 and presses Importieren; the dialog is
    // hidden afterwards.
    WhenModal<TDLG_Import>([](TDLG_Import *d) {
      QCOMPARE(d->Model()->rowCount(), 1);
      QVERIFY(d->Model()->setData(d->Model()->index(0, isKategorie), QStringLiteral("KT000001"), Qt::EditRole));
      for (QPushButton *b : d->findChildren<QPushButton *>())
        if (b->text() == QStringLiteral("Importieren"))
          QTest::mouseClick(b, Qt::LeftButton);
      QVERIFY(!d->isVisible());
    });
    w.mDatei_ImportClick();
    QCOMPARE(w.ActiveViewKind(), TViewKind::Buchungen);
    auto *frame = qobject_cast<TFrame_Buchungen *>(w.ActiveFrame());
    QVERIFY(frame);
    // Runs the frame's timer slot at once instead of waiting for the timer, so the undo button's
    // state can be checked now.
    frame->Timer1Timer();
    // The import can be taken back.
    QVERIFY(frame->TB_Buchen_Undo->isVisible());
    QVERIFY(msgs.Texts().contains(QStringLiteral("1 Buchung wurde importiert.")));
    // Opening the same book again forgets the import, and the undo button goes.
    files.Answers << depot;
    w.mDatei_OpenClick();
    frame->Timer1Timer();
    QVERIFY(!frame->TB_Buchen_Undo->isVisible());
  }

  void backupCommand()
  {
    TMsgRecorder msgs;
    TFileDialogAnswers files;
    TForm_Tallivo w;
    QVERIFY(w.Start());
    w.Connection().Exec(QStringLiteral("INSERT OR REPLACE INTO tab_listen (Liste_ID,Art,Namen) VALUES ('LS000001',1,'Miete\r\n')"));
    msgs.Clear();

    // The book's own folder is refused, but remembered.
    files.Answers << ProgramDataFolder();
    w.mDatei_BackupClick();
    // The folder is asked for with this title.
    QCOMPARE(files.Requests.last().Title, QStringLiteral("Verzeichnis wählen..."));
    QCOMPARE(msgs.Texts(), QStringList{"Bitte wählen Sie ein anderes Verzeichnis!"});
    QCOMPARE(w.Values().BackupPath, ProgramDataFolder());

    const QString folder = PrivateHome() + "/Sicherung";
    QDir().mkpath(folder);
    msgs.Clear();
    files.Answers << folder;
    w.mDatei_BackupClick();
    QCOMPARE(msgs.Texts(), QStringList{"Die Datensicherung wurde erfolgreich abgeschlossen."});
    const QString name = QFileInfo(w.Values().DBPath).fileName();
    const QString target = folder + "/" + name;
    QVERIFY(QFile::exists(target));
    // The remembered folder ends with a slash.
    QCOMPARE(w.Values().BackupPath, folder + "/");

    // Existing target: asked first; No leaves it alone.
    msgs.Clear();
    // Any question containing "überschrieben" is answered No.
    msgs.TextAnswers[QStringLiteral("überschrieben")] = mbNo;
    files.Answers << folder;
    w.mDatei_BackupClick();
    QCOMPARE(msgs.Texts(), QStringList{"Die Datei \"" + name + "\" existiert bereits! Soll die Datei überschrieben werden?"});
    // The question offers Yes and No only.
    QCOMPARE(msgs.Messages.first().Buttons, TMsgButtons(mbYes | mbNo));

    // A folder that vanished: the error, nothing else.
    msgs.Clear();
    files.Answers << PrivateHome() + "/weg";
    w.mDatei_BackupClick();
    QCOMPARE(msgs.Texts(), QStringList{"Bei der Datensicherung sind Fehler aufgetreten!"});
    // A failed backup leaves the book open.
    QVERIFY(w.Connection().IsOpen());
  }
};

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
