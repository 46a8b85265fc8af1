/*
 * Keeps one password row per book under a fixed Login_ID. HashPassword writes method, rounds, a
 * random 16-byte salt and a PBKDF2-SHA256 result joined by "$". VerifyPasswordHash splits that
 * text, bounds each part and recomputes the hash for comparison. The database helpers read or
 * update the Passwort and Aktiv columns of that row; the UPDATE statements in SavePassword change
 * only a row that EnsureLoginRecord has already made.
 */
#include "Unit_Login.h"

#include "Unit_Database.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace {
const char *const LoginID = "LG000001";
const char *const Method = "pbkdf2-sha256";
constexpr int Rounds = 150000;
constexpr int SaltBytes = 16;
constexpr int MaxSaltBytes = 64;
constexpr int HashBytes = 32;

QByteArray Derive(const QString &password, const QByteArray &salt, int rounds)
{
  return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, rounds, HashBytes);
}

// Takes the same time whatever the first differing byte is.
bool SameBytes(const QByteArray &a, const QByteArray &b)
{
  // Unequal lengths return at once; only the byte contents are compared in constant time.
  if (a.size() != b.size())
    return false;
  unsigned char diff = 0;
  for (int i = 0; i < a.size(); ++i)
    diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
  return diff == 0;
}

QString StoredPassword(Database &db)
{
  const QVariant v = db.Value(QStringLiteral("SELECT Passwort FROM tab_login WHERE Login_ID=?"), {QString::fromLatin1(LoginID)});
  // A missing row gives an invalid QVariant and so the empty text, which HasStoredPassword reads
  // as no password.
  return v.isValid() ? v.toString() : QString();
}
}  // namespace

QString HashPassword(const QString &password)
{
  // No password is stored as the empty text, not as NULL.
  if (password.isEmpty())
    return QStringLiteral("");
  QByteArray salt(SaltBytes, Qt::Uninitialized);
  // The salt comes from the system random source, so two saves of the same password store
  // different texts.
  QRandomGenerator::system()->generate(salt.begin(), salt.end());
  return QStringLiteral("%1$%2$%3$%4")
    .arg(QString::fromLatin1(Method))
    .arg(Rounds)
    .arg(QString::fromLatin1(salt.toBase64()))
    .arg(QString::fromLatin1(Derive(password, salt, Rounds).toBase64()));
}

bool VerifyPasswordHash(const QString &password, const QString &stored)
{
  const QStringList parts = stored.split(QLatin1Char('$'));
  // Base64 never contains "$", so a text with any other count of parts, including the empty text,
  // is not a record of this form.
  if (parts.size() != 4 || parts.at(0) != QLatin1String(Method))
    return false;
  // The record comes from the file, which anyone may have written: more rounds than this program
  // writes would freeze the prompt for hours, so such a record matches no password.
  bool ok = false;
  const int rounds = parts.at(1).toInt(&ok);
  if (!ok || rounds < 1 || rounds > Rounds)
    return false;
  const QByteArray salt = QByteArray::fromBase64(parts.at(2).toLatin1());
  const QByteArray expected = QByteArray::fromBase64(parts.at(3).toLatin1());
  // The expected hash must be exactly the 32 bytes Derive produces; the salt is bounded to keep
  // derivation cost predictable.
  if (salt.isEmpty() || salt.size() > MaxSaltBytes || expected.size() != HashBytes)
    return false;
  return SameBytes(Derive(password, salt, rounds), expected);
}

bool EnsureLoginRecord(Database &db)
{
  // An existing row is left as it is, so its stored password and switch survive reopening the
  // book.
  if (!db.Select(QStringLiteral("SELECT * FROM tab_login WHERE Login_ID=?"), {QString::fromLatin1(LoginID)}).isEmpty())
    return true;
  try {
    db.Exec(QStringLiteral("INSERT INTO tab_login (Login_ID,Passwort,Aktiv) VALUES (?,?,?)"),
            {QString::fromLatin1(LoginID), QString(""), QStringLiteral("0")});
    return true;
  } catch (const DatabaseError &) {
    return false;
  }
}

bool IsPasswordSwitchOn(Database &db)
{
  const QVariant v = db.Value(QStringLiteral("SELECT Aktiv FROM tab_login WHERE Login_ID=?"), {QString::fromLatin1(LoginID)});
  // Only the text "1" counts as on; NULL, a missing row or any other value reads as off.
  return v.isValid() && v.toString() == QLatin1String("1");
}

bool HasStoredPassword(Database &db)
{
  return !StoredPassword(db).isEmpty();
}

bool IsPasswordActive(Database &db)
{
  return IsPasswordSwitchOn(db) && HasStoredPassword(db);
}

bool CheckPassword(Database &db, const QString &typed)
{
  return VerifyPasswordHash(typed, StoredPassword(db));
}

bool SavePassword(Database &db, const QString &password, bool active, bool keepStored)
{
  const QString aktiv = active ? QStringLiteral("1") : QStringLiteral("0");
  try {
    // With keepStored, Passwort is not touched, so only the switch changes and HashPassword is not
    // run.
    if (keepStored)
      db.Exec(QStringLiteral("UPDATE tab_login SET Aktiv=? WHERE Login_ID=?"), {aktiv, QString::fromLatin1(LoginID)});
    else
      db.Exec(QStringLiteral("UPDATE tab_login SET Passwort=?,Aktiv=? WHERE Login_ID=?"),
              {HashPassword(password), aktiv, QString::fromLatin1(LoginID)});
    return true;
  } catch (const DatabaseError &) {
    return false;
  }
}
