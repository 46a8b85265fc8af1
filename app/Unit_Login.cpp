#include "Unit_Login.h"

#include "Unit_Database.h"

bool EnsureLoginRecord(Database &db)
{
  if (!db.Select(QStringLiteral("SELECT * FROM tab_login WHERE Login_ID=?"), {QStringLiteral("LG000001")}).isEmpty())
    return true;
  try {
    db.Exec(QStringLiteral("INSERT INTO tab_login (Login_ID,Passwort,Aktiv) VALUES (?,?,?)"),
            {QStringLiteral("LG000001"), QString(""), QStringLiteral("0")});
    return true;
  } catch (const DatabaseError &) {
    return false;
  }
}

bool IsPasswordActive(Database &db)
{
  const QVariant v = db.Value(QStringLiteral("SELECT Aktiv FROM tab_login WHERE Login_ID=?"), {QStringLiteral("LG000001")});
  return v.isValid() && v.toString() == QLatin1String("1");
}
