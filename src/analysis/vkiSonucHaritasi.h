/**
 * @class   vkiSonucHaritasi
 * @brief   Result records of a node or bar, one per load-case id, owned.
 *
 * The records of the cases a list creates lie in one block, in list order,
 * found by id through a table the maps made from equal lists share; the
 * maps of a whole frame may share one block (one allocation for all its
 * nodes or bars). A record of an id outside that list (made on demand) is
 * held on its own.
 * A record stays where it is until its map is deleted or its id is created
 * again. Records are never released by anyone else.
 */
#ifndef vkiSonucHaritasi_h
#define vkiSonucHaritasi_h

#include "toolkit/Core/vkiBuyukBlok.h"
#include "vkiYukCesiti.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>
#include <utility>
#include <vector>

template <class T>
class vkiSonucHaritasi
{
public:
  vkiSonucHaritasi() = default;
  vkiSonucHaritasi(const vkiSonucHaritasi&) = delete;
  vkiSonucHaritasi& operator=(const vkiSonucHaritasi&) = delete;
  ~vkiSonucHaritasi() { this->Delete(); }

  /// A zeroed record for every case of the list, replacing any record of its id.
  void Create(const vkiYukCesiti* cases)
  {
    Olustur(1, cases, [this](std::size_t) { return this; });
  }

  /// Create for the maps of many owners at once (member: the owner's map):
  /// the records of all of them share one block, released with the last.
  template <class Owner>
  static void Create(const std::vector<Owner*>& owners, vkiSonucHaritasi Owner::*member, const vkiYukCesiti* cases)
  {
    Olustur(owners.size(), cases, [&](std::size_t k) { return &(owners[k]->*member); });
  }

  /// Releases every record.
  void Delete()
  {
    this->Blok = nullptr;
    this->BlokSahibi.reset();
    this->BlokDuzeni.reset();
    for (auto& entry : this->Digerleri)
    {
      entry.second->UnRegister();
    }
    this->Digerleri.clear();
  }

  /// The record of a case id, or null.
  T* Get(int id) const
  {
    if (this->Blok)
    {
      const int k = this->BlokDuzeni->Sira(id);
      if (k >= 0)
      {
        return &this->Blok[k];
      }
    }
    for (const auto& entry : this->Digerleri)
    {
      if (entry.first == id)
      {
        return entry.second;
      }
    }
    return nullptr;
  }

  /// The record of a case id, created zeroed when missing.
  T* GetOrCreate(int id)
  {
    if (T* found = this->Get(id))
    {
      return found;
    }
    T* record = T::New();
    this->Digerleri.emplace_back(id, record);
    return record;
  }

private:
  // Records of many maps, made zeroed in one block and destroyed with it.
  struct Havuz
  {
    T* Kayitlar = nullptr;
    std::size_t Sayi = 0;

    explicit Havuz(std::size_t count)
    {
      this->Kayitlar = static_cast<T*>(vkiBuyukBlokAyir(count * sizeof(T)));
      if (!this->Kayitlar)
      {
        throw std::bad_alloc();
      }
      for (; this->Sayi < count; ++this->Sayi)
      {
        vkiSonucHaritasi::Yap(this->Kayitlar + this->Sayi);
      }
    }
    ~Havuz()
    {
      for (std::size_t k = 0; k < this->Sayi; ++k)
      {
        this->Kayitlar[k].~T();
      }
      std::free(this->Kayitlar);
    }
    Havuz(const Havuz&) = delete;
    Havuz& operator=(const Havuz&) = delete;
  };

  static void Yap(T* at) { new (at) T(); }

  template <class MapOf>
  static void Olustur(std::size_t count, const vkiYukCesiti* cases, MapOf mapOf)
  {
    if (!cases || cases->GetSayi() == 0 || count == 0)
    {
      return;
    }
    const std::shared_ptr<const Duzen> duzen = Duzen::Of(*cases);
    const std::size_t per = duzen->Idler.size();
    const std::shared_ptr<Havuz> havuz = std::make_shared<Havuz>(count * per);
    for (std::size_t k = 0; k < count; ++k)
    {
      mapOf(k)->Yerlestir(duzen, havuz, havuz->Kayitlar + k * per);
    }
  }

  // The ids of a list in its order and each id's place, shared by the maps
  // made from equal lists (the last one made on a thread is kept at hand).
  struct Duzen
  {
    std::vector<int> Idler;
    int EnKucuk = 0;
    std::vector<int> Yerler; // place of id EnKucuk + k, or -1

    int Sira(int id) const
    {
      if (this->Yerler.empty())
      {
        const auto at = std::find(this->Idler.begin(), this->Idler.end(), id);
        return at == this->Idler.end() ? -1 : static_cast<int>(at - this->Idler.begin());
      }
      const long long k = static_cast<long long>(id) - this->EnKucuk;
      return k >= 0 && k < static_cast<long long>(this->Yerler.size()) ? this->Yerler[static_cast<std::size_t>(k)] : -1;
    }

    static std::shared_ptr<const Duzen> Of(const vkiYukCesiti& cases)
    {
      thread_local std::shared_ptr<const Duzen> son;
      const int count = cases.GetSayi();
      bool ayni = son && static_cast<int>(son->Idler.size()) == count;
      for (int i = 0; ayni && i < count; ++i)
      {
        ayni = son->Idler[static_cast<std::size_t>(i)] == cases.GetId(i);
      }
      if (ayni)
      {
        return son;
      }
      auto yeni = std::make_shared<Duzen>();
      int enKucuk = cases.GetId(0), enBuyuk = cases.GetId(0);
      for (int i = 0; i < count; ++i)
      {
        yeni->Idler.push_back(cases.GetId(i));
        enKucuk = std::min(enKucuk, cases.GetId(i));
        enBuyuk = std::max(enBuyuk, cases.GetId(i));
      }
      yeni->EnKucuk = enKucuk;
      // Ids spread far apart are searched for instead.
      const long long span = static_cast<long long>(enBuyuk) - enKucuk + 1;
      if (span <= 4LL * count + 64)
      {
        yeni->Yerler.assign(static_cast<std::size_t>(span), -1);
        for (int i = 0; i < count; ++i)
        {
          yeni->Yerler[static_cast<std::size_t>(static_cast<long long>(cases.GetId(i)) - enKucuk)] = i;
        }
      }
      son = yeni;
      return son;
    }
  };

  // Takes its block of records for the ids of duzen at `at`, keeping the
  // records of other ids on their own.
  void Yerlestir(const std::shared_ptr<const Duzen>& duzen, const std::shared_ptr<Havuz>& havuz, T* at)
  {
    for (std::size_t k = 0; this->Blok && k < this->BlokDuzeni->Idler.size(); ++k)
    {
      const int id = this->BlokDuzeni->Idler[k];
      if (duzen->Sira(id) < 0)
      {
        T* kopya = T::New();
        kopya->DegerleriAl(this->Blok[k]);
        this->Digerleri.emplace_back(id, kopya);
      }
    }
    for (auto it = this->Digerleri.begin(); it != this->Digerleri.end();)
    {
      if (duzen->Sira(it->first) >= 0)
      {
        it->second->UnRegister();
        it = this->Digerleri.erase(it);
      }
      else
      {
        ++it;
      }
    }
    this->Blok = at;
    this->BlokSahibi = havuz;
    this->BlokDuzeni = duzen;
  }

  T* Blok = nullptr;
  std::shared_ptr<Havuz> BlokSahibi;
  std::shared_ptr<const Duzen> BlokDuzeni;
  std::vector<std::pair<int, T*>> Digerleri; // owned one by one
};

#endif
