// A facade's scaffold laid anew as one step (ReplaceScaffold), a plain
// facade's grid or a sloped facade's parts: a new scaffold the project
// reader would refuse, or a laying that throws halfway, leaves the facade
// with its old elements, their uses counted and drawn, and nobody told of
// a change; an accepted one replaces the old scaffold with the holder told
// once.
#include "../Modul/KatalogFixture.h"
#include "../Modul/OrnekModul.h"

#include "Proje/KesitKaydi.h"
#include "Proje/vkiGenelNesneler.h"
#include "Zelvor/Cephe/vkiCepheSahibi.h"
#include "Zelvor/Cephe/vkiZelvorCephe.h"
#include "Zelvor/Cephe/vkiZelvorEgimliCephe.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"

#include <vtkSmartPointer.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace
{
/// The facade's holder: counts the changes it is told of (a change may
/// open inner ones, as the collection's notice takes them: one).
struct Bina : vkiCepheSahibi
{
  double GetBuildingHeight() const override { return 400; }
  void BeginScaffoldChange(vkiZelvorCephe*) override { this->Degisim += this->Derinlik++ == 0 ? 1 : 0; }
  void EndScaffoldChange() override { --this->Derinlik; }
  int Degisim = 0;
  int Derinlik = 0;
};

/// A facade whose element list, asked for the n-th time while it lays a
/// grid, throws: the laying stops halfway (the grid hands each row over
/// through the list, after the row's elements are made).
class Kirilgan : public vkiZelvorCephe
{
public:
  QVector<vkiElemanTaban*>& IzgaraListesi() override
  {
    if (this->Kalan >= 0 && this->Kalan-- == 0)
    {
      throw std::runtime_error("kırık");
    }
    return vkiZelvorCephe::IzgaraListesi();
  }
  int Kalan = -1; ///< asks left before the throw; -1: never
};

class IskeleYenileme : public KatalogFixture
{
protected:
  void SetUp() override
  {
    KatalogFixture::SetUp();
    OrnekModul::Kur(gModul());
    this->Cephe = std::make_unique<Kirilgan>();
    this->Cephe->SetLine(0, 0, 1000, 0);
    this->Cephe->SetName(QStringLiteral("Ön"));
    this->Cephe->SetSahip(&this->Sahip);
    this->Cephe->SetMapper(this->Cizici);
    this->Cephe->SetRowCount(2);
    this->Cephe->SetColumnCount(2);
    ASSERT_TRUE(this->Cephe->ReplaceScaffold().isEmpty());
    this->Eskiler = this->Cephe->vkiZelvorCephe::GetElements();
    ASSERT_FALSE(this->Eskiler.isEmpty());
    this->Kullanimlar = this->Kullanim();
    this->Sahip.Degisim = 0;
  }
  void TearDown() override
  {
    this->Cephe.reset();
    KatalogFixture::TearDown();
  }

  std::vector<int> Kullanim() const
  {
    std::vector<int> n;
    for (const KesitKaydi* k : gKesitler)
    {
      n.push_back(k->KullanimSayisi);
    }
    return n;
  }

  /// The facade holds its old scaffold, drawn and counted, and no change
  /// was told.
  void EskisiGibi()
  {
    EXPECT_EQ(this->Cephe->vkiZelvorCephe::GetElements(), this->Eskiler);
    EXPECT_EQ(this->Kullanim(), this->Kullanimlar);
    EXPECT_EQ(static_cast<int>(this->Cizici->GetInputs().size()), this->Eskiler.size());
    EXPECT_EQ(this->Sahip.Degisim, 0);
    for (vkiElemanTaban* e : this->Eskiler)
    {
      EXPECT_EQ(e->GetModul(), this->Cephe.get());
    }
  }

  Bina Sahip;
  vtkSmartPointer<vkfSpeedyPolyDataMapper> Cizici = vtkSmartPointer<vkfSpeedyPolyDataMapper>::New();
  std::unique_ptr<Kirilgan> Cephe;
  QVector<vkiElemanTaban*> Eskiler;
  std::vector<int> Kullanimlar;
};
}

// The base 2,000,000 cm up puts every new element beyond the coordinates a
// project file takes: the reason names the element and its value as the
// save's message does, and the old scaffold stays.
TEST_F(IskeleYenileme, AScaffoldTheReaderWouldRefuseIsNotLaid)
{
  this->Cephe->SetBaseHeight(2000000);
  const QString neden = this->Cephe->ReplaceScaffold();
  EXPECT_TRUE(neden.startsWith(QString::fromUtf8("\"Ön\" cephesi, 1. eleman (ayak): "))) << neden.toStdString();
  EXPECT_TRUE(neden.contains(QStringLiteral("2000000"))) << neden.toStdString();
  EXPECT_TRUE(neden.contains(QString::fromUtf8("(her biri -1000000 ile 1000000 arasında olmalıdır)")))
    << neden.toStdString();
  this->EskisiGibi();
}

TEST_F(IskeleYenileme, ALayingThatThrowsHalfwayLeavesTheFacadeAsItWas)
{
  this->Cephe->SetRowCount(3);
  this->Cephe->Kalan = 1; // the second row's hand-over
  EXPECT_THROW(this->Cephe->ReplaceScaffold(), std::runtime_error);
  this->EskisiGibi();
}

