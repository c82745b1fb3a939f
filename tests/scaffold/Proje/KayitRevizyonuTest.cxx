// A change of what the project file keeps moves the document's revision
// whoever makes it: every setter of a facade's record, of a sloped facade's
// and of the collection's tells the document through the collection when
// the kept value becomes another, and tells nothing when it is given the
// value it keeps. Without it a facade renamed in "Cephe Zelvor Ayarları"
// showed no unsaved mark, Ctrl+S wrote nothing and the name was lost.
// Settings tried and put back inside a Duzenleme leave the revision as it
// was; a document read from a file or a facade made aside moves no other
// document's revision.
#include "GenelNesnelerFixture.h"
#include "PlanHatti.h"

#include "Proje/vkiZelvorProjesi.h"
#include "Zelvor/Cephe/vkiZelvorCephe.h"
#include "Zelvor/Cephe/vkiZelvorCepheler.h"
#include "Zelvor/Cephe/vkiZelvorEgimliCephe.h"
#include "Zelvor/Dosya/vkfZelvorProjectSave.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace
{
/// Hears every move of a document's revision.
class Sayac : public vkiBelgeIzleyicisi
{
public:
  explicit Sayac(vkiZelvorProjesi& belge) { this->Dinle(&belge.GetBelgeIzleyicileri()); }
  void BelgeDegisti() override { ++this->Kez; }
  int Kez = 0;
};

/// A document of its own (not the current one) with the default catalogue
/// and a building of a straight 1000 cm wall and a top wall (1000 cm) that
/// bends 300 cm out: facade 0 is plain, facade 1 sloped.
class KayitRevizyonu : public GenelNesnelerFixture
{
protected:
  void SetUp() override
  {
    this->GenelNesnelerFixture::SetUp();
    this->Belge = std::make_unique<vkiZelvorProjesi>();
    this->Belge->FillCatalogue();
    vkiZelvorCepheler* c = this->Belge->GetCepheler();
    c->AddOutlineSegment(0, 1, 0, 301, 0);
    c->AddOutlineSegment(0, 301, 1000, 301, 300);
    c->AddOutlineSegment(1000, 301, 1000, 1, 0);
    c->SetOrigin(500, 500);
    c->GenerateFacades();
    ASSERT_GE(c->GetFacades().size(), 2);
    ASSERT_NE(dynamic_cast<vkiZelvorEgimliCephe*>(c->GetFacades()[1]), nullptr);
  }
  void TearDown() override
  {
    this->Belge.reset();
    this->GenelNesnelerFixture::TearDown();
  }

  QByteArray Baytlar() const { return vkfZelvorProjectSave::WrittenBytes(*this->Belge, nullptr, true); }

public:
  vkiZelvorCephe& Duz() const { return *this->Belge->GetCepheler()->GetFacades()[0]; }
  vkiZelvorEgimliCephe& Egimli() const
  {
    return static_cast<vkiZelvorEgimliCephe&>(*this->Belge->GetCepheler()->GetFacades()[1]);
  }
  vkiZelvorCepheler& Cepheler() const { return *this->Belge->GetCepheler(); }

protected:
  std::unique_ptr<vkiZelvorProjesi> Belge;
};

/// One setter: `yeni` false gives the value kept, true another one.
struct Ayar
{
  std::string Ad;
  std::function<void(KayitRevizyonu&, bool yeni)> Ver;
  bool Kayitta = true; ///< the record keeps the value
};
void PrintTo(const Ayar& a, std::ostream* os)
{
  *os << a.Ad;
}

class Ayarlar
  : public KayitRevizyonu
  , public ::testing::WithParamInterface<Ayar>
{
};

TEST_P(Ayarlar, ANewValueMovesTheRevisionOnceAndTheKeptValueNot)
{
  Sayac sayac(*this->Belge);
  const unsigned long long once = this->Belge->GetRevizyon();
  const QByteArray baytlar = this->Baytlar();

  GetParam().Ver(*this, false);
  EXPECT_EQ(this->Belge->GetRevizyon(), once) << "the value kept, given again";
  EXPECT_EQ(sayac.Kez, 0);
  EXPECT_TRUE(this->Baytlar() == baytlar);

  GetParam().Ver(*this, true);
  if (GetParam().Kayitta)
  {
    EXPECT_NE(this->Belge->GetRevizyon(), once) << "a new value the file keeps";
    EXPECT_EQ(sayac.Kez, 1);
    EXPECT_FALSE(this->Baytlar() == baytlar) << "the file keeps it";
  }
  else
  {
    EXPECT_EQ(this->Belge->GetRevizyon(), once) << "a value the file does not keep";
    EXPECT_TRUE(this->Baytlar() == baytlar);
  }
}

using K = KayitRevizyonu;
INSTANTIATE_TEST_SUITE_P(KayitRevizyonu, Ayarlar,
  ::testing::Values(
    Ayar{ "SetName", [](K& t, bool y) { t.Duz().SetName(y ? QStringLiteral("Kuzey") : t.Duz().GetName()); } },
    Ayar{ "SetLine",
      [](K& t, bool y) {
        const double* a = t.Duz().GetP1();
        const double* b = t.Duz().GetP2();
        t.Duz().SetLine(a[0], a[1], b[0], b[1] + (y ? 1.0 : 0.0));
      } },
    Ayar{ "SetReferenceDistance", [](K& t, bool y) { t.Duz().SetReferenceDistance(y ? 46.1234567 : 0.0); } },
    Ayar{ "SetWallDistance", [](K& t, bool y) { t.Duz().SetWallDistance(y ? 30.0 : 0.0); } },
    Ayar{ "SetWallDistanceOverride", [](K& t, bool y) { t.Duz().SetWallDistanceOverride(y ? 12.5 : -1.0); } },
    Ayar{ "SetRowCount", [](K& t, bool y) { t.Duz().SetRowCount(y ? 2 : 0); } },
    Ayar{ "SetColumnCount", [](K& t, bool y) { t.Duz().SetColumnCount(y ? 3 : 0); } },
    Ayar{ "SetAnchorStep", [](K& t, bool y) { t.Duz().SetAnchorStep(y ? 1 : 0); } },
    Ayar{ "SetStaggeredAnchors", [](K& t, bool y) { t.Duz().SetStaggeredAnchors(y); } },
    Ayar{ "SetBracingSystem", [](K& t, bool y) { t.Duz().SetBracingSystem(y ? 3 : 0); } },
    Ayar{ "SetDiagonalMacro", [](K& t, bool y) { t.Duz().SetDiagonalMacro(y ? QStringLiteral("2-//") : QString()); } },
    Ayar{ "SetLengthExceptions",
      [](K& t, bool y) { t.Duz().SetLengthExceptions(y ? QStringLiteral("2-150") : QString()); } },
    Ayar{ "SetStairsMacro", [](K& t, bool y) { t.Duz().SetStairsMacro(y ? QStringLiteral("1") : QString()); } },
    Ayar{ "SetBaseHeight", [](K& t, bool y) { t.Duz().SetBaseHeight(y ? 55.0 : 20.0); } },
    Ayar{ "SlopedSetBaseHeight", [](K& t, bool y) { t.Egimli().SetBaseHeight(y ? 55.0 : 20.0); } },
    // Not in the record: a facade read takes the side its outline gives it.
    Ayar{ "SetSide", [](K& t, bool y) { t.Duz().SetSide(y != t.Duz().GetSide()); }, false },
    Ayar{ "SlopedSetName", [](K& t, bool y) { t.Egimli().SetName(y ? QStringLiteral("Kavis") : t.Egimli().GetName()); } },
    Ayar{ "SlopedSetRise", [](K& t, bool y) { t.Egimli().SetRise(t.Egimli().GetRise() + (y ? 10.0 : 0.0)); } },
    Ayar{ "SlopedSetModuleGap", [](K& t, bool y) { t.Egimli().SetModuleGap(y ? 5.0 : 0.0); } },
    Ayar{ "SlopedSetOutward", [](K& t, bool y) { t.Egimli().SetOutward(y != t.Egimli().GetOutward()); } },
    Ayar{ "SlopedSetStairsMacro",
      [](K& t, bool y) { t.Egimli().SetStairsMacro(y ? QStringLiteral("1") : QString()); } },
    Ayar{ "CollectionSetBuildingHeight", [](K& t, bool y) { t.Cepheler().SetBuildingHeight(y ? 600.0 : 100.0); } },
    Ayar{ "CollectionSetOrigin", [](K& t, bool y) { t.Cepheler().SetOrigin(500, y ? 501 : 500); } }),
  [](const auto& info) { return info.param.Ad; });

// The record writes a double's bits: -0 given for a kept 0 is another file.
TEST_F(KayitRevizyonu, MinusZeroForAKeptZeroIsAChange)
{
  ASSERT_EQ(this->Duz().GetReferenceDistance(), 0.0);
  const unsigned long long once = this->Belge->GetRevizyon();
  const QByteArray baytlar = this->Baytlar();
  this->Duz().SetReferenceDistance(-0.0);
  EXPECT_FALSE(this->Baytlar() == baytlar);
  EXPECT_NE(this->Belge->GetRevizyon(), once);
}

// An outline segment added is a change of the collection's record.
TEST_F(KayitRevizyonu, AnOutlineSegmentMovesTheRevision)
{
  const unsigned long long once = this->Belge->GetRevizyon();
  this->Belge->GetCepheler()->AddOutlineSegment(0, 0, 10, 0, 0);
  EXPECT_NE(this->Belge->GetRevizyon(), once);
}

// A fill's settings written and put back (a refused fill, "Otomatik
// Hesapla") inside a Duzenleme leave the revision; settings kept move it
// once, at its end.
TEST_F(KayitRevizyonu, ADuzenlemeMovesTheRevisionOnlyForWhatItKeeps)
{
  Sayac sayac(*this->Belge);
  const unsigned long long once = this->Belge->GetRevizyon();
  {
    const vkiZelvorProjesi::Duzenleme duzenleme(*this->Belge);
    this->Duz().SetReferenceDistance(46.1234567);
    this->Duz().SetRowCount(7);
    this->Egimli().SetModuleGap(5.0);
    this->Duz().SetReferenceDistance(0.0);
    this->Duz().SetRowCount(0);
    this->Egimli().SetModuleGap(0.0);
    EXPECT_EQ(this->Belge->GetRevizyon(), once) << "held while it lives";
  }
  EXPECT_EQ(this->Belge->GetRevizyon(), once) << "all put back";
  EXPECT_EQ(sayac.Kez, 0);
  {
    const vkiZelvorProjesi::Duzenleme duzenleme(*this->Belge);
    {
      const vkiZelvorProjesi::Duzenleme icteki(*this->Belge);
      this->Duz().SetName(QStringLiteral("Kuzey"));
    }
    EXPECT_EQ(this->Belge->GetRevizyon(), once) << "the outermost decides";
    this->Duz().SetWallDistance(30.0);
  }
  EXPECT_NE(this->Belge->GetRevizyon(), once);
  EXPECT_EQ(sayac.Kez, 1) << "one move for the whole edit";
}

// A project read into a document of its own sets its facades up through
// the same setters: only that document's revision moves, never the one of
// the document it came from nor the current one. A facade made aside (no
// holder) tells nobody.
TEST_F(KayitRevizyonu, AReadAndAFacadeMadeAsideMoveNoOtherRevision)
{
  QTemporaryDir klasor;
  const QString yol = klasor.filePath(QStringLiteral("p.zpd"));
  this->Duz().SetName(QStringLiteral("Kuzey"));
  QString hata;
  ASSERT_TRUE(this->Belge->SaveProject(yol, nullptr, &hata)) << hata.toStdString();
  const unsigned long long buBelge = this->Belge->GetRevizyon();
  const unsigned long long guncel = vkiZelvorProjesi::Current()->GetRevizyon();

  vkiZelvorProjesi okunan;
  ASSERT_TRUE(okunan.OpenProject(yol, nullptr, &hata)) << hata.toStdString();
  EXPECT_EQ(okunan.GetCepheler()->GetFacades().value(0)->GetName(), QStringLiteral("Kuzey"));
  EXPECT_EQ(this->Belge->GetRevizyon(), buBelge);
  EXPECT_EQ(vkiZelvorProjesi::Current()->GetRevizyon(), guncel);

  std::unique_ptr<vkiZelvorCephe> kenarda(vkiZelvorCephe::New());
  kenarda->SetName(QStringLiteral("Kenarda"));
  kenarda->SetRowCount(4);
  kenarda->SetLine(0, 0, 100, 0);
  EXPECT_EQ(vkiZelvorProjesi::Current()->GetRevizyon(), guncel);
  EXPECT_EQ(this->Belge->GetRevizyon(), buBelge);
}
}
