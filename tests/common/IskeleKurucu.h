// Builds scaffolds from real element kinds for the bar-model tests and
// benchmarks: posts, ledgers, transoms, braces, deck sheets, feet, anchors,
// flanges and stairs on the catalogue's sections, owned until the end.
#ifndef IskeleKurucu_h
#define IskeleKurucu_h

#include "scaffold/Zelvor/CubukModeli/vkiCubukModelZelvor.h"
#include "scaffold/Eleman/vkiElemanTaban.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorBoru.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorFlans.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorKutu.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorSac.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorTemel.h"

#include "analysis/vkiKesit.h"
#include "analysis/vkiMalzeme.h"
#include "analysis/vkiYukCesiti.h"

#include <cmath>
#include <memory>
#include <vector>

class IskeleKurucu
{
public:
  vkiKesit* Boru = Kesit("Boru", 0, { 4.8, 0.3 });
  vkiKesit* Kutu = Kesit("Kutu", 1, { 10, 5, 0 });
  vkiKesit* Sac = Kesit("Sac", 8, { 5, 32, 3, 0, 0.2 });
  vkiKesit* Ankraj = Kesit("Ankraj", 0, { 1.2, 0 });
  vkiMalzeme* Celik = vkiMalzeme::New();
  std::vector<std::unique_ptr<vkiElemanTaban>> Elemanlar;
  std::vector<vkfSpeedyPolyData*> Katilar;

  IskeleKurucu()
  {
    this->Celik->SetCinsi("CELIK");
    this->Celik->SetAdi("St37");
    this->Celik->SetElastisite(2.1414e7);
    this->Celik->SetPoisson(0.3);
    this->Celik->SetAgirlik(7.849);
  }
  ~IskeleKurucu()
  {
    this->Elemanlar.clear();
    for (vkiTaban* t : std::initializer_list<vkiTaban*>{ this->Boru, this->Kutu, this->Sac, this->Ankraj, this->Celik })
    {
      t->UnRegister();
    }
  }
  IskeleKurucu(const IskeleKurucu&) = delete;
  IskeleKurucu& operator=(const IskeleKurucu&) = delete;

