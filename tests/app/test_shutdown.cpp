/*
 * Tests how the main window leaves a view or ends. A failed save keeps the view and its pending
 * booking, and freeing a view asks nothing. A termination signal cancels open modal dialogs, or
 * waits for a page build, before the normal close. A termination at the login prompt leaves the
 * book unchanged, and stored window geometry is bounded to the desktop. Each test sets up a
 * TMessages to answer questions by script or with real boxes, and cleanup removes any termination
 * handler. Every function starts without a settings file, so finding one afterwards shows that the
 * normal shutdown wrote it.
 */
#include "TestModal.h"
#include "TestSupport.h"
#include "KSWDatePickerEdit.h"
#include "KSWDsgComboBox.h"
#include "KSWDsgLabeledEdit.h"
#include "KSW_Signals.h"
#include "Unit_DLG_Login.h"
#include "Unit_Database.h"
#include "Unit_Frame_Buchungen.h"
#include "Unit_Frame_Buchungen_Editor.h"
#include "Unit_Func.h"
#include "Unit_IniFile.h"
#include "Unit_Login.h"
#include "Unit_SQL_Utils.h"
#include "Unit_Settings.h"
#include "Unit_Tallivo.h"
#include "Unit_Var.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDialog>
#include <QFile>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>
#include <QtTest>
#include <csignal>

namespace {
// The bookings view's question before saving a pending change; tests script the answer to it and
// count it by this exact text.
const QString changeQuestion = QStringLiteral("Sollen die Änderungen jetzt gespeichert werden?");

// Answers every message by its text (the first offered button when no answer is set) and records it.
// With RealBoxes set, each message is a real modal message box instead, as in the program, and only
// a cancellation ends it.
class TMessages {
public:
  // The handler captures this, so a TMessages must outlive every message shown while it is
  // installed; the destructor installs an empty handler in its place.
  TMessages()
  {
    SetMsgHandler([this](const TMsgRequest &r) {
      Texts << r.Text;
      if (RealBoxes) {
        // Only a Yes click maps to mbYes; any other end of the box, including the rejection a
        // termination causes, is returned as mbNo.
        QMessageBox box(QMessageBox::Question, QStringLiteral("Tallivo"), r.Text, QMessageBox::Yes | QMessageBox::No,
                        QApplication::activeWindow());
        return box.exec() == QMessageBox::Yes ? mbYes : mbNo;
      }
      if (Answers.contains(r.Text))
        return Answers.value(r.Text);
      // The check order is OK, Yes, No, Cancel, so a question offering mbYes | mbNo without a
      // scripted answer gets mbYes.
      for (TMsgButton b : {mbOK, mbYes, mbNo, mbCancel})
        if (r.Buttons & b)
          return b;
      return mbOK;
    });
  }
  ~TMessages() { SetMsgHandler(TMsgHandler()); }
  // Keyed by the exact message text; an answer set here wins over the first-button rule.
  QHash<QString, TMsgButton> Answers;
  // Every text in the order shown, including those answered by real boxes; tests clear it before
  // the step they check.
  QStringList Texts;
  bool RealBoxes = false;
};

// SHA-256 of the whole file, or an empty array when it cannot be opened; comparing two hashes
// shows that not one byte changed.
QByteArray FileHash(const QString &path)
{
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly))
    return QByteArray();
  return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Opens its own Database object on the book rather than using the window's connection, so it
// counts what reached the file.
int CountBookings(const QString &book)
{
  Database db;
  db.Connect(book);
  return db.Value(QStringLiteral("SELECT COUNT(*) FROM tab_buchungen")).toInt();
}
}  // namespace

class TestShutdown : public QObject {
  Q_OBJECT

  // A complete new booking typed into the entry row of the bookings view.
  static TFrame_Buchungen *BookingsViewWithPendingBooking(TForm_Tallivo &w)
  {
    // A category is inserted first, so the category combo box has an entry at index 0 for the
    // booking below.
    w.Connection().Exec(QStringLiteral("INSERT INTO tab_kategorien (Kategorie_ID,Unterkat_ID,Art,Bezeichnung) VALUES (?,?,?,?)"),
                        {QStringLiteral("KT000001"), QStringLiteral(""), 1, QStringLiteral("Girokonto")});
    w.ShowView(TViewKind::Buchungen);
    // Returns null when the active frame is not the bookings view; callers check the result with
    // QVERIFY.
    auto *frame = qobject_cast<TFrame_Buchungen *>(w.ActiveFrame());
    if (!frame)
      return nullptr;
    TBuchungenEditor *ed = frame->Editor;
    ed->Edit_Datum->SetText(QStringLiteral("05.04.2024"));
    ed->ComboBox_Buchungstext->setEditText(QStringLiteral("Zinsen"));
    ed->ComboBox_Kategorie->setCurrentIndex(0);
    ed->Edit_Betrag->setText(QStringLiteral("12,50"));
    return frame;
  }

