/*
 * Writes a TTextTable as a CSV file. GridToCSV quotes each cell, separates cells with ";" and ends
 * each row with CRLF, then ToWindows1252 converts the text through iconv. WriteGridCSV writes the
 * bytes under a busy cursor and throws UserError on failure. ExportGridToCSV asks for the name,
 * adds ".csv", confirms an overwrite, and then writes.
 */
#include "Unit_Func_CSV.h"

#include "Unit_BusyCursor.h"
#include "Unit_Func_Msg.h"
#include "Unit_SaveFile.h"
#include "Unit_UserError.h"

#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <iconv.h>

QByteArray ToWindows1252(const QString &text)
{
  const QByteArray utf8 = text.toUtf8();
  QByteArray out;
  out.reserve(utf8.size());
  iconv_t cd = iconv_open("WINDOWS-1252", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    // errno is saved at once, before any other call can change it.
    const int why = errno;
    throw UserError(QStringLiteral("Die Zeichenkodierung WINDOWS-1252 ist nicht verfügbar."),
                    QString::fromLocal8Bit(std::strerror(why)));
  }
  char *in = const_cast<char *>(utf8.constData());
  size_t inLeft = size_t(utf8.size());
  char buffer[4096];
  while (inLeft > 0) {
    char *outPtr = buffer;
    size_t outLeft = sizeof(buffer);
    const size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    // The output is produced in 4096-byte pieces, and the bytes iconv wrote are kept each round;
    // E2BIG only means the buffer filled, so the loop goes on with the rest.
    out.append(buffer, int(sizeof(buffer) - outLeft));
    // Any other failure stops iconv at the offending input byte, and the loop goes on past it.
    if (rc == size_t(-1) && errno != E2BIG) {
      // An unmappable or broken character: write "?" and skip its UTF-8 bytes.
      out.append('?');
      // Skips the lead byte, then each continuation byte (10xxxxxx), so a three-byte character
      // that the code page lacks becomes a single "?".
      do {
        ++in;
        --inLeft;
      } while (inLeft > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80);
    }
  }
  iconv_close(cd);
  return out;
}

QByteArray GridToCSV(const TTextTable &grid)
{
  QString text;
  for (int r = 0; r < grid.RowCount; ++r) {
    for (int c = 0; c < grid.ColCount; ++c) {
      if (c > 0)
        text += QLatin1Char(';');
      QString cell = grid.Cell(r, c);
      // Doubled so that every CSV reader reads the cell back as written.
      cell.replace(QLatin1Char('"'), QLatin1String("\"\""));
      // Every cell is quoted even without a separator in it; a"b is written as "a""b".
      text += QLatin1Char('"') + cell + QLatin1Char('"');
    }
    text += QLatin1String("\r\n");
  }
  return ToWindows1252(text);
}

bool WriteGridCSV(const TTextTable &grid, const QString &fileName, bool showMessage)
{
  {
    TBusyCursor busy;
    QString error;
    if (!WriteWholeFile(fileName, GridToCSV(grid), &error))
      throw UserError(QStringLiteral("Die CSV-Datei \"") + fileName + QStringLiteral("\" konnte nicht gespeichert werden."),
                      error);
  }
  if (showMessage)
    ShowInfo(QStringLiteral("Die Daten wurden als CSV-Datei gespeichert."));
  return true;
}

void ExportGridToCSV(const QString &proposedName, const TTextTable &grid)
{
  TFileDialogRequest request;
  request.DialogKind = TFileDialogRequest::Save;
  request.Title = QStringLiteral("Daten exportieren...");
  request.Filter = QStringLiteral("CSV-Format (*.csv)|*.csv");
  request.FileName = proposedName;
  QString fileName = AskFileName(request);
  if (fileName.isEmpty())
    return;
  // A name typed as "Daten" becomes "Daten.csv"; the suffix test ignores case, so "x.CSV" is kept
  // as it is.
  if (QFileInfo(fileName).suffix().toLower() != QLatin1String("csv"))
    fileName += QStringLiteral(".csv");
  // Asks only when the file exists; any answer but Yes cancels without writing.
  if (QFileInfo::exists(fileName)
      && ShowMsg(QStringLiteral("Es existiert bereits eine Datei unter diesem Namen! Soll diese Datei überschrieben werden?"),
                 mtWarning, msNone, mbYes | mbNo) != mbYes)
    return;
  WriteGridCSV(grid, fileName, true);
}
