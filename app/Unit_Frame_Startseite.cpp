#include "Unit_Frame_Startseite.h"

#include <QLabel>
#include <QVBoxLayout>

// The page's pictures and links arrive with its own work; until then it shows the program's name.
TFrame_Startseite::TFrame_Startseite(QWidget *AOwner) : TViewFrame(AOwner)
{
  auto *layout = new QVBoxLayout(this);
  auto *caption = new QLabel(QStringLiteral("Tallivo"), this);
  caption->setAlignment(Qt::AlignCenter);
  QFont f = caption->font();
  f.setPointSize(24);
  caption->setFont(f);
  layout->addWidget(caption);
}

void TFrame_Startseite::LadeStartseite()
{
}
