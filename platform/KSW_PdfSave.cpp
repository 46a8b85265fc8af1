/*
 * Runs the save-as-PDF command for a page surface. It asks for a name, forces a ".pdf" extension,
 * confirms before overwriting, and writes the previewed pages. Every failure or refusal returns an
 * empty name.
 */
#include "KSW_PdfSave.h"

#include "KSW_PageSurface.h"
#include "Unit_Func_Folders.h"
#include "Unit_Func_Msg.h"

#include <QFileInfo>

QString SavePagesAsPdf(const TPageSurface &surface, const QString &proposedName)
{
  TFileDialogRequest r;
  r.DialogKind = TFileDialogRequest::Save;
  r.Title = QStringLiteral("Speichern unter...");
  r.Filter = QStringLiteral("PDF - Portable Document Format|*.pdf");
  r.InitialDir = PersonalFolder();
  r.FileName = proposedName;
  QString file = AskFileName(r);
  if (file.isEmpty())
    return QString();
  // A name such as "report" or "report.txt" becomes "report.pdf" or "report.txt.pdf"; "REPORT.PDF"
  // is kept as it is.
  if (QFileInfo(file).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0)
    file += QStringLiteral(".pdf");
  // Answering anything other than yes cancels without writing.
  if (QFileInfo::exists(file) &&
      ShowMsg(QStringLiteral("Die Datei \"") + file + QStringLiteral("\" existiert bereits! Überschreiben?"), mtConfirmation,
              msQuestion, mbYes | mbNo) != mbYes)
    return QString();
  QString error;
  if (!surface.SaveAsPdf(file, &error)) {
    ShowError(QStringLiteral("Die PDF-Datei \"") + file + QStringLiteral("\" konnte nicht gespeichert werden.\n\n") + error);
    return QString();
  }
  return file;
}
