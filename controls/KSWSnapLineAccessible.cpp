/*
 * Gives a snap line an accessibility interface that presents it as a button with expanded and
 * collapsed states and lets assistive tools toggle it. InstallSnapLineAccessibility registers the
 * factory once. The factory answers only for TKSWSnapLine objects, and each interface reads the
 * line's caption, hint and IsSnapped again on every query.
 */
#include "KSWSnapLineAccessible.h"

#include "KSWSnapLine.h"

namespace {
QAccessibleInterface *SnapLineFactory(const QString &className, QObject *object)
{
  // Returning nullptr for any other object leaves that object to other factories and to the
  // default interface.
  if (className == QLatin1String("TKSWSnapLine"))
    if (auto *line = qobject_cast<TKSWSnapLine *>(object))
      return new TKSWSnapLineAccessible(line);
  return nullptr;
}
} // namespace

TKSWSnapLineAccessible::TKSWSnapLineAccessible(TKSWSnapLine *line) : QAccessibleWidget(line, QAccessible::Button) {}

TKSWSnapLine *TKSWSnapLineAccessible::Line() const { return static_cast<TKSWSnapLine *>(widget()); }

QString TKSWSnapLineAccessible::text(QAccessible::Text t) const
{
  TKSWSnapLine *line = Line();
  switch (t) {
  case QAccessible::Name:
    if (!line->accessibleName().isEmpty())
      return line->accessibleName();
    // An explicit accessible name wins. A blank or whitespace-only caption falls back to the hint
    // of the current state.
    return line->Caption().trimmed().isEmpty() ? line->CurrentHint() : line->Caption();
  case QAccessible::Description:
    return line->CurrentHint();
  case QAccessible::Value:
    return line->IsSnapped() ? QStringLiteral("Eingeklappt") : QStringLiteral("Ausgeklappt");
  default:
    return QAccessibleWidget::text(t);
  }
}

QAccessible::State TKSWSnapLineAccessible::state() const
{
  QAccessible::State s = QAccessibleWidget::state();
  s.expandable = true;
  s.collapsed = Line()->IsSnapped();
  s.expanded = !Line()->IsSnapped();
  s.hotTracked = Line()->MouseOver();
  return s;
}

QStringList TKSWSnapLineAccessible::actionNames() const
{
  // Both actions toggle through DoClick. A disabled line offers no actions.
  return widget()->isEnabled() ? QStringList{pressAction(), toggleAction()} : QStringList();
}

void TKSWSnapLineAccessible::doAction(const QString &actionName)
{
  if (widget()->isEnabled() && (actionName == pressAction() || actionName == toggleAction()))
    Line()->DoClick();
}

void InstallSnapLineAccessibility()
{
  // The function-local static runs the lambda only once, so creating many lines registers the
  // factory a single time.
  static const bool installed = [] {
    QAccessible::installFactory(&SnapLineFactory);
    return true;
  }();
  Q_UNUSED(installed);
}
