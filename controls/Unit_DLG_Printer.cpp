/*
 * Printer choice dialog: the constructor lays out a title, a combo box of the printer names from
 * Printers() and the Setup, Print and Cancel buttons. It preselects the printer from the saved
 * values in FValues and warns when no printers are found. Print writes the choice back into
 * FValues only when the print system answered. Setup opens the chosen printer's settings through
 * the replaceable SetupHandler. A 300 ms timer keeps the Setup button enabled only while a printer
 * is chosen.
 */
#include "Unit_DLG_Printer.h"

#include "KSW_DialogShell.h"
#include "KSW_ScreenPlacement.h"
#include "KSWDsgComboBox.h"
#include "KSW_PrinterObjects.h"
#include "KSW_Printers.h"
#include "Unit_Func_Msg.h"
#include "Unit_Var.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A small printer drawn in the program's blue.
QPixmap PrinterSymbol()
{
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor blue(0x1A, 0x48, 0x7B);
  p.setPen(QPen(blue, 1.5));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(9.5, 3.5, 13, 10));  // paper in
  p.setBrush(QColor(0xBF, 0xD2, 0xE8));
  p.drawRoundedRect(QRectF(3.5, 12.5, 25, 11), 2, 2);  // body
  p.setBrush(Qt::white);
  p.drawRect(QRectF(8.5, 19.5, 15, 9));  // paper out
  p.drawLine(QPointF(11, 23), QPointF(21, 23));
  p.drawLine(QPointF(11, 26), QPointF(19, 26));
  return pm;
}

bool RunPageSetup(QWidget *owner, QPrinter *printer)
{
  // The page setup dialog edits the given printer directly. This helper returns true whether the
  // dialog was accepted or cancelled.
  QPageSetupDialog dlg(printer, owner);
  dlg.setWindowTitle(QStringLiteral("Einstellungen"));
  dlg.exec();
  return true;
}
}  // namespace

// SetupHandler is static and can be replaced. An empty handler falls back to RunPageSetup at the
// call site.
std::function<bool(QWidget *, QPrinter *)> TDLG_Printer::SetupHandler = RunPageSetup;

TDLG_Printer::TDLG_Printer(QWidget *AOwner, const QString &ATitle, TProgramValues &values)
  : QDialog(AOwner), FValues(values)
{
  setWindowTitle(QStringLiteral("Drucken"));
  // The dialog gets a fixed size and no context help button.
  setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint);
  SetupDialogLook(this, QColor(0xF0, 0xF0, 0xF0));

  Image_Title = new QLabel(this);
  Image_Title->setPixmap(PrinterSymbol());
  Image_Title->setFixedSize(32, 32);
  Label_Title = new QLabel(ATitle, this);
  QFont titleFont = font();
  titleFont.setPointSize(12);
  Label_Title->setFont(titleFont);
  Label_Title->setStyleSheet(QStringLiteral("color: #1A487B;"));
  Label_Info = new QLabel(QStringLiteral("Drucker wählen:"), this);
  ComboBox_Printer = new TKSWDsgComboBox(this);
  ComboBox_Printer->setMaxVisibleItems(12);
  ComboBox_Printer->setMinimumWidth(320);
  Button_Setup = new QPushButton(QStringLiteral("Einstellungen"), this);
  Button_Print = new QPushButton(QStringLiteral("Drucken"), this);
  Button_Cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
  Button_Print->setDefault(true);

  auto *head = new QHBoxLayout;
  head->addWidget(Image_Title);
  head->addSpacing(8);
  head->addWidget(Label_Title, 1);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(Button_Setup);
  buttons->addStretch(1);
  buttons->addWidget(Button_Print);
  buttons->addWidget(Button_Cancel);
  auto *main = new QVBoxLayout(this);
  main->setContentsMargins(14, 12, 14, 12);
  main->addLayout(head);
  main->addSpacing(10);
  main->addWidget(Label_Info);
  main->addWidget(ComboBox_Printer);
  main->addSpacing(14);
  main->addLayout(buttons);

  connect(Button_Print, &QPushButton::clicked, this, &TDLG_Printer::Button_PrintClick);
  connect(Button_Setup, &QPushButton::clicked, this, &TDLG_Printer::Button_SetupClick);
  connect(Button_Cancel, &QPushButton::clicked, this, &QDialog::reject);

  const TPrinterList printers = Printers();
  ComboBox_Printer->addItems(printers.Names);
  // ProposedPrinterIndex picks the start entry from the saved name and index.
  ComboBox_Printer->setCurrentIndex(ProposedPrinterIndex(printers, FValues.PrinterName, FValues.PrinterIndex));
  // FListed records whether the print system answered. Button_PrintClick relies on it to decide
  // whether the choice counts.
  FListed = printers.Answered;
  WarnWithoutPrinters(printers);
  // With no entry selected (index -1) there are no settings to open.
  Button_Setup->setEnabled(ComboBox_Printer->currentIndex() >= 0);
  adjustSize();
  // The size is fixed after the layout has measured the filled combo box.
  setFixedSize(sizeHint());
  CenterOnScreen(this);
  connect(&Timer1, &QTimer::timeout, this, &TDLG_Printer::Timer1Timer);
  // The timer polls the combo box, so Setup follows any change of selection without a signal
  // connection.
  Timer1.start(300);
}

void TDLG_Printer::Button_PrintClick()
{
  // The name says which printer was meant; the list may have changed since it was shown. Without
  // an answer from the print system there was nothing to choose: the choice so far stays.
  if (FListed) {
    FValues.PrinterIndex = ComboBox_Printer->currentIndex();
    // With no printer chosen, both the index -1 and an empty name are stored.
    FValues.PrinterName = FValues.PrinterIndex >= 0 ? ComboBox_Printer->currentText() : QString();
  }
  accept();
}

void TDLG_Printer::Button_SetupClick()
{
  if (ComboBox_Printer->currentIndex() < 0)
    return;
  const QString name = ComboBox_Printer->currentText();
  // The printer may have gone since the list was filled; its settings are not shown then.
  QString missing;
  // PrinterForJob may fill missing with its own message. Otherwise the generic PrinterGoneText for
  // the name is shown.
  QPrinter *printer = PrinterForJob(name, &missing);
  if (!printer || !printer->isValid()) {
    ShowError(missing.isEmpty() ? PrinterGoneText(name) : missing);
    return;
  }
  (SetupHandler ? SetupHandler : RunPageSetup)(this, printer);
}

void TDLG_Printer::Timer1Timer()
{
  const bool chosen = ComboBox_Printer->currentIndex() >= 0;
  // The button's state is written only when it differs from the wanted one.
  if (Button_Setup->isEnabled() != chosen)
    Button_Setup->setEnabled(chosen);
}
