#pragma once
// The program's application style: the desktop's own style, except that its standard icons are read
// when they are first drawn. Menu and tool bars ask for their overflow icons when they are built; those
// are image files, and reading the first one loads every image plugin, long before the window shows.

#include <QProxyStyle>

class TProgramStyle : public QProxyStyle {
  Q_OBJECT
public:
  TProgramStyle();

  QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                     const QWidget *widget = nullptr) const override;
};

// Makes TProgramStyle the application style; call once the application object exists, before any widget.
void InstallProgramStyle();
