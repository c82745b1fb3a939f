// The module view's commands on screen: chosen from the right-click menu or
// run on a selection, answered through their dialogs, then checked on
// gModul, the use counts of the section library and the selection.
#include "AyakPaneliOlculeri.h"
#include "ModulEkraniSahnesi.h"

#include "analysis/vkiMalzeme.h"
#include "scaffold/Proje/vkiZelvorProjesi.h"
#include "scaffold/Zelvor/Modul/YerlesimKurallari.h"

#include <algorithm>

namespace
{
using K = ModulEkranKomutu;

// Decodes the literal as UTF-8, so the Turkish letters in the expected titles, texts and item
// names compare equal to what the dialogs show.
QString U(const char* s)
{
  return QString::fromUtf8(s);
}

// Tutar is true when the pointer e is found in liste. It uses only begin and end, so it serves
// both std::vector and QList. A derived pointer such as a flange compares against a list of base
// pointers through the implicit conversion.
template <class Liste, class T>
bool Tutar(const Liste& liste, const T* e)
{
  // This is a linear search by pointer identity, not by value.
  return std::find(liste.begin(), liste.end(), e) != liste.end();
}

// --- Connection points and members --------------------------------------------------

TEST_F(ModulEkraniSahnesi, AConnectionPointFiftyAlongTheLedger)
{
  // Kiris0 runs from (0, 0, 100) to (0, 200, 100).
  Gorulen g;
  // Kiris0 is 200 long, so the distance dialog offers 0 to 200 with one decimal and starts at the
  // midpoint 100. The answer 50 is measured from the reference point (0, 0, 100), which puts the
  // new point's middle at y = 50.
  this->SagTik(this->Kiris0, U("Bağlantı Noktasi Ekle"), { Sayi(50, &g) });
  EXPECT_EQ(g.Baslik, U("Bağlantı Elemanı Ekle"));
  EXPECT_EQ(g.Metin,
    U("Referans Noktasi X:0, Y:0 Z:100 \nReferans Noktasına Olan Uzaklıgı Giriniz:\n(0 - 200 Arasında)"));
  EXPECT_EQ(g.Deger, 100);
  EXPECT_EQ(g.En, 0);
  EXPECT_EQ(g.Cok, 200);
  EXPECT_EQ(g.Ondalik, 1);
  ASSERT_EQ(this->M->GetOtherFlanges().size(), 1u);
  vkiElemanZelvorFlans* f = this->M->GetOtherFlanges().front();
  // The connection point is a one-unit flange centred on the typed distance: 50 - 0.5 = 49.5 and
  // 50 + 0.5 = 50.5.
  EXPECT_TRUE(Ayni(f->GetBaslangicNoktasiPtr(), 0, 49.5, 100));
  EXPECT_TRUE(Ayni(f->GetBitisNoktasiPtr(), 0, 50.5, 100));
  // Only the start end is tied to the ledger, and the flange is listed among Kiris0's connected
  // elements. This link is what later blocks deleting the ledger.
  EXPECT_EQ(f->GetBaslangicUcElemani(), this->Kiris0);
  EXPECT_EQ(f->GetBitisUcElemani(), nullptr);
  EXPECT_TRUE(Tutar(this->Kiris0->GetBagliElemanlar(), f));
  EXPECT_EQ(f->GetKesit(), this->M->GetFlangeSectionRecord()->GetKesit());
  // The flange colour (255, 153, 0) gives a green channel of 153 / 255 = 0.6.
  EXPECT_DOUBLE_EQ(f->GetColor()[1], 153 / 255.0); // the flange colour (255, 153, 0)
  // The flange's solid must be among Mapper's inputs, or it would exist without being drawn.
  EXPECT_TRUE(Tutar(this->Mapper->GetInputs(), f->GetSolid()));
  // The selection stays: the ledger is still red.
  EXPECT_EQ(this->Ekran->GetSelection().GetFirst(), this->Kiris0);
  EXPECT_TRUE(Kirmizi(this->Kiris0));
}

// This member is laid from y = 200 down to y = 0, yet the prompt names (0, 0, 150) as its
// reference point. The distance 50 is therefore taken from that end, so the flange lands at y = 50
// and not at y = 150.
TEST_F(ModulEkraniSahnesi, AConnectionPointOnAMemberWhoseStartIsFarMeasuresFromItsEnd)
{
  const double a[3] = { 0, 200, 150 }, b[3] = { 0, 0, 150 };
  vkiElemanTaban* uye = this->M->AddMemberAt(this->Boru, a, b, nullptr, nullptr, 3, 0);
  Gorulen g;
  this->Calistir(K::BaglantiNoktasiEkle, uye, nullptr, { Sayi(50, &g) });
  EXPECT_TRUE(g.Metin.startsWith(U("Referans Noktasi X:0, Y:0 Z:150 ")));
  ASSERT_EQ(this->M->GetOtherFlanges().size(), 1u);
  EXPECT_TRUE(Ayni(this->M->GetOtherFlanges().front()->GetBaslangicNoktasiPtr(), 0, 49.5, 150));
  EXPECT_TRUE(Ayni(this->M->GetOtherFlanges().front()->GetBitisNoktasiPtr(), 0, 50.5, 150));
}

TEST_F(ModulEkraniSahnesi, ACancelledDistanceChangesNothing)
{
  // A cancelled distance adds no flange and keeps the selection, unlike an accepted member
  // command, which gives the selection back.
  this->Calistir(K::BaglantiNoktasiEkle, this->Kiris0, nullptr, { Vazgec() });
  EXPECT_TRUE(this->M->GetOtherFlanges().empty());
  EXPECT_EQ(this->Ekran->GetSelection().GetFirst(), this->Kiris0);
}

TEST_F(ModulEkraniSahnesi, AMemberBetweenTwoFlangesCountsItsEntry)
{
  // Flans(0, 150) and Flans(1, 150) sit at x = 0 and x = 70 on the level 150, as the new member's
  // ends show.
  vkiElemanZelvorFlans* a = this->Flans(0, 150);
  vkiElemanZelvorFlans* b = this->Flans(1, 150);
  const int kullanim = this->Boru->KullanimSayisi;
  const size_t n = this->M->GetMembers().size();
  Gorulen g;
  // The two flanges are the first and second selection, and the only question is the section,
  // answered with the tube entry.
  this->Calistir(K::ElemanEkle, a, b, { Metin(U("Ø48X3"), &g) });
  EXPECT_EQ(g.Baslik, U("Profili Değiştir"));
  EXPECT_EQ(g.Metin, U("Mevcut Profiller:"));
  // The choice lists every library entry in library order, the U section included, because a plain
  // member may take any of them.
  EXPECT_EQ(g.Ogeler, (QStringList{ U("Ø12"), U("Ø48X3"), U("U300X50X30x3") })); // library order
  ASSERT_EQ(this->M->GetMembers().size(), n + 1);
  vkiElemanTaban* uye = this->M->GetMembers().back();
  EXPECT_TRUE(Ayni(uye->GetBaslangicNoktasiPtr(), 0, 0, 150));
  EXPECT_TRUE(Ayni(uye->GetBitisNoktasiPtr(), 70, 0, 150));
  EXPECT_EQ(uye->GetBaslangicUcElemani(), a);
  EXPECT_EQ(uye->GetBitisUcElemani(), b);
  ASSERT_NE(uye->GetBirlesimSekli(), nullptr);
  // A member added between flanges gets joint type 3 and the rule "Her Yerde".
  EXPECT_EQ(*uye->GetBirlesimSekli(), 3);
  EXPECT_EQ(this->M->GetMemberRule(uye), U("Her Yerde"));
  // Choosing the entry raises Boru's use count by exactly one. The library count is how an entry
  // knows it is in use.
  EXPECT_EQ(this->Boru->KullanimSayisi, kullanim + 1);
  // Unlike adding a connection point, adding a member clears the selection, and neither flange is
  // left red.
  EXPECT_EQ(this->Ekran->GetSelection().GetFirst(), nullptr);
  EXPECT_FALSE(Kirmizi(a) || Kirmizi(b));
}

// Each case holds a printable name, the first point typed (null means the first question is
// cancelled) and whether the command should end with a new member.
struct IstisnaDurumu
{
  const char* Ad;
  const char* Ilk;
  bool Kabul;
};
// gtest prints a failing parameter by its name only, not by its raw fields.
void PrintTo(const IstisnaDurumu& d, std::ostream* os)
{
  *os << d.Ad;
}

class IstisnaEleman
  : public ModulEkraniSahnesi
  , public ::testing::WithParamInterface<IstisnaDurumu>
{
};

TEST_P(IstisnaEleman, TypedPointsAndTheFirstSelection)
{
  const IstisnaDurumu& d = GetParam();
  // Drawing mode 1 is set as in every test here that types points rather than picking them.
  this->Ekran->SetCizimModu(1);
  const size_t n = this->M->GetMembers().size();
  Gorulen ilk, uyari;
  QList<Yanit> yanitlar;
  // The first question is either answered with d.Ilk or cancelled. A cancel takes the same warning
  // path as a malformed entry.
  yanitlar << (d.Ilk ? Metin(U(d.Ilk), &ilk) : Vazgec());
  if (d.Kabul)
  {
    // An accepted case then answers the second point and the section. A refused case stops after
    // the first point with a single warning.
    yanitlar << Metin(U("0 200 0")) << Metin(U("Ø48X3"));
  }
  else
  {
    yanitlar << Tus(QMessageBox::Ok, &uyari);
  }
  this->Calistir(K::IstisnaElemanEkle, this->Kiris0, nullptr, yanitlar);
  if (d.Ilk)
  {
    EXPECT_EQ(ilk.Baslik, U("1. Konum Girişi"));
    // The first prompt shows Kiris0's two ends, (0, 0, 100) and (0, 200, 100), as a guide for the
    // typed point.
    EXPECT_EQ(ilk.Metin,
      U("1. Eleman Konum:(x,y,z)\n 1. Nokta:0 0 100\n 2. Nokta:0 200 100\nx y z olacak şekilde giriniz"));
  }
  // The selection is released and Kiris0 loses its red whether the command succeeds or is refused.
  EXPECT_EQ(this->Ekran->GetSelection().GetFirst(), nullptr); // given back either way
  EXPECT_FALSE(Kirmizi(this->Kiris0));
  if (!d.Kabul)
  {
    EXPECT_EQ(uyari.Baslik, U("Uyarı"));
    EXPECT_EQ(uyari.Metin, U("Girişi yanlış yaptınız. Tekrar deneyiniz!"));
    EXPECT_EQ(this->M->GetMembers().size(), n);
    return;
  }
  ASSERT_EQ(this->M->GetMembers().size(), n + 1);
  vkiElemanTaban* uye = this->M->GetMembers().back();
  // "1 2  3", with two blanks between 2 and 3, is read as (1, 2, 3). Extra spaces are skipped,
  // while commas or a missing coordinate are refused.
  EXPECT_TRUE(Ayni(uye->GetBaslangicNoktasiPtr(), 1, 2, 3));
  EXPECT_TRUE(Ayni(uye->GetBitisNoktasiPtr(), 0, 200, 0));
  EXPECT_EQ(uye->GetBaslangicUcElemani(), this->Kiris0);
  EXPECT_EQ(uye->GetBitisUcElemani(), nullptr);
  // The exception member starts on the selected ledger and is registered in its connected list,
  // with no element at its end.
  EXPECT_TRUE(Tutar(this->Kiris0->GetBagliElemanlar(), uye));
}

// The test names come from Ad. Of the four cases only the two-blank entry is accepted; commas, two
// numbers and a cancel each end in the warning.
INSTANTIATE_TEST_SUITE_P(ModulKomutlari, IstisnaEleman,
  ::testing::Values(IstisnaDurumu{ "TwoBlanksAccepted", "1 2  3", true },
    IstisnaDurumu{ "CommasRefused", "1,2,3", false }, IstisnaDurumu{ "TwoNumbersRefused", "1 2", false },
    IstisnaDurumu{ "CancelRefused", nullptr, false }),
  [](const auto& info) { return std::string(info.param.Ad); });

// Two typed points that are one point make no member: a member of no length
// was laid, saved and analysed. Refused before the section is asked, with
// nothing added and no section entry used; the same point written another
// way is the same point.
TEST_F(ModulEkraniSahnesi, AnExceptionMemberBetweenEqualPointsIsRefused)
{
  // "0 100 150" and "0 1e2 150.0" are read as the same point, since 1e2 = 100 and 150.0 = 150.
  this->Ekran->SetCizimModu(1);
  const size_t n = this->M->GetMembers().size();
  const int kullanim = this->Boru->KullanimSayisi;
  Gorulen uyari;
  // The selection is prepared by hand instead of through Calistir, so that SiraliYanitlar can
  // check that no dialog beyond the listed answers opens.
  this->Ekran->ElemanlariSecEskiyeAl();
  this->Ekran->SelectElement(this->Kiris0);
  {
    // The scope ends sirali before the checks. Bitti fails if the section question or any other
    // dialog was expected but not reached, or if an answer was left over.
    SiraliYanitlar sirali({ Metin(U("0 100 150")), Metin(U("0 1e2 150.0")), Tus(QMessageBox::Ok, &uyari) });
    this->Ekran->GetAction(K::IstisnaElemanEkle)->trigger();
    EXPECT_TRUE(sirali.Bitti()) << "no section asked, no window beyond the warning";
  }
  EXPECT_EQ(uyari.Baslik, U("Uyarı"));
  EXPECT_EQ(uyari.Metin, U("Sıfır uzunlukta eleman eklenemez!"));
  EXPECT_EQ(this->M->GetMembers().size(), n);
  // The refusal comes before the section is chosen, so Boru's use count is untouched.
  EXPECT_EQ(this->Boru->KullanimSayisi, kullanim);
  EXPECT_EQ(this->Ekran->GetSelection().GetFirst(), nullptr);
  EXPECT_FALSE(Kirmizi(this->Kiris0));
}

// A typed point reaches the module file as it is: "nan", an overflowing
// "1e999" and 2,000,000 cm read as numbers but lie outside the coordinates
// a file takes, so each is refused with the range, naming the question,
// and nothing is added. At the range's end the point is taken.
struct YazilanNokta
{
  // The case name, used for the test name and for printing.
  const char* Ad;
  // The command under test: an exception member needs two points and a section, and an anchor
  // needs a hanging point and a wall point.
  K Komut;
  const char* Yanitlar[2]; // the two points typed (the first alone when it is refused)
  const char* Soru;        // the question refused; null when both are taken
};
void PrintTo(const YazilanNokta& d, std::ostream* os)
{
  *os << d.Ad;
}

class YazilanNoktaAraligi
  : public ModulEkraniSahnesi
  , public ::testing::WithParamInterface<YazilanNokta>
{
};

// Each refused point is reported with the title of the question it answered. A point exactly at
// ±1000000 is taken, so the range includes its ends.
TEST_P(YazilanNoktaAraligi, OutsideTheFilesCoordinatesIsRefused)
{
  const YazilanNokta& d = GetParam();
  this->Ekran->SetCizimModu(1);
  const size_t uyeler = this->M->GetMembers().size();
  const size_t ankrajlar = this->M->GetAnchors().size();
  Gorulen uyari;
  // The first point is always answered. The second is answered only when the case gives one,
  // because a refused first point ends the command.
  QList<Yanit> yanitlar{ Metin(U(d.Yanitlar[0])) };
  if (d.Yanitlar[1])
  {
    yanitlar << Metin(U(d.Yanitlar[1]));
  }
  if (d.Soru)
  {
    yanitlar << Tus(QMessageBox::Ok, &uyari);
  }
  else if (d.Komut == K::IstisnaElemanEkle)
  {
    yanitlar << Metin(U("Ø48X3"));
  }
  this->Ekran->ElemanlariSecEskiyeAl();
  this->Ekran->SelectElement(this->Kiris0);
  {
    SiraliYanitlar sirali(yanitlar);
    this->Ekran->GetAction(d.Komut)->trigger();
    EXPECT_TRUE(sirali.Bitti()) << "every question answered, no window beyond them";
  }
  // The count of added elements is read from the list the command fills: members for the exception
  // member, anchors for the anchor.
  const size_t eklenen = d.Komut == K::IstisnaElemanEkle ? this->M->GetMembers().size() - uyeler
                                                          : this->M->GetAnchors().size() - ankrajlar;
  if (!d.Soru)
  {
    EXPECT_EQ(eklenen, 1u);
    return;
  }
  EXPECT_EQ(uyari.Baslik, U("Uyari!"));
  // For example, the case "SecondPoint2000000" expects "2. Konum Girişi" followed by the range
  // sentence, because 2000000 is beyond 1000000.
  EXPECT_EQ(uyari.Metin, U(d.Soru) + U(" koordinatları (cm) -1000000 ile 1000000 arasında olmalıdır!"));
  EXPECT_EQ(this->M->GetMembers().size(), uyeler);
  EXPECT_EQ(this->M->GetAnchors().size(), ankrajlar);
}

// "1e999" overflows a double to infinity, and "nan" and "inf" read as numbers. All three fail the
// range check, just as 2000000 and -2000000 do.
INSTANTIATE_TEST_SUITE_P(ModulKomutlari, YazilanNoktaAraligi,
  ::testing::Values(
    YazilanNokta{ "FirstPointNaN", K::IstisnaElemanEkle, { "nan 0 100", nullptr }, "1. Konum Girişi" },
    YazilanNokta{ "FirstPointInf", K::IstisnaElemanEkle, { "0 inf 100", nullptr }, "1. Konum Girişi" },
    YazilanNokta{ "SecondPoint1e999", K::IstisnaElemanEkle, { "0 0 100", "0 1e999 100" }, "2. Konum Girişi" },
    YazilanNokta{ "SecondPoint2000000", K::IstisnaElemanEkle, { "0 0 100", "2000000 0 100" },
      "2. Konum Girişi" },
    YazilanNokta{ "PointsAtTheRangesEnds", K::IstisnaElemanEkle, { "-1000000 0 100", "0 1000000 100" }, nullptr },
    YazilanNokta{ "HangingPointNaN", K::AnkrajEkle, { "0 nan 150", nullptr }, "Asıldığı Konum" },
    YazilanNokta{ "WallPoint2000000", K::AnkrajEkle, { "0 100 150", "-2000000 100 150" },
      "Duvar Bağlantı Noktası" },
    YazilanNokta{ "WallPoint1e999", K::AnkrajEkle, { "0 100 150", "0 100 -1e999" }, "Duvar Bağlantı Noktası" },
    YazilanNokta{ "AnchorAtTheRangesEnd", K::AnkrajEkle, { "0 100 150", "-1000000 100 150" }, nullptr }),
  [](const auto& info) { return std::string(info.param.Ad); });

TEST_F(ModulEkraniSahnesi, NoExceptionMemberOnAnAnchor)
{
  // An anchor hung on flange 0 becomes the selection that the exception member command refuses.
  vkiElemanTaban* ankraj = this->M->AddAnchorOnFlange(this->Flans(0, 150), 1);
  this->Ekran->SetCizimModu(1);
  const size_t n = this->M->GetMembers().size();
  Gorulen uyari;
  this->Calistir(K::IstisnaElemanEkle, ankraj, nullptr, { Tus(QMessageBox::Ok, &uyari) });
  EXPECT_EQ(uyari.Baslik, U("Uyarı"));
  // The warning explains that members cannot be added to an anchor, only anchors to a member. The
  // member count stays the same, and the anchor is released from red.
  EXPECT_EQ(uyari.Metin, U("Ankraja Eleman Eklenemez!Elemana Ankraj Eklenebilir!"));
  EXPECT_EQ(this->M->GetMembers().size(), n);
  EXPECT_FALSE(Kirmizi(ankraj));
}

// --- Deletion -----------------------------------------------------------------------------

TEST_F(ModulEkraniSahnesi, AFlangeAMemberEndsAtIsRefusedUntilTheMemberIsGone)
{
  // A connection point at y = 50 on Kiris0, with a member enine from it to Flans(1, 100), gives
  // the flange a connected element.
  this->Calistir(K::BaglantiNoktasiEkle, this->Kiris0, nullptr, { Sayi(50) });
  ASSERT_EQ(this->M->GetOtherFlanges().size(), 1u);
  vkiElemanZelvorFlans* nokta = this->M->GetOtherFlanges().front();
  vkiElemanTaban* enine = this->M->AddMember(this->Boru, nokta, this->Flans(1, 100), 3);

  Gorulen soru, hata;
  // The confirmation is asked first, and the refusal comes only after "Evet". The flange stays in
  // the list and stays selected, so nothing was half-removed.
  this->Calistir(K::ElemanFlansSil, nokta, nullptr, { Dugme(U("Evet"), &soru), Tus(QMessageBox::Ok, &hata) });
  EXPECT_EQ(soru.Baslik, U("Uyari!"));
  EXPECT_EQ(soru.Metin, U("Eleman Silinecek\nEmin misiniz?"));
  EXPECT_EQ(hata.Baslik, U("Hata!"));
  EXPECT_EQ(hata.Metin, U("Silmeden önce bağlantılı elemanları siliniz!"));
  EXPECT_TRUE(Tutar(this->M->GetOtherFlanges(), nokta));
  EXPECT_EQ(this->Ekran->GetSelection().GetFirst(), nokta);

  // "Hayır", Return and Escape keep the member and its selection.
  for (const Yanit& hayir : { Dugme(U("Hayır")), Klavye(Qt::Key_Return), Klavye(Qt::Key_Escape) })
  {
    this->Calistir(K::ElemanSil, enine, nullptr, { hayir });
    EXPECT_TRUE(Tutar(this->M->GetMembers(), enine));
    EXPECT_EQ(this->Ekran->GetSelection().GetFirst(), enine);
  }

  // Deleting enine empties the point's connected list, and only then does the flange deletion go
  // through.
  this->Calistir(K::ElemanSil, enine, nullptr, { Dugme(U("Evet")) });
  EXPECT_FALSE(Tutar(this->M->GetMembers(), enine));
  EXPECT_EQ(this->Ekran->GetSelection().GetFirst(), nullptr);
  EXPECT_TRUE(nokta->GetBagliElemanlar().empty());

  this->Calistir(K::ElemanFlansSil, nokta, nullptr, { Dugme(U("Evet")) });
  EXPECT_TRUE(this->M->GetOtherFlanges().empty());
  // Removing the flange also takes it out of Kiris0's connected list, so the ledger holds no
  // pointer to a freed flange.
  EXPECT_FALSE(Tutar(this->Kiris0->GetBagliElemanlar(), nokta));
  this->Ciz(); // draws what is left
}

TEST_F(ModulEkraniSahnesi, ALedgerWithAConnectionPointIsRefused)
{
  // The connection point hangs on Kiris0, so the ledger itself can no longer be deleted.
  this->Calistir(K::BaglantiNoktasiEkle, this->Kiris0, nullptr, { Sayi(50) });
  Gorulen hata;
  this->Calistir(K::ElemanSil, this->Kiris0, nullptr, { Dugme(U("Evet")), Tus(QMessageBox::Ok, &hata) });
  EXPECT_EQ(hata.Metin, U("Silmeden önce bağlantılı elemanları siliniz!"));
  EXPECT_TRUE(Tutar(this->M->GetMembers(), this->Kiris0));
}

// --- Anchors ----------------------------------------------------------------------------------

TEST_F(ModulEkraniSahnesi, AnAnchorOnAConnectionPointAtXZeroReachesTheWall)
{
  // gAnkrajGirmeMesafesi is a global, so each anchor test that depends on the insertion sets it
  // before the anchor is built.
  gAnkrajGirmeMesafesi = 5;
  // A connection point with its midpoint at (0, 100, 150) on a ledger at 150.
  const double a[3] = { 0, 0, 150 }, b[3] = { 0, 200, 150 };
  vkiElemanTaban* kiris = this->M->AddMemberAt(this->Boru, a, b, nullptr, nullptr, 3, 0);
  // A distance of 100 on a ledger 200 long puts the connection point at the midpoint y = 100.
  this->Calistir(K::BaglantiNoktasiEkle, kiris, nullptr, { Sayi(100) });
  vkiElemanZelvorFlans* nokta = this->M->GetOtherFlanges().front();
  // Hanging an anchor on a flange asks no question. The wall side is reached along -x from the
  // flange's x = 0.
  this->Calistir(K::AnkrajEkle, nokta);
  ASSERT_EQ(this->M->GetAnchors().size(), 1u);
  vkiElemanZelvorAnkraj* ankraj = this->M->GetAnchors().front();
  // L = wall distance 30 + insertion 5.
  EXPECT_TRUE(Ayni(ankraj->GetBaslangicNoktasiPtr(), -35, 100, 150));
  EXPECT_TRUE(Ayni(ankraj->GetBitisNoktasiPtr(), 0, 100, 150));
  EXPECT_EQ(ankraj->GetBaslangicUcElemani(), nokta);
  // The anchor gets joint type 1 and Cubuk's section.
  EXPECT_EQ(*ankraj->GetBirlesimSekli(), 1);
  EXPECT_EQ(ankraj->GetKesit(), this->Cubuk->GetKesit());
  EXPECT_EQ(this->Ekran->GetSelection().GetFirst(), nullptr);
}

TEST_F(ModulEkraniSahnesi, AConnectionFlangeOnXZeroOffersTheAnchorInItsMenu)
{
  // The flange's right-click menu offers only "Ankraj Ekle", and choosing it hangs an anchor whose
  // start lies 30 out at x = -30.
  const QStringList menu = this->SagTikFlans(this->Flans(3, 150), U("Ankraj Ekle"));
  EXPECT_EQ(menu, QStringList{ U("Ankraj Ekle") });
  ASSERT_EQ(this->M->GetAnchors().size(), 1u);
  EXPECT_TRUE(Ayni(this->M->GetAnchors().front()->GetBaslangicNoktasiPtr(), -30, 200, 150));
}

TEST_F(ModulEkraniSahnesi, TypedAnchorStartsAtTheWallPoint)
{
  this->Ekran->SetCizimModu(1);
  Gorulen ilk, ikinci;
  // Typed anchors ask two questions: first the hanging point, then the wall point. The anchor runs
  // from the wall point (-30) to the hanging point (0).
  this->Calistir(
    K::AnkrajEkle, this->Kiris0, nullptr, { Metin(U("0 100 150"), &ilk), Metin(U("-30 100 150"), &ikinci) });
  EXPECT_EQ(ilk.Baslik, U("Asıldığı Konum"));
  EXPECT_EQ(ikinci.Baslik, U("Duvar Bağlantı Noktası"));
  ASSERT_EQ(this->M->GetAnchors().size(), 1u);
  vkiElemanZelvorAnkraj* ankraj = this->M->GetAnchors().front();
  EXPECT_TRUE(Ayni(ankraj->GetBaslangicNoktasiPtr(), -30, 100, 150));
  EXPECT_TRUE(Ayni(ankraj->GetBitisNoktasiPtr(), 0, 100, 150));
  EXPECT_EQ(ankraj->GetBaslangicUcElemani(), this->Kiris0);
  EXPECT_TRUE(Tutar(this->Kiris0->GetBagliElemanlar(), ankraj));

  // A wrong wall point: refused, the selection stays.
  Gorulen uyari;
  // "1 2" lacks a coordinate, so the wall point is refused. Here, unlike the exception member, the
  // selection stays on Kiris70.
  this->Calistir(K::AnkrajEkle, this->Kiris70, nullptr, { Metin(U("70 100 150")), Metin(U("1 2")),
                                                          Tus(QMessageBox::Ok, &uyari) });
  EXPECT_EQ(uyari.Metin, U("Girişi yanlış yaptınız. Tekrar deneyiniz!"));
  EXPECT_EQ(this->M->GetAnchors().size(), 1u);
  EXPECT_EQ(this->Ekran->GetSelection().GetFirst(), this->Kiris70);
}

TEST_F(ModulEkraniSahnesi, DeletingAnAnchorAnsweredNoKeepsItSelected)
{
  vkiElemanTaban* ankraj = this->M->AddAnchorOnFlange(this->Flans(0, 150), 1);
  // "Hayır" keeps the anchor and its selection, while "Evet" removes it, clears the selection and
  // empties flange 0's connected list.
  this->Calistir(K::AnkrajSil, ankraj, nullptr, { Dugme(U("Hayır")) });
  EXPECT_EQ(this->M->GetAnchors().size(), 1u);
  EXPECT_EQ(this->Ekran->GetSelection().GetFirst(), ankraj);
  this->Calistir(K::AnkrajSil, ankraj, nullptr, { Dugme(U("Evet")) });
  EXPECT_FALSE(this->M->HasAnchors());
  EXPECT_EQ(this->Ekran->GetSelection().GetFirst(), nullptr);
  EXPECT_TRUE(this->Flans(0, 150)->GetBagliElemanlar().empty());
}

TEST_F(ModulEkraniSahnesi, DeletingAnAnchorRebuildsTheModule)
{
  vkiElemanTaban* ankraj = this->M->AddAnchorOnFlange(this->Flans(0, 150), 1);
  // The second anchor, on flange 3, is the one whose position shows the rebuild.
  vkiElemanTaban* kalan = this->M->AddAnchorOnFlange(this->Flans(3, 150), 1);
  // A wall distance and insertion the anchors have not followed yet.
  this->M->SetWallDistance(45);
  gAnkrajGirmeMesafesi = 5;
  // Deleting one anchor rebuilds the module, so the remaining anchor is moved to the new wall
  // distance. Its start becomes -(45 + 5) = -50 at flange 3's y = 200.
  this->Calistir(K::AnkrajSil, ankraj, nullptr, { Dugme(U("Evet")) });
  ASSERT_EQ(this->M->GetAnchors().size(), 1u);
  // L = wall distance 45 + insertion 5.
  EXPECT_TRUE(Ayni(kalan->GetBaslangicNoktasiPtr(), -50, 200, 150));
  EXPECT_EQ(this->Ekran->GetSelection().GetFirst(), nullptr);
  this->Ciz();
}

// --- Foot panels --------------------------------------------------------------------------

class AyakPaneli : public ModulEkraniSahnesi
{
protected:
  // Kutu is the box entry added for these tests, beside the fixture's own entries.
  KesitKaydi* Kutu = nullptr;
  void SetUp() override
  {
    ModulEkraniSahnesi::SetUp();
    vkiKesit* k = vkiKesit::New();
    k->SetAdi("Kutu 10x5");
    k->SetKesitCinsi(1);
    k->SetParametre0(10);
    k->SetParametre1(5);
    this->Kutu = AddSectionRecord(k, gMalzemeler.at(1), QColor(10, 20, 30));
    k->UnRegister();
    // With no foot panels and no plate size, each panel test starts without plates, and the
    // rebuild makes the module match that.
    this->M->SetFootPanels(nullptr, nullptr);
    this->M->ClearPlateSize();
    this->M->Rebuild(false);
  }
};

TEST_F(AyakPaneli, ABoxSectionTakesTheDefaultSizes)
{
  Gorulen en, boy, kalinlik;
  // The sizes are asked as width, length and thickness. They are stored as length at [0] and width
  // at [1], so 30 and 5 come back as [1] = 30 and [0] = 5.
  this->Calistir(K::AyakPaneliEkle, this->Kiris0, this->Kiris70,
    { Metin(U("Kutu 10x5")), Sayi(30, &en), Sayi(5, &boy), Sayi(0.2, &kalinlik) });
  EXPECT_EQ(en.Baslik, U("Ayak Paneli Genisliği"));
  EXPECT_EQ(en.Deger, 30);
  EXPECT_EQ(boy.Deger, 5);
  EXPECT_EQ(kalinlik.Deger, 0.2);
  // Thickness is asked with three decimals up to 10000000, so 0.2 is kept exactly.
  EXPECT_EQ(kalinlik.Ondalik, 3);
  EXPECT_EQ(kalinlik.Cok, 10000000);
  const double* boyut = this->M->GetPlateSize();
  ASSERT_NE(boyut, nullptr);
  EXPECT_EQ(boyut[0], 5);
  EXPECT_EQ(boyut[1], 30);
  EXPECT_EQ(boyut[2], 0.2);
  EXPECT_EQ(boyut[3], 0);
  EXPECT_EQ(boyut[4], 0);
  EXPECT_EQ(this->M->GetPlateSectionRecord(), this->Kutu);
  EXPECT_EQ(this->M->GetFootPanel(0), this->Kiris0);
  EXPECT_EQ(this->M->GetFootPanel(1), this->Kiris70);
  // Setting the panel pair to Kiris0 and Kiris70 lays plates between them.
  EXPECT_FALSE(this->M->GetFootPanelPlates().empty());
  EXPECT_EQ(this->Ekran->GetSelection().GetFirst(), nullptr);
}

TEST_F(AyakPaneli, AUSectionAsksNoSizes)
{
  // The U section asks no sizes, so no plate size is set, and the plate entry remains Sac.
  this->Calistir(K::AyakPaneliEkle, this->Kiris0, this->Kiris70, { Metin(U("U300X50X30x3")) });
  EXPECT_EQ(this->M->GetPlateSize(), nullptr);
  EXPECT_EQ(this->M->GetPlateSectionRecord(), this->Sac);
  EXPECT_FALSE(this->M->GetFootPanelPlates().empty());
}

TEST_F(AyakPaneli, ACancelledThicknessChangesNothing)
{
  const int kullanim = this->Sac->KullanimSayisi;
  // A cancel at the third size throws away the width and length already given. There is no plate
  // size and no panel pair, Sac's count is unchanged, and neither member is left red.
  this->Calistir(K::AyakPaneliEkle, this->Kiris0, this->Kiris70,
    { Metin(U("Kutu 10x5")), Sayi(30), Sayi(5), Vazgec() });
  EXPECT_EQ(this->M->GetPlateSize(), nullptr);
  EXPECT_EQ(this->M->GetPlateSectionRecord(), this->Sac);
  EXPECT_EQ(this->Sac->KullanimSayisi, kullanim);
  EXPECT_EQ(this->M->GetFootPanel(0), nullptr);
  EXPECT_FALSE(Kirmizi(this->Kiris0) || Kirmizi(this->Kiris70));
}

// Plates 0.001 cm wide would be hundreds of thousands on the panel, laid
// anew at every rebuild: refused with the reason, the module unchanged.
TEST_F(AyakPaneli, PlatesTooNarrowAreRefused)
{
  // A copy of Kiris0's connected elements before the command lets the test see that any plates
  // laid during the check were taken off again.
  const std::vector<vkiElemanTaban*> bagli = this->Kiris0->GetBagliElemanlar();
  Gorulen g;
  this->Calistir(K::AyakPaneliEkle, this->Kiris0, this->Kiris70,
    { Metin(U("Kutu 10x5")), Sayi(0.001), Sayi(5), Sayi(0.2), Tus(QMessageBox::Ok, &g) });
  // A width of 0.001 would give more than 1000 plates to a panel, so the command refuses and says
  // to use a wider plate.
  EXPECT_EQ(g.Metin, U("Bu saç genişliğiyle bir panele 1000 saçtan fazlası düşer!\nDaha geniş bir saç giriniz."));
  EXPECT_EQ(this->M->GetPlateSize(), nullptr);
  EXPECT_EQ(this->M->GetPlateSectionRecord(), this->Sac);
  EXPECT_EQ(this->M->GetFootPanel(0), nullptr);
  EXPECT_TRUE(this->M->GetFootPanelPlates().empty());
  EXPECT_EQ(this->Kiris0->GetBagliElemanlar(), bagli) << "the plates laid on the side are gone";
}

// The plate sizes of the module's foot panels (AyakPaneliOlculeri.h): a
// refused size leaves the plates as they were, and the project unmarked
// (the module designer's edit, which moves the revision when the module a
// file keeps changed, around the command).
class AyakPaneliOlcusu
  : public AyakPaneli
  , public ::testing::WithParamInterface<PanelOlcusu>
{
};

TEST_P(AyakPaneliOlcusu, BeyondWhatAFileTakesIsRefused)
{
  const PanelOlcusu& d = GetParam();
  vkiZelvorProjesi& belge = *vkiZelvorProjesi::Current();
  // The revision is read before the edit scope, so the comparison shows whether the refused
  // command still marked the project.
  const unsigned long long revizyon = belge.GetRevizyon();
  Gorulen uyari;
  {
    // Duzenleme wraps the command, and its scope ends before the revision is compared.
    const vkiZelvorProjesi::Duzenleme duzenleme(belge);
    this->Calistir(K::AyakPaneliEkle, this->Kiris0, this->Kiris70, PanelYanitlari(U("Kutu 10x5"), d, &uyari));
  }
  // Reddedilen is negative when every size is taken. The revision must move then, and only then.
  EXPECT_EQ(belge.GetRevizyon() == revizyon, d.Reddedilen >= 0) << "marked only when the plates were laid";
  if (d.Reddedilen < 0)
  {
    ASSERT_NE(this->M->GetPlateSize(), nullptr);
    // The test's Olculer[1] is stored as the plate size at [0], and Olculer[2] as the thickness at
    // [2].
    EXPECT_EQ(this->M->GetPlateSize()[0], d.Olculer[1]);
    EXPECT_EQ(this->M->GetPlateSize()[2], d.Olculer[2]);
    EXPECT_EQ(this->M->GetFootPanel(0), this->Kiris0);
    return;
  }
  AralikUyarisiGoruldu(d, uyari);
  EXPECT_EQ(this->M->GetPlateSize(), nullptr);
  EXPECT_EQ(this->M->GetPlateSectionRecord(), this->Sac);
  EXPECT_EQ(this->M->GetFootPanel(0), nullptr);
  EXPECT_TRUE(this->M->GetFootPanelPlates().empty());
}

INSTANTIATE_TEST_SUITE_P(ModulKomutlari, AyakPaneliOlcusu, ::testing::ValuesIn(PanelOlculeri),
  [](const auto& info) { return std::string(info.param.Ad); });

TEST_F(AyakPaneli, PlatesFromThePairTheirMenuAndTheirRemoval)
{
  // Picked as a pair through the view, then the plates' own menu.
  this->SagTik(this->Kiris0);
  // Ctrl held during the second right-click adds Kiris70 as the second selection, forming the pair
  // the plate command needs.
  this->CtrlBas(true);
  this->SagTik(this->Kiris70);
  this->CtrlBas(false);
  // On a pair, the menu offers only "Ayak Sacı Ekle", and choosing the U section lays the plates.
  const QStringList menu = this->SagTik(this->Kiris70, U("Ayak Sacı Ekle"), { Metin(U("U300X50X30x3")) });
  EXPECT_EQ(menu, QStringList{ U("Ayak Sacı Ekle") });
  ASSERT_FALSE(this->M->GetFootPanelPlates().empty());
  vkiElemanTaban* sac = this->M->GetFootPanelPlates().front();
  this->Ekran->SelectElement(sac);
  // Selecting one plate turns every plate on the panel red, so the plates are picked as one group.
  for (vkiElemanTaban* s : this->M->GetFootPanelPlates())
  {
    EXPECT_TRUE(Kirmizi(s));
  }
  // Deleting a plate removes all plates and puts the plate entry back to Sac. It also clears the
  // selection and Kiris0's connected list.
  this->Calistir(K::TabanElemaniSil, sac, nullptr, { Dugme(U("Evet")) });
  EXPECT_TRUE(this->M->GetFootPanelPlates().empty());
  EXPECT_EQ(this->M->GetPlateSectionRecord(), this->Sac);
  EXPECT_EQ(this->Ekran->GetSelection().GetFirst(), nullptr);
  EXPECT_TRUE(this->Kiris0->GetBagliElemanlar().empty());
  this->Ciz();
}

TEST_F(AyakPaneli, TwoPlatesAreNoPair)
{
  this->Calistir(K::AyakPaneliEkle, this->Kiris0, this->Kiris70, { Metin(U("U300X50X30x3")) });
  const std::vector<vkiElemanZelvorTemel*> saclar = this->M->GetFootPanelPlates();
  ASSERT_GE(saclar.size(), 2u);
  // A plate, then Ctrl and a second plate: every rebuild deletes the plates,
  // so a panel between them would be laid from freed ones.
  this->Ekran->ElemanlariSecEskiyeAl();
  // The first plate is selected directly, then Ctrl with a right-click on the second, to try to
  // build a pair out of plates.
  this->Ekran->SelectElement(saclar[0]);
  this->CtrlBas(true);
  this->SagTik(saclar[1]);
  this->CtrlBas(false);
  // FindInExtraList finds the first selection, so a plate was picked. No second selection is kept,
  // because a pair made of plates would be lost at the next rebuild.
  ASSERT_NE(this->M->FindInExtraList(this->Ekran->GetSelection().GetFirst()), nullptr) << "a plate was picked";
  EXPECT_EQ(this->Ekran->GetSelection().GetSecond(), nullptr);
  const QStringList menu = this->SagTik(saclar[1]);
  // On a plate, the menu lacks the plate command, and the existing panel pair stays Kiris0 and
  // Kiris70.
  EXPECT_FALSE(menu.contains(U("Ayak Sacı Ekle"))) << menu.join(QStringLiteral(", ")).toStdString();
  EXPECT_EQ(this->M->GetFootPanel(0), this->Kiris0);
  EXPECT_EQ(this->M->GetFootPanel(1), this->Kiris70);
  this->Ciz();
}

// The command reached on two plates (its menu does not offer it there)
// refuses and says why: plates go only between the two members of a panel.
TEST_F(AyakPaneli, TheCommandOnTwoPlatesSaysWhy)
{
  this->Calistir(K::AyakPaneliEkle, this->Kiris0, this->Kiris70, { Metin(U("U300X50X30x3")) });
  const std::vector<vkiElemanZelvorTemel*> saclar = this->M->GetFootPanelPlates();
  ASSERT_GE(saclar.size(), 2u);
  Gorulen uyari;
  // Running the command directly on two plates gives the warning. The plate count and the panel
  // pair stay as they were.
  this->Calistir(K::AyakPaneliEkle, saclar[0], saclar[1], { Tus(QMessageBox::Ok, &uyari) });
  EXPECT_EQ(uyari.Baslik, U("Uyarı"));
  EXPECT_EQ(uyari.Metin,
    U("Ayak sacı, modülün aynı boydaki iki yatay üyesi arasına eklenir!\nBu iki eleman bir ayak paneli değil."));
  EXPECT_EQ(this->M->GetFootPanel(0), this->Kiris0);
  EXPECT_EQ(this->M->GetFootPanel(1), this->Kiris70);
  EXPECT_EQ(this->M->GetFootPanelPlates().size(), saclar.size());
  this->Ciz();
}

// --- Profile ------------------------------------------------------------------------------

TEST_F(ModulEkraniSahnesi, ProfilesOfferedByKind)
{
  Gorulen ayak, ankraj;
  this->Calistir(K::ProfilDegistir, this->M->GetFeet()[0], nullptr, { Vazgec() });
  // An anchor typed onto a member (one hung on a flange is sized and given
  // the anchor section again by the module's rebuild).
  const double duvar[3] = { -30, 100, 100 }, uc[3] = { 0, 100, 100 };
  // A typed anchor on Kiris0 is used, because one hung on a flange gets its anchor section back
  // from the rebuild and would hide the change.
  vkiElemanTaban* a = this->M->AddAnchor(duvar, uc, this->Kiris0, 1);
  this->Calistir(K::ProfilDegistir, this->M->GetFeet()[0], nullptr, { Metin(U("Ø48X3"), &ayak) });
  this->Calistir(K::ProfilDegistir, a, nullptr, { Metin(U("Ø48X3"), &ankraj) });
  EXPECT_EQ(ayak.Metin, U("Kolon İçin Profiller:"));
  // Feet and anchors are offered only the two round entries; the U section shown for plain members
  // is left out.
  EXPECT_EQ(ayak.Ogeler, (QStringList{ U("Ø12"), U("Ø48X3") }));
  EXPECT_EQ(ankraj.Metin, U("Ankraj İçin Profiller:"));
  EXPECT_EQ(ankraj.Ogeler, (QStringList{ U("Ø12"), U("Ø48X3") }));
  EXPECT_EQ(a->GetKesit(), this->Boru->GetKesit());
  // The anchor takes Boru's section and its green 1.0 but keeps Cubuk's material.
  EXPECT_EQ(a->GetMalzeme(), this->Cubuk->GetMalzeme()); // keeps its material
  EXPECT_EQ(a->GetColor()[1], 1.0);                     // the new entry's green
}

TEST_F(ModulEkraniSahnesi, UseCountsComeBackAfterProfileChanges)
{
  const int boru = this->Boru->KullanimSayisi;
  const int sac = this->Sac->KullanimSayisi;
  const int cubuk = this->Cubuk->KullanimSayisi;
  // Moving Kiris0 to the U section takes one use from Boru and gives one to Sac. The member is
  // turned -90 about Y and clears the selection.
  this->Calistir(K::ProfilDegistir, this->Kiris0, nullptr, { Metin(U("U300X50X30x3")) });
  EXPECT_EQ(this->Kiris0->GetKesit(), this->Sac->GetKesit());
  EXPECT_EQ(this->Kiris0->GetTotalRotationY(), -90);
  EXPECT_EQ(this->Boru->KullanimSayisi, boru - 1);
  EXPECT_EQ(this->Sac->KullanimSayisi, sac + 1);
  EXPECT_EQ(this->Ekran->GetSelection().GetFirst(), nullptr);
  EXPECT_EQ(this->Kiris0->GetColor()[2], 1.0); // the U entry's blue

  this->Calistir(K::ProfilDegistir, this->Kiris0, nullptr, { Metin(U("Ø48X3")) });
  // The tube is built anew and turned back; it still runs along the ledger.
  EXPECT_EQ(this->Kiris0->GetTotalRotationY(), 90);
  double b[6];
  this->Kiris0->GetBounds(b);
  EXPECT_NEAR(b[1] - b[0], 4.8, 0.01);
  EXPECT_NEAR(b[3] - b[2], 200, 0.01);
  // Changing one foot to Ø12 changes Feet[0] too, so the feet are changed as a group.
  this->Calistir(K::ProfilDegistir, this->M->GetFeet()[2], nullptr, { Metin(U("Ø12")) });
  EXPECT_EQ(this->M->GetFeet()[0]->GetKesit(), this->Cubuk->GetKesit());
  this->Calistir(K::ProfilDegistir, this->M->GetFeet()[2], nullptr, { Metin(U("Ø48X3")) });
  // After each change is undone, all three use counts return to their starting values, so no
  // change leaks a count.
  EXPECT_EQ(this->Boru->KullanimSayisi, boru);
  EXPECT_EQ(this->Sac->KullanimSayisi, sac);
  EXPECT_EQ(this->Cubuk->KullanimSayisi, cubuk);
}

TEST_F(ModulEkraniSahnesi, AMemberOutsideTheLibraryChangesProfileWithoutCounting)
{
  // A member made without a library entry: nothing of it is counted.
  const double a[3] = { 0, 0, 150 }, b[3] = { 70, 0, 150 };
  // A member made with a null library entry and given its own section is counted by no entry.
  vkiElemanTaban* uye = this->M->AddMemberAt(nullptr, a, b, nullptr, nullptr, 3, 0);
  vkiKesit* disari = vkiKesit::New();
  disari->SetKesitCinsi(0);
  disari->SetYariCap(3);
  uye->SetKesit(disari);
  disari->UnRegister();
  const int boru = this->Boru->KullanimSayisi;
  Gorulen bilgi;
  this->Calistir(K::ElemanOzellikleriniGoster, uye, nullptr, { Tus(QMessageBox::Ok, &bilgi) });
  // Without a library record the information shows no profile lines, only the joint line. Joint
  // type 3 is shown as "Mafsallı".
  EXPECT_EQ(bilgi.Metin, U("\n Birleşim Şekli: Mafsallı")); // no record: no profile lines
  this->Calistir(K::ProfilDegistir, uye, nullptr, { Metin(U("Ø48X3")) });
  EXPECT_EQ(uye->GetKesit(), this->Boru->GetKesit());
  // Taking Boru's section on such a member does not raise Boru's count, and removing the member
  // does not lower it.
  EXPECT_EQ(this->Boru->KullanimSayisi, boru);
  this->M->RemoveMember(uye);
  EXPECT_EQ(this->Boru->KullanimSayisi, boru);
}

TEST_F(AyakPaneli, PlatesOfABoxAskTheirSizeWithOneDecimal)
{
  // Plates are laid on the U entry first, so the change from Sac to Kutu can be counted.
  this->M->SetFootPanels(this->Kiris0, this->Kiris70);
  this->M->Rebuild(false);
  ASSERT_FALSE(this->M->GetFootPanelPlates().empty());
  const int sac = this->Sac->KullanimSayisi;
  Gorulen secim, en;
  this->Calistir(K::ProfilDegistir, this->M->GetFootPanelPlates().front(), nullptr,
    { Metin(U("Kutu 10x5"), &secim), Sayi(25, &en), Sayi(4), Sayi(0.3) });
  EXPECT_EQ(secim.Metin, U("Taban Sacı İçin Profiller:"));
  EXPECT_EQ(en.Ondalik, 1);
  EXPECT_EQ(this->M->GetPlateSectionRecord(), this->Kutu);
  // The plates leave the U entry, so Sac loses one use, and the new plates carry Kutu's section.
  EXPECT_EQ(this->Sac->KullanimSayisi, sac - 1);
  ASSERT_NE(this->M->GetPlateSize(), nullptr);
  EXPECT_EQ(this->M->GetPlateSize()[1], 25);
  ASSERT_FALSE(this->M->GetFootPanelPlates().empty());
  EXPECT_EQ(this->M->GetFootPanelPlates().front()->GetKesit(), this->Kutu->GetKesit());

  // A cancelled choice on box plates still asks the three sizes.
  Gorulen ikinci;
  // A cancelled choice keeps the box entry but still asks the sizes, so the width changes from 25
  // to 20.
  this->Calistir(K::ProfilDegistir, this->M->GetFootPanelPlates().front(), nullptr,
    { Vazgec(), Sayi(20, &ikinci), Sayi(4), Sayi(0.3) });
  EXPECT_EQ(ikinci.Baslik, U("Ayak Paneli Genisliği"));
  EXPECT_EQ(this->M->GetPlateSize()[1], 20);
  EXPECT_EQ(this->M->GetPlateSectionRecord(), this->Kutu);
}

// --- Joint, rule, load mode, information -------------------------------------------------

TEST_F(ModulEkraniSahnesi, JointChoicesStartWithTheCurrentOne)
{
  const double a[3] = { 0, 0, 150 }, b[3] = { 70, 0, 150 };
  // The member is laid with joint 0 and then cleared. The cancelled first call leaves it unset,
  // and the prompt then names it "Ankastre".
  vkiElemanTaban* uye = this->M->AddMemberAt(this->Boru, a, b, nullptr, nullptr, 0, 0);
  uye->ClearBirlesimSekli();
  Gorulen g;
  this->Calistir(K::BirlesimSekliniDegistir, uye, nullptr, { Vazgec() });
  this->Calistir(K::BirlesimSekliniDegistir, uye, nullptr, { Metin(U("Mafsallı-R2"), &g) });
  EXPECT_EQ(g.Metin, U("Birleşim Şeklini Seçiniz:\n(Mevcut Olan:Ankastre)"));
  // The current joint leads the list. After "Mafsallı-R2" is chosen (joint 2), the list starts
  // with it, and "Mafsallı-R2 ve R3" gives joint 3.
  EXPECT_EQ(g.Ogeler.first(), U("Ankastre"));
  EXPECT_EQ(*uye->GetBirlesimSekli(), 2);
  this->Calistir(K::BirlesimSekliniDegistir, uye, nullptr, { Metin(U("Mafsallı-R2 ve R3"), &g) });
  EXPECT_EQ(g.Ogeler,
    (QStringList{ U("Mafsallı-R2"), U("Ankastre"), U("Mafsallı-R3"), U("Mafsallı-R2 ve R3") }));
  EXPECT_EQ(*uye->GetBirlesimSekli(), 3);
  // Changing the joint keeps the member selected.
  EXPECT_EQ(this->Ekran->GetSelection().GetFirst(), uye); // the selection stays

  Gorulen bilgi;
  this->Calistir(K::ElemanOzellikleriniGoster, uye, nullptr, { Tus(QMessageBox::Ok, &bilgi) });
  EXPECT_EQ(bilgi.Baslik, U("Eleman Bilgisi"));
  EXPECT_TRUE(bilgi.Metin.endsWith(U("\n Birleşim Şekli: Mafsallı")));
}

TEST_F(ModulEkraniSahnesi, TheRuleChoiceStartsAtTheMembersRule)
{
  // The rule dialog opens with the member's current rule, "Sadece Üstte", already chosen. The
  // answer then replaces it.
  this->M->SetMemberRule(this->Kiris0, YerlesimKuraliAdi(YerlesimKurali::SadeceUstte));
  Gorulen g;
  this->Calistir(K::MakroDuzenle, this->Kiris0, nullptr, { Metin(U("1. Çapraz Eleman"), &g) });
  EXPECT_EQ(g.Baslik, U("Makro Özelliklerini Seç"));
  EXPECT_EQ(g.Secili, U("Sadece Üstte"));
  EXPECT_EQ(this->M->GetMemberRule(this->Kiris0), U("1. Çapraz Eleman"));
}

TEST_F(ModulEkraniSahnesi, LoadModeReachesDeadLoadOnlyAndBack)
{
  this->Ekran->SetCizimModu(1);
  // Durum 1 stands for "Tüm Yüklemeler" and 2 for "Sadece Ölü Yük". Each change lists the current
  // mode first, then the other.
  ASSERT_EQ(this->Kiris0->GetDurum(), 1);
  Gorulen g;
  this->Calistir(K::YuklemeModuAyarla, this->Kiris0, nullptr, { Metin(U("Sadece Ölü Yük"), &g) });
  EXPECT_EQ(g.Baslik, U("Yükleme Şeklini Değiştir"));
  EXPECT_EQ(g.Metin, U("Yükleme Şeklini Seçiniz:\n(Mevcut Olan:Tüm Yüklemeler)"));
  EXPECT_EQ(g.Ogeler, (QStringList{ U("Tüm Yüklemeler"), U("Sadece Ölü Yük") }));
  EXPECT_EQ(this->Kiris0->GetDurum(), 2);
  this->Calistir(K::YuklemeModuAyarla, this->Kiris0, nullptr, { Metin(U("Tüm Yüklemeler"), &g) });
  EXPECT_EQ(g.Ogeler.first(), U("Sadece Ölü Yük"));
  EXPECT_EQ(this->Kiris0->GetDurum(), 1);
}

TEST_F(ModulEkraniSahnesi, TheFeetInformationNamesTheirTube)
{
  // Ctrl is held while the foot's information is opened, and the other feet stay red, so the group
  // selection outlives the dialog.
  this->CtrlBas(true);
  Gorulen bilgi;
  this->Calistir(K::ElemanOzellikleriniGoster, this->M->GetFeet()[0], nullptr, { Tus(QMessageBox::Ok, &bilgi) });
  this->CtrlBas(false);
  // "Ø48X3": diameter 4.8 cm, wall 0.3 cm; the feet have no joint type.
  EXPECT_EQ(bilgi.Metin, U("Profil: Silindir\nEt Kalınlığı: 0.3\nYariçap: 2.4\n"));
  EXPECT_TRUE(Kirmizi(this->M->GetFeet()[3])); // the group stays selected
}

TEST_F(ModulEkraniSahnesi, FeetOutsideTheLibraryComeBackInTheirOwnColour)
{
  // All feet share one section outside the library, and each is given its own colour (0.2, 0.4,
  // 0.6).
  vkiKesit* disari = vkiKesit::New();
  disari->SetKesitCinsi(0);
  disari->SetYariCap(3);
  for (vkiElemanTaban* ayak : this->M->GetFeet())
  {
    ayak->SetKesit(disari);
    ayak->SetColor(0.2, 0.4, 0.6);
  }
  disari->UnRegister();
  Gorulen bilgi;
  this->Calistir(K::ElemanOzellikleriniGoster, this->M->GetFeet()[1], nullptr, { Tus(QMessageBox::Ok, &bilgi) });
  // Without a record the information is empty: there are no profile lines and, for feet, no joint
  // line.
  EXPECT_EQ(bilgi.Metin, QString()); // no record: no profile lines
  this->Ekran->ElemanlariSecEskiyeAl();
  for (vkiElemanTaban* ayak : this->M->GetFeet())
  {
    // ElemanlariSecEskiyeAl brings each foot back to its own colour, and the blue 153 / 255 = 0.6
    // is the one set above.
    EXPECT_DOUBLE_EQ(ayak->GetColor()[2], 153 / 255.0);
  }
}
}
