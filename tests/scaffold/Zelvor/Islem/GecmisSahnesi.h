// A small scene for the undo-history tests: a facade stand-in that records
// what it hears, elements that know whether they are still alive, the
// many-mesh mapper, and the main view's edits as the history expects them.
#ifndef GecmisSahnesi_h
#define GecmisSahnesi_h

#include "TestElemanlari.h"
#include "Eleman/vkiElemanSahibi.h"

#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"
#include "Zelvor/Islem/vkfProcessHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

/// The elements alive now (constructed and not yet destroyed).
inline std::set<const vkiElemanTaban*>& CanliElemanlar()
{
  static std::set<const vkiElemanTaban*> alive;
  return alive;
}

/// A box member that registers its life in CanliElemanlar.
class IzlenenKutu : public TestKutu
{
public:
  IzlenenKutu() { CanliElemanlar().insert(this); }
  ~IzlenenKutu() override { CanliElemanlar().erase(this); }
};

/// A facade stand-in: its element list and how often it was marked changed.
struct SahteCephe : vkiElemanSahibi
{
  QVector<vkiElemanTaban*> Elements;
  int Changes = 0;

  void AddElement(vkiElemanTaban* e) override
  {
    e->SetModul(this);
    this->Elements.append(e);
    ++this->Changes;
  }
  bool RemoveElement(vkiElemanTaban* e) override
  {
    const int i = this->Elements.indexOf(e);
    if (i < 0)
    {
      return false;
    }
    this->Elements.remove(i);
    ++this->Changes;
    return true;
  }
  void Modified() override { ++this->Changes; }
};

class GecmisSahnesi : public ::testing::Test
{
protected:
  SahteCephe Cephe;
  vkiKesit* Kesit = NewDikdortgen(10, 4);
  vkfSpeedyPolyDataMapper* Mapper = vkfSpeedyPolyDataMapper::New();
  std::unique_ptr<vkfProcessHandler> History = std::make_unique<vkfProcessHandler>();

  void SetUp() override { this->History->SetSpeedyMapper(this->Mapper); }

  void TearDown() override
  {
    this->History.reset(); // drops what the history owns
    const QVector<vkiElemanTaban*> scene = this->Cephe.Elements;
    qDeleteAll(scene);
    EXPECT_TRUE(CanliElemanlar().empty()) << "an element was neither in the scene nor destroyed";
    CanliElemanlar().clear();
    this->Mapper->Delete();
    this->Kesit->UnRegister();
  }

  /// A new element on the facade and in the mapper, not recorded.
  IzlenenKutu* Yeni(double x1, double y1, double z1, double x2, double y2, double z2,
    vkiElemanTaban* bas = nullptr, vkiElemanTaban* son = nullptr)
  {
    auto* e = new IzlenenKutu;
    e->SetKesit(this->Kesit);
    e->SetUcNoktalari(x1, y1, z1, x2, y2, z2);
    e->SetModul(&this->Cephe);
    e->SetUcElemanlari(bas, son);
    e->AttachToUcElemanlari();
    this->Mapper->AddInput(e->GetSolid());
    this->Mapper->FlushPendingAdds();
    return e;
  }

  /// The main view's "add element": made, then recorded.
  IzlenenKutu* Ekle(double x = 0)
  {
    IzlenenKutu* e = this->Yeni(x, 0, 0, x + 100, 0, 0);
    this->History->ProcessAddItem(ProcessKind::AddItems, e);
    return e;
  }

  /// The main view's "delete": taken out of the scene, then recorded.
  void Sil(vkiElemanTaban* e)
  {
    e->DetachFromUcElemanlari();
    this->Mapper->RemoveInput(e->GetSolid());
    this->Mapper->FlushPendingRemoves();
    this->History->ProcessAddItem(ProcessKind::RemoveItems, e);
  }

  bool InScene(vkiElemanTaban* e) const
  {
    return this->Cephe.Elements.contains(e) && this->Mapper->IsInput(e->GetSolid());
  }
  bool OutOfScene(vkiElemanTaban* e) const
  {
    return !this->Cephe.Elements.contains(e) && !this->Mapper->IsInput(e->GetSolid());
  }
};

#endif
