#pragma once
// Byte strings numbered as they first occur, for passes over every booking of a book: one
// open-addressing table and one buffer for all values, so a lookup allocates nothing and a value
// seen before costs one hash and one comparison.

#include <QByteArrayView>
#include <QHashFunctions>
#include <cstring>
#include <vector>

class TRohNummern {
public:
  // The number of the value (0, 1, ... in the order first seen); *neu tells whether it was added.
  int Nummer(QByteArrayView wert, bool *neu = nullptr)
  {
    if ((FWerte.size() + 1) * 2 > FPlaetze.size())
      Wachse();
    const quint32 hash = quint32(qHashBits(wert.isEmpty() ? "" : wert.data(), size_t(wert.size()), FSeed));
    const size_t maske = FPlaetze.size() - 1;
    for (size_t i = hash & maske;; i = (i + 1) & maske) {
      const int platz = FPlaetze[i];
      if (platz == 0) {
        const int nr = int(FWerte.size());
        FPlaetze[i] = nr + 1;
        FWerte.push_back({FPuffer.size(), quint32(wert.size()), hash});
        FPuffer.insert(FPuffer.end(), wert.data(), wert.data() + wert.size());
        if (neu)
          *neu = true;
        return nr;
      }
      const TWert &w = FWerte[size_t(platz - 1)];
      if (w.Hash == hash && w.Laenge == quint32(wert.size())
          && (w.Laenge == 0 || std::memcmp(FPuffer.data() + w.Anfang, wert.data(), w.Laenge) == 0)) {
        if (neu)
          *neu = false;
        return platz - 1;
      }
    }
  }
  int Anzahl() const { return int(FWerte.size()); }
  // The value of a number; valid until the next new value.
  QByteArrayView Wert(int nr) const
  {
    const TWert &w = FWerte[size_t(nr)];
    return QByteArrayView(FPuffer.data() + w.Anfang, qsizetype(w.Laenge));
  }

private:
  struct TWert {
    size_t Anfang;
    quint32 Laenge;
    quint32 Hash;
  };
  void Wachse()
  {
    std::vector<int> neu(FPlaetze.empty() ? 64 : FPlaetze.size() * 2, 0);
    const size_t maske = neu.size() - 1;
    for (size_t nr = 0; nr < FWerte.size(); ++nr) {
      size_t i = FWerte[nr].Hash & maske;
      while (neu[i] != 0)
        i = (i + 1) & maske;
      neu[i] = int(nr + 1);
    }
    FPlaetze.swap(neu);
  }

  size_t FSeed = QHashSeed::globalSeed();
  std::vector<char> FPuffer;
  std::vector<TWert> FWerte;
  std::vector<int> FPlaetze;  // number + 1 of the value in each place, 0 for a free one; a power of two
};
