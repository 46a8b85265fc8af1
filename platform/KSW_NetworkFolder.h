#pragma once
// Network folders: a path beginning with two slashes or backslashes, or a folder on a network mount.

#include <QString>

bool IsNetworkFolder(const QString &folder);
// Reachability of a folder, given up after a few seconds so a dead server cannot hang the start.
bool ConnectNetworkFolder(const QString &folder);
