#include "KSWDsgLabeledEdit.h"
#include "KSW_InstanceChannel.h"
#include "TestModal.h"
#include "TestPrinters.h"
#include "TestScreen.h"
#include "TestSupport.h"
#include "Unit_DLG_Info.h"
#include "Unit_Database.h"
#include "Unit_Frame_Buchungen.h"
#include "Unit_Frame_Buchungen_Editor.h"
#include "Unit_SQL_Utils.h"
#include "Unit_Tallivo.h"

#include <QAction>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <future>

// A second start hands its book over through the real socket; the window takes it like the open command.
class TestHandover : public QObject {
  Q_OBJECT

  static QString MakeBook(const QString &name)
  {
    const QString path = ProgramDataFolder() + name;
    Database db;
    db.Connect(path);
    CreateTables(db);
    return path;
  }

  std::optional<TFixedPrinters> FPrinters;
  std::unique_ptr<QTemporaryDir> FSocketDir;
  std::unique_ptr<TInstanceServer> FServer;

  // The running copy's side: the window takes what the server receives, as main.cpp connects it.
  void Serve(TForm_Tallivo &w)
  {
    FServer = std::make_unique<TInstanceServer>(FSocketDir->filePath(QStringLiteral("Tallivo.socket")));
    QVERIFY(FServer->Listen());
    connect(FServer.get(), &TInstanceServer::Requested, &w, &TForm_Tallivo::HandOver);
  }
  // The second start's side, in a thread of its own so this one's loop serves the request.
  std::future<THandover> SecondStart(const QString &path)
  {
    const QString socket = FServer->SocketPath();
    return std::async(std::launch::async, [socket, path] { return HandOverToRunningInstance(socket, path, 10000); });
  }
  static bool Ready(const std::future<THandover> &f)
  {
    return f.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready;
  }

private slots:
  void init()
  {
    UsePrivateHome();
    FPrinters.reset();
    FPrinters.emplace(QStringList{QStringLiteral("Laser")}, QStringLiteral("Laser"));
    FSocketDir = std::make_unique<QTemporaryDir>();
  }
  void cleanup() { FServer.reset(); }

  void pendingEditIsSettledBeforeTheBookOpens()
  {
    TMsgRecorder msgs;
    TForm_Tallivo w;
    QVERIFY(w.Start());
    Serve(w);
    const QString book = MakeBook(QStringLiteral("Konten März Ü.kxb"));
    w.ShowView(TViewKind::Buchungen);
    auto *frame = qobject_cast<TFrame_Buchungen *>(w.ActiveFrame());
    QVERIFY(frame);
    frame->Editor->Edit_Betrag->setText(QStringLiteral("12"));
    QVERIFY(frame->Editor->FChangeDaten);
    msgs.Clear();
    const QString question = QStringLiteral("Sollen die Änderungen jetzt gespeichert werden?");
    // No drops the edit, then the handed-over book opens.
    msgs.TextAnswers[question] = mbNo;
    auto sent = SecondStart(book);
    QTRY_COMPARE(w.Values().DBPath, book);
    QCOMPARE(sent.get(), THandover::Delivered);
    QCOMPARE(msgs.Texts(), QStringList{question});
    QVERIFY(w.Connection().IsOpen());
    QCOMPARE(w.StatusCaption(), book);
  }

  void requestWaitsUntilTheDialogCloses()
  {
    TMsgRecorder msgs;
    TForm_Tallivo w;
    QVERIFY(w.Start());
    w.show();
    w.showMinimized();
    Serve(w);
    const QString last = w.Values().DBPath;
    const QString book = MakeBook(QStringLiteral("Depot.kxb"));
    WhenModal<TDLG_Info>([&](TDLG_Info *dlg) {
      auto sent = SecondStart(book);
      QTRY_VERIFY(Ready(sent));
      QCOMPARE(sent.get(), THandover::Delivered);
      // Taken, but the book does not change under the open dialog.
      QTest::qWait(300);
      QCOMPARE(w.Values().DBPath, last);
      dlg->reject();
    });
    w.mHilfe_Info->trigger();
    QTRY_COMPARE(w.Values().DBPath, book);
    QVERIFY(!(w.windowState() & Qt::WindowMinimized));
    QCOMPARE(msgs.Texts(), QStringList());
  }
};

QTEST_MAIN(TestHandover)
#include "test_handover.moc"
