#pragma once
// Opening files, folders and web addresses with the desktop's programs.

#include <QString>

bool ShellOpen(const QString &fileOrUrl);
bool ShellExplore(const QString &folder);
