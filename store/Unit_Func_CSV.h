#pragma once
// CSV export of a grid of texts: WINDOWS-1252, CRLF, ";" between quoted fields.

#include <QByteArray>
#include <QString>
#include <functional>

struct TTextTable {
  int RowCount = 0;
  int ColCount = 0;
  std::function<QString(int row, int col)> Cell;
};

// Unicode to WINDOWS-1252; characters the code page lacks become "?".
QByteArray ToWindows1252(const QString &text);
QByteArray GridToCSV(const TTextTable &grid);
// Writes the file; a write error is thrown as UserError with the system's text as its cause.
bool WriteGridCSV(const TTextTable &grid, const QString &fileName, bool showMessage);
void ExportGridToCSV(const QString &proposedName, const TTextTable &grid);
