/*
 * Gives screen readers names, values and states for the month calendar's widgets. CalendarFactory
 * matches the class name Qt asks about and wraps the widget in a matching accessible class, most
 * of them built on TClickableAccessible. Each text and state call reads the widget's current
 * properties. InstallCalendarAccessibility registers the factory once per process.
 */
#include "KSWCalendarAccessible.h"

#include "KSWCalendarButton.h"
#include "KSWClickableAccessible.h"
#include "KSWCalendarItem.h"
#include "KSWCalendarLayout.h"
#include "KSWCalendarQuickLabel.h"
#include "KSWCalendarTodayLink.h"
#include "KSWMonthCalendar.h"
#include "KSWPickerButton.h"
#include "Unit_Func_Format.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

namespace {

QString DateText(const QDate &date)
{
  // An invalid date gives empty text, so nothing is read instead of a malformed date.
  return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

class TPickerButtonAccessible : public TClickableAccessible {
public:
  explicit TPickerButtonAccessible(TKSWPickerButton *b) : TClickableAccessible(b, QAccessible::ButtonDropDown) {}
  TKSWPickerButton *button() const { return static_cast<TKSWPickerButton *>(widget()); }

  QString text(QAccessible::Text t) const override
  {
    switch (t) {
    case QAccessible::Name:
      // An explicit accessible name wins. Next comes the caption, but only when the button draws
      // no symbol and the caption is not "...". Otherwise the name follows the open state.
      if (!widget()->accessibleName().isEmpty())
        return widget()->accessibleName();
      if (button()->Symbol() == psyNone && button()->Caption() != QLatin1String("..."))
        return button()->Caption();
      return button()->Expanded() ? QStringLiteral("Kalender schließen") : QStringLiteral("Kalender öffnen");
    // A focus field whose trimmed text is just ". ." holds no date and gives an empty value.
    case QAccessible::Value:
      // The date of the field the button belongs to.
      if (auto *edit = qobject_cast<QLineEdit *>(button()->FocusControl()))
        return edit->displayText().trimmed() == QLatin1String(". .") ? QString() : edit->displayText();
      return QString();
    default:
      return TClickableAccessible::text(t);
    }
  }

  QAccessible::State state() const override
  {
    QAccessible::State s = TClickableAccessible::state();
    s.expandable = true;
    // expanded and collapsed are both derived from Expanded(), so exactly one of them is true.
    s.expanded = button()->Expanded();
    s.collapsed = !button()->Expanded();
    s.pressed = button()->Down();
    return s;
  }
};

class TCalendarItemAccessible : public TClickableAccessible {
public:
  explicit TCalendarItemAccessible(TCalendarItem *item) : TClickableAccessible(item, QAccessible::Cell) {}
  TCalendarItem *item() const { return static_cast<TCalendarItem *>(widget()); }

  QString text(QAccessible::Text t) const override
  {
    switch (t) {
    // replace() works on the returned copy, so the tool tip itself keeps its line breaks.
    case QAccessible::Name:
      // "Donnerstag, 01. Mai 2008" and the holiday's name, as the hint shows it.
      return widget()->toolTip().replace(QLatin1Char('\n'), QStringLiteral(", "));
    case QAccessible::Value:
      return DateText(item()->Date());
    case QAccessible::Description: {
      // Today, the holiday and an appointment are joined in that order; a plain day gives an empty
      // description.
      QStringList parts;
      if (item()->IsToday)
        parts << QStringLiteral("Heute");
      if (!item()->HolidayName.isEmpty())
        parts << item()->HolidayName;
      if (item()->IsTermin)
        parts << QStringLiteral("Termin");
      return parts.join(QStringLiteral(", "));
    }
    default:
      return TClickableAccessible::text(t);
    }
  }

  QAccessible::State state() const override
  {
    QAccessible::State s = TClickableAccessible::state();
    s.selectable = true;
    // Either flag marks the item as selected, so several cells can report selected at once.
    s.selected = item()->IsCalDate || item()->MultiDate;
    return s;
  }
};

class TCalendarButtonAccessible : public TClickableAccessible {
public:
  explicit TCalendarButtonAccessible(TCalendarButton *b) : TClickableAccessible(b, QAccessible::Button) {}

  QString text(QAccessible::Text t) const override
  {
    auto *button = static_cast<TCalendarButton *>(widget());
    switch (t) {
    case QAccessible::Name:
      return widget()->toolTip();
    case QAccessible::Value:
      // The month the arrow leads to.
      if (auto *calendar = qobject_cast<TKSWMonthCalendar *>(widget()->parentWidget())) {
        // Starting from day 1 keeps addMonths from clamping a day. The back arrow steps -1 and
        // every other mode +1, so from January 2025 the back arrow reads December 2024.
        const QDate target = QDate(calendar->Year(), calendar->Month(), 1).addMonths(button->Mode() == bmCalBack ? -1 : 1);
        return CalendarMonthCaption(target.year(), target.month());
      }
      return QString();
    default:
      return TClickableAccessible::text(t);
    }
  }
};

class TTodayLinkAccessible : public TClickableAccessible {
public:
  explicit TTodayLinkAccessible(TCalendarTodayLink *l) : TClickableAccessible(l, QAccessible::Link) {}

  QString text(QAccessible::Text t) const override
  {
    auto *link = static_cast<TCalendarTodayLink *>(widget());
    switch (t) {
    case QAccessible::Name:
      return link->Caption();
    case QAccessible::Value:
      return DateText(link->Date());
    case QAccessible::Description:
      return widget()->toolTip();
    default:
      return TClickableAccessible::text(t);
    }
  }
};

class TQuickLabelAccessible : public TClickableAccessible {
public:
  explicit TQuickLabelAccessible(TCalendarQuickLabel *l) : TClickableAccessible(l, QAccessible::Button) {}

  QString text(QAccessible::Text t) const override
  {
    auto *label = static_cast<TCalendarQuickLabel *>(widget());
    switch (t) {
    case QAccessible::Name:
      // Values 1 to 12 are read as the program locale's month name; a larger value is read as the
      // label's own text.
      return label->Value() > 12 ? label->Text() : ProgramLocale().monthName(label->Value());
    case QAccessible::Value:
      return QString::number(label->Value());
    default:
      return TClickableAccessible::text(t);
    }
  }
};

class TMonthCalendarAccessible : public QAccessibleWidget {
public:
  explicit TMonthCalendarAccessible(TKSWMonthCalendar *c) : QAccessibleWidget(c, QAccessible::Grouping) {}

  QString text(QAccessible::Text t) const override
  {
    auto *calendar = static_cast<TKSWMonthCalendar *>(widget());
    switch (t) {
    case QAccessible::Name:
      if (!widget()->accessibleName().isEmpty())
        return widget()->accessibleName();
      // Without a set name, the grouping is called "Kalender" followed by the caption.
      return QStringLiteral("Kalender ") + calendar->Caption();
    case QAccessible::Value:
      return DateText(calendar->CalDate());
    default:
      return QAccessibleWidget::text(t);
    }
  }
};

QAccessibleInterface *CalendarFactory(const QString &className, QObject *object)
{
  // Only widgets are wrapped; a null result leaves the object to other factories or Qt's default.
  if (!object || !object->isWidgetType())
    return nullptr;
  if (className == QLatin1String("TKSWPickerButton"))
    return new TPickerButtonAccessible(static_cast<TKSWPickerButton *>(object));
  if (className == QLatin1String("TCalendarItem"))
    return new TCalendarItemAccessible(static_cast<TCalendarItem *>(object));
  if (className == QLatin1String("TCalendarButton"))
    return new TCalendarButtonAccessible(static_cast<TCalendarButton *>(object));
  if (className == QLatin1String("TCalendarTodayLink"))
    return new TTodayLinkAccessible(static_cast<TCalendarTodayLink *>(object));
  if (className == QLatin1String("TCalendarQuickLabel"))
    return new TQuickLabelAccessible(static_cast<TCalendarQuickLabel *>(object));
  if (className == QLatin1String("TKSWMonthCalendar"))
    return new TMonthCalendarAccessible(static_cast<TKSWMonthCalendar *>(object));
  return nullptr;
}

}  // namespace

void InstallCalendarAccessibility()
{
  // The function-local static runs the lambda once, even across threads, so repeated calls never
  // register the factory twice.
  static const bool installed = [] {
    QAccessible::installFactory(CalendarFactory);
    return true;
  }();
  Q_UNUSED(installed);
}
