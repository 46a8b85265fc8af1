#pragma once
// Drawing helpers and small routines shared by the styled controls.

#include <QColor>
#include <QDate>
#include <QRect>
#include <QString>
#include <Qt>

class QPainter;
class QWidget;

// A hint (tool tip) that shows the text as written: Qt takes a text that looks like markup as
// markup, so such a text is escaped; any other comes back as it is.
QString PlainHint(const QString &text);

// Fills r with a linear gradient from c1 to c2 (vertical: top to bottom, horizontal: left to right).
void DrawGradient(QPainter *p, const QRect &r, const QColor &c1, const QColor &c2,
                  Qt::Orientation direction = Qt::Vertical);

// One-pixel rectangle on the outermost pixels of r.
void DrawFrame(QPainter *p, const QRect &r, const QColor &color);

// Draws text in r; a "|" splits it into two lines. Top-aligned the second line stands the height of
// "W" lower; with Qt::AlignVCenter the line, or the pair of lines, stands in the middle of r.
void DrawSplitText(QPainter *p, const QRect &r, const QString &text, Qt::Alignment align);

// Paints a one-pixel border in color along the widget's outer edge; called after the widget painted.
void PaintWidgetBorder(QWidget *w, const QColor &color);

// Horizontal alignment flags for the controls' own alignment value (0 left, 1 centre, 2 right).
Qt::Alignment AlignmentFlags(int dsgAlign);

// "Montag, 04. Januar 2021" in German, whatever the system locale says.
QString GermanLongDate(const QDate &date);
// ISO 8601 week number (the week with the year's first Thursday is week 1).
int IsoWeek(const QDate &date);
