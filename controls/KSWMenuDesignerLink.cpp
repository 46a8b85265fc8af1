/*
 * Keeps one consumer's colours in step with at most one designer. The ticket's callback copies the
 * consumer's share and calls its changed hook, and the ticket is unregistered when the designer
 * changes and when the link is destroyed.
 */
#include "KSWMenuDesignerLink.h"

TKSWMenuDesignerLink::TKSWMenuDesignerLink(TMenuColors &colors, CopyColors copy, std::function<void()> changed)
  : FColors(colors), FCopy(copy), FChanged(std::move(changed))
{
  FTicket.OnChange = [this] { DesignerChanged(); };
}

TKSWMenuDesignerLink::~TKSWMenuDesignerLink()
{
  if (FDesigner)
    FDesigner->DeleteChangeEvent(&FTicket);
}

void TKSWMenuDesignerLink::SetDesigner(TKSWMenuDesigner *designer)
{
  if (FDesigner == designer)
    return;
  if (FDesigner)
    FDesigner->DeleteChangeEvent(&FTicket);
  FDesigner = designer;
  if (FDesigner) {
    FDesigner->AddChangeEvent(&FTicket);
    // Copies the new designer's colours at once, not only on its next change.
    DesignerChanged();
  }
}

void TKSWMenuDesignerLink::DesignerChanged()
{
  if (!FDesigner)
    return;
  FCopy(FColors, FDesigner->MenuColors());
  if (FChanged)
    FChanged();
}
