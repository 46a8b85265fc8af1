/*
 * Tests the picture strip, the picture viewer, the document list and the document dialog of the
 * categories view. File dialogs, message boxes and the desktop shell are replaced by recorders
 * that answer and log each request. Each slot builds a TView holding two Aktiva main categories
 * with KT000001 chosen, so added pictures and documents go to KT000001. Helpers write test JPEGs
 * and plain files into the book's folder. Stored document copies are expected in the documents
 * folder under the private home when they are opened.
 */
#include "CategoriesFixture.h"
#include "KSWDsgEdit.h"
#include "KSWDsgLabeledEdit.h"
#include "KSWDsgListView.h"
#include "KSWRibbonTabsControl.h"
#include "TestSupport.h"
#include "Unit_Frame_BildImage.h"
#include "Unit_DLG_BildView.h"
#include "Unit_DLG_Dokument.h"
#include "Unit_Frame_Kategorien.h"
#include "Unit_Frame_Kategorien_Baum.h"
#include "Unit_Frame_Kategorien_Bilder.h"
#include "Unit_Frame_Kategorien_Details.h"
#include "Unit_Frame_Kategorien_Dokumente.h"
#include "Unit_Kategorien_Bilder.h"
#include "KSW_Shell.h"
#include "VistaQuadCheckBox.h"

#include <QAccessible>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QDir>
#include <QImageWriter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <sys/stat.h>

namespace {
// Writes a single-colour picture of the given size to disk and returns its path. A failed write
// aborts the run, because every later check depends on the file.
QString WriteJpeg(const QString &path, int w, int h)
{
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(QColor(200, 120, 40));
  QImageWriter writer(path, "jpeg");
  if (!writer.write(image))
    qFatal("test picture not written");
  return path;
}

// Builds the same kind of picture in memory, with blue at 200, for rows inserted straight into
// tab_bilder. The tile-painting check tests that blue value.
QByteArray JpegBytes(int w, int h)
{
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(QColor(40, 120, 200));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter(&buffer, "jpeg").write(image);
  return bytes;
}

// Writes raw bytes: text under a .jpg name to test rejection, or the content of a document.
QString WriteFile(const QString &path, const QByteArray &bytes)
{
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
    qFatal("test file not written");
  f.write(bytes);
  return path;
}

// What the view hands to the desktop, instead of starting a program.
struct TShellCalls {
  // Each shell request as "open path" or "explore path", in the order made.
  QStringList Calls;
  TShellCalls()
  {
    // The handler reports success every time, so the view treats each request as carried out.
    SetShellHandler([this](TShellVerb verb, const QString &path) {
      Calls << (verb == TShellVerb::Open ? QStringLiteral("open ") : QStringLiteral("explore ")) + path;
      return true;
    });
  }
  // Resets to an empty handler so no later call writes into a destroyed object through the
  // captured this.
  ~TShellCalls() { SetShellHandler(TShellHandler()); }
};
// The trailing slash matters, because the explore check compares "explore " plus this string
// exactly.
QString DocumentsFolder()
{
  return PrivateHome() + QStringLiteral("/Dokumente/");
}

TProgramValues ViewValues()
{
  TProgramValues values;
  // Points the place for stored document copies at the private home.
  values.SettingsFile = PrivateHome() + QStringLiteral("/Tallivo.ini");
  values.DocumentsPath = DocumentsFolder();
  return values;
}
}  // namespace

// Pictures and documents in the categories view, with the viewer and the document dialog.
class TestViewMedia : public QObject {
  Q_OBJECT

  struct TView {
    TTestBook Book;
    TProgramValues Values = ViewValues();
    TFrame_Kategorien Frame{nullptr, Values};
    TView()
    {
      Book.Kategorie("KT000001", "", 1, "Immobilien");
      Book.Kategorie("KT000002", "", 1, "Konten");
      Frame.resize(1000, 700);
      Frame.Load(Book.Db);
      Frame.WaehleKategorie("KT000001");
    }
  };

private slots:
  void initTestCase() { UsePrivateHome(); }

