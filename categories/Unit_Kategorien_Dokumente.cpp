/*
 * Keeps the document rows of a category and any file bytes stored with them. A document links a
 * file path, and SpeichereDokument may add that file's bytes as a copy. DokumentKopieSchreiben
 * later writes the copy into a folder under the link's plain file name, through a temporary file
 * and a rename. DokumentDateiName and DokumentNameZuLang serve both the check of a linked path and
 * the copy, so both judge a name the same way.
 */
#include "Unit_Kategorien_Dokumente.h"

#include "Unit_Database.h"
#include "Unit_Func_Text.h"
#include "Unit_SQL_Utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <unistd.h>
#endif

QString DokumentDateiName(const QString &aDatei)
{
  // Whichever separator comes last wins, so "C:\Docs\a.pdf" gives "a.pdf". With no separator, -1 +
  // 1 takes the whole text, and a trailing separator leaves an empty name.
  const int trenner = int(qMax(aDatei.lastIndexOf(QLatin1Char('/')), aDatei.lastIndexOf(QLatin1Char('\\'))));
  const QString name = aDatei.mid(trenner + 1);
  if (name == QLatin1String(".") || name == QLatin1String(".."))
    return QString();
  return name;
}

bool DokumentNameZuLang(const QString &aName, const QString &aOrdner)
{
  // 255 stays the limit when no folder is given, or when pathconf returns -1 for no limit or an
  // error.
  long grenze = 255;
#ifdef Q_OS_UNIX
  if (!aOrdner.isEmpty()) {
    const long max = ::pathconf(QFile::encodeName(aOrdner).constData(), _PC_NAME_MAX);
    if (max > 0)
      grenze = max;
  }
  // On Unix the limit counts bytes in the file system encoding, so in UTF-8 a name of 200 umlauts,
  // 400 bytes, is too long.
  return QFile::encodeName(aName).size() > grenze;
#else
  Q_UNUSED(aOrdner);
  return aName.size() > grenze;
#endif
}

TDokumentDatei PruefeDokumentDatei(const QString &aDatei)
{
  const QString name = DokumentDateiName(aDatei);
  if (name.isEmpty())
    return TDokumentDatei::UngueltigerName;
  const QFileInfo info(aDatei);
  // The length is checked before existence, because a name too long for its folder cannot exist
  // there and would otherwise read as not found.
  if (DokumentNameZuLang(name, info.absolutePath()))
    return TDokumentDatei::NameZuLang;
  if (!info.exists())
    return TDokumentDatei::NichtGefunden;
  return info.isFile() ? TDokumentDatei::Datei : TDokumentDatei::KeineDatei;
}

QList<TDokumentZeile> LadeDokumentZeilen(Database &db, const QString &aKategorieID)
{
  QList<TDokumentZeile> zeilen;
  if (aKategorieID.trimmed().isEmpty())
    return zeilen;
  QSqlQuery q = db.Run(QStringLiteral("SELECT Dokument_ID, Bezeichnung, Datei FROM tab_dokumente WHERE Kategorie_ID=?"),
                       {aKategorieID});
  while (NextRow(q))
    zeilen.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
  return zeilen;
}

bool LadeDokument(Database &db, const QString &aDokumentID, QString &aBezeichnung, QString &aDatei)
{
  QSqlQuery q = db.Run(QStringLiteral("SELECT * FROM tab_dokumente WHERE Dokument_ID=?"), {aDokumentID});
  if (!NextRow(q))
    return false;
  aBezeichnung = q.value(QStringLiteral("Bezeichnung")).toString();
  aDatei = q.value(QStringLiteral("Datei")).toString();
  return true;
}

