#pragma once
// CSV exports of German banks: the layouts known by their header, and the column assignment a
// person sets once for any other header, kept in the settings file under the header's key.

#include "Unit_Import_Daten.h"

#include <QString>
#include <QStringList>

// The names of the recognised layouts, as TImportDatei::Format shows them after "CSV (".
QStringList BekannteCsvAufbauten();

// The key an assignment is kept under: the same for the same header, whatever the quoting.
QString KopfSchluessel(const QStringList &kopfzeile);

// A German sentence when the assignment cannot read rows of a header with that many columns.
QString PruefeSpaltenZuordnung(const TSpaltenZuordnung &z, int spalten);
// The assignment kept for a header key in the settings file; false when there is none.
bool LeseSpaltenZuordnung(const QString &einstellungen, const QString &schluessel, TSpaltenZuordnung &z);
// Keeps it; false when the settings file cannot be written.
bool SpeichereSpaltenZuordnung(const QString &einstellungen, const QString &schluessel, const TSpaltenZuordnung &z);

// One record of CSV text split at the separator; "" inside quotes is one quote. Stops after
// maxFelder fields and says so through zuViele.
QStringList TeileCsvZeile(QStringView zeile, QChar trenner, int maxFelder, bool *zuViele = nullptr);
