// A project's outline makes its facades as the file is read, a reading
// step of its own between the reads of the outline and of the facade
// records. Its work (PlanIsi) is bounded like the rest of the read: an
// outline whose facades would cost more than DegerSinirlari::EnCokPlanIsi
// is refused with the work named, within one nearest search of the bound,
// and the open says so rather than that the file is damaged;
// the zigzag of the most segments, a facade each, opens.
#include "DosyaSahnesi.h"
#include "PlanHatti.h"
#include "../Cephe/DuzYuruyus.h"

#include "Kayit/DegerSinirlari.h"
#include "Zelvor/Cephe/PlanIsi.h"
#include "Zelvor/Cephe/vkiZelvorCepheler.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace DosyaSahnesi;

namespace
{
/// The project's facades cleared and the outline put in, its facades not
/// made: the file holds the outline and no facade record.
void Plan(const std::vector<CepheSegmenti>& plan)
{
  vkiZelvorCepheler* cepheler = gCepheler();
  cepheler->Clear();
  for (const CepheSegmenti& s : plan)
  {
    cepheler->AddOutlineSegment(s.X1, s.Y1, s.X2, s.Y2, s.Deger);
  }
}

struct PlanCase
{
  const char* Ad;
  std::function<std::vector<CepheSegmenti>()> Segmentler;
  int Cepheler; // the facades made; 0: refused
};

void PrintTo(const PlanCase& c, std::ostream* os)
{
  *os << c.Ad;
}
}

class PlaninIsi : public DosyaFixture, public ::testing::WithParamInterface<PlanCase>
{
};

TEST_P(PlaninIsi, OpensWithinTheBoundIsRefusedPastIt)
{
  const PlanCase& c = GetParam();
  Plan(c.Segmentler());
  const QString yol = this->Yol("plan.zpd");
  ASSERT_TRUE(DenetimsizProjeYaz(yol, nullptr));
  vkiZelvorProjesi::Current()->NewProject();
  std::unique_ptr<vkfZelvorProjectSave> f(vkfZelvorProjectSave::New());
  ASSERT_TRUE(f->Open(yol, 1));
  const bool ok = f->ProjectFile(nullptr);
  if (c.Cepheler > 0)
  {
    EXPECT_TRUE(ok) << f->GetReason().toStdString();
    EXPECT_EQ(gCepheler()->GetFacades().size(), c.Cepheler);
    return;
  }
  EXPECT_FALSE(ok);
  const QRegularExpressionMatch m =
    QRegularExpression(QStringLiteral("plan çizgilerinden cephe çıkarma işi (\\d+) \\(0 ile 100000000 arasında olmalıdır\\)$"))
      .match(f->GetReason());
  ASSERT_TRUE(m.hasMatch()) << f->GetReason().toStdString();
  // The open says why, as it does for a file too heavy to draw, not that
  // the file is damaged.
  EXPECT_EQ(f->GetErrorText().toStdString(),
    ("Dosya açılamayacak kadar ağır!\n" + f->GetReason() +
      "\nPlan çizgisi sayısı çok yüksek ya da çizgiler birbirini kesiyor.")
      .toStdString());
  // Counted between two nearest searches of the walk, each over the
  // 4,000 points at most once.
  EXPECT_LE(m.captured(1).toDouble(), DegerSinirlari::EnCokPlanIsi + 4000 * PlanIsi::Adim);
  EXPECT_TRUE(gCepheler()->GetFacades().isEmpty()) << "the project in memory stays";
}

INSTANTIATE_TEST_SUITE_P(ProjectFile, PlaninIsi,
  ::testing::Values(
    // 3,999 walls along the chain and the closing one: 33 million units,
    // most of them the inside tests that turn its 4,000 facades.
    PlanCase{ "TheZigzagOfTheMostSegments", [] { return DuzYuruyus::Zikzak(4000); }, 4000 },
    // 55 million units, the walk's.
    PlanCase{ "ACrossingOutlineWithinTheBound", [] { return KesisenPlan(1000); }, 1000 },
    // The walk alone would take 103 million steps (a billion units).
    PlanCase{ "ACrossingOutlineOfTheMostSegments", [] { return KesisenPlan(4000); }, 0 }),
  [](const ::testing::TestParamInfo<PlanCase>& i) { return std::string(i.param.Ad); });
