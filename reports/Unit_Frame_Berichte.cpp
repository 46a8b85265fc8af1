#include "Unit_Frame_Berichte.h"

#include <QLabel>
#include <QVBoxLayout>

// The view's content arrives with its own work; until then it shows its title and takes the protocol calls.
TFrame_Berichte::TFrame_Berichte(QWidget *AOwner) : TViewFrame(AOwner)
{
  auto *layout = new QVBoxLayout(this);
  auto *caption = new QLabel(QStringLiteral("Berichte"), this);
  caption->setAlignment(Qt::AlignCenter);
  layout->addWidget(caption);
}

void TFrame_Berichte::LadeBericht()
{
}

void TFrame_Berichte::OnKeyClicked(TFrameKeyTyp AKeyTyp)
{
  Q_UNUSED(AKeyTyp);
}
