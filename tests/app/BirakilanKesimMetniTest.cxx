// The box an open ends with when it left cuts uncut: each kind named with
// its count, only the kinds that were left, in a list joined by "ve"; the
// cuts left for the open's time, those left for their element's bound and
// those that could not be cut each under their own reason, every reason
// present named and no other; and what the file and a save keep. Nothing
// left, no text (no box).
#include "app/AcilisIlerlemesi.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace
{
struct MetinCase
{
  const char* Ad;
  int Sure[vkfUncut::Kinds];        ///< notches, holes, slots left for the open's time
  int Sinir[vkfUncut::Kinds];       ///< notches, holes, slots over their element's bound
  int Kesilemeyen[vkfUncut::Kinds]; ///< notches, holes, slots that failed
  const char* Neden;                ///< the text up to the semicolon; "": no text
};

void PrintTo(const MetinCase& c, std::ostream* os)
{
  *os << c.Ad;
}

class BirakilanKesimMetni : public ::testing::TestWithParam<MetinCase>
{
};

const std::string Kalani =
  " elemanlar bu kesimler olmadan gösteriliyor. Kesimler dosyada duruyor ve proje kaydedilince korunur.";
}

TEST_P(BirakilanKesimMetni, NamesEachKindLeftWithItsCountUnderItsReason)
{
  const MetinCase& c = GetParam();
  vkfUncut yerler;
  for (int k = 0; k < vkfUncut::Kinds; ++k)
  {
    yerler.Places[vkfUncut::LeftOff][k] = c.Sure[k];
    yerler.Places[vkfUncut::OverBound][k] = c.Sinir[k];
    yerler.Places[vkfUncut::Failed][k] = c.Kesilemeyen[k];
  }
  const std::string neden = c.Neden;
  EXPECT_EQ(AcilisIlerlemesi::BirakilanKesimMetni(yerler).toStdString(), neden.empty() ? neden : neden + Kalani);
}

// Every combination of the three reasons, and the kinds' lists within one.
INSTANTIATE_TEST_SUITE_P(AcilisIlerlemesi, BirakilanKesimMetni,
  ::testing::Values(MetinCase{ "Nothing", { 0, 0, 0 }, { 0, 0, 0 }, { 0, 0, 0 }, "" },
    MetinCase{ "OneNotch", { 1, 0, 0 }, { 0, 0, 0 }, { 0, 0, 0 }, "Açılışın süresi yetmediği için 1 kertik çizilmedi;" },
    MetinCase{ "SlotsOnly", { 0, 0, 250 }, { 0, 0, 0 }, { 0, 0, 0 },
      "Açılışın süresi yetmediği için 250 yarık çizilmedi;" },
    MetinCase{ "HolesAndSlots", { 0, 12, 250 }, { 0, 0, 0 }, { 0, 0, 0 },
      "Açılışın süresi yetmediği için 12 delik ve 250 yarık çizilmedi;" },
    MetinCase{ "EveryKind", { 3, 12, 250 }, { 0, 0, 0 }, { 0, 0, 0 },
      "Açılışın süresi yetmediği için 3 kertik, 12 delik ve 250 yarık çizilmedi;" },
    MetinCase{ "BoundOnly", { 0, 0, 0 }, { 30, 0, 0 }, { 0, 0, 0 },
      "Bir elemanda çizilebilecek kesim sınırını aştığı için 30 kertik çizilmedi;" },
    MetinCase{ "BoundEveryKind", { 0, 0, 0 }, { 28215, 26, 4 }, { 0, 0, 0 },
      "Bir elemanda çizilebilecek kesim sınırını aştığı için 28215 kertik, 26 delik ve 4 yarık çizilmedi;" },
    MetinCase{ "FailedOnly", { 0, 0, 0 }, { 0, 0, 0 }, { 1, 2, 0 }, "Kesilemediği için 1 kertik ve 2 delik çizilmedi;" },
    MetinCase{ "TimeAndFailed", { 0, 0, 250 }, { 0, 0, 0 }, { 1, 0, 4 },
      "Açılışın süresi yetmediği için 250 yarık, kesilemediği için 1 kertik ve 4 yarık çizilmedi;" },
    MetinCase{ "OneKindForTimeAndFailure", { 3, 0, 0 }, { 0, 0, 0 }, { 1, 0, 0 },
      "Açılışın süresi yetmediği için 3 kertik, kesilemediği için 1 kertik çizilmedi;" },
    MetinCase{ "TimeAndBound", { 0, 6, 0 }, { 30, 0, 0 }, { 0, 0, 0 },
      "Açılışın süresi yetmediği için 6 delik, bir elemanda çizilebilecek kesim sınırını aştığı için 30 kertik "
      "çizilmedi;" },
    MetinCase{ "BoundAndFailed", { 0, 0, 0 }, { 0, 26, 0 }, { 2, 0, 0 },
      "Bir elemanda çizilebilecek kesim sınırını aştığı için 26 delik, kesilemediği için 2 kertik çizilmedi;" },
    MetinCase{ "EveryReason", { 4, 0, 8 }, { 30, 26, 0 }, { 0, 1, 0 },
      "Açılışın süresi yetmediği için 4 kertik ve 8 yarık, bir elemanda çizilebilecek kesim sınırını aştığı için "
      "30 kertik ve 26 delik, kesilemediği için 1 delik çizilmedi;" }),
  [](const ::testing::TestParamInfo<MetinCase>& i) { return std::string(i.param.Ad); });
