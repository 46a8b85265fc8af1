#include "Unit_Frame_Auswertung.h"

#include <QLabel>
#include <QVBoxLayout>

// The view's content arrives with its own work; until then it shows its title and takes the protocol calls.
TFrame_Auswertung::TFrame_Auswertung(QWidget *AOwner) : TViewFrame(AOwner)
{
  auto *layout = new QVBoxLayout(this);
  auto *caption = new QLabel(QStringLiteral("Auswertung"), this);
  caption->setAlignment(Qt::AlignCenter);
  layout->addWidget(caption);
}

void TFrame_Auswertung::LadeAuswertung()
{
}

void TFrame_Auswertung::OnKeyClicked(TFrameKeyTyp AKeyTyp)
{
  Q_UNUSED(AKeyTyp);
}
