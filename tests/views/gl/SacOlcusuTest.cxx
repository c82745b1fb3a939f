// The sheet command of the main view between two ledgers: the plate sizes
// its three questions take (AyakPaneliOlculeri.h); a refused size lays no
// sheet and records nothing.
#include "AyakPaneliOlculeri.h"
#include "DuzenlemeSahnesi.h"

#include <string>

namespace
{
using Komut = AnaEkranKomutu;

class SacOlcusuAraligi
  : public DuzenlemeSahnesi
  , public ::testing::WithParamInterface<PanelOlcusu>
{
};

TEST_P(SacOlcusuAraligi, BeyondWhatAFileTakesIsRefused)
{
  const PanelOlcusu& d = GetParam();
  auto* a = this->Ekle(0, 0, 200, 200, 0, 200);
  auto* b = this->Ekle(200, 70, 200, 0, 70, 200);
  const int n = this->Sayisi();
  const int girdiler = this->Gecmis->GetNumberOfEntries();
  Gorulen uyari;
  this->Calistir(Komut::IkiYatayElemanSecili, { a, b }, PanelYanitlari(QString::fromUtf8("Ø48X3"), d, &uyari));
  if (d.Reddedilen < 0)
  {
    EXPECT_GT(this->Sayisi(), n);
    EXPECT_EQ(this->Gecmis->GetNumberOfEntries(), girdiler + 1);
    return;
  }
  AralikUyarisiGoruldu(d, uyari);
  EXPECT_EQ(this->Sayisi(), n);
  EXPECT_EQ(this->Gecmis->GetNumberOfEntries(), girdiler);
  EXPECT_TRUE(a->GetBagliElemanlar().empty());
}

INSTANTIATE_TEST_SUITE_P(ElemanKomutlari, SacOlcusuAraligi, ::testing::ValuesIn(PanelOlculeri),
  [](const auto& info) { return std::string(info.param.Ad); });
}
