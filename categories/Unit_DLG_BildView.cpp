/*
 * Builds the picture viewer dialog by hand at fixed pixel positions: the picture in a label over a
 * coloured bottom panel that holds the description edit and four buttons. Save writes the edited
 * description through SpeichereBildBeschreibung when a picture ID is set. Copy puts the kept image
 * on the clipboard, Help opens the categories help and Close rejects the dialog. Callers can read
 * the edited text afterwards with GetBeschreibung.
 */
#include "Unit_DLG_BildView.h"

#include "KSW_DialogShell.h"
#include "KSWDsgEdit.h"
#include "Unit_CommandGuard.h"
#include "Unit_Func_Msg.h"
#include "Unit_HilfeKontext.h"
#include "Unit_Kategorien_Bilder.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

namespace {
// The window colour plus auto-fill makes a plain widget paint that colour as its background.
void Fill(QWidget *w, const QColor &color)
{
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, color);
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}
}  // namespace

TDLG_BildView::TDLG_BildView(QWidget *AOwner, Database *aSQLConnection, const QString &aBildID,
                             const QString &aBeschreibung, const QImage &aBild)
  : QDialog(AOwner), FSQLConnection(aSQLConnection), FBildID(aBildID), FBild(aBild)
{
  setWindowTitle(QStringLiteral("Bildbetrachter"));
  // The label takes rows 0 to 519 and the bottom panel rows 520 to 599 of the 550x600 dialog.
  SetupFixedDialog(this, QSize(550, 600));
  Fill(this, QColor(160, 173, 188));

  Image_Bild = new QLabel(this);
  Image_Bild->setGeometry(0, 0, 550, 520);
  Image_Bild->setAlignment(Qt::AlignCenter);
  // The picture is not scaled; a larger one is centred in the 550x520 label and its edges are cut
  // off.
  Image_Bild->setPixmap(QPixmap::fromImage(FBild));

  Panel_Bottom = new QWidget(this);
  Panel_Bottom->setGeometry(0, 520, 550, 80);
  Fill(Panel_Bottom, QColor(223, 233, 245));

  Edit_Beschreibung = new TKSWDsgEdit(Panel_Bottom);
  Edit_Beschreibung->SetMaxLength(100);
  Edit_Beschreibung->setGeometry(12, 10, 526, 24);
  Edit_Beschreibung->setText(aBeschreibung);

  Button_Help = new QPushButton(QStringLiteral("Hilfe"), Panel_Bottom);
  Button_Help->setGeometry(12, 43, 85, 27);
  Button_Save = new QPushButton(QStringLiteral("Änderungen speichern"), Panel_Bottom);
  Button_Save->setToolTip(QStringLiteral("Bildbeschreibung speichern"));
  Button_Save->setGeometry(186, 43, 160, 27);
  Button_Copy = new QPushButton(QStringLiteral("Bild kopieren"), Panel_Bottom);
  Button_Copy->setToolTip(QStringLiteral("Bild in die Zwischenablage kopieren"));
  Button_Copy->setGeometry(352, 43, 95, 27);
  Button_Close = new QPushButton(QStringLiteral("Schließen"), Panel_Bottom);
  Button_Close->setGeometry(453, 43, 85, 27);
  // No button is auto-default, so Enter in the description edit presses none of them.
  for (QPushButton *b : {Button_Help, Button_Save, Button_Copy, Button_Close})
    b->setAutoDefault(false);

  connect(Button_Save, &QPushButton::clicked, this, Guarded(this, &TDLG_BildView::SpeichereBeschreibung));
  connect(Button_Copy, &QPushButton::clicked, this, Guarded(this, &TDLG_BildView::Button_CopyClick));
  connect(Button_Help, &QPushButton::clicked, this, Guarded([] { ShowHelp(hkKategorien); }));
  // Close rejects without saving; the edit's text stays readable through GetBeschreibung.
  connect(Button_Close, &QPushButton::clicked, this, &QDialog::reject);
}

QString TDLG_BildView::GetBeschreibung() const
{
  return Edit_Beschreibung->text();
}

void TDLG_BildView::SpeichereBeschreibung()
{
  // Without a picture ID there is no row to update, so Save does nothing.
  if (FBildID.isEmpty())
    return;
  SpeichereBildBeschreibung(*FSQLConnection, FBildID, Edit_Beschreibung->text());
}

void TDLG_BildView::Button_CopyClick()
{
  QGuiApplication::clipboard()->setImage(FBild);
}