  // Runs the window's loop as the program's main() does, until the window has closed. A hang
  // would only be stopped by the test's time limit, so a generous net ends the loop as well.
  static bool RunUntilClosed(TForm_Tallivo &w)
  {
    // The spy is created before waiting, so a Closed signal emitted during the wait is counted;
    // wait runs the event loop and returns false after 30 s without it.
    QSignalSpy closed(&w, &TForm_Tallivo::Closed);
    return closed.wait(30000);
  }


private slots:
  void initTestCase() { UsePrivateHome(); }

  void init()
  {
    // Every function starts without settings file or book, as on a first start.
    QFile::remove(ProgramSettingsFile());
    QFile::remove(ProgramDataFolder() + QStringLiteral("Mein_Vermögen.kxb"));
  }

  // Runs after every function, so a handler that captured one test's window can never fire during
  // the next test.
  void cleanup() { RemoveTerminationHandler(); }

  void failedSaveKeepsTheViewAndItsChange_data()
  {
    QTest::addColumn<bool>("closing");
    QTest::newRow("closing the window") << true;
    QTest::newRow("switching the view") << false;
  }
  void failedSaveKeepsTheViewAndItsChange()
  {
    QFETCH(bool, closing);
    TMessages msgs;
    msgs.Answers[changeQuestion] = mbYes;
    TForm_Tallivo w;
    QVERIFY(w.Start());
    const QString book = w.Values().DBPath;
    TFrame_Buchungen *frame = BookingsViewWithPendingBooking(w);
    QVERIFY(frame);
    QVERIFY(frame->Editor->FChangeDaten);
    // True when the way out succeeded: either close()'s result, or whether the categories view
    // became active after the toolbar action.
    auto leave = [&] {
      if (closing)
        return w.close();
      w.TB_Kategorien->trigger();
      return w.ActiveViewKind() == TViewKind::Kategorien;
    };

    // The book refuses every write, as a locked or read-only file does.
    w.Connection().Exec(QStringLiteral("PRAGMA query_only = ON"));
    msgs.Texts.clear();
    // After the failed save, everything must stay put: the question was asked once, and the frame,
    // the checked button, the open connection, the change flag and the amount are kept. No
    // settings file exists because nothing closed.
    QVERIFY(!leave());
    QCOMPARE(msgs.Texts.count(changeQuestion), 1);
    QCOMPARE(w.ActiveFrame(), frame);
    QVERIFY(w.TB_Buchungen->isChecked());
    QVERIFY(w.Connection().IsOpen());
    QVERIFY(frame->Editor->FChangeDaten);
    QCOMPARE(frame->Editor->Edit_Betrag->text(), QStringLiteral("12,50"));
    QVERIFY(!QFile::exists(ProgramSettingsFile()));

    // Once the book takes writes again, the same way out asks again and saves.
    w.Connection().Exec(QStringLiteral("PRAGMA query_only = OFF"));
    msgs.Texts.clear();
    // The way out now succeeds after exactly one more question, and the booking is in the file;
    // only closing writes the settings.
    QVERIFY(leave());
    QCOMPARE(msgs.Texts.count(changeQuestion), 1);
    QCOMPARE(CountBookings(book), 1);
    if (closing)
      QVERIFY(QFile::exists(ProgramSettingsFile()));
  }

  void destroyedViewAsksNothingAndWritesNothing()
  {
    TMessages msgs;
    TForm_Tallivo w;
    QVERIFY(w.Start());
    const QString book = w.Values().DBPath;
    QVERIFY(BookingsViewWithPendingBooking(w));
    msgs.Texts.clear();
    // Freeing the view with a pending booking must show no question, and the booking count stays
    // 0.
    w.FreeActiveView();
    QVERIFY(msgs.Texts.isEmpty());
    QCOMPARE(CountBookings(book), 0);
  }

