#pragma once
// Pages of the control gallery; each group of controls fills its own page.

class QWidget;

QWidget *GalleryEditsAndCalendar(QWidget *parent);     // edits, combo box, memo, date picker, month calendar
QWidget *GalleryBarsAndMenus(QWidget *parent);         // snap line, ribbon tabs, menus, tool bar
QWidget *GalleryListsAndPanels(QWidget *parent);       // list box, grid, list view, tree view, labels, panels, check box
