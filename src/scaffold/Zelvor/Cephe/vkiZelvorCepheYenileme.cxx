// Laying a facade's scaffold anew as one step that a file could hold: the
// new scaffold is made aside, checked with the project reader's own rules
// for an element, and only then put in the place of the old one.
#include "Zelvor/Cephe/vkiZelvorCephe.h"

#include "Eleman/ElemanMetinleri.h"
#include "Eleman/vkiElemanKaydi.h"
#include "Eleman/vkiElemanTaban.h"
#include "Zelvor/Cephe/ModulIzgarasi.h"
#include "Zelvor/Cephe/vkiCepheSahibi.h"
#include "Zelvor/Cephe/vkiZelvorEgimliCephe.h"
#include "Proje/vkiZelvorProjesi.h"

#include <unordered_map>
#include <utility>

QString vkiZelvorCephe::InvalidElement(const QVector<vkiElemanTaban*>& elemanlar) const
{
  for (int i = 0; i < elemanlar.size(); ++i)
  {
    const QString neden = vkiElemanKaydi::Gecersiz(*elemanlar[i]);
    if (!neden.isEmpty())
    {
      return QStringLiteral("\"%1\" cephesi, %2. eleman (%3): %4")
        .arg(this->Adi)
        .arg(i + 1)
        .arg(ElemanTuruMetni(elemanlar[i]->GetClassName()), neden);
    }
  }
  return QString();
}

QString vkiZelvorCephe::ReplaceScaffold()
{
  // The old scaffold steps aside untouched: its solids stay drawn, its
  // uses counted, nobody hears of anything.
  QVector<vkiElemanTaban*> eskiler;
  eskiler.swap(this->Elemanlar);
  std::unordered_map<const vkiElemanTaban*, KesitKaydi*> eskiSayilanlar;
  eskiSayilanlar.swap(this->SayilanKayitlar);
  // Back to the old scaffold: the new elements go (they were never drawn)
  // with the uses they counted.
  const auto geriAl = [this, &eskiler, &eskiSayilanlar]() {
    QVector<vkiElemanTaban*> yeniler;
    yeniler.swap(this->Elemanlar);
    for (vkiElemanTaban* e : yeniler)
    {
      this->ReleaseSectionUse(e);
      e->SetModul(nullptr);
    }
    for (vkiElemanTaban* e : yeniler)
    {
      delete e;
    }
    this->Elemanlar.swap(eskiler);
    this->SayilanKayitlar.swap(eskiSayilanlar);
  };
  try
  {
    if (this->SatirSayisi != 0 && this->SutunSayisi != 0)
    {
      ModulIzgarasi::PlaceOnFacade(
        this->Proje().GetModul(), this, this->SatirSayisi, this->SutunSayisi, this->AnkrajAtimi);
    }
  }
  catch (...)
  {
    geriAl();
    throw;
  }
  const QString neden = this->InvalidElement(this->Elemanlar);
  if (!neden.isEmpty())
  {
    geriAl();
    return neden;
  }
  // The exchange: the holder hears of it while the old elements are whole,
  // they go, and the new ones are drawn and counted.
  QVector<vkiElemanTaban*> yeniler;
  yeniler.swap(this->Elemanlar);
  std::unordered_map<const vkiElemanTaban*, KesitKaydi*> yeniSayilanlar;
  yeniSayilanlar.swap(this->SayilanKayitlar);
  this->Elemanlar.swap(eskiler);
  this->SayilanKayitlar.swap(eskiSayilanlar);
  const vkiCepheSahibi::IskeleDegisimi degisim(this, this->Sahip);
  this->ClearElements(false);
  this->Elemanlar.swap(yeniler);
  this->SayilanKayitlar.swap(yeniSayilanlar);
  this->Modified();
  this->AttachElements();
  return QString();
}

namespace
{
/// What the parts laid aside belong to: it answers for the building as the
/// facade's holder does (the document, the height) but hears of no
/// scaffold change, since laying them changes nothing anybody keeps until
/// they replace the old parts.
class KenardakiSahip final : public vkiCepheSahibi
{
public:
  explicit KenardakiSahip(const vkiCepheSahibi* asil)
    : Asil(asil)
  {
  }
  double GetBuildingHeight() const override { return this->Asil ? this->Asil->GetBuildingHeight() : 0.0; }
  vkiZelvorProjesi* GetProje() const override { return this->Asil ? this->Asil->GetProje() : nullptr; }

private:
  const vkiCepheSahibi* Asil;
};

/// The parts go with their elements and the uses they counted.
void DeleteParts(QVector<vkiZelvorCephe*>& parcalar)
{
  for (vkiZelvorCephe* parca : parcalar)
  {
    parca->ClearElements(false);
    delete parca;
  }
  parcalar.clear();
}
}

QString vkiZelvorEgimliCephe::ReplaceScaffold()
{
  // The old parts and own elements stay as they are, drawn and counted;
  // the new parts are drawn by nobody and told to nobody.
  KenardakiSahip kenarda(this->Sahip);
  QVector<vkiZelvorCephe*> yeniler;
  int sayi = 0;
  try
  {
    sayi = this->MakeParts(yeniler, &kenarda, nullptr);
  }
  catch (...)
  {
    DeleteParts(yeniler);
    throw;
  }
  QVector<vkiElemanTaban*> elemanlar;
  for (vkiZelvorCephe* parca : yeniler)
  {
    elemanlar += parca->GetElements();
  }
  const QString neden = this->InvalidElement(elemanlar);
  if (!neden.isEmpty())
  {
    DeleteParts(yeniler);
    return neden;
  }
  // The exchange: the holder hears of it while the old scaffold is whole,
  // it goes, and the new parts join the holder and the mapper.
  const vkiCepheSahibi::IskeleDegisimi degisim(this, this->Sahip);
  this->ClearElements(false);
  for (vkiZelvorCephe* parca : yeniler)
  {
    parca->SetSahip(this->Sahip);
    parca->SetMapper(this->Mapper);
  }
  this->Parcalar.swap(yeniler);
  this->SutunSayisi = sayi;
  this->RefreshElementList();
  this->Modified();
  return QString();
}
