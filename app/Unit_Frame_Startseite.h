#pragma once
// The start page: the first view after start, offering a new or an existing asset book, help and
// the maker's web pages.

#include "KSW_ViewFrame.h"

#include <QImage>
#include <functional>

class QLabel;
class TKSWLinkLabel;
class TKSWUrlLabel;

using TOnExtClickEvent = std::function<void(QObject *Sender, TExtClickMode ExtClickMode)>;

// The start picture at a device pixel ratio. No widget and no font is involved, so the program's start
// work draws it in another thread while the window builds itself.
QImage RenderStartBild(qreal ratio);

class TFrame_Startseite : public TViewFrame {
  Q_OBJECT
public:
  // onExtClick: what the links for a new and an existing book do; without it they do nothing.
  // prepared: gives the start picture drawn beforehand, asked for once the rest of the page is built;
  // the page draws it when there is none or one for another ratio.
  explicit TFrame_Startseite(QWidget *AOwner, TOnExtClickEvent onExtClick = TOnExtClickEvent(),
                             const std::function<QImage()> &prepared = {});
  // Nothing to load; the page has no data of its own.
  bool LadeStartseite();
  void Load(Database &book) override
  {
    TViewFrame::Load(book);
    LadeStartseite();
  }
  // The page needs no book: it offers to make or open one.
  void LoadNoBook() override { LadeStartseite(); }

  QLabel *Image_Start = nullptr;
  QLabel *Label_Titel1 = nullptr;
  QLabel *Label_Titel1_Shade = nullptr;
  QLabel *Label_Titel2 = nullptr;
  TKSWLinkLabel *LinkLabel_Startseite_New = nullptr;
  TKSWLinkLabel *LinkLabel_Startseite_Open = nullptr;
  TKSWLinkLabel *LinkLabel_Startseite_Hilfe = nullptr;
  TKSWUrlLabel *LinkLabel_Startseite_Webseite = nullptr;
  TKSWUrlLabel *LinkLabel_Startseite_Kontakt = nullptr;

private:
  const TOnExtClickEvent OnExtClickEvent;
};
