/*
 * Sends open and explore requests to the handler that is set, or with none set to ShellExplore for
 * Explore and ShellOpen otherwise.
 */
#include "Unit_Kategorien_Shell.h"

#include "KSW_Shell.h"

namespace {
TShellHandler shellHandler;
}

void SetKategorienShellHandler(TShellHandler handler)
{
  shellHandler = std::move(handler);
}

bool KategorienShell(TShellVerb verb, const QString &path)
{
  if (shellHandler)
    return shellHandler(verb, path);
  return verb == TShellVerb::Explore ? ShellExplore(path) : ShellOpen(path);
}
