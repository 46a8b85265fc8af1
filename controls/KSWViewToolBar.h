#pragma once
// The tool bar at the foot of a view: flat colours of its own menu designer, captions beside
// 20 px pictures, a line along the top.

class QWidget;
class TKSWMenuDesigner;
class TKSWToolBar;

TKSWToolBar *CreateViewToolBar(QWidget *parent, TKSWMenuDesigner *designer);
