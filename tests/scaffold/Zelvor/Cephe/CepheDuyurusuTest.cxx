// The facade collection tells whoever keeps facades, or what was made of a
// facade's scaffold, of every change that takes them away: once a change,
// while what goes is still whole, and after a replacement with the new
// facades already listed. The undo history listening to it is emptied at
// that moment, so an element it keeps out of the scene goes while the
// facade the element would return to is still there.
#include "CepheKaydi.h"
#include "Zelvor/Islem/GecmisSahnesi.h"
#include "Zelvor/Modul/KatalogFixture.h"

#include "Zelvor/Cephe/vkiZelvorCephe.h"
#include "Zelvor/Cephe/vkiZelvorCepheler.h"
#include "Zelvor/Cephe/vkiZelvorEgimliCephe.h"

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace
{
/// Hears a collection's notices and keeps, with each, what it saw then.
struct Kulak : vkiCepheIzleyicisi
{
  struct Duyulan
  {
    vkiZelvorCephe* Cephe;
    QVector<vkiZelvorCephe*> Listelenen;
    bool IzlenenCanli; // the watched element was alive
  };

  explicit Kulak(vkiZelvorCepheler& c)
    : Cepheler(&c)
  {
    this->Dinle(&c.GetIzleyiciler());
  }
  void CepheDegisiyor(const CepheDegisimi& d) override
  {
    this->Duyulanlar.push_back({ d.Cephe, this->Cepheler->GetFacades(), CanliElemanlar().count(this->Izlenen) > 0 });
    if (this->Sonra)
    {
      this->Sonra();
    }
  }

  vkiZelvorCepheler* Cepheler;
  const vkiElemanTaban* Izlenen = nullptr;
  std::vector<Duyulan> Duyulanlar;
  std::function<void()> Sonra; // what the listener does when told
};

/// A member that says, as it goes, whether another element is still alive.
struct GiderkenBakan : IzlenenKutu
{
  ~GiderkenBakan() override { this->OburCanliydi = CanliElemanlar().count(this->Obur) > 0; }
  const vkiElemanTaban* Obur = nullptr;
  bool& OburCanliydi;
  explicit GiderkenBakan(bool& sonuc)
    : OburCanliydi(sonuc)
  {
  }
};

/// Three walls of 1000 x 300 (the fourth facade closes them), or the middle
/// one bent by 150 into a sloped facade.
std::unique_ptr<vkiZelvorCepheler> Plan(double bukum = 0)
{
  std::unique_ptr<vkiZelvorCepheler> c(vkiZelvorCepheler::New());
  c->AddOutlineSegment(0, 1, 0, 301, 0);
  c->AddOutlineSegment(0, 301, 1000, 301, bukum);
  c->AddOutlineSegment(1000, 301, 1000, 1, 0);
  c->GenerateFacades();
  return c;
}

class CepheDuyurusu : public KatalogFixture
{
public:
  std::unique_ptr<vkiZelvorCepheler> Diger; // the other side of an exchange

protected:
  void SetUp() override
  {
    KatalogFixture::SetUp();
    this->C = Plan();
    this->Kulagi = std::make_unique<Kulak>(*this->C);
    this->E = this->Uye<IzlenenKutu>(0);
    this->Kulagi->Izlenen = this->E;
  }
  void TearDown() override
  {
    this->Kulagi.reset();
    this->C.reset();
    this->Diger.reset();
    this->Kesit->UnRegister();
    KatalogFixture::TearDown();
    CanliElemanlar().clear();
  }

  /// A member of the second facade (Cephe-2), at height z.
  template <class T, class... A>
  T* Uye(double z, A&... a)
  {
    T* e = new T(a...);
    e->SetKesit(this->Kesit);
    e->SetUcNoktalari(500, 801, z, 1500, 801, z);
    vkiZelvorCephe* cephe = this->C->GetFacades()[1];
    e->SetModul(cephe); // a test member: the facade does not take it by its class
    cephe->AddElement(e);
    return e;
  }

  vkiKesit* Kesit = NewDikdortgen(10, 4);
  std::unique_ptr<vkiZelvorCepheler> C;
  std::unique_ptr<Kulak> Kulagi;
  IzlenenKutu* E = nullptr;
};

struct DegisimDurumu
{
  const char* Ad;
  std::function<void(CepheDuyurusu&, std::unique_ptr<vkiZelvorCepheler>& c)> Yap;
  int Cephe;      // the facade whose scaffold goes; -1: the facades are replaced
  int Listelenen; // facades listed when told
};
void PrintTo(const DegisimDurumu& d, std::ostream* os)
{
  *os << d.Ad;
}

const DegisimDurumu Degisimler[] = {
  { "Regenerated", [](CepheDuyurusu&, auto& c) { c->GenerateFacades(); }, -1, 4 },
  { "Cleared", [](CepheDuyurusu&, auto& c) { c->Clear(); }, -1, 0 },
  { "Read", [](CepheDuyurusu&, auto& c) { ASSERT_TRUE(Oku(*c, Yaz(*Plan()))); }, -1, 4 },
  { "Exchanged",
    [](CepheDuyurusu& t, auto& c) {
      t.Diger.reset(vkiZelvorCepheler::New());
      c->Swap(*t.Diger);
    },
    -1, 0 },
  { "Destroyed", [](CepheDuyurusu&, auto& c) { c.reset(); }, -1, 0 },
  { "ChangesInsideOneAnother",
    [](CepheDuyurusu&, auto& c) {
      const vkiZelvorCepheler::Degisim biri(*c);
      c->GetFacades()[0]->ClearElements(true);
      c->Clear();
      c->AddOutlineSegment(0, 0, 0, 500, 0);
      c->AddOutlineSegment(0, 500, 800, 500, 0);
      c->GenerateFacades();
      c->GetFacades()[1]->SetRowCount(1);
      c->GetFacades()[1]->SetColumnCount(1);
      c->GetFacades()[1]->PlaceModules();
    },
    -1, 3 },
  { "ScaffoldCleared", [](CepheDuyurusu&, auto& c) { c->GetFacades()[1]->ClearElements(true); }, 1, 4 },
  { "ScaffoldLaidAnew",
    [](CepheDuyurusu&, auto& c) {
      vkiZelvorCephe* cephe = c->GetFacades()[1];
      cephe->SetRowCount(1);
      cephe->SetColumnCount(2);
      cephe->PlaceModules();
    },
    1, 4 },
};

class BirDegisim
  : public CepheDuyurusu
  , public ::testing::WithParamInterface<DegisimDurumu>
{
};

// Told once; what goes is whole then; a replacement lists the new facades
// (as the collection holds them afterwards), a scaffold change names its
// facade, which stays.
TEST_P(BirDegisim, IsToldOnceWhileWhatGoesIsWhole)
{
  const DegisimDurumu& d = GetParam();
  const QVector<vkiZelvorCephe*> once = this->C->GetFacades();
  d.Yap(*this, this->C);
  const auto& duyulan = this->Kulagi->Duyulanlar;
  ASSERT_EQ(duyulan.size(), 1u);
  EXPECT_TRUE(duyulan[0].IzlenenCanli) << "the element was gone before the notice";
  EXPECT_EQ(duyulan[0].Listelenen.size(), d.Listelenen);
  if (d.Cephe < 0)
  {
    EXPECT_EQ(duyulan[0].Cephe, nullptr);
    if (this->C)
    {
      EXPECT_EQ(duyulan[0].Listelenen, this->C->GetFacades()) << "the new facades, listed when told";
    }
  }
  else
  {
    EXPECT_EQ(duyulan[0].Cephe, once[d.Cephe]);
    EXPECT_EQ(this->C->GetFacades(), once) << "the facades stay";
  }
  const bool yasiyor = std::string(d.Ad) == "Exchanged"; // the other side keeps it
  EXPECT_EQ(CanliElemanlar().count(this->E) > 0, yasiyor);
}

INSTANTIATE_TEST_SUITE_P(Cepheler, BirDegisim, ::testing::ValuesIn(Degisimler),
  [](const auto& info) { return std::string(info.param.Ad); });

// The undo history listening to the collection is emptied when told: the
// deleted member it keeps out of the scene (still naming its facade) goes
// while a member left on that facade, and so the facade, is alive.
TEST_P(BirDegisim, EmptiesTheUndoHistoryWhileTheFacadeIsWhole)
{
  vkfProcessHandler gecmis;
  gecmis.Dinle(&this->C->GetIzleyiciler());
  bool oburCanliydi = false;
  auto* silinen = this->Uye<GiderkenBakan>(100, oburCanliydi);
  silinen->Obur = this->E;
  silinen->DetachFromUcElemanlari(); // the main view's deletion
  gecmis.ProcessAddItem(ProcessKind::RemoveItems, silinen);
  gecmis.ProcessAddItem(ProcessKind::AddItems, this->E);
  ASSERT_EQ(gecmis.GetNumberOfEntries(), 2);

  GetParam().Yap(*this, this->C);
  EXPECT_EQ(gecmis.GetNumberOfEntries(), 0);
  EXPECT_FALSE(gecmis.CanUndo());
  EXPECT_EQ(CanliElemanlar().count(silinen), 0u) << "the history's own element outlived it";
  EXPECT_TRUE(oburCanliydi) << "the history let its element go after the facade's scaffold";
}

// A sloped facade lays its parts as facades of the collection: laying or
// clearing it is one change, named by the sloped facade.
TEST_F(CepheDuyurusu, ASlopedFacadeAndItsPartsAreOneChange)
{
  std::unique_ptr<vkiZelvorCepheler> c = Plan(150);
  auto* egimli = dynamic_cast<vkiZelvorEgimliCephe*>(c->GetFacades()[1]);
  ASSERT_NE(egimli, nullptr);
  Kulak kulak(*c);
  egimli->SetRowCount(1);
  egimli->SetColumnCount(2);
  egimli->PlaceModules();
  ASSERT_EQ(egimli->GetParts().size(), 2);
  egimli->ClearElements(true);
  ASSERT_EQ(kulak.Duyulanlar.size(), 2u);
  EXPECT_EQ(kulak.Duyulanlar[0].Cephe, egimli);
  EXPECT_EQ(kulak.Duyulanlar[1].Cephe, egimli);
}

// A listener may leave while another is told, and either side may go
// first; no notice reaches a listener that left.
TEST_F(CepheDuyurusu, ListenersAndTheCollectionMayGoInAnyOrder)
{
  auto ikinci = std::make_unique<Kulak>(*this->C);
  this->Kulagi->Sonra = [&ikinci]() { ikinci.reset(); };
  this->C->Clear();
  EXPECT_EQ(this->Kulagi->Duyulanlar.size(), 1u);
  EXPECT_EQ(ikinci, nullptr);

  Kulak ucuncu(*this->C);
  this->C.reset();
  EXPECT_EQ(ucuncu.GetDinlenen(), nullptr) << "the collection let it go";
  EXPECT_EQ(ucuncu.Duyulanlar.size(), 1u) << "told of the facades going";
}
}
