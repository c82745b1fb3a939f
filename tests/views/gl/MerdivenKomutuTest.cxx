// The stairs command of the main view between a ledger and a column: a
// flight is laid only when the module's stairs reach the module's height,
// and its far end stays within the coordinates a project file takes.
#include "DuzenlemeSahnesi.h"

#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"

#include <ostream>
#include <string>

namespace
{
QString U(const char* s)
{
  return QString::fromUtf8(s);
}

using Komut = AnaEkranKomutu;

/// The module's stairs of a number of steps 25 cm apart, and the angle
/// typed for the flight.
struct MerdivenDurumu
{
  const char* Ad;
  double Basamak; // steps; the stairs are 25 cm per step long, the module 200 cm high
  double Aci;     // degrees
  bool Konur;     // a flight is laid
  double Bitis[3];
  double Y = 0;                 // the ledgers' plan y
  const char* Uyari = nullptr;  // the warning when no flight is laid
};
void PrintTo(const MerdivenDurumu& d, std::ostream* os)
{
  *os << d.Ad;
}

class MerdivenKomutu : public DuzenlemeSahnesi, public ::testing::WithParamInterface<MerdivenDurumu>
{
protected:
  void TearDown() override
  {
    if (vkiElemanZelvorMerdiven* m = gModul()->GetStairs())
    {
      m->SetBasamakAraligi(this->Eski[0]);
      m->SetBasamakGenisligi(this->Eski[1]);
      m->SetBasamakSayisi(this->Eski[2]);
    }
    DuzenlemeSahnesi::TearDown();
  }
  double Eski[3] = { 0, 0, 0 };
};

TEST_P(MerdivenKomutu, StairsNeedModuleStairsLongEnough)
{
  const MerdivenDurumu& d = GetParam();
  vkiElemanZelvorMerdiven* merdiven = gModul()->GetStairs();
  ASSERT_NE(merdiven, nullptr);
  ASSERT_EQ(gModul()->GetH(), 200);
  this->Eski[0] = merdiven->GetBasamakAraligi();
  this->Eski[1] = merdiven->GetBasamakGenisligi();
  this->Eski[2] = merdiven->GetBasamakSayisi();
  merdiven->SetBasamakAraligi(22);
  merdiven->SetBasamakGenisligi(3);
  merdiven->SetBasamakSayisi(d.Basamak);
  ASSERT_EQ(merdiven->GetBoy(), 25 * d.Basamak);
  // Two ledgers along x, the upper one 200 above the lower.
  auto* a = this->Ekle(0, d.Y, 200, 200, d.Y, 200);
  auto* b = this->Ekle(0, d.Y, 400, 200, d.Y, 400);
  const int n = this->Sayisi();
  Gorulen uyari;
  QList<Yanit> yanitlar{ Sayi(d.Aci) };
  if (d.Uyari)
  {
    yanitlar << Tus(QMessageBox::Ok, &uyari);
  }
  this->Calistir(Komut::IkiDikeyYatayElemanSecili, { a, b }, yanitlar);
  EXPECT_TRUE(this->Ekran->GetSelection().IsEmpty());
  if (!d.Konur)
  {
    EXPECT_EQ(this->Sayisi(), n);
    EXPECT_EQ(this->Gecmis->GetNumberOfEntries(), 0);
    EXPECT_EQ(uyari.Metin, d.Uyari ? U(d.Uyari) : QString());
    return;
  }
  ASSERT_EQ(this->Sayisi(), n + 1);
  vkiElemanTaban* yeni = this->Yeniler(n).first();
  EXPECT_STREQ(yeni->GetClassName(), "vkiElemanZelvorMerdiven");
  // From the middle of the upper ledger down to the lower one's level,
  // square to the ledgers.
  EXPECT_TRUE(Ayni(yeni->GetBaslangicNoktasiPtr(), 100, d.Y, 400));
  EXPECT_TRUE(Ayni(yeni->GetBitisNoktasiPtr(), d.Bitis[0], d.Bitis[1], d.Bitis[2]));
  EXPECT_EQ(this->SonGirdi()->Kind, ProcessKind::AddItems);
  this->Gecmis->PreviousSlot();
  EXPECT_EQ(this->Sayisi(), n);
}

// A flight 250 long over a height of 200 runs 150 in plan (3-4-5); 180
// turns it to the other side of the ledgers. Ledgers at y = 999900 cm send
// it to y = 1000050, beyond the coordinates a project file takes; turned
// 180 it stays within them.
INSTANTIATE_TEST_SUITE_P(Merdivenler, MerdivenKomutu,
  ::testing::Values(MerdivenDurumu{ "ShorterThanTheModuleIsHigh", 6, 0, false, { 0, 0, 0 } },
    MerdivenDurumu{ "LongEnough", 10, 0, true, { 100, 150, 200 } },
    MerdivenDurumu{ "LongEnoughTurned180", 10, 180, true, { 100, -150, 200 } },
    MerdivenDurumu{ "BeyondTheFilesCoordinates", 10, 0, false, { 0, 0, 0 }, 999900,
      "Merdiven ucunun koordinatları (cm) -1000000 ile 1000000 arasında olmalıdır!" },
    MerdivenDurumu{ "TurnedBackWithinThem", 10, 180, true, { 100, 999750, 200 }, 999900 }),
  [](const auto& info) { return std::string(info.param.Ad); });
}
