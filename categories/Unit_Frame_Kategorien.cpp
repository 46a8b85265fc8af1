#include "Unit_Frame_Kategorien.h"

#include <QLabel>
#include <QVBoxLayout>

// The view's content arrives with its own work; until then it shows its title and takes the protocol calls.
TFrame_Kategorien::TFrame_Kategorien(QWidget *AOwner) : TViewFrame(AOwner)
{
  auto *layout = new QVBoxLayout(this);
  auto *caption = new QLabel(QStringLiteral("Kategorien"), this);
  caption->setAlignment(Qt::AlignCenter);
  layout->addWidget(caption);
}

void TFrame_Kategorien::SetKategorieArt(TKategorieArt art)
{
  Q_UNUSED(art);
}

void TFrame_Kategorien::OnKeyClicked(TFrameKeyTyp AKeyTyp)
{
  Q_UNUSED(AKeyTyp);
}
