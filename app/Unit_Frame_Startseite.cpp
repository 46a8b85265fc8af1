/*
 * Builds the start page as a white frame with the start picture on the left and a fixed 328-pixel
 * panel on the right. The panel holds a two-layer title, a subtitle, a painted rule and five link
 * labels. The picture comes from the optional prepared callback when it matches the frame's device
 * pixel ratio; otherwise RenderStartBild draws it on the spot. The new and open links pass cmNew
 * or cmOpen to the stored callback, the help link opens help directly, and the two URL labels get
 * their addresses from MakerUrl.
 */
#include "Unit_Frame_Startseite.h"

#include "KSWLinkLabel.h"
#include "KSWUrlLabel.h"
#include "Unit_CommandGuard.h"
#include "Unit_Func_Msg.h"
#include "Unit_HilfeKontext.h"
#include "Unit_UpdateInfo.h"

#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// A 2-pixel rule with a lighter shadow line below it. Painted, like the colours below set through the
// palette: a style sheet would build the style sheet machinery, the slowest part of the first start.
class TRule : public QWidget {
public:
  // Height 3 matches the rows painted below: the 2-pixel rule at y 0 and 1, and the white line at
  // y 2.
  explicit TRule(QWidget *parent) : QWidget(parent) { setFixedHeight(3); }

protected:
  void paintEvent(QPaintEvent *) override
  {
    QPainter p(this);
    p.fillRect(0, 0, width(), 2, QColor(0x7E, 0xA2, 0xCE));
    p.fillRect(0, 2, width(), 1, Qt::white);
  }
};

void SetTextColor(QWidget *widget, const QColor &color)
{
  QPalette pal = widget->palette();
  pal.setColor(QPalette::WindowText, color);
  widget->setPalette(pal);
}
}  // namespace

// The start picture drawn straight from its drawing; the icon machinery would load a plugin first.
QImage RenderStartBild(qreal ratio)
{
  QSvgRenderer svg(QStringLiteral(":/startseite.svg"));
  // The image is sized in device pixels. At ratio 1.5 it is 660 by 540, and setDevicePixelRatio
  // below makes it lay out as 440 by 360 logical pixels.
  QImage image(QSize(440, 360) * ratio, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  svg.render(&painter);
  painter.end();
  image.setDevicePixelRatio(ratio);
  return image;
}

TFrame_Startseite::TFrame_Startseite(QWidget *AOwner, TOnExtClickEvent onExtClick, const std::function<QImage()> &prepared)
  : TViewFrame(AOwner), OnExtClickEvent(std::move(onExtClick))
{
  // Without autoFillBackground the Window colour set next in the palette would not be painted
  // behind the children.
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);

  auto *layout = new QHBoxLayout(this);
  layout->setContentsMargins(24, 24, 0, 24);
  Image_Start = new QLabel(this);
  Image_Start->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  layout->addWidget(Image_Start, 1, Qt::AlignLeft | Qt::AlignTop);

  auto *panel = new QWidget(this);
  panel->setFixedWidth(328);
  auto *right = new QVBoxLayout(panel);
  right->setContentsMargins(0, 16, 24, 0);
  right->setSpacing(6);
  auto *title = new QWidget(panel);
  title->setFixedHeight(46);
  QFont big = font();
  big.setPixelSize(35);
  big.setBold(true);
  Label_Titel1_Shade = new QLabel(QStringLiteral("Tallivo "), title);
  Label_Titel1_Shade->setFont(big);
  SetTextColor(Label_Titel1_Shade, QColor(0xC6, 0xD3, 0xE3));
  // The shade label sits one pixel right and down and is created first, so the main title created
  // next lies on top and the shade shows only as an offset edge.
  Label_Titel1_Shade->move(1, 1);
  Label_Titel1 = new QLabel(QStringLiteral("Tallivo "), title);
  Label_Titel1->setFont(big);
  SetTextColor(Label_Titel1, QColor(0x1B, 0x4F, 0x8C));
  Label_Titel1->move(0, 0);
  right->addWidget(title);
  Label_Titel2 = new QLabel(QStringLiteral("Die private Vermögensverwaltung"), panel);
  QFont sub = font();
  sub.setPointSize(11);
  Label_Titel2->setFont(sub);
  SetTextColor(Label_Titel2, QColor(0x4C, 0x4D, 0x4F));
  right->addWidget(Label_Titel2);
  right->addWidget(new TRule(panel));
  right->addSpacing(10);

  QFont linkFont = font();
  linkFont.setPointSize(11);
  // Captures right and linkFont by reference, which holds because it is only called inside this
  // constructor. It returns the label so the three plain links can be stored in one expression.
  auto link = [&](TKSWLinkLabel *label, const QString &text, const QString &hint) {
    label->setText(text);
    label->setToolTip(hint);
    label->setFont(linkFont);
    right->addWidget(label);
    return label;
  };
  LinkLabel_Startseite_New = link(new TKSWLinkLabel(panel), QStringLiteral("Neues Vermögensbuch"), QStringLiteral("Ein neues Vermögensbuch erstellen"));
  LinkLabel_Startseite_Open = link(new TKSWLinkLabel(panel), QStringLiteral("Vermögensbuch öffnen"), QStringLiteral("Ein vorhandenes Vermögensbuch öffnen"));
  LinkLabel_Startseite_Hilfe = link(new TKSWLinkLabel(panel), QStringLiteral("Anleitung und Hinweise"), QStringLiteral("Der Einstieg in die Bilanzsoftware"));
  right->addSpacing(10);
  LinkLabel_Startseite_Webseite = new TKSWUrlLabel(panel);
  // The URL labels are stored in their typed members before going through link, because SetUrl
  // belongs to TKSWUrlLabel and link returns only the base type.
  link(LinkLabel_Startseite_Webseite, QStringLiteral("Tallivo Webseite"), QStringLiteral("Webseite öffnen"));
  LinkLabel_Startseite_Webseite->SetUrl(MakerUrl(QStringLiteral("/tallivo.htm")));
  LinkLabel_Startseite_Kontakt = new TKSWUrlLabel(panel);
  link(LinkLabel_Startseite_Kontakt, QStringLiteral("Anfragen zu Tallivo"), QStringLiteral("Online-Formular"));
  LinkLabel_Startseite_Kontakt->SetUrl(MakerUrl(QStringLiteral("/kontakt.htm")));
  right->addStretch(1);
  layout->addWidget(panel);

  const qreal ratio = devicePixelRatioF();
  // A null image from the callback, or one drawn for another ratio (say 1 while the frame is on a
  // 2x screen), falls back to drawing here.
  const QImage picture = prepared ? prepared() : QImage();
  Image_Start->setPixmap(QPixmap::fromImage(
    !picture.isNull() && picture.devicePixelRatio() == ratio ? picture : RenderStartBild(ratio)));

  // OnExtClickEvent is checked at click time, so an empty callback leaves both links without
  // effect.
  connect(LinkLabel_Startseite_New, &TKSWLinkLabel::clicked, this, Guarded([this] {
    if (OnExtClickEvent)
      OnExtClickEvent(this, cmNew);
  }));
  connect(LinkLabel_Startseite_Open, &TKSWLinkLabel::clicked, this, Guarded([this] {
    if (OnExtClickEvent)
      OnExtClickEvent(this, cmOpen);
  }));
  connect(LinkLabel_Startseite_Hilfe, &TKSWLinkLabel::clicked, this, Guarded([] { ShowHelp(hkStartseite); }));
}

bool TFrame_Startseite::LadeStartseite()
{
  return false;
}
