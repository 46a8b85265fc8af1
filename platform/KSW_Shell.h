#pragma once
// Opening files, folders and web addresses with the desktop's programs, through one replaceable
// handler, so tests see what would be opened instead of starting a program.

#include <QString>
#include <functional>

enum class TShellVerb { Open, Explore };
using TShellHandler = std::function<bool(TShellVerb verb, const QString &path)>;

// An empty handler restores the desktop's programs.
void SetShellHandler(TShellHandler handler);
bool ShellOpen(const QString &fileOrUrl);
bool ShellExplore(const QString &folder);
