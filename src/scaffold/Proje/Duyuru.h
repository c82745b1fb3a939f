/**
 * @file    Duyuru.h
 * @brief   Announcements of one object to those that keep what depends on
 *          it: the listeners a source holds, and the base a listener
 *          derives from.
 *
 * A listener follows one source at a time. It leaves its source when it is
 * destroyed, and a source that is destroyed first lets its listeners go, so
 * neither keeps a pointer to the other once it is gone. GUI thread only.
 *
 *   class vkiOrnekIzleyicisi : public DuyuruDinleyicisi<vkiOrnekIzleyicisi>
 *   { public: virtual void Degisti() = 0; };
 *   // the source: DuyuruListesi<vkiOrnekIzleyicisi> Izleyiciler;
 *   //             this->Izleyiciler.Duyur([](vkiOrnekIzleyicisi& i) { i.Degisti(); });
 */
#ifndef Duyuru_h
#define Duyuru_h

#include <algorithm>
#include <vector>

template <class Dinleyici>
class DuyuruListesi;

/// The base of a listener of type Dinleyici (which derives from it).
template <class Dinleyici>
class DuyuruDinleyicisi
{
public:
  DuyuruDinleyicisi(const DuyuruDinleyicisi&) = delete;
  DuyuruDinleyicisi& operator=(const DuyuruDinleyicisi&) = delete;

  /// Follows the source (null: none), leaving the one it followed.
  void Dinle(DuyuruListesi<Dinleyici>* kaynak);
  DuyuruListesi<Dinleyici>* GetDinlenen() const { return this->Kaynak; }

protected:
  DuyuruDinleyicisi() = default;
  ~DuyuruDinleyicisi() { this->Dinle(nullptr); }

private:
  friend class DuyuruListesi<Dinleyici>;
  DuyuruListesi<Dinleyici>* Kaynak = nullptr;
};

/// The listeners of one source, in the order they came.
template <class Dinleyici>
class DuyuruListesi
{
public:
  DuyuruListesi() = default;
  /// Lets every listener go.
  ~DuyuruListesi()
  {
    for (DuyuruDinleyicisi<Dinleyici>* d : this->Dinleyiciler)
    {
      d->Kaynak = nullptr;
    }
  }
  DuyuruListesi(const DuyuruListesi&) = delete;
  DuyuruListesi& operator=(const DuyuruListesi&) = delete;

  bool IsEmpty() const { return this->Dinleyiciler.empty(); }
  /// Calls f on every listener, in the order they came. A listener may
  /// leave, or another come, while one is told: each that listened at the
  /// start is told once, and only while it still listens.
  template <class Islev>
  void Duyur(Islev&& f) const
  {
    const std::vector<DuyuruDinleyicisi<Dinleyici>*> hepsi = this->Dinleyiciler;
    for (DuyuruDinleyicisi<Dinleyici>* d : hepsi)
    {
      if (std::find(this->Dinleyiciler.begin(), this->Dinleyiciler.end(), d) != this->Dinleyiciler.end())
      {
        f(static_cast<Dinleyici&>(*d));
      }
    }
  }

private:
  friend class DuyuruDinleyicisi<Dinleyici>;
  std::vector<DuyuruDinleyicisi<Dinleyici>*> Dinleyiciler;
};

template <class Dinleyici>
void DuyuruDinleyicisi<Dinleyici>::Dinle(DuyuruListesi<Dinleyici>* kaynak)
{
  if (kaynak == this->Kaynak)
  {
    return;
  }
  if (this->Kaynak)
  {
    auto& liste = this->Kaynak->Dinleyiciler;
    liste.erase(std::remove(liste.begin(), liste.end(), this), liste.end());
  }
  this->Kaynak = kaynak;
  if (kaynak)
  {
    kaynak->Dinleyiciler.push_back(this);
  }
}

#endif
