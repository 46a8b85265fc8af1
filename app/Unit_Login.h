#pragma once
// The password record of an asset book. The password is kept as a salted, slow one-way hash, so the
// file never reveals it; the text in `Passwort` names its method, rounds and salt.

#include <QString>

class Database;

// True when the row exists or was created; a failed insert is not shown, the open goes on.
bool EnsureLoginRecord(Database &db);
// True when the prompt is to be shown: the switch is on and a password is stored. A switched-on row
// without a password could never be opened, so it counts as unprotected.
bool IsPasswordActive(Database &db);
bool IsPasswordSwitchOn(Database &db);
bool HasStoredPassword(Database &db);
// Compares a typed password with the stored one, letter case and blanks counting.
bool CheckPassword(Database &db, const QString &typed);
// Stores the switch and, unless keepStored is set, the password (the empty text stores none).
// False when the statement failed.
bool SavePassword(Database &db, const QString &password, bool active, bool keepStored = false);

// The stored form: "pbkdf2-sha256$<rounds>$<salt, base64>$<hash, base64>"; the empty text stays empty.
// A record with more rounds than this program writes matches no password (it would freeze the prompt).
QString HashPassword(const QString &password);
bool VerifyPasswordHash(const QString &password, const QString &stored);
