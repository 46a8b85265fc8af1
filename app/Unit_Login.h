#pragma once
// The password record of an asset book.

class Database;

// True when the row exists or was created; a failed insert is not shown, the open goes on.
bool EnsureLoginRecord(Database &db);
bool IsPasswordActive(Database &db);
