/*
 * Builds the shared dialog pieces: a fixed-height title strip whose gradient, bottom line and
 * symbol are painted under a bold white caption label, and a helper that switches a line edit
 * between masked and clear text through one shared proxy style.
 */
#include "Unit_DialogParts.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QApplication>
#include <QProxyStyle>

namespace {
// Qt's mask character depends on the style; the program's fields show "•".
class TBulletStyle : public QProxyStyle {
public:
  int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget, QStyleHintReturn *ret) const override
  {
    if (hint == SH_LineEdit_PasswordCharacter)
      return 0x2022;
    return QProxyStyle::styleHint(hint, option, widget, ret);
  }
};
}  // namespace

TDialogTitle::TDialogTitle(const QString &caption, QWidget *parent) : QWidget(parent)
{
  setFixedHeight(57);
  auto *layout = new QHBoxLayout(this);
  // The 64-pixel left margin keeps the caption clear of the 40-pixel symbol that paintEvent draws
  // from x 14 to x 54.
  layout->setContentsMargins(64, 0, 12, 0);
  Label_Titel = new QLabel(caption, this);
  // Arial metrics, as the dialogs were measured in; the fontconfig twin stands in where Arial is missing.
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(12);
  f.setBold(true);
  Label_Titel->setFont(f);
  Label_Titel->setStyleSheet(QStringLiteral("color: white;"));
  layout->addWidget(Label_Titel);
}

void TDialogTitle::paintEvent(QPaintEvent *)
{
  QPainter p(this);
  QLinearGradient g(0, 0, width(), 0);
  g.setColorAt(0, QColor(0x1B, 0x4F, 0x8C));
  g.setColorAt(1, QColor(0x4A, 0x86, 0xC8));
  p.fillRect(rect(), g);
  p.setPen(QColor(0x12, 0x3A, 0x68));
  p.drawLine(0, height() - 1, width(), height() - 1);
  QIcon(QStringLiteral(":/icons/tallivo.svg")).paint(&p, QRect(14, 8, 40, 40));
}

void SetPasswordVisible(QLineEdit *edit, bool visible)
{
  // Created once and parented to the application, so every field points at the same style object
  // for as long as qApp lives.
  static TBulletStyle *bullets = [] {
    auto *style = new TBulletStyle;
    style->setParent(qApp);
    return style;
  }();
  // Skips setStyle when the field already has it, so repeated toggles do not restyle the widget.
  if (edit->style() != bullets)
    edit->setStyle(bullets);
  edit->setEchoMode(visible ? QLineEdit::Normal : QLineEdit::Password);
  QFont f = edit->font();
  f.setPointSize(visible ? 10 : 12);
  edit->setFont(f);
}