  void terminationCancelsDialogsOpenInAView_data()
  {
    QTest::addColumn<int>("kind");
    // Kind 0 is a dialog parented to the frame, kind 1 a dialog without a parent, and kind 2 a
    // message box; each is cancelled by the termination.
    QTest::newRow("dialog owned by the view, on the stack (picture viewer)") << 0;
    QTest::newRow("dialog without parent (category dialog)") << 1;
    QTest::newRow("message box") << 2;
  }
  void terminationCancelsDialogsOpenInAView()
  {
    QFETCH(int, kind);
    TMessages msgs;
    TForm_Tallivo w;
    QVERIFY(w.Start());
    w.ShowView(TViewKind::Kategorien);
    w.show();
    // Set after Start, so messages during startup still get scripted answers, while the view's own
    // question becomes a real modal box.
    msgs.RealBoxes = true;
    InstallTerminationHandler([&w] { w.RequestTermination(); });
    // A QPointer turns null if the frame is deleted; the check after the dialog relies on that.
    QPointer<TViewFrame> frame = w.ActiveFrame();
    bool viewLivedThroughItsDialog = false;
    int result = -1;
    // A command of the view opens a modal window; the signal arrives while it waits for an answer.
    QTimer::singleShot(0, frame, [&] {
      QTimer::singleShot(0, [] { std::raise(SIGTERM); });
      if (kind == 0) {
        QDialog dlg(frame);
        result = dlg.exec();
      } else if (kind == 1) {
        QDialog dlg;
        result = dlg.exec();
      } else {
        result = ShowMsg(QStringLiteral("Soll die Kategorie gelöscht werden?"), mtConfirmation, msNone, mbYes | mbNo);
      }
      // Read after exec returned: the frame must still exist and still report its help context, so
      // the view was not torn down under its dialog.
      viewLivedThroughItsDialog = !frame.isNull() && frame->HelpContext() == 1002;
    });
    QVERIFY(RunUntilClosed(w));
    QVERIFY(viewLivedThroughItsDialog);
    // The termination must reject whatever was open: mbNo for the message box, QDialog::Rejected
    // for the dialogs.
    QCOMPARE(result, kind == 2 ? int(mbNo) : int(QDialog::Rejected));
    QVERIFY(!w.isVisible());
    QVERIFY(!w.Connection().IsOpen());
    QVERIFY(QFile::exists(ProgramSettingsFile()));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
  }

