/**
 * @class   vkiCepheIzleyicisi
 * @brief   Whoever keeps facades, or what was made from a facade's scaffold
 *          (a selection, an undo history, results, a facade choice),
 *          listens to the facade collection and hears once of every change
 *          that takes facades or a scaffold away.
 *
 * A listener follows one collection (Dinle(&cepheler->GetIzleyiciler())).
 * Everything the notice names is still whole while it is told: it forgets
 * the old facades and elements there and then, and may read the new ones.
 */
#ifndef vkiCepheIzleyicisi_h
#define vkiCepheIzleyicisi_h

#include "Proje/Duyuru.h"

class vkiZelvorCephe;

/// One change of a facade collection.
struct CepheDegisimi
{
  /// Null: the facades were replaced (a new outline, a project read or
  /// exchanged, the collection cleared or destroyed). The collection lists
  /// its new facades (none after a clear); the old ones, no longer listed,
  /// are still whole with their elements and go right after the notice.
  /// Otherwise: this facade's scaffold (or, for a part of a sloped facade,
  /// the part's) is about to be cleared or laid anew; its elements are
  /// still whole, the facade stays.
  vkiZelvorCephe* Cephe = nullptr;

  bool AreFacadesReplaced() const { return !this->Cephe; }
};

class vkiCepheIzleyicisi : public DuyuruDinleyicisi<vkiCepheIzleyicisi>
{
public:
  /// Once per change, at the moment the change says.
  virtual void CepheDegisiyor(const CepheDegisimi& degisim) = 0;

protected:
  ~vkiCepheIzleyicisi() = default;
};

#endif
