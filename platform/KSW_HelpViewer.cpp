/*
 * A help window on top of Qt's help engine. The engine keeps a collection file in the cache
 * folder, where the help file is registered. Its contents tree drives a text browser that loads
 * pages through the engine, and context numbers are looked up as identifiers. One viewer at a time
 * lives behind the handler InstallHelpViewer registers, and it ties itself to whichever modal
 * dialog is open.
 */
#include "KSW_HelpViewer.h"

#include "Unit_Func_Msg.h"
#include "Unit_Var.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpLink>
#include <QSplitter>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

THelpBrowser::THelpBrowser(QHelpEngine *engine, QWidget *parent) : QTextBrowser(parent), FEngine(engine)
{
  setOpenExternalLinks(true);
}

QVariant THelpBrowser::loadResource(int type, const QUrl &name)
{
  // Resources of the help come from the engine's stored data; other schemes load as usual.
  if (name.scheme() == QLatin1String("qthelp"))
    return FEngine->fileData(name);
  return QTextBrowser::loadResource(type, name);
}

THelpViewer::THelpViewer(const QString &helpFile, QWidget *parent) : QWidget(parent, Qt::Window)
{
  setWindowTitle(QStringLiteral("Tallivo - Hilfe"));
  // The program ends with its main window, whether help is open or not.
  setAttribute(Qt::WA_QuitOnClose, false);
  resize(900, 650);
  QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  if (cache.isEmpty())
    cache = QDir::tempPath();
  QDir().mkpath(cache);
  FEngine = new QHelpEngine(cache + QStringLiteral("/tallivo-hilfe.qhc"), this);
  // Writable so the engine may register and unregister documentation in the collection.
  FEngine->setReadOnly(false);
  FValid = QFileInfo(helpFile).isFile() && FEngine->setupData();  // a named pipe would block the reading
  if (FValid) {
    const QString ns = QHelpEngineCore::namespaceName(helpFile);
    // A help file of another build under the same namespace is replaced by this one.
    if (FEngine->registeredDocumentations().contains(ns)
        && QFileInfo(FEngine->documentationFileName(ns)) != QFileInfo(helpFile))
      FEngine->unregisterDocumentation(ns);
    // Registration happens only when absent, so opening again with the same file reuses it.
    if (!FEngine->registeredDocumentations().contains(ns))
      FValid = FEngine->registerDocumentation(helpFile);
  }
  auto *splitter = new QSplitter(this);
  splitter->addWidget(FEngine->contentWidget());
  FBrowser = new THelpBrowser(FEngine, splitter);
  splitter->addWidget(FBrowser);
  // The browser takes any width gained when the window grows.
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({220, 680});
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(splitter);
  connect(FEngine->contentModel(), &QHelpContentModel::contentsCreated, FEngine->contentWidget(),
          &QTreeView::expandAll);
  connect(FEngine->contentWidget(), &QHelpContentWidget::linkActivated, FBrowser,
          [this](const QUrl &url) { FBrowser->setSource(url); });
  // Activation alone needs a double click on most desktops.
  connect(FEngine->contentWidget(), &QTreeView::clicked, this, &THelpViewer::OpenContentsEntry);
}

THelpViewer::~THelpViewer() = default;

QUrl THelpViewer::TopicUrl(int context) const
{
  if (!FValid)
    return QUrl();
  // The context number is looked up as text, e.g. 120 as "120", and only the first match is shown.
  const QList<QHelpLink> links = FEngine->documentsForIdentifier(QString::number(context));
  return links.isEmpty() ? QUrl() : links.first().url;
}

bool THelpViewer::ShowContext(int context)
{
  const QUrl url = TopicUrl(context);
  if (url.isEmpty())
    return false;
  FBrowser->setSource(url);
  return true;
}

QUrl THelpViewer::CurrentUrl() const
{
  return FBrowser->source();
}

QTreeView *THelpViewer::Contents() const
{
  return FEngine->contentWidget();
}

void THelpViewer::OpenContentsEntry(const QModelIndex &index)
{
  const QHelpContentItem *item = FEngine->contentModel()->contentItemAt(index);
  if (item && item->url().isValid())
    FBrowser->setSource(item->url());
}

bool THelpViewer::event(QEvent *event)
{
  if (event->type() == QEvent::WindowBlocked)
    FollowModalWindow();
  return QWidget::event(event);
}

void THelpViewer::FollowModalWindow()
{
  QWindow *window = windowHandle();
  if (!window)
    return;
  QWindow *modal = QGuiApplication::modalWindow();
  // Being blocked by itself counts as no modal window.
  if (modal == window)
    modal = nullptr;
  if (window->transientParent() == modal)
    return;
  // The watch on the previously followed dialog ends before the new one starts.
  disconnect(FModalHidden);
  window->setTransientParent(modal);
  // Once that dialog closes, follow the next modal one, or stand alone again.
  if (modal)
    FModalHidden = connect(modal, &QWindow::visibleChanged, this, [this](bool visible) {
      if (!visible)
        QTimer::singleShot(0, this, &THelpViewer::FollowModalWindow);
    });
}

namespace {
// QPointer turns null once the closed viewer deletes itself, so the next request builds a new one.
QPointer<THelpViewer> viewer;
QString viewerFile;
}

THelpViewer *ActiveHelpViewer()
{
  return viewer;
}

void SetHelpViewerFile(const QString &helpFile)
{
  viewerFile = helpFile;
}

void InstallHelpViewer()
{
  SetHelpHandler([](int context) {
    // Built with the file set through SetHelpViewerFile, which must be called first.
    if (!viewer)
      viewer = new THelpViewer(viewerFile);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    if (!viewer->IsValid() || !viewer->ShowContext(context)) {
      ShowMsg(QStringLiteral("Die Hilfedatei wurde nicht gefunden!"), mtError, msError, mbOK);
      // Deleted on failure so the next request tries the file again.
      delete viewer;
      return;
    }
    viewer->show();
    // Follows an open modal dialog first, then comes to the front.
    viewer->FollowModalWindow();
    viewer->raise();
    viewer->activateWindow();
  });
}
