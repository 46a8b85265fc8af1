#pragma once
// Opening a document with the desktop's program and showing the documents folder, through one
// replaceable handler, so tests see what would be opened instead of starting a program.

#include <QString>
#include <functional>

enum class TShellVerb { Open, Explore };
using TShellHandler = std::function<bool(TShellVerb verb, const QString &path)>;

// An empty handler restores the desktop's programs.
void SetKategorienShellHandler(TShellHandler handler);
bool KategorienShell(TShellVerb verb, const QString &path);
