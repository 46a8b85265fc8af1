#pragma once
// What the parts of the categories view (tree, picture strip, document list) need of the view
// around them.

#include <QString>

class Database;

class TKategorienHost {
public:
  virtual ~TKategorienHost() = default;
  virtual Database *Connection() const = 0;
  // The selected category's identifier; empty without a selection.
  virtual QString GetAktuelleKategorieID() const = 0;
  // Builds the tree of the shown kind anew with the details emptied (after a save or a deletion).
  virtual void KategorienNeuLaden() = 0;
  // The folder where opened document copies are written.
  virtual QString DocumentsPath() const = 0;
};
