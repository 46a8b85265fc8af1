/*
 * Builds a frameless, fixed-size information box whose labels sit at fixed positions over a
 * background drawn in paintEvent. The constructor fills in the version, the licence link and the
 * contact labels. On every repaint, paintEvent paints the gradient, the title band with icon and
 * name, and the frame beneath the child widgets.
 */
#include "Unit_DLG_Info.h"

#include "KSW_DialogShell.h"
#include "KSWLinkLabel.h"
#include "KSWMailLabel.h"
#include "KSWUrlLabel.h"
#include "Unit_CommandGuard.h"
#include "Unit_Func_Msg.h"
#include "Unit_HilfeKontext.h"
#include "Unit_UpdateInfo.h"

#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QUrl>

TDLG_Info::TDLG_Info(QWidget *AOwner) : QDialog(AOwner)
{
  SetupFixedDialog(this, QSize(600, 400), TDialogFrame::Frameless);
  // Creates each plain label as a child of the dialog and places it in one call.
  auto label = [this](const QString &text, int x, int y, int w, int h) {
    auto *l = new QLabel(text, this);
    l->setGeometry(x, y, w, h);
    return l;
  };
  Label_Version = label(QStringLiteral("Version ") + AppVersionText(), 40, 150, 400, 22);
  QFont bold = Label_Version->font();
  bold.setBold(true);
  bold.setPointSize(11);
  Label_Version->setFont(bold);
  Label3 = label(QStringLiteral("Für Linux und Windows"), 40, 174, 400, 20);
  Label6 = label(QStringLiteral("Bitte lesen Sie auch die"), 40, 222, 160, 20);
  KSWLinkLabel1 = new TKSWLinkLabel(QStringLiteral("Lizenzvereinbarung"), this);
  // The link starts 4 pixels after the measured width of Label6's text, so it follows the sentence
  // whatever font is in use.
  KSWLinkLabel1->setGeometry(Label6->x() + Label6->fontMetrics().horizontalAdvance(Label6->text()) + 4, 222, 200, 20);
  connect(KSWLinkLabel1, &TKSWLinkLabel::clicked, this, Guarded([] { ShowHelp(hkLizenz); }));
  Label4 = label(QStringLiteral("E-Mail:"), 40, 270, 70, 20);
  MailLabel = new TKSWMailLabel(this);
  MailLabel->setText(QStringLiteral("info@kestrowe.de"));
  MailLabel->SetMailAdress(QStringLiteral("info@kestrowe.de"));
  MailLabel->setGeometry(112, 270, 250, 20);
  Label5 = label(QStringLiteral("Internet:"), 40, 292, 70, 20);
  UrlLabel = new TKSWUrlLabel(this);
  // The label shows only the host of the base address, while a click opens its root page.
  UrlLabel->setText(QUrl(MakerBaseUrl()).host());
  UrlLabel->SetUrl(MakerUrl(QStringLiteral("/")));
  UrlLabel->setGeometry(112, 292, 250, 20);
  Button_OK = new QPushButton(QStringLiteral("OK"), this);
  Button_OK->setGeometry(494, 354, 86, 27);
  Button_OK->setDefault(true);
  connect(Button_OK, &QPushButton::clicked, this, &QDialog::accept);
  // Enter and Escape both close the dialog; the links are reached with Tab.
  Button_OK->setFocus();
}

void TDLG_Info::paintEvent(QPaintEvent *)
{
  // The background picture: a light gradient, a band with the program's name and a thin frame.
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient back(0, 0, 0, height());
  back.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
  back.setColorAt(1, QColor(0xDF, 0xE9, 0xF5));
  p.fillRect(rect(), back);
  QLinearGradient band(0, 0, width(), 0);
  band.setColorAt(0, QColor(0x1B, 0x4F, 0x8C));
  band.setColorAt(1, QColor(0x4A, 0x86, 0xC8));
  // The band covers the top 120 pixels, above Label_Version at y 150, so no label sits on it.
  p.fillRect(QRect(0, 0, width(), 120), band);
  QIcon(QStringLiteral(":/icons/tallivo.svg")).paint(&p, QRect(36, 24, 72, 72));
  QFont title = font();
  title.setPixelSize(40);
  title.setBold(true);
  p.setFont(title);
  p.setPen(Qt::white);
  p.drawText(QRect(126, 18, 400, 50), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tallivo"));
  QFont sub = font();
  sub.setPixelSize(16);
  p.setFont(sub);
  p.drawText(QRect(128, 66, 400, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Die private Vermögensverwaltung"));
  p.setPen(QColor(0x7E, 0xA2, 0xCE));
  p.setBrush(Qt::NoBrush);
  // Shrinking the rectangle by one pixel on the right and bottom keeps the one-pixel frame inside
  // the widget.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}
