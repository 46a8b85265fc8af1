#include "KSW_Dialogs.h"
#include "TestBook.h"
#include "TestHttpServer.h"
#include "TestModal.h"
#include "TestSupport.h"
#include "Unit_DLG_UpdateCheck.h"
#include "Unit_Frame_BildImage.h"
#include "Unit_Frame_Kategorien.h"
#include "Unit_Frame_Kategorien_Bilder.h"
#include "Unit_Frame_Kategorien_Details.h"
#include "Unit_Var.h"

#include <QApplication>
#include <QBuffer>
#include <QHelpEvent>
#include <QImageWriter>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>
#include <QToolTip>
#include <QtTest>

namespace {
// Renders markup without loading anything it names.
class TNoResources : public QTextDocument {
protected:
  QVariant loadResource(int, const QUrl &) override { return QVariant(); }
};

// What a label (a tip is one too) puts on the screen for its text: markup counts as markup where the
// label takes it so.
QString Shown(const QLabel *label)
{
  const QString text = label->text();
  const Qt::TextFormat format = label->textFormat();
  if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text)))
    return text;
  TNoResources doc;
  doc.setHtml(text);
  return doc.toPlainText();
}

QByteArray JpegBytes()
{
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter(&buffer, "jpeg").write(image);
  return bytes;
}

QLabel *VisibleTip()
{
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("qtooltip_label") && w->isVisible())
      return qobject_cast<QLabel *>(w);
  return nullptr;
}

enum class TPlace { PictureHint, CategoryName, CategoryDescription, MessageText, MessageDetail, UpdateVersion };
}  // namespace

Q_DECLARE_METATYPE(TPlace)

// Texts from a book, a server or the user in every kind of place where Qt could take them as markup:
// each shows as written.
class TestPlainText : public QObject {
  Q_OBJECT
  QTemporaryDir dir;

  // The categories view on a book whose category and picture carry the text.
  static QString ShownInCategoriesView(TPlace place, const QString &text)
  {
    TTestBook book;
    book.Kategorie(QStringLiteral("KT000001"), QStringLiteral(""), 1,
                   place == TPlace::CategoryName ? text : QStringLiteral("Haus"),
                   place == TPlace::CategoryDescription ? text : QStringLiteral("Beschreibung"));
    book.Db.Exec(QStringLiteral("INSERT INTO tab_bilder VALUES (?,?,?,?)"),
                 {QStringLiteral("BD000001"), QStringLiteral("KT000001"), text, JpegBytes()});
    TProgramValues values;
    TFrame_Kategorien frame(nullptr, values);
    frame.resize(1000, 700);
    frame.show();
    frame.Load(book.Db);
    frame.WaehleKategorie(QStringLiteral("KT000001"));
    if (place == TPlace::CategoryName)
      return Shown(frame.Panel_Details->Label_KategorieName);
    if (place == TPlace::CategoryDescription)
      return Shown(frame.Panel_Details->Label_Beschreibung);
    TBildImage *tile = frame.Panel_Bilder->FBildImage.value(0);
    if (!tile)
      return QStringLiteral("(keine Kachel)");
    // Resting the mouse on the tile.
    const QPoint at(10, 10);
    QHelpEvent help(QEvent::ToolTip, at, tile->mapToGlobal(at));
    QApplication::sendEvent(tile, &help);
    QLabel *tip = VisibleTip();
    QString shown = tip ? Shown(tip) : QStringLiteral("(kein Hinweis)");
    // A line of text stays one line, as any other hint.
    if (tip && tip->height() >= 2 * tip->fontMetrics().height())
      shown.prepend(QStringLiteral("(umbrochen) "));
    QToolTip::hideText();
    return shown;
  }

  // A real message box, looked at while it waits for its answer.
  static QString ShownInMessageBox(TPlace place, const QString &text)
  {
    QString shown = QStringLiteral("(keine Meldung)");
    const char *name = place == TPlace::MessageText ? "qt_msgbox_label" : "qt_msgbox_informativelabel";
    WhenModal<QMessageBox>([&](QMessageBox *box) {
      if (auto *label = box->findChild<QLabel *>(QLatin1String(name)))
        shown = Shown(label);
      box->reject();
    });
    if (place == TPlace::MessageText)
      ShowError(text);
    else
      ShowError(QStringLiteral("Die Abfrage ist fehlgeschlagen."), text);
    return shown;
  }

  static QString ShownInUpdateCheck(const QString &text)
  {
    TTestHttpServer server;
    server.Body = text.toUtf8() + "\r\nNeu";
    qputenv("TALLIVO_SERVER", server.BaseUrl().toUtf8());
    TMsgRecorder msgs;
    bool updateOK = false, disconnect = false;
    TDLG_UpdateCheck dlg(nullptr, updateOK, disconnect);
    qunsetenv("TALLIVO_SERVER");
    return Shown(dlg.Label_UpdateVersion).mid(QStringLiteral("Aktuelle Version: ").size());
  }

private slots:
  void initTestCase()
  {
    UsePrivateHome();
    // Real message boxes here; their sounds stay off.
    qputenv("CANBERRA_DRIVER", "null");
    InstallStandardDialogs();
  }

  void shownAsWritten_data()
  {
    QTest::addColumn<TPlace>("place");
    QTest::addColumn<QString>("text");
    // A picture of the computer's own, named in the text.
    const QString picture = dir.filePath(QStringLiteral("bild.png"));
    QImage(8, 8, QImage::Format_RGB32).save(picture);
    const struct {
      const char *Name;
      QString Text;
    } texts[] = {
      {"bold", QStringLiteral("<b>fett</b>")},
      {"local picture", QStringLiteral("<img src=\"%1\">").arg(picture)},
      {"entity", QStringLiteral("&lt;b&gt; Haus &amp; Hof")},
    };
    const struct {
      const char *Name;
      TPlace Place;
    } places[] = {
      {"picture hint", TPlace::PictureHint},
      {"category name", TPlace::CategoryName},
      {"category description", TPlace::CategoryDescription},
      {"message text", TPlace::MessageText},
      {"message detail", TPlace::MessageDetail},
      {"update version", TPlace::UpdateVersion},
    };
    for (const auto &p : places)
      for (const auto &t : texts)
        QTest::addRow("%s, %s", p.Name, t.Name) << p.Place << t.Text;
  }
  void shownAsWritten()
  {
    QFETCH(TPlace, place);
    QFETCH(QString, text);
    QString shown;
    switch (place) {
    case TPlace::PictureHint:
    case TPlace::CategoryName:
    case TPlace::CategoryDescription:
      shown = ShownInCategoriesView(place, text);
      break;
    case TPlace::MessageText:
    case TPlace::MessageDetail:
      shown = ShownInMessageBox(place, text);
      break;
    case TPlace::UpdateVersion:
      shown = ShownInUpdateCheck(text);
      break;
    }
    QCOMPARE(shown, text);
  }
};

QTEST_MAIN(TestPlainText)
#include "test_plaintext.moc"