  // A page build lets events through for every page; a close arriving there (SIGTERM or the window
  // manager's close box) waits until the build has stopped, then the normal shutdown runs.
  void closeDuringAPageBuildWaitsForIt_data()
  {
    QTest::addColumn<bool>("preview");
    QTest::addColumn<bool>("signal");
    QTest::newRow("report build, SIGTERM") << false << true;
    QTest::newRow("report build, close box") << false << false;
    QTest::newRow("booking preview build, SIGTERM") << true << true;
    QTest::newRow("booking preview build, close box") << true << false;
  }
  // 150 categories, each with one booking, give several pages in both the report and the booking
  // preview.
  void closeDuringAPageBuildWaitsForIt()
  {
    QFETCH(bool, preview);
    QFETCH(bool, signal);
    TMessages msgs;
    TForm_Tallivo w;
    QVERIFY(w.Start());
    const QString book = w.Values().DBPath;
    {
      // Several pages in either printout.
      Transaction t(w.Connection());
      const QString today = DateToStored(Today());
      for (int i = 1; i <= 150; ++i) {
        // The number is padded to six digits with zeros, so i = 7 gives KT000007 and, below,
        // BU000007.
        const QString id = QStringLiteral("KT%1").arg(i, 6, 10, QLatin1Char('0'));
        w.Connection().Exec(QStringLiteral("INSERT INTO tab_kategorien (Kategorie_ID,Unterkat_ID,Art,Bezeichnung) VALUES (?,?,?,?)"),
                            {id, QStringLiteral(""), 1, QStringLiteral("Konto %1").arg(i)});
        w.Connection().Exec(QStringLiteral("INSERT INTO tab_buchungen (Buchungs_ID,Kategorie_ID,Datum,Buchungsart,Buchungstext,Betrag) "
                                           "VALUES (?,?,?,?,?,?)"),
                            {QStringLiteral("BU%1").arg(i, 6, 10, QLatin1Char('0')), id, today, 1, QStringLiteral("Zinsen"),
                             QStringLiteral("250000")});
      }
      t.Commit();
    }
    if (preview)
      w.ShowView(TViewKind::Buchungen);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    if (preview)
      QTRY_VERIFY(qobject_cast<TFrame_Buchungen *>(w.ActiveFrame())->TB_Buchen_Print->isEnabled());
    bool closeInBuild = false;
    InstallTerminationHandler([&] {
      // Records whether the handler runs inside nested event processing, which is the build
      // letting events through, before asking the window to end.
      closeInBuild = NestedEventProcessing() > 0;
      w.RequestTermination();
    });
    bool commandReturned = false;
    bool closedAfterCommand = false;
    // Closed must arrive only after the triggered command has returned; that shows the close
    // waited for the build.
    connect(&w, &TForm_Tallivo::Closed, this, [&] { closedAfterCommand = commandReturned; });
    QTimer::singleShot(0, &w, [&] {
      // Sent now, seen by the build's first look at the events.
      if (signal) {
        std::raise(SIGTERM);
      } else {
        // A queued call is delivered at the next event processing, which is inside the build
        // started just below, the same point where a raised signal is seen.
        QMetaObject::invokeMethod(&w, [&] {
          closeInBuild = NestedEventProcessing() > 0;
          w.windowHandle()->close();
        }, Qt::QueuedConnection);
      }
      if (preview)
        qobject_cast<TFrame_Buchungen *>(w.ActiveFrame())->TB_Buchen_Print->trigger();
      else
        w.TB_Berichte->trigger();
      commandReturned = true;
    });
    QVERIFY(RunUntilClosed(w));
    QVERIFY(closeInBuild);
    QVERIFY(closedAfterCommand);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(!w.Connection().IsOpen());
    QVERIFY(QFile::exists(ProgramSettingsFile()));
    // The settings written on the way out still name this book.
    QCOMPARE(TIniFile(ProgramSettingsFile()).ReadString("TALLIVO", "DBPath", QString()), book);
    Database db;
    db.Connect(book);
    // The integrity check and the count of 150 bookings show that the interrupted build left the
    // book whole.
    QCOMPARE(db.Value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    QCOMPARE(db.Value(QStringLiteral("SELECT COUNT(*) FROM tab_buchungen")).toInt(), 150);
  }

  void terminationDuringTheChangeQuestionDropsTheChange()
  {
    TMessages msgs;
    TForm_Tallivo w;
    QVERIFY(w.Start());
    const QString book = w.Values().DBPath;
    QPointer<TFrame_Buchungen> frame = BookingsViewWithPendingBooking(w);
    QVERIFY(frame);
    w.show();
    msgs.Texts.clear();
    // Set after the booking is typed in, so the change question becomes a real box that only the
    // termination can end.
    msgs.RealBoxes = true;
    InstallTerminationHandler([&w] { w.RequestTermination(); });
    bool answer = false;
    bool viewLivedThroughTheQuestion = false;
    QTimer::singleShot(0, frame, [&] {
      QTimer::singleShot(0, [] { std::raise(SIGTERM); });
      answer = frame->ConfirmPendingChanges();
      // The change flag must be cleared once the question returned, so the shutdown that follows
      // has nothing left to ask about.
      viewLivedThroughTheQuestion = !frame.isNull() && !frame->Editor->FChangeDaten;
    });
    QVERIFY(RunUntilClosed(w));
    QVERIFY(viewLivedThroughTheQuestion);
    // The cancelled question counts as "No": nothing is written, and nobody is asked twice.
    QVERIFY(answer);
    // Exactly one text in the list: the cancelled question was not asked again during shutdown.
    QCOMPARE(msgs.Texts, QStringList{changeQuestion});
    QCOMPARE(CountBookings(book), 0);
    QVERIFY(QFile::exists(ProgramSettingsFile()));
  }

  void terminationAtThePasswordPromptEndsCleanly()
  {
    TMessages msgs;
    {
      // Makes the program's folders.
      TForm_Tallivo first;
      QVERIFY(first.Start());
    }
    const QString book = ProgramDataFolder() + QStringLiteral("Geschuetzt.kxb");
    {
      Database db;
      db.Connect(book);
      CreateTables(db);
      EnsureLoginRecord(db);
      QVERIFY(SavePassword(db, QStringLiteral("Tresor"), true));
    }
    const QByteArray before = FileHash(book);
    // The settings name the password-protected book, so the next Start opens it and shows the
    // login prompt.
    TIniFile(ProgramSettingsFile()).WriteString("TALLIVO", "DBPath", book);
    // An empty handler is installed with no window to call; the request must still be visible
    // through TerminationRequested().
    InstallTerminationHandler({});
    // The signal is raised once the prompt is up; the prompt is left for the shutdown to close.
    bool prompted = false;
    WhenModal<TDLG_Login>([&prompted](TDLG_Login *) {
      prompted = true;
      std::raise(SIGTERM);
    });
    {
      TForm_Tallivo w;
      // Start must fail without the access-denied message and leave no connection open.
      QVERIFY(!w.Start());
      QVERIFY(prompted);
      QVERIFY(TerminationRequested());
      QVERIFY(w.EndRequested());
      QVERIFY(!w.Connection().IsOpen());
      QVERIFY(!msgs.Texts.contains(QStringLiteral("Kein Zugriff auf die Datenbank!")));
      // DBPath is overwritten while the window still exists. The final comparison shows that
      // destroying the window wrote the settings again, after this line.
      TIniFile(ProgramSettingsFile()).WriteString("TALLIVO", "DBPath", QStringLiteral("überschrieben"));
    }
    // The protected book is byte for byte unchanged by the interrupted start.
    QCOMPARE(FileHash(book), before);
    // The settings were written on the way out.
    QCOMPARE(TIniFile(ProgramSettingsFile()).ReadString("TALLIVO", "DBPath", QString()), book);
  }

  void storedWindowIsBoundedToTheDesktop_data()
  {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QRect>("desktop");
    QTest::addColumn<QRect>("geometry");
    const QByteArray window("[WINDOW]\n");
    const QRect desktop(0, 0, 1600, 1000);
    // A stored size larger than the desktop is cut to the desktop, and the position is moved so
    // the window lies inside it.
    QTest::newRow("huge size") << window + "Left=10\nTop=10\nWidth=40000\nHeight=32768\n" << desktop
                               << QRect(0, 0, 1600, 1000);
    QTest::newRow("beyond the right and bottom edge")
      << window + "Left=5000\nTop=2000\nWidth=1000\nHeight=700\n" << desktop << QRect(600, 300, 1000, 700);
    QTest::newRow("fits: kept") << window + "Left=100\nTop=50\nWidth=1200\nHeight=900\n" << desktop
                                << QRect(100, 50, 1200, 900);
    QTest::newRow("no size") << window + "Width=0\nHeight=-5\n" << desktop << QRect(300, 150, 1, 1);
    // The desktop runs from x = −200 to 1600, so a width of 2000 is cut to 1800 and placed at
    // −200, and a top of −5 is raised to 0.
    QTest::newRow("second screen on the left, window wider than all")
      << window + "Left=-30\nTop=-5\nWidth=2000\nHeight=700\n" << QRect(-200, 0, 1800, 1000)
      << QRect(-200, 0, 1800, 700);
  }
  void storedWindowIsBoundedToTheDesktop()
  {
    QFETCH(QByteArray, content);
    QFETCH(QRect, desktop);
    QFETCH(QRect, geometry);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tallivo.ini"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    // Only the Geometry that ReadProgramSettings derives from the file and the given desktop
    // rectangle is checked; no window is created.
    QCOMPARE(ReadProgramSettings(path, QSize(1600, 1000), -1, desktop).Geometry, geometry);
  }

  void hugeStoredWindowStartsAtScreenSize()
  {
    TMessages msgs;
    {
      TForm_Tallivo first;
      QVERIFY(first.Start());
    }
    // A width far beyond any screen, written after a first start has created the settings file.
    TIniFile(ProgramSettingsFile()).WriteInteger("WINDOW", "Width", 40000);
    TIniFile(ProgramSettingsFile()).WriteInteger("WINDOW", "Height", 700);
    TForm_Tallivo w;
    QVERIFY(w.Start());
    const QRect desktop = QGuiApplication::primaryScreen()->availableVirtualGeometry();
    // The window must start as wide as the available virtual desktop, or as its minimum width if
    // that is larger.
    QCOMPARE(w.width(), std::max(desktop.width(), w.minimumWidth()));
  }
};

QTEST_MAIN(TestShutdown)
#include "test_shutdown.moc"
