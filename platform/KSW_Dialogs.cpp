/*
 * Supplies the message, file, folder and input dialogs that InstallStandardDialogs hands to the
 * program's handler seams. Each runner parents its dialog to the active modal widget or active
 * window, builds the dialog from a request and runs it modally. It then turns the result back into
 * the request's terms: a TMsgButton, a path, a list of paths, or a flag plus the typed text. File
 * filters pass through ToQtFilter first.
 */
#include "KSW_Dialogs.h"

#include "KSW_FileDialogColumns.h"
#include "KSW_Sound.h"
#include "Unit_Func_Msg.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {
QWidget *DialogParent()
{
  // An open modal dialog comes first, so the new box sits over it; with no active window the
  // result is null and the box has no parent.
  QWidget *w = QApplication::activeModalWidget();
  if (!w)
    w = QApplication::activeWindow();
  return w;
}

TMsgButton RunMessageBox(const TMsgRequest &r)
{
  PlayMessageSound(r.Sound);
  QMessageBox box(DialogParent());
  // Messages carry names and file names the user chose; they are shown as written, never as markup.
  box.setTextFormat(Qt::PlainText);
  box.setText(r.Text);
  if (!r.Detail.isEmpty())
    box.setInformativeText(r.Detail);
  // The detail (a database's or the system's text) has a label of its own that setTextFormat misses.
  for (QLabel *label : box.findChildren<QLabel *>())
    label->setTextFormat(Qt::PlainText);
  switch (r.DlgType) {
  case mtWarning:
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(QStringLiteral("Warnung"));
    break;
  case mtError:
    box.setIcon(QMessageBox::Critical);
    box.setWindowTitle(QStringLiteral("Fehler"));
    break;
  case mtInformation:
    box.setIcon(QMessageBox::Information);
    box.setWindowTitle(QStringLiteral("Information"));
    break;
  case mtConfirmation:
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(QStringLiteral("Bestätigung"));
    break;
  case mtPlain:
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(QStringLiteral("Tallivo"));
    break;
  }
  struct Choice {
    TMsgButton Button;
    QMessageBox::StandardButton Standard;
    const char *Caption;
  };
  // Buttons are added in this order, so when both No and Cancel are offered, Cancel comes later
  // and becomes the escape result.
  static const Choice choices[] = {{mbYes, QMessageBox::Yes, "&Ja"},
                                   {mbNo, QMessageBox::No, "&Nein"},
                                   {mbOK, QMessageBox::Ok, "OK"},
                                   {mbCancel, QMessageBox::Cancel, "Abbrechen"}};
  // Returned when the box closes without one of the listed buttons, e.g. by Escape: Cancel or No
  // if offered, else OK.
  TMsgButton escapeResult = mbOK;
  for (const Choice &c : choices) {
    if (!(r.Buttons & c.Button))
      continue;
    box.addButton(c.Standard)->setText(QString::fromUtf8(c.Caption));
    if (c.Button == mbCancel || c.Button == mbNo)
      escapeResult = c.Button;
  }
  // With no known flag in Buttons the box still gets an OK button, so it can be closed.
  if (box.buttons().isEmpty())
    box.addButton(QMessageBox::Ok);
  const int pressed = box.exec();
  // exec returns the pressed standard button's value, which is mapped back through the same table.
  for (const Choice &c : choices)
    if (pressed == c.Standard)
      return c.Button;
  return escapeResult;
}

// Qt's own file dialog reads a typed name with double quotes as a list of names ("a" "b") and
// takes one of them; the program never asks for several files, so a name is taken whole, quotes
// and all, as it stands in the name field.
class TFileDialog : public QFileDialog {
public:
  using QFileDialog::QFileDialog;

  QString ChosenFile() const
  {
    if (!FWholeName.isEmpty())
      return FWholeName;
    return selectedFiles().isEmpty() ? QString() : selectedFiles().first();
  }

