#pragma once
// Accessible interfaces of the custom-painted parts of the date picker and the month calendar:
// the picker button, the calendar, its day cells, arrows, today link and quick-change labels.

// Installs the factory once; every widget of these kinds calls it on creation.
void InstallCalendarAccessibility();
