#pragma once
// The real dialogs behind the program's answer seams: message box with sound, file and folder
// dialogs, input box. Called once by the program; tests leave them out and answer themselves.

#include <QString>

void InstallStandardDialogs();
// "Vermögensbuch|*.kxb" to the form Qt's file dialog expects: "Vermögensbuch (*.kxb)".
QString ToQtFilter(const QString &filter);