  void accept() override
  {
    FWholeName.clear();
    auto *edit = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    const QString typed = edit ? edit->text() : QString();
    // Names without quotes, and any mode other than AnyFile, keep Qt's normal handling.
    if (!typed.contains(QLatin1Char('"')) || fileMode() != AnyFile) {
      QFileDialog::accept();
      return;
    }
    // A relative name is taken relative to the directory shown; an absolute one stays as it is.
    const QString path = QDir(directory()).absoluteFilePath(typed);
    // A quoted name that is a folder opens that folder instead of closing the dialog.
    if (QFileInfo(path).isDir()) {
      setDirectory(path);
      edit->clear();
      return;
    }
    FWholeName = path;
    // QDialog::accept skips QFileDialog's own parsing of the name.
    QDialog::accept();
  }

private:
  QString FWholeName;
};

QString RunFileDialog(const TFileDialogRequest &r)
{
  QWidget *parent = DialogParent();
  switch (r.DialogKind) {
  case TFileDialogRequest::Open: {
    TFileDialog dlg(parent, r.Title, r.InitialDir, ToQtFilter(r.Filter));
    TGermanFileColumns::Install(dlg);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    // value gives an empty string for a FilterIndex outside the list.
    dlg.selectNameFilter(ToQtFilter(r.Filter).split(QStringLiteral(";;")).value(r.FilterIndex));
    // A typed name of a file that does not exist is accepted too.
    dlg.setFileMode(QFileDialog::AnyFile);
    if (!r.FileName.isEmpty())
      dlg.selectFile(r.FileName);
    return dlg.exec() == QDialog::Accepted ? dlg.ChosenFile() : QString();
  }
  case TFileDialogRequest::Save: {
    QString start = r.InitialDir;
    if (!r.FileName.isEmpty())
      start = start.isEmpty() ? r.FileName : QDir(start).filePath(r.FileName);
    TFileDialog dlg(parent, r.Title, start, ToQtFilter(r.Filter));
    TGermanFileColumns::Install(dlg);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    // The callers ask about existing files themselves, with their own words.
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    return dlg.exec() == QDialog::Accepted ? dlg.ChosenFile() : QString();
  }
  case TFileDialogRequest::Folder: {
    QFileDialog dlg(parent, r.Title, r.InitialDir);
    TGermanFileColumns::Install(dlg);
    dlg.setFileMode(QFileDialog::Directory);
    dlg.setOption(QFileDialog::ShowDirsOnly, true);
    return dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty() ? dlg.selectedFiles().first() : QString();
  }
  }
  return QString();
}

QStringList RunFilesDialog(const TFileDialogRequest &r)
{
  TFileDialog dlg(DialogParent(), r.Title, r.InitialDir, ToQtFilter(r.Filter));
  TGermanFileColumns::Install(dlg);
  dlg.setAcceptMode(QFileDialog::AcceptOpen);
  dlg.selectNameFilter(ToQtFilter(r.Filter).split(QStringLiteral(";;")).value(r.FilterIndex));
  // In this mode TFileDialog's override passes straight to Qt, so quoted names are read as a list.
  dlg.setFileMode(QFileDialog::ExistingFiles);
  return dlg.exec() == QDialog::Accepted ? dlg.selectedFiles() : QStringList();
}

bool RunInputBox(const TInputRequest &r, QString &value)
{
  bool ok = false;
  const QString text = QInputDialog::getText(DialogParent(), r.Caption, r.Prompt, QLineEdit::Normal, r.Default, &ok);
  // On cancel the caller's value is left untouched.
  if (ok)
    value = text;
  return ok;
}
}  // namespace

QString ToQtFilter(const QString &filter)
{
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList out;
  // Parts come in name/pattern pairs, and an unpaired last part is dropped; e.g.
  // "Texte|*.txt;*.csv|Alle|*.*" gives "Texte (*.txt *.csv);;Alle (*.*)".
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString name = parts.at(i);
    const QString patterns = QString(parts.at(i + 1)).replace(QLatin1Char(';'), QLatin1Char(' '));
    // A name holding "(" is taken as already listing its patterns and is kept as written.
    if (!name.contains(QLatin1Char('(')))
      name += QStringLiteral(" (") + patterns + QLatin1Char(')');
    out << name;
  }
  return out.join(QStringLiteral(";;"));
}

void InstallStandardDialogs()
{
  SetMsgHandler(RunMessageBox);
  SetFileDialogHandler(RunFileDialog);
  SetFilesDialogHandler(RunFilesDialog);
  SetInputHandler(RunInputBox);
}