  void addedPicturesFormTheStrip()
  {
    TView v;
    TFileDialogAnswers files;
    TMsgRecorder msgs;
    // Three pictures are answered and then an empty string, which counts as a cancelled dialog.
    files.Answers << WriteJpeg(v.Book.Dir.filePath("quer.jpg"), 1600, 1200)
                  << WriteJpeg(v.Book.Dir.filePath("hoch.jpg"), 300, 600)
                  << WriteJpeg(v.Book.Dir.filePath("klein.jpg"), 100, 50) << QString();
    for (int i = 0; i < 4; ++i)
      v.Frame.Panel_Bilder->BildHinzufuegen();  // the last one is cancelled
    QCOMPARE(files.Requests.at(0).Title, QStringLiteral("Bild hinzufügen..."));
    QCOMPARE(files.Requests.at(0).Filter, QStringLiteral("JPG - JPG/JPEG Images|*.jpg;*.jpeg"));
    QVERIFY(msgs.Messages.isEmpty());
    QCOMPARE(v.Book.Count("tab_bilder"), 3);

    QCOMPARE(v.Frame.Panel_Bilder->FBildImage.size(), 3);
    // Tiles are 120 high, with the width scaled by the picture's ratio, and they are placed from
    // 8,8 with a 4-pixel gap. So 1600x1200 gives 160 wide, 300x600 gives 60, and 100x50 gives 240,
    // starting at 172 + 60 + 4 = 236.
    const QList<QRect> expected{{8, 8, 160, 120}, {172, 8, 60, 120}, {236, 8, 240, 120}};
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(v.Frame.Panel_Bilder->FBildImage.at(i)->geometry(), expected.at(i));
      QVERIFY(v.Frame.Panel_Bilder->FBildImage.at(i)->toolTip().isEmpty());
    }
    // The picture is stored with its longer side at 500 pixels: 100x50 comes back as 500x250.
    QCOMPARE(v.Frame.Panel_Bilder->FBildImage.at(2)->Bild().size(), QSize(500, 250));

