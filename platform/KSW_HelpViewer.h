#pragma once
// The program's own help window: topics from the compiled help file, found by context number.

#include <QPointer>
#include <QTextBrowser>
#include <QWidget>

class QHelpEngine;
class QTreeView;

class THelpBrowser : public QTextBrowser {
  Q_OBJECT
public:
  THelpBrowser(QHelpEngine *engine, QWidget *parent);
  QVariant loadResource(int type, const QUrl &name) override;

private:
  QHelpEngine *FEngine;
};

class THelpViewer : public QWidget {
  Q_OBJECT
public:
  // helpFile: the compiled help file; the collection that registers it lives in the cache folder.
  explicit THelpViewer(const QString &helpFile, QWidget *parent = nullptr);
  ~THelpViewer() override;
  bool IsValid() const { return FValid; }
  // The page of a context number, or an empty URL when the help file has no such topic.
  QUrl TopicUrl(int context) const;
  bool ShowContext(int context);
  QUrl CurrentUrl() const;
  // The contents tree beside the page; one click on an entry opens its page.
  QTreeView *Contents() const;
  // Keeps the window usable while a modal dialog runs: a window that belongs to the top modal
  // one is not blocked by it, so the help window becomes a transient of that dialog.
  void FollowModalWindow();

protected:
  bool event(QEvent *event) override;

private:
  void OpenContentsEntry(const QModelIndex &index);

  QHelpEngine *FEngine = nullptr;
  THelpBrowser *FBrowser = nullptr;
  bool FValid = false;
  QMetaObject::Connection FModalHidden;
};

// Routes ShowHelp to one help window, created on first use from the help file last set.
void InstallHelpViewer();
// The program's help file; the main window sets it at start, once it is known.
void SetHelpViewerFile(const QString &helpFile);
THelpViewer *ActiveHelpViewer();
