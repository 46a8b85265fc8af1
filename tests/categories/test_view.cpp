/*
 * Drives a TFrame_Kategorien built on a filled test book and checks what the user sees. The checks
 * cover the kind tabs and tree, the details, picture and document panels, button and popup states,
 * selection by mouse and keys, the category dialog, deletion, and the splitter width kept in the
 * settings file. Each slot builds a fresh TView, whose constructor fills the book, sizes the frame
 * to 1000 by 700 and loads it. Slots therefore share only the settings file under the private home
 * that initTestCase sets up. Timer1Timer is called by hand before button states are checked.
 */
#include "CategoriesFixture.h"
#include "KSWDsgLabeledEdit.h"
#include "KSWDsgListView.h"
#include "KSWPopupMenu.h"
#include "KSWRibbonTabsControl.h"
#include "KSWTreeView.h"
#include "TestSupport.h"
#include "Unit_DLG_Kategorie.h"
#include "Unit_Frame_Kategorien.h"
#include "Unit_Frame_Kategorien_Baum.h"
#include "Unit_Frame_Kategorien_Bilder.h"
#include "Unit_Frame_Kategorien_Details.h"
#include "Unit_Frame_Kategorien_Dokumente.h"
#include "Unit_IniFile.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QtTest>

namespace {
// Flattens the tree model two levels deep, in model order: each main category as its text, then
// each of its subcategories indented by two spaces. Deeper levels are not read.
QStringList TreeLines(QTreeView *tree)
{
  QStringList out;
  const QAbstractItemModel *model = tree->model();
  for (int i = 0; i < model->rowCount(); ++i) {
    const QModelIndex main = model->index(i, 0);
    out << main.data().toString();
    for (int j = 0; j < model->rowCount(main); ++j)
      out << QStringLiteral("  ") + model->index(j, 0, main).data().toString();
  }
  return out;
}

// Fills eight categories over the four kinds, codes 1 to 4. The bookings are 1000.00 on Immobilien
// and 234.50 on its Garage, which is why a main category's total of 1.234,50 is expected later.
// One picture and two documents are added too.
void FillBook(TTestBook &book)
{
  book.Kategorie("KT000001", "", 1, "Immobilien", "Wohnung \"Lindenstraße\"");
  book.Kategorie("KT000002", "KT000001", 1, "Garage", "Stellplatz 14");
  book.Kategorie("KT000003", "", 1, "Bankkonten");
  book.Kategorie("KT000004", "", 2, "Kredite");
  book.Kategorie("KT000005", "KT000004", 2, "Baufinanzierung");
  book.Kategorie("KT000006", "", 3, "Gehalt");
  book.Kategorie("KT000007", "", 4, "Lebensmittel");
  book.Kategorie("KT000008", "KT000004", 1, "Fremd");  // parent of another kind: never shown
  book.BuchungBetrag("BU000001", "KT000001", "1000.00");
  book.BuchungBetrag("BU000002", "KT000002", "234.50");
  book.Bild("BD000001", "KT000001");
  book.Dokument("DK000001", "KT000001");
  book.Dokument("DK000002", "KT000002");
}
// The settings file sits in the private home, so the splitter tests can remove and rewrite it
// freely.
QString SettingsFilePath()
{
  return PrivateHome() + QStringLiteral("/Tallivo.ini");
}

// Program values that point at that settings file; every other field keeps its default.
TProgramValues ViewValues()
{
  TProgramValues values;
  values.SettingsFile = SettingsFilePath();
  return values;
}
}  // namespace

class TestView : public QObject {
  Q_OBJECT

  struct TView {
    TTestBook Book;
    TProgramValues Values = ViewValues();
    // Declared after Book and Values, so both exist before the frame is built. The frame sees
    // later changes to Values, which the currency check relies on.
    TFrame_Kategorien Frame{nullptr, Values};
    TView()
    {
      FillBook(Book);
      Frame.resize(1000, 700);
      Frame.Load(Book.Db);
    }
  };

private slots:
  // Redirects the home folder once, before any TView reads or writes the settings file.
  void initTestCase() { UsePrivateHome(); }

