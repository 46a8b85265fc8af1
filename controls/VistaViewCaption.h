#pragma once
// The caption bar at the top of a view: a flat blue grad panel with the caption in white bold Arial.

#include <QString>

class QWidget;
class TVistaGradPanel;

TVistaGradPanel *CreateViewCaption(QWidget *parent, const QString &caption);