    // Another category has its own (empty) strip.
    v.Frame.WaehleKategorie("KT000002");
    QVERIFY(v.Frame.Panel_Bilder->FBildImage.isEmpty());
  }

  void fileThatIsNoJpegStoresNothing()
  {
    TView v;
    TFileDialogAnswers files;
    TMsgRecorder msgs;
    const QString path = WriteFile(v.Book.Dir.filePath("brief.jpg"), "Kein Bild, nur Text.");
    files.Answers << path;
    // Through the menu's command: the sentence is the message, the full path stands below it and in the log.
    const QString sentence = QStringLiteral("Die Datei \"brief.jpg\" ist kein lesbares JPEG-Bild!");
    // ignoreMessage fails the test unless exactly this warning is logged, and it keeps the warning
    // out of the output.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Command failed: ") + sentence + QStringLiteral("\nCause: ") + path));
    v.Frame.Panel_Bilder->PM_Bilder_Add->trigger();
    // The user sees only the short sentence; the full path goes to the message's Detail.
    QCOMPARE(msgs.Texts(), QStringList{sentence});
    QCOMPARE(msgs.Messages.first().Detail, path);
    QCOMPARE(v.Book.Count("tab_bilder"), 0);
    // The view goes on working.
    files.Answers << WriteJpeg(v.Book.Dir.filePath("gut.jpg"), 400, 400);
    v.Frame.Panel_Bilder->BildHinzufuegen();
    QCOMPARE(v.Frame.Panel_Bilder->FBildImage.size(), 1);
  }

  void viewerDescriptionAndCopy()
  {
    TView v;
    TFileDialogAnswers files;
    files.Answers << WriteJpeg(v.Book.Dir.filePath("a.jpg"), 2000, 2000);
    v.Frame.Panel_Bilder->BildHinzufuegen();
    TBildImage *tile = v.Frame.Panel_Bilder->FBildImage.value(0);
    QVERIFY(tile);
    // A 2000x2000 picture gives a square tile, 120 by 120.
    QCOMPARE(tile->size(), QSize(120, 120));

    // Typed but not saved: the hint shows it, the book keeps the old text.
    WhenModal<TDLG_BildView>([](TDLG_BildView *dlg) {
      QCOMPARE(dlg->windowTitle(), QStringLiteral("Bildbetrachter"));
      QCOMPARE(dlg->size(), QSize(550, 600));
      // 101 characters are typed but only 100 are kept.
      QTest::keyClicks(dlg->Edit_Beschreibung, QString(101, 'x'));
      QCOMPARE(dlg->GetBeschreibung().size(), 100);
      dlg->Edit_Beschreibung->setText("Blick vom Balkon");
      QTest::mouseClick(dlg->Button_Close, Qt::LeftButton);
    });
    v.Frame.Panel_Bilder->BildAnzeigen(tile);
    QCOMPARE(tile->toolTip(), QStringLiteral("Blick vom Balkon"));
    QCOMPARE(v.Book.Db.Value("SELECT Beschreibung FROM tab_bilder").toString(), QString());
    // Choosing another category and coming back reloads the strip from the book, so the unsaved
    // hint is gone.
    v.Frame.WaehleKategorie("KT000002");
    v.Frame.WaehleKategorie("KT000001");
    QVERIFY(v.Frame.Panel_Bilder->FBildImage.value(0)->toolTip().isEmpty());

    // Saved, and copied to the clipboard at its stored size.
    WhenModal<TDLG_BildView>([](TDLG_BildView *dlg) {
      dlg->Edit_Beschreibung->setText("Bild");
      QTest::mouseClick(dlg->Button_Save, Qt::LeftButton);
      QTest::mouseClick(dlg->Button_Copy, Qt::LeftButton);
      // Neither Save nor Copy closes the viewer; here it closes only through reject.
      QVERIFY(dlg->isVisible());
      dlg->reject();
    });
    v.Frame.Panel_Bilder->BildAnzeigen(v.Frame.Panel_Bilder->FBildImage.value(0));
    QCOMPARE(v.Book.Db.Value("SELECT Beschreibung FROM tab_bilder").toString(), QStringLiteral("Bild"));
    // The clipboard gets the stored 500x500 picture, not the 2000x2000 file.
    QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(500, 500));
  }

  // Tiles stay 120 high, with the width capped at 1200 and never below 1: 500x1 would scale to
  // 60000 wide. Rows inserted straight into the table skip the scaling done on adding, yet the
  // loaded picture must still fit BildMaxSeite on both sides.
  void extremePicturesGiveBoundedTiles_data()
  {
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<QSize>("tile");
    QTest::newRow("500 by 1, as stored now") << QSize(500, 1) << QSize(1200, 120);
    QTest::newRow("65500 by 1, stored unscaled") << QSize(65500, 1) << QSize(1200, 120);
    QTest::newRow("1 by 500") << QSize(1, 500) << QSize(1, 120);
  }

  void extremePicturesGiveBoundedTiles()
  {
    QFETCH(QSize, stored);
    QFETCH(QSize, tile);
    TView v;
    v.Book.Db.Exec("INSERT INTO tab_bilder VALUES ('BD000001','KT000001','',?)", {JpegBytes(stored.width(), stored.height())});
    v.Frame.Panel_Bilder->LadeBilder();
    QCOMPARE(v.Frame.Panel_Bilder->FBildImage.size(), 1);
    TBildImage *image = v.Frame.Panel_Bilder->FBildImage.at(0);
    QCOMPARE(image->size(), tile);
    QVERIFY(image->Bild().width() <= BildMaxSeite && image->Bild().height() <= BildMaxSeite);
    // The tile paints the picture in proportion: the middle row is the picture, the top row is not.
    const QImage shot = image->grab().toImage();
    QCOMPARE(shot.size(), tile);
    // The centre pixel must carry the picture's blue of 200, within JPEG error. Only the
    // 65500-wide row checks the top row, which must not be picture because the strip is drawn in
    // proportion inside a 1200x120 tile.
    QVERIFY(qAbs(qBlue(shot.pixel(tile.width() / 2, tile.height() / 2)) - 200) < 12);
    if (stored.width() > 1000)
      QVERIFY(qAbs(qBlue(shot.pixel(tile.width() / 2, 0)) - 200) > 12);
  }

  void tileIsAnAccessibleImage()
  {
    TView v;
    v.Book.Db.Exec("INSERT INTO tab_bilder VALUES ('BD000001','KT000001','Blick vom Balkon',?)", {JpegBytes(400, 300)});
    v.Book.Db.Exec("INSERT INTO tab_bilder VALUES ('BD000002','KT000001','',?)", {JpegBytes(300, 400)});
    v.Frame.Panel_Bilder->LadeBilder();
    QAccessibleInterface *first = QAccessible::queryAccessibleInterface(v.Frame.Panel_Bilder->FBildImage.at(0));
    QAccessibleInterface *second = QAccessible::queryAccessibleInterface(v.Frame.Panel_Bilder->FBildImage.at(1));
    QVERIFY(first && second);
    QCOMPARE(first->role(), QAccessible::Graphic);
    QCOMPARE(first->text(QAccessible::Name), QStringLiteral("Blick vom Balkon"));
    // A tile without a description still gets a name to announce.
    QCOMPARE(second->text(QAccessible::Name), QStringLiteral("Bild ohne Beschreibung"));
    QAccessibleActionInterface *actions = first->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

    // Pressing opens the viewer on that picture; a description typed there renames the tile.
    QString shown;
    WhenModal<TDLG_BildView>([&](TDLG_BildView *dlg) {
      shown = dlg->GetBeschreibung();
      dlg->Edit_Beschreibung->setText("Garten");
      dlg->reject();
    });
    // The press is posted, so an assistive tool is not kept waiting while the viewer is open.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(shown.isEmpty());
    // Delivering the tile's posted events runs the press, so the viewer opens only now.
    QCoreApplication::sendPostedEvents(v.Frame.Panel_Bilder->FBildImage.at(0));
    QCOMPARE(shown, QStringLiteral("Blick vom Balkon"));
    // Even though the viewer was rejected, the text typed there becomes the tile's name.
    QCOMPARE(first->text(QAccessible::Name), QStringLiteral("Garten"));
  }

  void tileMenuViewsAndDeletes()
  {
    TView v;
    TFileDialogAnswers files;
    TMsgRecorder msgs;
    files.Answers << WriteJpeg(v.Book.Dir.filePath("a.jpg"), 3000, 300);
    v.Frame.Panel_Bilder->BildHinzufuegen();
    QCOMPARE(v.Frame.Panel_Bilder->FBildImage.size(), 1);
    // 3000x300 scales to exactly 1200 by 120, the width cap.
    QCOMPARE(v.Frame.Panel_Bilder->FBildImage.at(0)->size(), QSize(1200, 120));

    // Chooses an item of the tile's menu, opened on the tile as a right click does.
    auto choose = [&](QAction *action) {
      // Once the context event is sent, the menu runs its own loop. A timer firing every 5 ms
      // waits for the menu to appear, closes it and triggers the item, then deletes itself after
      // that first hit.
      auto *timer = new QTimer;
      timer->setInterval(5);
      QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
          timer->deleteLater();
          timer->stop();
          menu->close();
          action->trigger();
        }
      });
      timer->start();
      TBildImage *tile = v.Frame.Panel_Bilder->FBildImage.at(0);
      // A mouse context-menu event at 5,5 inside the tile, with the matching global position, is
      // sent as a right click would produce it.
      QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), tile->mapToGlobal(QPoint(5, 5)));
      QApplication::sendEvent(tile, &event);
    };

    QString viewed;
    WhenModal<TDLG_BildView>([&](TDLG_BildView *dlg) {
      viewed = dlg->windowTitle();
      dlg->reject();
    });
    choose(v.Frame.Panel_Bilder->PM_Bilder_View);
    QCOMPARE(viewed, QStringLiteral("Bildbetrachter"));

    // The first delete is answered No and keeps the picture; the second is answered Yes and
    // removes it, so the same question is recorded twice.
    msgs.Answers << mbNo;
    choose(v.Frame.Panel_Bilder->PM_Bilder_Delete);
    QCOMPARE(v.Book.Count("tab_bilder"), 1);
    msgs.Answers << mbYes;
    choose(v.Frame.Panel_Bilder->PM_Bilder_Delete);
    QCOMPARE(msgs.Texts(), QStringList(2, "Soll das Bild wirklich gelöscht werden?"));
    QCOMPARE(v.Book.Count("tab_bilder"), 0);
    QVERIFY(v.Frame.Panel_Bilder->FBildImage.isEmpty());
    // The empty strip is scrolled back to the start.
    QCOMPARE(v.Frame.Panel_Bilder->ScrollBox_Bilder->horizontalScrollBar()->value(), 0);
  }

  void documentDialogChecksAndSaves()
  {
    TView v;
    TMsgRecorder msgs;
    TFileDialogAnswers files;
    const QString datei = WriteFile(v.Book.Dir.filePath("Vertrag.pdf"), "%PDF-1.4 Vertrag mit Inhalt");
    files.Answers << datei;
    v.Frame.TabsControl_Bilder_Dokumente->SetTabIndex(1);
    QStringList texts;
    // Within one dialog, each of the three failing OKs shows a message and keeps the dialog open.
    // The file button then fills Edit_Datei from the file-dialog answer.
    WhenModal<TDLG_Dokument>([&](TDLG_Dokument *dlg) {
      texts << dlg->windowTitle();
      QVERIFY(!dlg->CheckBox_SaveBLOB->Checked());
      QTest::mouseClick(dlg->Button_OK, Qt::LeftButton);              // no name
      QTest::keyClicks(dlg->Edit_Bezeichnung, "Kaufvertrag");
      QTest::mouseClick(dlg->Button_OK, Qt::LeftButton);              // no file
      // Appending .weg gives a path that does not exist.
      dlg->Edit_Datei->setText(datei + ".weg");
      QTest::mouseClick(dlg->Button_OK, Qt::LeftButton);              // missing file
      QTest::mouseClick(dlg->Button_Datei, Qt::LeftButton);           // chosen in the file dialog
      texts << dlg->Edit_Datei->toolTip();
      // Ticking SaveBLOB stores the file's bytes in the book, as the check on the Dokument column
      // shows.
      dlg->CheckBox_SaveBLOB->Click();
      QTest::mouseClick(dlg->Button_OK, Qt::LeftButton);
    });
    v.Frame.TB_Bilder_Dokumente_AddClick();
    QCOMPARE(texts, (QStringList{"Neues Dokument", datei}));
    QCOMPARE(msgs.Texts(), (QStringList{"Bitte geben Sie eine Bezeichnung an!", "Bitte wählen Sie eine Datei!",
                                        "Die Datei existiert nicht! Bitte wählen Sie eine vorhandene Datei."}));
    QCOMPARE(files.Requests.at(0).Title, QStringLiteral("Dokument wählen"));
    QCOMPARE(v.Book.Db.Value("SELECT Dokument FROM tab_dokumente").toByteArray(), QByteArray("%PDF-1.4 Vertrag mit Inhalt"));
    // The saved document is listed and selected.
    QCOMPARE(v.Frame.Panel_Dokumente->ListView_Dokumente->ItemCount(), 1);
    // The first document gets DK000001 and is selected after saving.
    QCOMPARE(v.Frame.Panel_Dokumente->GetAktuelleDokumentID(), QStringLiteral("DK000001"));
    QCOMPARE(v.Frame.Panel_Dokumente->ListView_Dokumente->Item(0)->text(1), QStringLiteral("Kaufvertrag"));
    QCOMPARE(v.Frame.Panel_Dokumente->ListView_Dokumente->Item(0)->text(2), QStringLiteral("Vertrag.pdf"));

    // Edited and saved again without the option: the stored copy goes.
    WhenModal<TDLG_Dokument>([&](TDLG_Dokument *dlg) {
      texts << dlg->windowTitle() << dlg->Edit_Bezeichnung->text();
      QVERIFY(!dlg->CheckBox_SaveBLOB->Checked());
      QTest::mouseClick(dlg->Button_OK, Qt::LeftButton);
    });
    v.Frame.Panel_Dokumente->TB_Dokumente_EditClick();
    QCOMPARE(texts.mid(2), (QStringList{"Dokument bearbeiten", "Kaufvertrag"}));
    // Saving again with the option unticked sets the stored bytes to NULL.
    QVERIFY(v.Book.Db.Value("SELECT Dokument FROM tab_dokumente").isNull());
  }

  void openingPrefersTheStoredCopy()
  {
    TView v;
    TMsgRecorder msgs;
    TShellCalls shell;
    const QString linked = WriteFile(v.Book.Dir.filePath("Police.pdf"), "verknuepfte Datei");
    // The file name is taken from a Windows-style path too, so C:\Alt\Police.pdf gives Police.pdf
    // for the copy.
    v.Book.Dokument("DK000001", "KT000001", "C:\\Alt\\Police.pdf", QByteArray("gespeicherte Kopie"));
    v.Book.Dokument("DK000002", "KT000001", linked, QByteArray("0123456789"));  // 10 bytes: none
    v.Book.Dokument("DK000003", "KT000001", "/weg/Fehlt.pdf");
    v.Frame.Panel_Dokumente->LadeDokumente();
    v.Frame.Panel_Dokumente->ListView_DokumenteDblClick();  // no row selected
    QVERIFY(shell.Calls.isEmpty());

    for (int row = 0; row < 3; ++row) {
      v.Frame.Panel_Dokumente->ListView_Dokumente->setCurrentItem(v.Frame.Panel_Dokumente->ListView_Dokumente->Item(row));
      QTest::keyClick(v.Frame.Panel_Dokumente->ListView_Dokumente, Qt::Key_Return);
    }
    const QString copy = QDir(DocumentsFolder()).filePath("Police.pdf");
    // Row 0 opens a copy written into the documents folder under the link's file name. Row 1 opens
    // the linked file itself. Row 2 has neither, so it only shows an information message.
    QCOMPARE(shell.Calls, (QStringList{"open " + copy, "open " + linked}));
    QFile f(copy);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("gespeicherte Kopie"));
    QCOMPARE(msgs.Texts(), QStringList{"Die Datei \"Fehlt.pdf\" wurde nicht gefunden!"});
    QCOMPARE(msgs.Messages.at(0).DlgType, mtInformation);

    v.Frame.Panel_Dokumente->TB_Dokumente_ExploreClick();
    // Explore opens the documents folder itself.
    QCOMPARE(shell.Calls.last(), "explore " + DocumentsFolder());
  }

  void openingSaysWhatFailed_data()
  {
    QTest::addColumn<QString>("datei");
    QTest::addColumn<bool>("kopie");
    QTest::addColumn<QString>("imWeg");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("calls");
    // The name has 300 characters plus .pdf, 304 in all. The message shortens it to the first 40
    // characters, an ellipsis and the last 19.
    const QString lang = QString(300, QLatin1Char('x')) + QStringLiteral(".pdf");
    QTest::newRow("copy with a name too long")
      << "/weg/" + lang << true << QString()
      << QStringList{"Der Dateiname \"" + lang.left(40) + "…" + lang.right(19) + "\" ist für das Dateisystem zu lang!"}
      << QStringList();
    // A folder standing where the copy would go stops the copy. With no usable link either, a
    // second message says the file is missing.
    QTest::newRow("folder in the copy's place, no linked file")
      << "/weg/Ordner.pdf" << true << "Ordner.pdf"
      << QStringList{"Die gespeicherte Kopie kann nicht abgelegt werden, weil im Dokumentenordner ein Ordner namens "
                     "\"Ordner.pdf\" liegt!",
                     "Die Datei \"Ordner.pdf\" wurde nicht gefunden!"}
      << QStringList();
    // The linked Brief.pdf exists, so it is opened even though the copy was blocked.
    QTest::newRow("folder in the copy's place, linked file there")
      << "LINKED/Brief.pdf" << true << "Brief.pdf"
      << QStringList{"Die gespeicherte Kopie kann nicht abgelegt werden, weil im Dokumentenordner ein Ordner namens "
                     "\"Brief.pdf\" liegt!"}
      << QStringList{"open LINKED/Brief.pdf"};
    // ".." is refused as a name whether or not a copy exists.
    QTest::newRow("link to the parent folder")
      << ".." << false << QString()
      << QStringList{"Das Dokument verweist auf \"..\"; das ist kein Dateiname und wird nicht geöffnet!"}
      << QStringList();
    QTest::newRow("link to the parent folder, with a copy")
      << ".." << true << QString()
      << QStringList{"Das Dokument verweist auf \"..\"; das ist kein Dateiname und wird nicht geöffnet!"}
      << QStringList();
    // A link to an existing folder is not opened.
    QTest::newRow("link to a folder")
      << "LINKED" << false << QString()
      << QStringList{"\"LINKED\" ist keine Datei und wird nicht geöffnet!"} << QStringList();
  }

  void openingSaysWhatFailed()
  {
    QFETCH(QString, datei);
    QFETCH(bool, kopie);
    QFETCH(QString, imWeg);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, calls);
    TView v;
    TMsgRecorder msgs;
    TShellCalls shell;
    const QString linked = v.Book.Dir.filePath("verknuepft");
    QVERIFY(QDir().mkpath(linked));
    WriteFile(QDir(linked).filePath("Brief.pdf"), "verknuepfte Datei");
    // The rows cannot know the temporary folder, so they write LINKED and this lambda replaces it
    // in the data and in the expectations.
    const auto place = [&](QString text) { return text.replace("LINKED", linked); };
    // imWeg names a folder created in the documents folder at the place the copy would take.
    if (!imWeg.isEmpty())
      QVERIFY(QDir().mkpath(QDir(DocumentsFolder()).filePath(imWeg)));
    v.Book.Dokument("DK000001", "KT000001", place(datei), kopie ? QVariant(QByteArray("gespeicherte Kopie")) : QVariant());
    v.Frame.Panel_Dokumente->LadeDokumente();
    v.Frame.Panel_Dokumente->ListView_Dokumente->setCurrentItem(v.Frame.Panel_Dokumente->ListView_Dokumente->Item(0));
    QTest::keyClick(v.Frame.Panel_Dokumente->ListView_Dokumente, Qt::Key_Return);
    QStringList expected;
    for (const QString &text : texts)
      expected << place(text);
    QCOMPARE(msgs.Texts(), expected);
    QStringList expectedCalls;
    for (const QString &call : calls)
      expectedCalls << place(call);
    QCOMPARE(shell.Calls, expectedCalls);
    // The folder in the way must be left as it was.
    if (!imWeg.isEmpty())
      QVERIFY(QFileInfo(QDir(DocumentsFolder()).filePath(imWeg)).isDir());
  }

  void deletingDocuments()
  {
    TView v;
    TMsgRecorder msgs;
    v.Book.Dokument("DK000001", "KT000001");
    v.Book.Dokument("DK000002", "KT000001");
    v.Frame.Panel_Dokumente->LadeDokumente();
    QTest::keyClick(v.Frame.Panel_Dokumente->ListView_Dokumente, Qt::Key_Delete);  // no row selected
    QVERIFY(msgs.Messages.isEmpty());
    v.Frame.Panel_Dokumente->ListView_Dokumente->setCurrentItem(v.Frame.Panel_Dokumente->ListView_Dokumente->Item(1));
    // The answers are used in order: No for the first Delete key, then Yes for the second.
    msgs.Answers << mbNo << mbYes;
    QTest::keyClick(v.Frame.Panel_Dokumente->ListView_Dokumente, Qt::Key_Delete);
    QCOMPARE(v.Book.Count("tab_dokumente"), 2);
    QTest::keyClick(v.Frame.Panel_Dokumente->ListView_Dokumente, Qt::Key_Delete);
    QCOMPARE(msgs.Texts(), QStringList(2, "Soll das Dokument wirklich gelöscht werden?"));
    // Only the selected row, DK000002, is deleted, and one row is left in the list.
    QCOMPARE(v.Book.Count("tab_dokumente", "Dokument_ID='DK000002'"), 0);
    QCOMPARE(v.Frame.Panel_Dokumente->ListView_Dokumente->ItemCount(), 1);
  }
};

QTEST_MAIN(TestViewMedia)
#include "test_view_media.moc"
