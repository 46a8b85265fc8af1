#pragma once
// Qt's own texts (file and folder dialogs, dialog buttons, the text fields' context menus) in German,
// whatever language the user's system speaks.

// Installs Qt's German catalogues into the running application and makes Qt use its own file
// dialogs, which speak these catalogues (a desktop's native dialog follows the system language).
// Call once the application object exists; calling it again changes nothing. Returns false when
// the catalogue of Qt's base texts is missing; the texts then stay English.
bool InstallGermanQtTexts();
