#pragma once
// A consumer's side of the designer registration: holds the ticket, copies the consumer's share of
// the colours on registration and on every designer change, then tells the consumer to repaint.

#include "KSWMenuDesigner.h"

#include <QPointer>

#include <functional>

class TKSWMenuDesignerLink {
public:
  using CopyColors = void (*)(TMenuColors &target, const TMenuColors &source);
  TKSWMenuDesignerLink(TMenuColors &colors, CopyColors copy, std::function<void()> changed);
  ~TKSWMenuDesignerLink();
  TKSWMenuDesignerLink(const TKSWMenuDesignerLink &) = delete;
  TKSWMenuDesignerLink &operator=(const TKSWMenuDesignerLink &) = delete;

  TKSWMenuDesigner *Designer() const { return FDesigner; }
  void SetDesigner(TKSWMenuDesigner *designer);

private:
  void DesignerChanged();

  TMenuColors &FColors;
  CopyColors FCopy;
  std::function<void()> FChanged;
  TEventChange FTicket;
  QPointer<TKSWMenuDesigner> FDesigner;
};