  /// An element of the kind from a to b on the section, resting on the end
  /// elements given (either may be null), in the element list.
  template <class T>
  T* Ekle(vkiKesit* kesit, const double a[3], const double b[3], vkiElemanTaban* bas = nullptr,
    vkiElemanTaban* son = nullptr)
  {
    T* e = T::New();
    this->Elemanlar.emplace_back(e);
    this->Katilar.push_back(e->GetSolid());
    e->SetKesit(kesit);
    e->SetMalzeme(this->Celik);
    e->SetUcNoktalariP(a, b);
    e->SetBoy(std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) + (b[2] - a[2]) * (b[2] - a[2])));
    if (bas || son)
    {
      e->SetUcElemanlari(bas, son);
      e->AttachToUcElemanlari();
    }
    return e;
  }
  template <class T>
  T* Ekle(vkiKesit* kesit, double x1, double y1, double z1, double x2, double y2, double z2,
    vkiElemanTaban* bas = nullptr, vkiElemanTaban* son = nullptr)
  {
    const double a[3] = { x1, y1, z1 }, b[3] = { x2, y2, z2 };
    return this->Ekle<T>(kesit, a, b, bas, son);
  }
  vkiElemanZelvorBoru* Boruyu(double x1, double y1, double z1, double x2, double y2, double z2,
    vkiElemanTaban* bas = nullptr, vkiElemanTaban* son = nullptr)
  {
    return this->Ekle<vkiElemanZelvorBoru>(this->Boru, x1, y1, z1, x2, y2, z2, bas, son);
  }

  /// A walkway plate (a foot with a custom plate size) on two transoms,
  /// which are also its supporting members.
  vkiElemanZelvorTemel* Platform(
    double x1, double x2, double y, double z, vkiElemanTaban* bas, vkiElemanTaban* son, double genislik)
  {
    auto* e = this->Ekle<vkiElemanZelvorTemel>(this->Boru, x1, y, z, x2, y, z, bas, son);
    e->SetOzelBoyut(5, genislik, 0.2, 0, 0);
    e->AddBagliEleman(bas);
    e->AddBagliEleman(son);
    return e;
  }

  /// A model over the element list with the given cases and wind values.
  std::unique_ptr<vkiCubukModelZelvor> Model(vkiYukCesiti* cesitler, int stil = 0, int ortuModu = 0,
    double cs = 0.25, double cfDik = 1.3, double cfParalel = 1.0, double q = 0.05, int katSayisi = 0)
  {
    std::unique_ptr<vkiCubukModelZelvor> m(vkiCubukModelZelvor::New());
    m->SetElemanListesi(&this->Katilar);
    m->SetYukCesitleri(cesitler);
    m->SetOrtuTutturmaStili(stil);
    m->SetStoreyCount(katSayisi);
    m->SetWindParameters(ortuModu, cs, cfDik, cfParalel, q);
    return m;
  }

  /// A facade of n bays (200 cm along x) by m storeys (200 cm) and 70 cm
  /// deep: posts on feet, ledgers along x front and back, transoms along y,
  /// a deck sheet per bay and storey, a brace per bay and storey in the
  /// front plane and an anchor at every second post and storey, 40 cm
  /// long. The posts stand at y = 0 and y = 70, the anchors reach from the
  /// first to y = -40; with yon -1 the scaffold is mirrored (posts at y = 0
  /// and y = -70, anchors to y = 40: into a wall along the x axis with the
  /// building at y > 0).
  void Cephe(int n, int m, double yon = 1)
  {
    const double G = 200, W = 70 * yon, H = 200;
    std::vector<std::vector<vkiElemanTaban*>> alt(n + 1, std::vector<vkiElemanTaban*>(2, nullptr));
    for (int i = 0; i <= n; ++i)
    {
      for (int s = 0; s < 2; ++s)
      {
        alt[i][s] = this->Ekle<vkiElemanZelvorTemel>(this->Boru, i * G, s * W, 0, i * G, s * W, 30);
      }
    }
    for (int k = 0; k < m; ++k)
    {
      const double z0 = k == 0 ? 30 : k * H, z1 = (k + 1) * H;
      std::vector<std::vector<vkiElemanTaban*>> kolon(n + 1, std::vector<vkiElemanTaban*>(2));
      std::vector<vkiElemanTaban*> travers(n + 1);
      for (int i = 0; i <= n; ++i)
      {
        for (int s = 0; s < 2; ++s)
        {
          kolon[i][s] = this->Boruyu(i * G, s * W, z0, i * G, s * W, z1, alt[i][s]);
        }
        travers[i] = this->Boruyu(i * G, 0, z1, i * G, W, z1, kolon[i][0], kolon[i][1]);
        if (i % 2 == 0 && k % 2 == 1)
        {
          this->Ekle<vkiElemanZelvorAnkraj>(this->Ankraj, i * G, 0, z1 - 20, i * G, -40 * yon, z1 - 20, kolon[i][0]);
        }
      }
      for (int i = 0; i < n; ++i)
      {
        for (int s = 0; s < 2; ++s)
        {
          this->Boruyu(i * G, s * W, z1, (i + 1) * G, s * W, z1, kolon[i][s], kolon[i + 1][s]);
        }
        this->Ekle<vkiElemanZelvorSac>(this->Sac, i * G, W / 2, z1, (i + 1) * G, W / 2, z1, travers[i], travers[i + 1]);
        this->Boruyu(i * G, 0, z0, (i + 1) * G, 0, z1, kolon[i][0], kolon[i + 1][0]);
      }
      alt = kolon;
    }
  }

  /// A facade of `uzunluk` x `yukseklik` cm filled with the braced bay
  /// module: bays 200 cm long and 70 cm deep, storeys 200 cm high with
  /// levels at 0, 100 and 200 cm; at every level ledgers along the front
  /// and back and a transom across at each post line, and one diagonal per
  /// bay and storey on the front and on the back. Posts stand one storey
  /// each on the post below. Returns the number of elements made. Without
  /// caprazlar the diagonals are left out and the ledgers and transoms are
  /// hinged at both ends ("Mafsallı-R2 ve R3"): on its pinned feet the
  /// frame is then a sway mechanism.
  size_t CaprazliBolmeler(double uzunluk, double yukseklik, bool caprazlar = true)
  {
    const double G = 200, W = 70, H = 200;
    const int n = static_cast<int>(uzunluk / G), m = static_cast<int>(yukseklik / H);
    const size_t once = this->Elemanlar.size();
    std::vector<std::vector<vkiElemanTaban*>> alt(n + 1, std::vector<vkiElemanTaban*>(2, nullptr));
    for (int k = 0; k < m; ++k)
    {
      const double z0 = k * H;
      std::vector<std::vector<vkiElemanTaban*>> kolon(n + 1, std::vector<vkiElemanTaban*>(2));
      for (int i = 0; i <= n; ++i)
      {
        for (int s = 0; s < 2; ++s)
        {
          kolon[i][s] = this->Boruyu(i * G, s * W, z0, i * G, s * W, z0 + H, alt[i][s]);
        }
      }
      for (double seviye : { 0.0, 100.0, 200.0 })
      {
        if (seviye == 0.0 && k > 0)
        {
          continue; // the storey below made this level
        }
        const double z = z0 + seviye;
        for (int i = 0; i <= n; ++i)
        {
          std::vector<vkiElemanTaban*> yataylar{ this->Boruyu(i * G, 0, z, i * G, W, z, kolon[i][0], kolon[i][1]) };
          for (int s = 0; s < 2 && i < n; ++s)
          {
            yataylar.push_back(this->Boruyu(i * G, s * W, z, (i + 1) * G, s * W, z, kolon[i][s], kolon[i + 1][s]));
          }
          for (vkiElemanTaban* e : yataylar)
          {
            if (!caprazlar)
            {
              e->SetBirlesimSekli(3);
            }
          }
        }
      }
      for (int i = 0; i < n && caprazlar; ++i)
      {
        for (int s = 0; s < 2; ++s)
        {
          this->Boruyu(i * G, s * W, z0, (i + 1) * G, s * W, z0 + H, kolon[i][s], kolon[i + 1][s]);
        }
      }
      alt = kolon;
    }
    return this->Elemanlar.size() - once;
  }

private:
  static vkiKesit* Kesit(const char* ad, int cins, std::vector<double> p)
  {
    vkiKesit* k = vkiKesit::New();
    k->SetAdi(ad);
    k->SetKesitCinsi(cins);
    k->SetParametreDizisi(p.data(), static_cast<int>(p.size()));
    return k;
  }
};

/// A scaffold, a case list and the model built over them; the model's
/// nodes and bars are deleted before the elements.
struct IskeleModeli
{
  IskeleKurucu K;
  std::vector<vkiElemanTaban*> E; // the elements a test names
  vkiYukCesiti* Cesitler = vkiYukCesiti::New();
  std::unique_ptr<vkiCubukModelZelvor> M;

  IskeleModeli() = default;
  IskeleModeli(const IskeleModeli&) = delete;
  IskeleModeli& operator=(const IskeleModeli&) = delete;
  ~IskeleModeli()
  {
    if (this->M)
    {
      this->M->Clear();
    }
    this->Cesitler->UnRegister();
  }
};

#endif
