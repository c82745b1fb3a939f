// The joint-type and load-mode texts the windows show, both ways, and the
// kinds of element a reason about a file names.
#include "scaffold/Eleman/ElemanMetinleri.h"

#include "Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorBoru.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorFlans.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorKutu.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorSac.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorTemel.h"

#include <gtest/gtest.h>

TEST(ElemanMetinleri, JointTypesByValueAndBack)
{
  const QStringList beklenen = { "Ankastre", "Mafsallı-R3", "Mafsallı-R2", "Mafsallı-R2 ve R3" };
  EXPECT_EQ(BirlesimSekliMetinleri(), beklenen);
  for (int i = 0; i < beklenen.size(); ++i)
  {
    EXPECT_EQ(BirlesimSekliDegeri(BirlesimSekliMetni(i)), i);
  }
  EXPECT_TRUE(BirlesimSekliMetni(-1).isEmpty());
  EXPECT_TRUE(BirlesimSekliMetni(4).isEmpty());
  EXPECT_EQ(BirlesimSekliDegeri("Mafsallı"), -1);
  EXPECT_EQ(IkiliBirlesimMetni(1), QString("Mafsallı"));
  EXPECT_TRUE(IkiliBirlesimMetni(2).isEmpty());
}

TEST(ElemanMetinleri, LoadModes)
{
  EXPECT_EQ(YuklemeModuMetni(1), QString("Tüm Yüklemeler"));
  EXPECT_EQ(YuklemeModuMetni(2), QString("Sadece Ölü Yük"));
  EXPECT_TRUE(YuklemeModuMetni(0).isEmpty());
  EXPECT_EQ(YuklemeModuDegeri("Sadece Ölü Yük"), 2);
  EXPECT_EQ(YuklemeModuDegeri("Ölü Yük"), 0);
}

// A reason names the element as the windows call its kind ("Ankraj Ekle",
// "Merdiveni Sil", "Ayak Sacı Ekle"), never by its class; a class no
// window shows keeps its name.
TEST(ElemanMetinleri, ElementKindsAsTheWindowsNameThem)
{
  const struct
  {
    const char* Sinif;
    const char* Metin;
  } turler[] = { { vkiElemanZelvorBoru::StaticClassName(), "boru" },
    { vkiElemanZelvorKutu::StaticClassName(), "kutu profil" }, { vkiElemanZelvorSac::StaticClassName(), "döşeme" },
    { vkiElemanZelvorFlans::StaticClassName(), "flanş" }, { vkiElemanZelvorTemel::StaticClassName(), "ayak" },
    { vkiElemanZelvorAnkraj::StaticClassName(), "ankraj" },
    { vkiElemanZelvorMerdiven::StaticClassName(), "merdiven" }, { "vkiElemanTaban", "vkiElemanTaban" } };
  for (const auto& t : turler)
  {
    EXPECT_EQ(ElemanTuruMetni(t.Sinif), QString::fromUtf8(t.Metin)) << t.Sinif;
  }
}
