/**
 * @class   vkiYukTaban
 * @brief   What a nodal load and a bar load share: magnitude, direction, load case.
 *
 * The direction's meaning (and its text) belongs to the derived class. The
 * class name reported stays the root's "vkiTaban".
 */
#ifndef vkiYukTaban_h
#define vkiYukTaban_h

#include "vkiTaban.h"

#include <vector>

class vkiYukTaban : public vkiTaban
{
public:
  void SetBuyukluk(double value) { this->Buyukluk = value; }
  double GetBuyukluk() const { return this->Buyukluk; }
  void SetYon(int direction) { this->Yon = direction; }
  int GetYon() const { return this->Yon; }
  void SetYukCesidi(int caseId) { this->YukCesidi = caseId; }
  int GetYukCesidi() const { return this->YukCesidi; }

  /// Adds magnitude x factor of a load to the list: into the load of the same
  /// case and direction when there is one, else as a new copy. The list owns
  /// its loads; the caller keeps its own object.
  template <class T>
  static void Ekle(std::vector<T*>& list, const T& load, double factor)
  {
    for (T* existing : list)
    {
      if (existing->YukCesidi == load.YukCesidi && existing->Yon == load.Yon)
      {
        existing->Buyukluk += load.Buyukluk * factor;
        return;
      }
    }
    T* copy = T::New();
    copy->Buyukluk = load.Buyukluk * factor;
    copy->Yon = load.Yon;
    copy->YukCesidi = load.YukCesidi;
    list.push_back(copy);
  }

  /// Releases every load of the list and empties it.
  template <class T>
  static void Bosalt(std::vector<T*>& list)
  {
    for (T* load : list)
    {
      load->UnRegister();
    }
    list.clear();
  }

protected:
  vkiYukTaban() = default;
  /// Magnitude formatted as the load windows show it ('g', 6 digits).
  QString BuyuklukMetni() const { return QString::number(this->Buyukluk); }

private:
  double Buyukluk = 0;
  int YukCesidi = -1;
  int Yon = 0;
};

#endif