  // Each row picks a kind and gives the tab it must show, the tree lines in that tab and the
  // colour of the tree text and detail labels. Main categories come out by name, so Bankkonten
  // precedes Immobilien although it was added after it.
  void kindTabs_data()
  {
    QTest::addColumn<int>("art");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QColor>("color");
    QTest::newRow("Aktiva") << int(kaAktiva) << 0 << QStringList{"Bankkonten", "Immobilien", "  Garage"} << QColor(30, 84, 27);
    QTest::newRow("Passiva") << int(kaPassiva) << 1 << QStringList{"Kredite", "  Baufinanzierung"} << QColor(140, 0, 0);
    QTest::newRow("Einnahmen") << int(kaEinnahmen) << 2 << QStringList{"Gehalt"} << QColor(0, 61, 121);
    QTest::newRow("Ausgaben") << int(kaAusgaben) << 3 << QStringList{"Lebensmittel"} << QColor(100, 50, 0);
    QTest::newRow("none shows Aktiva") << int(kaNone) << 0 << QStringList{"Bankkonten", "Immobilien", "  Garage"} << QColor(30, 84, 27);
  }

  void kindTabs()
  {
    QFETCH(int, art);
    QFETCH(int, tab);
    QFETCH(QStringList, lines);
    QFETCH(QColor, color);
    TView v;
    // A category is chosen first, so the checks below prove that setting a kind clears the
    // selection. This holds even for Aktiva, the kind of KT000001 itself.
    v.Frame.WaehleKategorie("KT000001");
    v.Frame.SetKategorieArt(TKategorieArt(art));
    QCOMPARE(v.Frame.Panel_Kategorien->TabsControl_Kategorien->TabIndex(), tab);
    QCOMPARE(TreeLines(v.Frame.Panel_Kategorien->TreeView_Kategorien), lines);
    QCOMPARE(v.Frame.Panel_Kategorien->TreeView_Kategorien->palette().color(QPalette::Text), color);
    QCOMPARE(v.Frame.Panel_Details->Label_Gesamtwert->palette().color(QPalette::WindowText), color);
    QCOMPARE(v.Frame.Panel_Details->Label_KategorieName->palette().color(QPalette::WindowText), color);
    // A rebuilt tree has no selection and empty details.
    QVERIFY(v.Frame.GetAktuelleKategorieID().isEmpty());
    QVERIFY(v.Frame.Panel_Details->Label_KategorieName->text().isEmpty());
    QVERIFY(v.Frame.Panel_Details->Label_Gesamtwert->text().isEmpty());
    QVERIFY(v.Frame.Panel_Bilder->FBildImage.isEmpty());
    QCOMPARE(v.Frame.Panel_Dokumente->ListView_Dokumente->ItemCount(), 0);
  }

  void selectionLoadsDetailsPicturesAndDocuments()
  {
    TView v;
    v.Frame.WaehleKategorie("KT000002");
    QCOMPARE(v.Frame.GetAktuelleKategorieID(), QStringLiteral("KT000002"));
    // A subcategory's name is shown as parent:child.
    QCOMPARE(v.Frame.Panel_Details->Label_KategorieName->text(), QStringLiteral("Immobilien:Garage"));
    // The total uses a decimal comma and the current currency unit, so 234.50 shows as 234,50 €.
    QCOMPARE(v.Frame.Panel_Details->Label_Gesamtwert->text(), QStringLiteral("Aktueller Gesamtwert: 234,50 €"));
    // The currency unit is the one current when details are shown (the settings may change it meanwhile).
    v.Values.Waehrung = QStringLiteral("sfr");
    v.Frame.WaehleKategorie("KT000001");
    // The main category's total includes its subcategory: 1000.00 + 234.50 is shown as 1.234,50,
    // with a dot grouping thousands.
    QCOMPARE(v.Frame.Panel_Details->Label_Gesamtwert->text(), QStringLiteral("Aktueller Gesamtwert: 1.234,50 sfr"));
    // Restores the euro, so the later checks in this slot see it again.
    v.Values.Waehrung = QStringLiteral("€");
    v.Frame.WaehleKategorie("KT000002");
    QCOMPARE(v.Frame.Panel_Details->Label_Beschreibung->text(), QStringLiteral("Stellplatz 14"));
    QCOMPARE(v.Frame.Panel_Dokumente->ListView_Dokumente->ItemCount(), 1);

    v.Frame.WaehleKategorie("KT000001");
    QCOMPARE(v.Frame.Panel_Details->Label_KategorieName->text(), QStringLiteral("Immobilien"));
    QCOMPARE(v.Frame.Panel_Details->Label_Gesamtwert->text(), QStringLiteral("Aktueller Gesamtwert: 1.234,50 €"));
    QCOMPARE(v.Frame.Panel_Details->Label_Beschreibung->text(), QStringLiteral("Wohnung \"Lindenstraße\""));
    QCOMPARE(v.Frame.Panel_Bilder->FBildImage.size(), 1);
    QCOMPARE(v.Frame.Panel_Dokumente->ListView_Dokumente->ItemCount(), 1);
    // Column 2 of a document row holds the file name.
    QCOMPARE(v.Frame.Panel_Dokumente->ListView_Dokumente->Item(0)->text(2), QStringLiteral("x.pdf"));

    v.Frame.WaehleKategorie("KT000099");  // unknown: selection stays
    QCOMPARE(v.Frame.GetAktuelleKategorieID(), QStringLiteral("KT000001"));
  }

