#pragma once
// The file dialog's size and date columns in German: Qt's file model writes them in the system's
// locale ("14 Dec 2026", "10 bytes"), whatever language the rest of the dialog speaks.

#include <QIdentityProxyModel>

class QFileDialog;

class TGermanFileColumns : public QIdentityProxyModel {
  Q_OBJECT
public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

  // Puts the German columns into the dialog, the date column wide enough for a German date.
  static void Install(QFileDialog &dialog);
};
