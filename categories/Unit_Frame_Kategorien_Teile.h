#pragma once
// The bars the parts of the categories view are built of, in the view's one look.

#include <QColor>
#include <QPalette>
#include <QStringList>

class QAction;
class QIcon;
class QWidget;
class TKSWMenuDesigner;
class TKSWRibbonTabsControl;
class TKSWToolBar;
class TVistaGradPanel;

// The 22-pixel caption bar of a panel.
TVistaGradPanel *KategorienCaption(QWidget *parent, const QString &text);
// A 25-pixel ribbon tab strip with these tabs.
TKSWRibbonTabsControl *KategorienTabs(QWidget *parent, const QStringList &captions);
// A tool bar with captions under 16-pixel pictures, in the designer's look.
TKSWToolBar *KategorienToolBar(QWidget *parent, TKSWMenuDesigner *designer);
QAction *KategorienToolButton(TKSWToolBar *bar, const QIcon &icon, const QString &caption, const QString &hint);
// Writes an enabled state only when it differs.
void SetEnabledIfDiffers(QAction *action, bool enabled);
void SetTextColor(QWidget *w, QPalette::ColorRole role, const QColor &color);
