#include "Proje/VarsayilanKombinler.h"

#include "Proje/KombinKaydi.h"
#include "Proje/vkiGenelNesneler.h"
#include "analysis/vkiYukCesiti.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace
{
// One part of a combination: a position in the case list and its factor.
using Parca = std::pair<int, double>;

class KombinYapici
{
public:
  KombinYapici(const vkiYukCesiti& cesitler, QVector<KombinKaydi*>& kombinler)
    : Cesitler(cesitler)
    , Kombinler(kombinler)
  {
    // The ids as the list holds them when the builder starts.
    for (int i = 0; i < cesitler.GetSayi(); ++i)
    {
      this->Idler.push_back(cesitler.GetId(i));
    }
  }

  int GetSayi() const { return static_cast<int>(this->Idler.size()); }

  /// Appends one record made of the parts, named after their cases.
  void Ekle(std::initializer_list<Parca> parcalar, bool hset)
  {
    KombinKaydi* kayit = KombinKaydi::New();
    QString ad;
    for (const Parca& parca : parcalar)
    {
      const int id = this->Idler[parca.first];
      if (!ad.isEmpty())
      {
        ad += parca.second < 0 ? "-" : "+";
      }
      ad += this->Cesitler.GetAdi(id);
      kayit->SetCarpan(id, parca.second);
    }
    kayit->SetAdi(ad);
    kayit->SetHSet(hset);
    this->Kombinler.append(kayit);
  }

private:
  const vkiYukCesiti& Cesitler;
  QVector<KombinKaydi*>& Kombinler;
  std::vector<int> Idler;
};
}

void BuildDefaultLoadCombinations(const vkiYukCesiti& cesitler, QVector<KombinKaydi*>& kombinler)
{
  KombinYapici yapici(cesitler, kombinler);
  const int n = yapici.GetSayi();
  if (n < 2)
  {
    return;
  }
  // The live load and the two wind directions that exist, each with the self weight.
  const int ikinciler = n > 2 ? 2 : 1;
  for (int j = 1; j <= ikinciler; ++j)
  {
    yapici.Ekle({ { 0, 1.0 }, { j, 1.0 } }, false);
  }
  for (int k = 3; k < n; ++k)
  {
    yapici.Ekle({ { 0, 1.0 }, { k, 1.0 } }, true);
  }
  for (int j = 1; j <= ikinciler; ++j)
  {
    for (int k = 3; k < n; ++k)
    {
      yapici.Ekle({ { 0, 1.0 }, { j, 1.0 }, { k, 1.0 } }, false);
    }
  }
  yapici.Ekle({ { 0, 1.0 }, { 1, -1.0 } }, false);
  for (int k = 3; k < n; ++k)
  {
    yapici.Ekle({ { 0, 1.0 }, { 1, -1.0 }, { k, 1.0 } }, false);
  }
}

void BuildDefaultLoadCombinations()
{
  if (const vkiYukCesiti* cesitler = gYukCesitleri.Get())
  {
    BuildDefaultLoadCombinations(*cesitler, gKombinler);
  }
}
