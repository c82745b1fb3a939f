// The referrers of an element (a selection, an undo history) hear of its
// leaving the scene and of its destruction: each once, however often it
// registered, and only while it is registered.
#include "TestElemanlari.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
struct Kulak : vkiElemanIzleyicisi
{
  std::vector<std::string> Duyulan;
  /// Registrations it ends when told of a leaving (its own, another's).
  std::vector<std::pair<vkiElemanTaban*, vkiElemanIzleyicisi*>> Birak;

  void ElemanSiliniyor(vkiElemanTaban*) override { this->Duyulan.push_back("silindi"); }
  void ElemanSahnedenCikti(vkiElemanTaban*) override
  {
    this->Duyulan.push_back("cikti");
    for (auto& [e, kim] : this->Birak)
    {
      e->RemoveIzleyici(kim);
    }
  }
};

class Izleyiciler : public ::testing::Test
{
protected:
  void TearDown() override
  {
    this->E.reset();
    this->Kesit->UnRegister();
  }

  vkiKesit* Kesit = NewDikdortgen(10, 4);
  std::unique_ptr<TestKutu> E{ NewKutu(this->Kesit, 0, 0, 0, 100, 0, 0) };
};

TEST_F(Izleyiciler, LeavingAndDestructionEachOnce)
{
  Kulak k;
  this->E->AddIzleyici(&k);
  this->E->AddIzleyici(&k); // two pointers held
  this->E->DetachFromUcElemanlari();
  this->E->AttachToUcElemanlari(); // coming back is not told
  this->E->DetachFromUcElemanlari();
  this->E.reset();
  EXPECT_EQ(k.Duyulan, (std::vector<std::string>{ "cikti", "cikti", "silindi" }));
}

TEST_F(Izleyiciler, OnlyWhileRegistered)
{
  Kulak k;
  this->E->AddIzleyici(&k);
  this->E->RemoveIzleyici(&k);
  this->E->DetachFromUcElemanlari();
  this->E.reset();
  EXPECT_TRUE(k.Duyulan.empty());
}

// A referrer told of the leaving drops the element, and with it another
// referrer's registration (a selection giving up its element); the other
// is then not told.
TEST_F(Izleyiciler, AReferrerLeftWhileTheOthersAreToldHearsNothing)
{
  Kulak a;
  Kulak b;
  this->E->AddIzleyici(&a);
  this->E->AddIzleyici(&b);
  a.Birak = { { this->E.get(), &a }, { this->E.get(), &b } };
  b.Birak = { { this->E.get(), &b }, { this->E.get(), &a } };
  this->E->DetachFromUcElemanlari();
  EXPECT_EQ(a.Duyulan.size() + b.Duyulan.size(), 1u) << "the first told ends both registrations";
  this->E.reset();
  EXPECT_EQ(a.Duyulan.size() + b.Duyulan.size(), 1u);
}
}
