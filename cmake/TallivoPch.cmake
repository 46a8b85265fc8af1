# Precompiled headers. Qt's headers take most of each file's compile time, so each kind of target
# precompiles the common ones once and the other targets of that kind reuse them. A reusing target
# must have the same Qt modules and definitions as the one that made them (GCC otherwise ignores
# the precompiled file and reads the headers again), hence one kind per set of modules.

set(tallivo_pch_store
  <functional> <memory>
  <QByteArray> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QMap> <QObject>
  <QRegularExpression> <QSqlDatabase> <QSqlError> <QSqlQuery> <QString> <QStringList> <QVariant>)
set(tallivo_pch_widgets ${tallivo_pch_store}
  <QAccessible> <QAccessibleWidget> <QAction> <QApplication> <QColor> <QDialog> <QHBoxLayout> <QKeyEvent>
  <QLabel> <QLineEdit> <QMouseEvent> <QPainter> <QPixmap> <QPointer> <QPushButton> <QTimer> <QVBoxLayout>
  <QWidget>)
set(tallivo_pch_store_tests ${tallivo_pch_store} <QTemporaryDir> <QtTest>)
set(tallivo_pch_tests ${tallivo_pch_widgets} <QSignalSpy> <QTemporaryDir> <QtTest>)

# Gives target the precompiled headers listed under headers (store, widgets, store_tests or tests). The
# first target of a group makes them, the others of that group reuse them; a group shares one set of
# compile flags (each library is its own group: their flags differ, -pthread for one).
function(tallivo_pch target group headers)
  if(NOT TALLIVO_PCH)
    return()
  endif()
  get_property(maker GLOBAL PROPERTY tallivo_pch_maker_${group})
  if(maker)
    target_precompile_headers(${target} REUSE_FROM ${maker})
  else()
    set_property(GLOBAL PROPERTY tallivo_pch_maker_${group} ${target})
    target_precompile_headers(${target} PRIVATE ${tallivo_pch_${headers}})
  endif()
endfunction()