// Accepted: one change told, the old elements gone, the new ones drawn and
// counting their uses as a fill of the same size does.
TEST_F(IskeleYenileme, AnAcceptedScaffoldReplacesTheOldOneInOneChange)
{
  this->Cephe->SetRowCount(1);
  EXPECT_TRUE(this->Cephe->ReplaceScaffold().isEmpty());
  EXPECT_EQ(this->Sahip.Degisim, 1);
  const QVector<vkiElemanTaban*> yeniler = this->Cephe->vkiZelvorCephe::GetElements();
  ASSERT_FALSE(yeniler.isEmpty());
  EXPECT_LT(yeniler.size(), this->Eskiler.size());
  EXPECT_EQ(static_cast<int>(this->Cizici->GetInputs().size()), yeniler.size());
  const std::vector<int> yeniKullanim = this->Kullanim();

  // The same fill laid in place on a facade of its own, this one cleared.
  std::unique_ptr<vkiZelvorCephe> ayni(vkiZelvorCephe::New());
  ayni->SetLine(0, 0, 1000, 0);
  ayni->SetRowCount(1);
  ayni->SetColumnCount(2);
  this->Cephe->ClearElements(false);
  ayni->PlaceModules();
  EXPECT_EQ(ayni->GetElements().size(), yeniler.size());
  EXPECT_EQ(this->Kullanim(), yeniKullanim) << "the uses the same fill counts";
}

namespace
{
/// A sloped facade over a wall of 1000 cm bent 300 cm, 1 module up and 2
/// parts along, laid through ReplaceScaffold on the holder and the mapper
/// of the facade fixture.
class EgimliIskeleYenileme : public IskeleYenileme
{
protected:
  void SetUp() override
  {
    IskeleYenileme::SetUp();
    this->Egimli.reset(vkiZelvorEgimliCephe::New());
    this->Egimli->SetLine(0, 0, 1000, 0);
    this->Egimli->SetRise(300);
    this->Egimli->SetName(QStringLiteral("Eğri"));
    this->Egimli->SetSahip(&this->Sahip);
    this->Egimli->SetMapper(this->Cizici);
    this->Egimli->SetRowCount(1);
    this->Egimli->SetColumnCount(2);
  }
  void TearDown() override
  {
    this->Egimli.reset();
    IskeleYenileme::TearDown();
  }

  std::unique_ptr<vkiZelvorEgimliCephe> Egimli;
};
}

// Accepted: one change told, for the sloped facade; its new parts are
// drawn beside the plain facade's elements and count the uses the same
// fill laid in place counts.
TEST_F(EgimliIskeleYenileme, NewPartsReplaceTheOldOnesInOneChange)
{
  ASSERT_TRUE(this->Egimli->ReplaceScaffold().isEmpty());
  EXPECT_EQ(this->Sahip.Degisim, 1);
  ASSERT_EQ(this->Egimli->GetPartCount(), 2);
  const QVector<vkiElemanTaban*> yeniler = this->Egimli->GetElements();
  ASSERT_FALSE(yeniler.isEmpty());
  EXPECT_EQ(static_cast<int>(this->Cizici->GetInputs().size()), this->Eskiler.size() + yeniler.size());
  for (vkiZelvorCephe* parca : this->Egimli->GetParts())
  {
    EXPECT_EQ(parca->GetSahip(), &this->Sahip);
    EXPECT_EQ(parca->GetMapper(), this->Cizici.Get());
  }
  const std::vector<int> yeniKullanim = this->Kullanim();

  this->Egimli->ClearElements(false);
  this->Egimli->PlaceModules();
  EXPECT_EQ(this->Egimli->GetElements().size(), yeniler.size());
  EXPECT_EQ(this->Kullanim(), yeniKullanim) << "the uses the same fill laid in place counts";
}

// Refused: the parts laid aside go, and the old parts, their elements,
// what is drawn and the uses stay, with nobody told.
TEST_F(EgimliIskeleYenileme, ARefusedFillLeavesTheOldPartsAndTellsNobody)
{
  ASSERT_TRUE(this->Egimli->ReplaceScaffold().isEmpty());
  const QVector<vkiZelvorCephe*> parcalar = this->Egimli->GetParts();
  const QVector<vkiElemanTaban*> elemanlar = this->Egimli->GetElements();
  const std::vector<vkfSpeedyPolyData*> cizilen = this->Cizici->GetInputs();
  const std::vector<int> kullanim = this->Kullanim();
  this->Sahip.Degisim = 0;

  this->Egimli->SetColumnCount(3);
  this->Egimli->SetBaseHeight(2000000);
  const QString neden = this->Egimli->ReplaceScaffold();
  EXPECT_TRUE(neden.startsWith(QString::fromUtf8("\"Eğri\" cephesi, 1. eleman ("))) << neden.toStdString();
  EXPECT_EQ(this->Sahip.Degisim, 0);
  EXPECT_EQ(this->Egimli->GetParts(), parcalar);
  EXPECT_EQ(this->Egimli->GetElements(), elemanlar);
  EXPECT_EQ(this->Cizici->GetInputs(), cizilen);
  EXPECT_EQ(this->Kullanim(), kullanim);
}
