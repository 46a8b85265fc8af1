#pragma once
// Tool bar and menu pictures drawn in code, so a window needs no image files: the picture as drawn,
// and a paler copy for disabled buttons.

#include <QIcon>
#include <functional>

class QPainter;

// A picture from an SVG file (or resource), drawn at each size asked for when it is first shown.
// Qt's own engine would load a plugin and read every file once more as the icon is made.
QIcon SvgIcon(const QString &path);

// paint draws on a transparent square of size × size pixels, antialiased.
QIcon DrawnIcon(int size, const std::function<void(QPainter &)> &paint);

// The program's folder, closed or open, drawn on a square of 16 × 16 (tree rows, tool buttons).
void PaintFolder(QPainter &p, bool open);
QIcon FolderIcon(bool open = false);
