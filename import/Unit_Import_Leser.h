#pragma once
// What the readers of the bank formats share inside the import library: the run (progress, stop,
// the row limit), the target file record and a reader of physical lines with bounded length.

#include "Unit_Import_Daten.h"

#include <QByteArray>

class QIODevice;

class TLeseLauf {
public:
  TLeseLauf(const TImportOptionen &optionen, qint64 gesamt) : FOpt(optionen), FGesamt(gesamt) {}
  const TImportOptionen &Optionen() const { return FOpt; }
  // Reports the bytes done in the current file; true when the run is to stop.
  bool Melde(qint64 inDatei);
  void DateiFertig(qint64 groesse) { FBasis += groesse; }
  bool Gestoppt() const { return FGestoppt; }

private:
  const TImportOptionen &FOpt;
  qint64 FGesamt = 0;
  qint64 FBasis = 0;
  bool FGestoppt = false;
};

// Where a reader puts what it reads.
struct TLeseZiel {
  TImportDaten &Daten;
  int Datei;
  TLeseLauf &Lauf;
  TImportDatei &D() { return Daten.Dateien[Datei]; }
  // Adds a row of this file; false (with the file's sentence set) when the row limit is reached.
  bool Neu(TImportZeile &zeile);
};

// Physical lines of a device, without their CR/LF; a line longer than the limit is cut there and
// flagged, and the rest of it skipped, so one endless line never fills the memory.
class TZeilenLeser {
public:
  TZeilenLeser(QIODevice &dev, TLeseLauf &lauf, qsizetype maxLaenge = 256 * 1024);
  // The next line; false at the end or when the run stopped.
  bool Naechste(QByteArray &zeile);
  int Nummer() const { return FNummer; }
  bool ZuLang() const { return FZuLang; }

private:
  bool Fuelle();
  QIODevice &FDev;
  TLeseLauf &FLauf;
  qsizetype FMax;
  QByteArray FPuffer;
  qsizetype FPos = 0;
  bool FEnde = false;
  int FNummer = 0;
  bool FZuLang = false;
};

// text.simplified(), without a copy when the text is simple already.
QString Vereinfacht(const QString &text);

void LeseCSV(QIODevice &dev, TLeseZiel &ziel);
void LeseMT940(QIODevice &dev, TLeseZiel &ziel);
void LeseCAMT(QIODevice &dev, TLeseZiel &ziel);

// The format of a file by its first bytes.
enum class TDateiArt { Leer, PDF, ZIP, XML, MT940, Binaer, CSV };
TDateiArt ErkenneDateiArt(const QByteArray &anfang, bool ganzeDatei);
// Reads one file or in-memory content of the given art into a new file record. name: shown name.
void LeseInhalt(TImportDaten &daten, TLeseLauf &lauf, QIODevice &dev, const QString &pfad, const QString &name,
                TDateiArt art);