TDokumentSpeichern SpeichereDokument(Database &db, QString &aDokumentID, const QString &aKategorieID,
                                     const QString &aBezeichnung, const QString &aDatei, bool aMitKopie)
{
  QByteArray bytes;
  bool gelesen = false;
  if (aMitKopie) {
    QFile file(aDatei);
    if (file.open(QIODevice::ReadOnly)) {
      bytes = file.readAll();
      // Only a file that opened and read without error counts as read. Otherwise gelesen stays
      // false and the row gets no new bytes.
      gelesen = file.error() == QFileDevice::NoError;
    }
  }

  Transaction transaction(db);
  QString id = aDokumentID;
  if (!id.isEmpty()) {
    db.Exec(SqlLines({QStringLiteral("UPDATE tab_dokumente"), QStringLiteral("SET Bezeichnung=?"),
                      QStringLiteral(",Datei=?"), QStringLiteral("WHERE Dokument_ID=?")}),
            {SqlText(aBezeichnung), SqlText(aDatei), id});
  } else {
    id = NextID(db, QStringLiteral("DK"), QStringLiteral("tab_dokumente"), QStringLiteral("Dokument_ID"));
    if (id.isEmpty())
      return TDokumentSpeichern::KeineID;
    db.Exec(SqlLines({QStringLiteral("INSERT INTO tab_dokumente ("), QStringLiteral("Dokument_ID"),
                      QStringLiteral(",Kategorie_ID"), QStringLiteral(",Bezeichnung"), QStringLiteral(",Datei"),
                      QStringLiteral(")"), QStringLiteral("VALUES ("), QStringLiteral("?"), QStringLiteral(",?"),
                      QStringLiteral(",?"), QStringLiteral(",?"), QStringLiteral(");")}),
            {id, SqlText(aKategorieID), SqlText(aBezeichnung), SqlText(aDatei)});
  }
  if (aMitKopie && !gelesen) {
    // Nothing to store: the document stays the link it is.
  } else if (aMitKopie) {
    // An empty file is stored as an empty BLOB, which counts as no copy, not as NULL.
    db.Exec(SqlLines({QStringLiteral("UPDATE tab_dokumente"), QStringLiteral("SET Dokument=:Dokument"),
                      QStringLiteral("WHERE Dokument_ID=:Dokument_ID")}),
            {bytes.isNull() ? QVariant(QByteArray("")) : QVariant(bytes), id});
  } else {
    // Without a copy asked for, any stored bytes are cleared, and the document becomes a pure
    // link.
    db.Exec(QStringLiteral("UPDATE tab_dokumente SET Dokument=NULL WHERE Dokument_ID=?"), {id});
  }
  transaction.Commit();
  aDokumentID = id;
  return aMitKopie && !gelesen ? TDokumentSpeichern::OhneKopie : TDokumentSpeichern::Gespeichert;
}

namespace {
// Every byte written, flushed and on the disk.
bool WriteAll(QFileDevice &file, const QByteArray &bytes)
{
  if (file.write(bytes) != bytes.size() || !file.flush())
    return false;
#ifdef Q_OS_UNIX
  // fsync may fail with EINVAL or EROFS for files that do not support syncing; those are not
  // counted as a failure, since the bytes are already written and flushed.
  if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS)
    return false;
#endif
  return true;
}
}  // namespace

TDokumentKopie DokumentKopieSchreiben(Database &db, const QString &aDokumentID, const QString &aOrdner,
                                      QString &aZiel)
{
  aZiel.clear();
  QSqlQuery q = db.Run(QStringLiteral("SELECT Datei, Dokument FROM tab_dokumente WHERE Dokument_ID=? AND Dokument IS NOT NULL"),
                       {aDokumentID});
  if (!NextRow(q))
    return TDokumentKopie::KeineKopie;
  const QString datei = q.value(0).toString();
  const QByteArray bytes = q.value(1).toByteArray();
  // A value of at most DokumentMinBytes, such as the empty BLOB that SpeichereDokument stores for
  // an empty file, gives no copy.
  if (bytes.size() <= DokumentMinBytes)
    return TDokumentKopie::KeineKopie;

  // Only the name of the linked file is used; a folder part never leads out of aOrdner.
  const QString name = DokumentDateiName(datei);
  if (name.isEmpty()) {
    aZiel = datei;
    return TDokumentKopie::UngueltigerName;
  }
  // The folder is created before the length check, so pathconf can ask the real folder for its
  // limit.
  if (!QDir().mkpath(aOrdner))
    return TDokumentKopie::NichtSchreibbar;
  if (DokumentNameZuLang(name, aOrdner)) {
    aZiel = name;
    return TDokumentKopie::NameZuLang;
  }
  aZiel = QDir(aOrdner).filePath(name);
  const QFileInfo vorhanden(aZiel);
  // A symbolic link to a folder is not in the way: below it is removed as a link and never
  // followed.
  if (vorhanden.isDir() && !vorhanden.isSymLink())
    return TDokumentKopie::OrdnerImWeg;
  // The copy is written whole beside its name first: on a full disk the old copy stays and no
  // half-written file is handed to the shell.
  QTemporaryFile neu(QDir(aOrdner).filePath(QStringLiteral(".tallivo-kopie-XXXXXX")));
  // On each early return from here on, the temporary file object removes its half-written file.
  if (!neu.open() || !WriteAll(neu, bytes))
    return TDokumentKopie::NichtSchreibbar;
  // isSymLink also catches a dangling link, for which exists() is false.
  if ((vorhanden.exists() || vorhanden.isSymLink()) && !QFile::remove(aZiel))
    return TDokumentKopie::NichtLoeschbar;
  // rename() never replaces: a file or link that appeared meanwhile is not written through.
  if (!neu.rename(aZiel))
    return TDokumentKopie::NichtSchreibbar;
  // After the rename the object still owns the file under its new name and would delete it on
  // destruction.
  neu.setAutoRemove(false);
  return TDokumentKopie::Geschrieben;
}

void LoescheDokument(Database &db, const QString &aDokumentID)
{
  db.Exec(QStringLiteral("DELETE FROM tab_dokumente WHERE Dokument_ID=?"), {aDokumentID});
}