  void detailsLayoutFollowsPanel()
  {
    TView v;
    v.Frame.show();
    // Geometry is only final once the window has been shown and exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&v.Frame));
    const int w = v.Frame.Panel_Details->width();
    const int h = v.Frame.Panel_Details->height();
    // The labels keep a 12-pixel margin on both sides, hence w - 24. The description starts at 104
    // and fills the height down to the 210-pixel strip of pictures and documents, less 40.
    QCOMPARE(v.Frame.Panel_Details->Label_Gesamtwert->geometry(), QRect(12, 68, w - 24, 22));
    QCOMPARE(v.Frame.Panel_Details->Label_Beschreibung->geometry(), QRect(12, 104, w - 24, h - 104 - 210 - 40));
    QCOMPARE(v.Frame.Panel_Bilder_Dokumente->geometry(), QRect(0, h - 210, w, 210));
  }

  void buttonsFollowSelection()
  {
    TView v;
    // Switches to the documents tab first, so the document buttons are the ones in play.
    v.Frame.TabsControl_Bilder_Dokumente->SetTabIndex(1);
    v.Frame.Timer1Timer();
    // With no category chosen only the tree's Add is enabled; Edit, Delete and the lower Add and
    // Explore all need a selection.
    QVERIFY(v.Frame.Panel_Kategorien->TB_Tree_Add->isEnabled());
    QVERIFY(!v.Frame.Panel_Kategorien->TB_Tree_Edit->isEnabled());
    QVERIFY(!v.Frame.Panel_Kategorien->TB_Tree_Delete->isEnabled());
    QVERIFY(!v.Frame.TB_Bilder_Dokumente_Add->isEnabled());
    QVERIFY(!v.Frame.TB_Dokumente_Explore->isEnabled());
    v.Frame.WaehleKategorie("KT000001");
    v.Frame.Timer1Timer();
    QVERIFY(v.Frame.Panel_Kategorien->TB_Tree_Edit->isEnabled());
    QVERIFY(v.Frame.Panel_Kategorien->TB_Tree_Delete->isEnabled());
    QVERIFY(v.Frame.TB_Bilder_Dokumente_Add->isEnabled());
    QVERIFY(v.Frame.TB_Dokumente_Explore->isEnabled());
    // The document Edit button also needs a chosen document row, which the next steps set.
    QVERIFY(!v.Frame.TB_Dokumente_Edit->isEnabled());
    v.Frame.Panel_Dokumente->ListView_Dokumente->setCurrentItem(v.Frame.Panel_Dokumente->ListView_Dokumente->Item(0));
    v.Frame.Timer1Timer();
    QVERIFY(v.Frame.TB_Dokumente_Edit->isEnabled());
    QVERIFY(v.Frame.TB_Dokumente_Delete->isEnabled());

    // Popup items: a new subcategory only under a main category.
    v.Frame.Panel_Kategorien->PopupMenu_KategorienPopup();
    QVERIFY(v.Frame.Panel_Kategorien->Popup_Tree_Unterkat_New->isEnabled());
    v.Frame.WaehleKategorie("KT000002");
    // The popup handler is called again after the selection changes, since the items are checked
    // as they stand after that call.
    v.Frame.Panel_Kategorien->PopupMenu_KategorienPopup();
    QVERIFY(!v.Frame.Panel_Kategorien->Popup_Tree_Unterkat_New->isEnabled());
    QVERIFY(v.Frame.Panel_Kategorien->Popup_Tree_Delete->isEnabled());
  }

