#pragma once
// The pictures of the view's tool bars and menus, drawn here so the view needs no image files.

#include <QIcon>

QIcon KategorienIconAdd();
QIcon KategorienIconEdit();
QIcon KategorienIconDelete();
QIcon KategorienIconView();
