/*
 * Loads Qt's German catalogues, each through its own translator that is a direct child of the
 * application object and named by a marker plus the catalogue, so a later call finds it by that
 * name and loads nothing twice; afterwards Qt is told to use its own dialogs.
 */
#include "KSW_QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
// The catalogues of the Qt modules whose texts the program shows.
constexpr const char *kCatalogues[] = {"qtbase", "qt_help"};
constexpr const char *kMarker = "tallivo-german-qt-texts";
}  // namespace

bool InstallGermanQtTexts()
{
  QCoreApplication *app = QCoreApplication::instance();
  if (!app)
    return false;
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  const QLocale german(QLocale::German, QLocale::Germany);
  bool baseLoaded = false;
  for (const char *catalogue : kCatalogues) {
    const QString objectName = QLatin1String(kMarker) + QLatin1Char('-') + QLatin1String(catalogue);
    // A translator from an earlier call still counts towards the qtbase result.
    if (app->findChild<QTranslator *>(objectName, Qt::FindDirectChildrenOnly)) {
      baseLoaded = baseLoaded || qstrcmp(catalogue, "qtbase") == 0;
      continue;
    }
    auto *translator = new QTranslator(app);
    translator->setObjectName(objectName);
    // A catalogue that fails to load is deleted at once, so no empty translator stays behind under
    // the marker name.
    if (!translator->load(german, QLatin1String(catalogue), QStringLiteral("_"), folder)) {
      qWarning("Qt's German texts not found: %s_de.qm in %s", catalogue, qPrintable(folder));
      delete translator;
      continue;
    }
    QCoreApplication::installTranslator(translator);
    baseLoaded = baseLoaded || qstrcmp(catalogue, "qtbase") == 0;
  }
  // Set even when no catalogue loaded.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
  return baseLoaded;
}
