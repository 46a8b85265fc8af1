#include "KSWDatePickerEdit.h"

#include "KSWCalendarForm.h"
#include "KSWCalendarLayout.h"
#include "KSWPickerButton.h"
#include "Unit_Func_Format.h"
#include "Unit_Func_Msg.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>

TKSWDatePickerEdit::TKSWDatePickerEdit(QWidget *parent) : TKSWDsgMaskEdit(parent)
{
  // Every date field of the program: day.month.year, no error box for a half-typed date.
  SetEditMask(QStringLiteral("##.##.####"));
  setMaxLength(10);
  SetShowError(false);
  FButton = new TKSWPickerButton(this);
  FButton->SetFocusControl(this);
  connect(FButton, &TKSWPickerButton::Clicked, this, &TKSWDatePickerEdit::ButtonClick);
  LayoutButton();
  connect(this, &QLineEdit::editingFinished, this, &TKSWDatePickerEdit::FinishTyping);
  // setText clears the modified flag, typing sets it: only the program's own texts move the mark.
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (!isModified())
      FReportedText = Text();
  });
  FReportedText = Text();
}

void TKSWDatePickerEdit::FinishTyping()
{
  if (Text() == FReportedText)
    return;
  ReportNow();
}

void TKSWDatePickerEdit::ReportNow()
{
  FReportedText = Text();
  emit OnDateEntered();
}

TKSWDatePickerEdit::~TKSWDatePickerEdit()
{
  delete FCalendarForm;
}

void TKSWDatePickerEdit::SetPickerEditStyle(TPickerEditStyle style)
{
  FPickerEditStyle = style;
  FButton->SetButtonStyle(style);
  if (FCalendarForm)
    FCalendarForm->SetCalendarStyle(style);
}

QSize TKSWDatePickerEdit::sizeHint() const
{
  const QSize base = TKSWDsgMaskEdit::sizeHint();
  const int side = base.height() - 3;
  return QSize(fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000")) + side + 16, base.height());
}

void TKSWDatePickerEdit::LayoutButton()
{
  // The field is at least as high as its text needs, the button square at its right end.
  const QFontMetrics fm(font());
  const QFontMetrics sysFm(QApplication::font());
  const int minHeight = fm.height() + std::min(sysFm.height(), fm.height()) / 4;
  if (minimumHeight() < minHeight)
    setMinimumHeight(minHeight);
  if (height() < minHeight)
    resize(width(), minHeight);
  const int side = std::max(1, height() - 3);
  FButton->setGeometry(width() - side - 1, 2, side, side);
  setTextMargins(2, 0, side + 3, 0);
}

void TKSWDatePickerEdit::resizeEvent(QResizeEvent *event)
{
  TKSWDsgMaskEdit::resizeEvent(event);
  LayoutButton();
}

void TKSWDatePickerEdit::showEvent(QShowEvent *event)
{
  TKSWDsgMaskEdit::showEvent(event);
  LayoutButton();
}

void TKSWDatePickerEdit::focusInEvent(QFocusEvent *event)
{
  TKSWDsgMaskEdit::focusInEvent(event);
  LayoutButton();
}

void TKSWDatePickerEdit::changeEvent(QEvent *event)
{
  TKSWDsgMaskEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange)
    LayoutButton();
  else if (event->type() == QEvent::EnabledChange)
    FButton->SetDisabled(!isEnabled());
}

void TKSWDatePickerEdit::keyPressEvent(QKeyEvent *event)
{
  const int before = cursorPosition();
  TKSWDsgMaskEdit::keyPressEvent(event);
  if (isReadOnly())
    return;
  const QString typed = event->text();
  if (typed.size() == 1 && typed.at(0).isDigit() && cursorPosition() > before
      && cursorPosition() >= int(displayText().size())) {
    // The digit went into the last place: the date is whole.
    FinishTyping();
  } else if (event->key() == Qt::Key_Delete) {
    clear();  // the whole field; the mask's points stay
    FinishTyping();
  } else if (event->key() == Qt::Key_F4)
    ShowCalendar();
}

void TKSWDatePickerEdit::ButtonClick()
{
  // The click that closes an open calendar is not passed on to this button (the drop window
  // swallows it there), so every click that arrives here opens the calendar.
  emit OnClickBtn();
  if (isEnabled() && !isReadOnly())
    ShowCalendar();
}

void TKSWDatePickerEdit::ShowCalendar()
{
  if (FCalendarForm)
    return;
  auto *form = new TCalendarForm(this);
  form->SetCalendarStyle(FPickerEditStyle);
  form->SetNoReplayWidget(FButton);
  connect(form, &TCalendarForm::OnDayClick, this, &TKSWDatePickerEdit::CalendarDayClick);
  connect(form, &TCalendarForm::OnTodayClick, this, &TKSWDatePickerEdit::CalendarTodayClick);
  connect(form, &TCalendarForm::OnCloseKey, this, &TKSWDatePickerEdit::HideCalendar);
  // Closed by a click elsewhere: the form goes away by itself.
  connect(form, &TKSWDropWindow::OnClosed, this, [this, form] {
    if (FCalendarForm == form)
      FCalendarForm = nullptr;
    FButton->SetExpanded(false);
    form->deleteLater();
  });
  FCalendarForm = form;

  const QPoint fieldPos = mapToGlobal(QPoint(0, 0));
  const QScreen *scr = screen() ? screen() : QGuiApplication::primaryScreen();
  const QRect screenRect = scr ? scr->geometry() : QRect(0, 0, 1024, 768);
  form->move(CalendarDropPos(fieldPos, size(), FCalenderAlign, screenRect));
  const QDate date = DisplayToDate(Text());
  form->SetCalendarDate(date.isValid() ? date : Today());
  FButton->SetExpanded(true);
  form->show();
}

void TKSWDatePickerEdit::HideCalendar()
{
  if (!FCalendarForm)
    return;
  TCalendarForm *form = FCalendarForm;
  FCalendarForm = nullptr;
  form->CloseDrop();
}

void TKSWDatePickerEdit::CalendarDayClick(const QString &dateStr)
{
  HideCalendar();
  SetText(dateStr);
  ReportNow();  // a chosen date acts at once
}

void TKSWDatePickerEdit::CalendarTodayClick()
{
  const QString date = FCalendarForm ? FCalendarForm->CalendarDateString() : DateToDisplay(Today());
  HideCalendar();
  SetText(date);
  ReportNow();
}
