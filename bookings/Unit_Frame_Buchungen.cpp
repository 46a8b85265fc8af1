#include "Unit_Frame_Buchungen.h"

#include <QLabel>
#include <QVBoxLayout>

// The view's content arrives with its own work; until then it shows its title and takes the protocol calls.
TFrame_Buchungen::TFrame_Buchungen(QWidget *AOwner) : TViewFrame(AOwner)
{
  auto *layout = new QVBoxLayout(this);
  auto *caption = new QLabel(QStringLiteral("Buchungen"), this);
  caption->setAlignment(Qt::AlignCenter);
  layout->addWidget(caption);
}

void TFrame_Buchungen::LadeBuchungsListen()
{
}

void TFrame_Buchungen::LadeBuchungen()
{
}

void TFrame_Buchungen::UpdateAuswertung()
{
}

void TFrame_Buchungen::OnKeyClicked(TFrameKeyTyp AKeyTyp)
{
  Q_UNUSED(AKeyTyp);
}
