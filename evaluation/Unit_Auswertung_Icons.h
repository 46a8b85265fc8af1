#pragma once
// The pictures of the evaluation's tool bar, drawn in the look of the main tool bar's pictures
// (blue outlines, light blue and white faces), so the view needs no image files.

#include <QIcon>

QIcon AuswertungIconDrucken();
QIcon AuswertungIconKopieren();