  // Tab 0 shows pictures and tab 1 documents. The document-only Edit button and separator appear
  // with tab 1, and the tooltip of the shared Add button follows the tab.
  void lowerTabs()
  {
    TView v;
    v.Frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v.Frame));
    QVERIFY(v.Frame.Panel_Bilder->isVisible());
    QVERIFY(!v.Frame.Panel_Dokumente->isVisible());
    QVERIFY(!v.Frame.TB_Dokumente_Edit->isVisible());
    QVERIFY(!v.Frame.TB_Dokumente_Explore_Separator->isVisible());
    QCOMPARE(v.Frame.TB_Bilder_Dokumente_Add->toolTip(), QStringLiteral("Neues Bild hinzufügen"));
    v.Frame.TabsControl_Bilder_Dokumente->SetTabIndex(1);
    QVERIFY(!v.Frame.Panel_Bilder->isVisible());
    QVERIFY(v.Frame.Panel_Dokumente->isVisible());
    QVERIFY(v.Frame.TB_Dokumente_Edit->isVisible());
    QVERIFY(v.Frame.TB_Dokumente_Explore_Separator->isVisible());
    QCOMPARE(v.Frame.TB_Bilder_Dokumente_Add->toolTip(), QStringLiteral("Neues Dokument hinzufügen"));
  }

  void rightButtonSelectsNodeUnderMouse()
  {
    TView v;
    v.Frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v.Frame));
    QTreeView *tree = v.Frame.Panel_Kategorien->TreeView_Kategorien;
    v.Frame.WaehleKategorie("KT000003");
    // Garage is row 0 under row 1, Immobilien, because Bankkonten sorts first.
    const QRect garage = tree->visualRect(tree->model()->index(0, 0, tree->model()->index(1, 0)));
    // A right-button press selects the node under the mouse and loads its details, replacing the
    // earlier choice of Bankkonten.
    QTest::mousePress(tree->viewport(), Qt::RightButton, {}, garage.center());
    QCOMPARE(v.Frame.GetAktuelleKategorieID(), QStringLiteral("KT000002"));
    QCOMPARE(v.Frame.Panel_Details->Label_KategorieName->text(), QStringLiteral("Immobilien:Garage"));
    // A right press near the bottom of the viewport hits no node and leaves the selection as it
    // was.
    QTest::mousePress(tree->viewport(), Qt::RightButton, {}, QPoint(20, tree->viewport()->height() - 5));
    QCOMPARE(v.Frame.GetAktuelleKategorieID(), QStringLiteral("KT000002"));
  }

  void leftClickOnEmptySpaceKeepsSelection()
  {
    TView v;
    v.Frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v.Frame));
    QTreeView *tree = v.Frame.Panel_Kategorien->TreeView_Kategorien;
    v.Frame.WaehleKategorie("KT000002");
    const QPoint empty(20, tree->viewport()->height() - 5);
    QVERIFY(!tree->indexAt(empty).isValid());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, empty);
    QCOMPARE(v.Frame.GetAktuelleKategorieID(), QStringLiteral("KT000002"));
    QCOMPARE(v.Frame.Panel_Details->Label_KategorieName->text(), QStringLiteral("Immobilien:Garage"));
    // After the next timer pass, the buttons must still reflect the selection that was kept.
    v.Frame.Timer1Timer();
    QVERIFY(v.Frame.Panel_Kategorien->TB_Tree_Edit->isEnabled());
    // A left click on a node still selects it.
    const QRect bank = tree->visualRect(tree->model()->index(0, 0));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, bank.center());
    QCOMPARE(v.Frame.GetAktuelleKategorieID(), QStringLiteral("KT000003"));
  }

  void ctrlOnTheChosenNodeKeepsIt_data()
  {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Ctrl+click") << false;
    QTest::newRow("Ctrl+Space") << true;
  }
  // A Ctrl+click or Ctrl+Space on the node already chosen must not leave the tree without a
  // selection, nor clear the details.
  void ctrlOnTheChosenNodeKeepsIt()
  {
    QFETCH(bool, byKey);
    TView v;
    v.Frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v.Frame));
    QTreeView *tree = v.Frame.Panel_Kategorien->TreeView_Kategorien;
    v.Frame.WaehleKategorie("KT000002");
    // Gives the tree focus so the key event acts on its current index.
    tree->setFocus();
    const QRect garage = tree->visualRect(tree->currentIndex());
    if (byKey)
      QTest::keyClick(tree, Qt::Key_Space, Qt::ControlModifier);
    else
      QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::ControlModifier, garage.center());
    QVERIFY(tree->selectionModel()->isSelected(tree->currentIndex()));
    QCOMPARE(v.Frame.GetAktuelleKategorieID(), QStringLiteral("KT000002"));
    QCOMPARE(v.Frame.Panel_Details->Label_KategorieName->text(), QStringLiteral("Immobilien:Garage"));
  }

  void newSubcategoryIsSelectedAfterSaving()
  {
    TView v;
    v.Frame.WaehleKategorie("KT000001");
    QString title;
    // WhenModal answers the next dialog of this type from inside that dialog's modal loop, so it
    // is set up before the action that opens the dialog.
    WhenModal<TDLG_Kategorie>([&](TDLG_Kategorie *dlg) {
      title = dlg->windowTitle();
      QTest::keyClicks(dlg->Edit_Bezeichnung, "Carport");
      QTest::mouseClick(dlg->Button_OK, Qt::LeftButton);
    });
    v.Frame.Panel_Kategorien->Popup_Tree_Unterkat_New->trigger();
    // The title joins the action with the kind of the current tab.
    QCOMPARE(title, QStringLiteral("Neue Unterkategorie | Aktiva"));
    // Carport sorts before Garage and gets the next free ID, KT000009, after the eight IDs already
    // in the book.
    QCOMPARE(TreeLines(v.Frame.Panel_Kategorien->TreeView_Kategorien), (QStringList{"Bankkonten", "Immobilien", "  Carport", "  Garage"}));
    QCOMPARE(v.Frame.GetAktuelleKategorieID(), QStringLiteral("KT000009"));
    QCOMPARE(v.Frame.Panel_Details->Label_KategorieName->text(), QStringLiteral("Immobilien:Carport"));
    // The new row is stored with its parent's kind, 1, and the parent's ID in Unterkat_ID.
    QCOMPARE(v.Book.Db.Value("SELECT Art || '/' || Unterkat_ID FROM tab_kategorien WHERE Kategorie_ID='KT000009'").toString(),
             QStringLiteral("1/KT000001"));
  }

  void editKeepsSubcategoryAndNamesEditorForBoth()
  {
    TView v;
    // Selects Passiva first, because KT000005 is a subcategory of Kredite, which is kind 2.
    v.Frame.SetKategorieArt(kaPassiva);
    v.Frame.WaehleKategorie("KT000005");
    QString title, name;
    WhenModal<TDLG_Kategorie>([&](TDLG_Kategorie *dlg) {
      title = dlg->windowTitle();
      name = dlg->GetBezeichnung();
      dlg->Edit_Bezeichnung->setText("Beschreibung");
      QTest::mouseClick(dlg->Button_OK, Qt::LeftButton);
    });
    v.Frame.OnKeyClicked(fkEdit);
    QCOMPARE(title, QStringLiteral("Kategorie bearbeiten | Passiva"));
    QCOMPARE(name, QStringLiteral("Baufinanzierung"));
    QCOMPARE(v.Frame.Panel_Details->Label_KategorieName->text(), QStringLiteral("Kredite:Beschreibung"));
    // Renaming must not move the subcategory: Unterkat_ID still names Kredite.
    QCOMPARE(v.Book.Db.Value("SELECT Unterkat_ID FROM tab_kategorien WHERE Kategorie_ID='KT000005'").toString(),
             QStringLiteral("KT000004"));
  }

  void keyCommands()
  {
    TView v;
    int opened = 0;
    QString title;
    // Any dialog counts here, and each one is rejected so a wrongly opened dialog cannot block the
    // test.
    QPointer<QTimer> watch = WhenModal<QDialog>([&](QDialog *dlg) {
      ++opened;
      title = dlg->windowTitle();
      dlg->reject();
    });
    v.Frame.OnKeyClicked(fkEdit);  // nothing selected: nothing happens
    v.Frame.OnKeyClicked(fkDelete);
    v.Frame.OnKeyClicked(fkEnter);
    // A modal editor would have been answered inside its own loop; one more look of the watch
    // (its timer's slot, run now) finds no dialog either.
    QVERIFY(QMetaObject::invokeMethod(watch, "timeout"));
    QCOMPARE(opened, 0);
    QVERIFY(!QApplication::activeModalWidget());
    v.Frame.OnKeyClicked(fkNew);  // opens the editor without a selection
    QCOMPARE(opened, 1);
    QCOMPARE(title, QStringLiteral("Neue Kategorie | Aktiva"));
    // Deleting the watch stops it from answering dialogs after this slot.
    delete watch;
  }

  // mbYes deletes the category with its subcategory and their two bookings. mbNo keeps those
  // bookings. In both cases 6 of the 8 categories remain, because Immobilien takes Garage with it.
  // mbCancel returns 2 and leaves all 8.
  void deletion_data()
  {
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("categories");
    QTest::addColumn<int>("bookings");
    QTest::newRow("yes") << int(mbYes) << 0 << 6 << 0;
    QTest::newRow("no") << int(mbNo) << 0 << 6 << 2;
    QTest::newRow("cancel") << int(mbCancel) << 2 << 8 << 2;
  }

  void deletion()
  {
    QFETCH(int, answer);
    QFETCH(int, result);
    QFETCH(int, categories);
    QFETCH(int, bookings);
    TView v;
    // Records each message and answers it from Answers in order, here with the button of the row.
    TMsgRecorder msgs;
    msgs.Answers << TMsgButton(answer);
    v.Frame.WaehleKategorie("KT000001");
    const QStringList before = TreeLines(v.Frame.Panel_Kategorien->TreeView_Kategorien);
    QCOMPARE(v.Frame.Panel_Kategorien->KategorieLoeschen("KT000001"), result);
    QCOMPARE(msgs.Messages.size(), 1);
    QCOMPARE(msgs.Messages.at(0).Text, QStringLiteral("Sollen alle Buchungen der gewählten Kategorie ebenfalls gelöscht werden?"));
    QCOMPARE(msgs.Messages.at(0).DlgType, mtConfirmation);
    QCOMPARE(msgs.Messages.at(0).Buttons, mbYes | mbNo | mbCancel);
    QCOMPARE(v.Book.Count("tab_kategorien"), categories);
    QCOMPARE(v.Book.Count("tab_buchungen"), bookings);
    // Cancel must leave the tree and the selection untouched. Otherwise the picture and both
    // documents, all of which belong to the deleted categories, are gone.
    if (result == 2) {
      QCOMPARE(TreeLines(v.Frame.Panel_Kategorien->TreeView_Kategorien), before);
      QCOMPARE(v.Frame.GetAktuelleKategorieID(), QStringLiteral("KT000001"));
    } else {
      QCOMPARE(v.Book.Count("tab_bilder"), 0);
      QCOMPARE(v.Book.Count("tab_dokumente"), 0);
    }
  }

  void deleteButtonRebuildsTreeOrReports()
  {
    TView v;
    TMsgRecorder msgs;
    msgs.Answers << mbNo;
    v.Frame.Panel_Kategorien->TB_Tree_DeleteClick();  // nothing selected
    QVERIFY(msgs.Messages.isEmpty());
    v.Frame.WaehleKategorie("KT000003");
    // The answer mbNo deletes Bankkonten and keeps its bookings. The Aktiva tree is rebuilt
    // without it and nothing stays selected.
    v.Frame.Panel_Kategorien->TB_Tree_DeleteClick();
    QCOMPARE(TreeLines(v.Frame.Panel_Kategorien->TreeView_Kategorien), (QStringList{"Immobilien", "  Garage"}));
    QVERIFY(v.Frame.GetAktuelleKategorieID().isEmpty());
    // An ID made only of blanks yields the result 1.
    QCOMPARE(v.Frame.Panel_Kategorien->KategorieLoeschen("  "), 1);
  }

  void failedDeletionKeepsBookAndTree()
  {
    TView v;
    TMsgRecorder msgs;
    msgs.Answers << mbYes;
    v.Book.Db.Exec("CREATE TRIGGER no_delete BEFORE DELETE ON tab_kategorien BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    const QString before = v.Book.Snapshot();
    v.Frame.WaehleKategorie("KT000001");
    // The failure reaches the caller as a DatabaseError, and both the book and the selection must
    // stay as they were.
    QVERIFY_THROWS_EXCEPTION(DatabaseError, v.Frame.Panel_Kategorien->TB_Tree_DeleteClick());
    QCOMPARE(v.Book.Snapshot(), before);
    QCOMPARE(v.Frame.GetAktuelleKategorieID(), QStringLiteral("KT000001"));
  }

  // Without a stored key the tree panel gets 300 pixels. A stored value is used as read, even
  // below 300.
  void splitterWidthFromSettings_data()
  {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("width");
    QTest::newRow("no key") << QString() << 300;
    QTest::newRow("stored width") << "420" << 420;
    QTest::newRow("narrow width as read") << "220" << 220;
  }

  void splitterWidthFromSettings()
  {
    QFETCH(QString, stored);
    QFETCH(int, width);
    // Removed so each row starts from its own settings alone.
    QFile::remove(SettingsFilePath());
    if (!stored.isEmpty())
      TIniFile(SettingsFilePath()).WriteString("SPLITTER", "Kategorien", stored);
    {
      TView v;
      v.Frame.show();
      QVERIFY(QTest::qWaitForWindowExposed(&v.Frame));
      QCOMPARE(v.Frame.Panel_Kategorien->width(), width);
      v.Frame.Splitter_Kategorien->setSizes({350, 645});
      QCOMPARE(v.Frame.Panel_Kategorien->width(), 350);
    }
    QCOMPARE(TIniFile(SettingsFilePath()).ReadInteger("SPLITTER", "Kategorien", 0), 350);
  }

  void narrowStoredWidthIsWrittenBackAsRead()
  {
    TIniFile(SettingsFilePath()).WriteString("SPLITTER", "Kategorien", "220");
    {
      TView v;
      v.Frame.show();
      QVERIFY(QTest::qWaitForWindowExposed(&v.Frame));
      QCOMPARE(v.Frame.Panel_Kategorien->width(), 220);
    }
    QCOMPARE(TIniFile(SettingsFilePath()).ReadInteger("SPLITTER", "Kategorien", 0), 220);
    // Once the user takes the splitter, it leaves the tree at least 300 pixels.
    {
      TView v;
      v.Frame.show();
      QVERIFY(QTest::qWaitForWindowExposed(&v.Frame));
      // handle(1) sits between the tree and the rest of the frame. Pressing and releasing it
      // without moving counts as the user taking the splitter.
      QWidget *handle = v.Frame.Splitter_Kategorien->handle(1);
      QTest::mousePress(handle, Qt::LeftButton, {}, handle->rect().center());
      QTest::mouseRelease(handle, Qt::LeftButton, {}, handle->rect().center());
      // Even without a drag, the stored 220 is raised to the 300-pixel floor, and 300 is what gets
      // saved.
      QCOMPARE(v.Frame.Panel_Kategorien->width(), 300);
    }
    QCOMPARE(TIniFile(SettingsFilePath()).ReadInteger("SPLITTER", "Kategorien", 0), 300);
  }
};

QTEST_MAIN(TestView)
#include "test_view.moc"
