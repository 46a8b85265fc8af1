#pragma once
// The details part of the categories view: the selected category's name, current total and
// description above the lower panel (pictures and documents), which the view hands in.

#include <QWidget>

class Database;
class QLabel;
class TVistaGradPanel;

class TKategorienDetails : public QWidget {
  Q_OBJECT
public:
  explicit TKategorienDetails(QWidget *parent = nullptr);

  // The panel laid out along the bottom edge, 210 pixels high.
  void SetUnteresPanel(QWidget *panel);
  // waehrung: the currency unit shown after the total.
  void LadeDetails(Database &db, const QString &name, const QString &kategorieID, const QString &waehrung);
  void LeereDetails();
  // The kind colour of the name and the total.
  void SetFarbe(const QColor &color);
  void Panel_DetailsResize();

  TVistaGradPanel *VCap_Details;
  QLabel *Label_KategorieName;
  QLabel *Label_Gesamtwert;
  QLabel *Label_Beschreibung;

protected:
  void resizeEvent(QResizeEvent *event) override;

private:
  QWidget *FUnteresPanel = nullptr;
};
