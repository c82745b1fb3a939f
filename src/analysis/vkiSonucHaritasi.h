/**
 * @class   vkiSonucHaritasi
 * @brief   Result records of a node or bar, one per load-case id, owned.
 */
#ifndef vkiSonucHaritasi_h
#define vkiSonucHaritasi_h

#include "vkiYukCesiti.h"

#include <map>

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
    for (int i = 0; cases && i < cases->GetSayi(); ++i)
    {
      T*& slot = this->Kayitlar[cases->GetId(i)];
      if (slot)
      {
        slot->UnRegister();
      }
      slot = T::New();
    }
  }

  /// Releases every record.
  void Delete()
  {
    for (auto& entry : this->Kayitlar)
    {
      entry.second->UnRegister();
    }
    this->Kayitlar.clear();
  }

  /// The record of a case id, or null.
  T* Get(int id) const
  {
    const auto found = this->Kayitlar.find(id);
    return found == this->Kayitlar.end() ? nullptr : found->second;
  }

  /// The record of a case id, created zeroed when missing.
  T* GetOrCreate(int id)
  {
    T*& slot = this->Kayitlar[id];
    if (!slot)
    {
      slot = T::New();
    }
    return slot;
  }

private:
  std::map<int, T*> Kayitlar;
};

#endif
