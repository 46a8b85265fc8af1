/*
 * Shows the details panel: a white panel with a caption, the name, the total and the description
 * of a category, and the lower panel the view hands in. Panel_DetailsResize places every child by
 * hand on each resize, and the lower panel fills the bottom UntenHoehe pixels. LadeDetails empties
 * the labels and then fills them from the database with the name and currency the caller passes.
 * LeereDetails only empties them.
 */
#include "Unit_Frame_Kategorien_Details.h"

#include "Unit_Frame_Kategorien_Teile.h"
#include "Unit_Kategorien_Details.h"
#include "Unit_Var.h"
#include "VistaGradPanel.h"

#include <QLabel>

namespace {
// The height of the lower panel. It is also subtracted from the height of the description, so the
// two never overlap.
constexpr int UntenHoehe = 210;
}

TKategorienDetails::TKategorienDetails(QWidget *parent) : QWidget(parent)
{
  setMinimumWidth(300);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);

  VCap_Details = KategorienCaption(this, QStringLiteral("Details"));

  // One font object is changed step by step: the name gets 16 pixels, the total 13 pixels bold,
  // the description 13 pixels normal.
  QFont arial(QStringLiteral("Arial"));
  Label_KategorieName = new QLabel(this);
  arial.setPixelSize(16);
  Label_KategorieName->setFont(arial);
  Label_KategorieName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Label_Gesamtwert = new QLabel(this);
  arial.setPixelSize(13);
  arial.setBold(true);
  Label_Gesamtwert->setFont(arial);
  Label_Gesamtwert->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Label_Beschreibung = new QLabel(this);
  arial.setBold(false);
  Label_Beschreibung->setFont(arial);
  Label_Beschreibung->setWordWrap(true);
  Label_Beschreibung->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  for (QLabel *label : {Label_KategorieName, Label_Gesamtwert, Label_Beschreibung}) {
    // Plain text, so a name or description containing markup characters is shown as typed.
    label->setTextFormat(Qt::PlainText);
    SetTextColor(label, QPalette::WindowText, Qt::black);
  }
  // Replaced before the view is first seen: showing it rebuilds the tree, which empties them.
  Label_KategorieName->setText(QStringLiteral("Kategorie"));
  Label_Gesamtwert->setText(QStringLiteral("Aktueller Gesamtwert:"));
  Label_Beschreibung->setText(QStringLiteral("Beschreibung"));
}

void TKategorienDetails::SetUnteresPanel(QWidget *panel)
{
  FUnteresPanel = panel;
  // Reparented into this panel and placed at once, without waiting for the next resize.
  panel->setParent(this);
  Panel_DetailsResize();
}

void TKategorienDetails::SetFarbe(const QColor &color)
{
  SetTextColor(Label_KategorieName, QPalette::WindowText, color);
  SetTextColor(Label_Gesamtwert, QPalette::WindowText, color);
}

void TKategorienDetails::LadeDetails(Database &db, const QString &name, const QString &kategorieID,
                                     const QString &waehrung)
{
  // If a later read throws, the labels filled before it keep their text and the rest stay empty.
  LeereDetails();
  Label_KategorieName->setText(name);
  Label_Gesamtwert->setText(QStringLiteral("Aktueller Gesamtwert: ") + GetGesamtwert(db, kategorieID)
                            + QLatin1Char(' ') + waehrung);
  Label_Beschreibung->setText(LadeKategorieBeschreibung(db, kategorieID));
}

void TKategorienDetails::LeereDetails()
{
  Label_KategorieName->clear();
  Label_Beschreibung->clear();
  Label_Gesamtwert->clear();
}

void TKategorienDetails::resizeEvent(QResizeEvent *event)
{
  QWidget::resizeEvent(event);
  Panel_DetailsResize();
}

void TKategorienDetails::Panel_DetailsResize()
{
  const int w = width();
  const int h = height();
  VCap_Details->setGeometry(0, 0, w, 22);
  Label_KategorieName->setGeometry(12, 45, w - 24, 22);
  Label_Gesamtwert->setGeometry(12, 68, w - 24, 22);
  // The description starts at y 104 and ends 40 pixels above the lower panel. A height of 600
  // gives 600 − 104 − 210 − 40 = 246; below 354 it is 0.
  Label_Beschreibung->setGeometry(12, 104, w - 24, qMax(0, h - 104 - UntenHoehe - 40));
  if (FUnteresPanel)
    FUnteresPanel->setGeometry(0, h - UntenHoehe, w, UntenHoehe);
}
