// A payload that inflates to far more than its file is refused by the
// readers at the first record that passes a bound, inflated only as far
// as they read: the rest is never inflated. A quarter of a gigabyte of one
// byte packs into some 250 KB and took seconds to inflate whole before the
// readers looked at its first four bytes.
#include "DosyaSahnesi.h"

#include "Proje/vkiGenelNesneler.h"
#include "Proje/vkiZelvorProjesi.h"
#include "Zelvor/Cephe/vkiZelvorCepheler.h"
#include "Zelvor/Dosya/AcilanYuk.h"
#include "Zelvor/Dosya/ZelvorDosyaKabi.h"
#include "Zelvor/Dosya/vkfZelvorProjectSave.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

using namespace DosyaSahnesi;

namespace
{
struct SisenCase
{
  const char* name;
  char byte;
};

void PrintTo(const SisenCase& c, std::ostream* os)
{
  *os << c.name;
}

class InflatingPayload
  : public DosyaFixture
  , public ::testing::WithParamInterface<SisenCase>
{
};

// 64 MiB (sixteen pieces) of one byte. Zeros state an empty magic; 'b's a
// magic of 1,650,614,882 bytes, which the stream cannot give and which no
// magic is: the reader refuses both at their first four bytes, "not a
// project", with the first piece inflated and no more.
TEST_P(InflatingPayload, IsRefusedAtItsFirstBoundWithOnePieceInflated)
{
  const QString yol = this->Yol("sisen.zpd");
  DosyaYaz(yol, ZelvorDosyaKabi::Pack(QByteArray(64 << 20, GetParam().byte)));
  const QVector<vkiZelvorCephe*> eski = gCepheler()->GetFacades();
  std::unique_ptr<vkfZelvorProjectSave> f(vkfZelvorProjectSave::New());
  ASSERT_TRUE(f->Open(yol, 1));
  EXPECT_FALSE(f->ProjectFile(*vkiZelvorProjesi::Current(), nullptr));
  EXPECT_EQ(f->GetErrorText().toStdString(), vkfZelvorProjectSave::NotAProject().toStdString());
  EXPECT_EQ(f->GetInflatedBytes(), AcilanYuk::Parca);
  EXPECT_EQ(gCepheler()->GetFacades(), eski);
}

INSTANTIATE_TEST_SUITE_P(Container, InflatingPayload,
  ::testing::Values(SisenCase{ "Zeros", '\0' }, SisenCase{ "Letters", 'b' }),
  [](const auto& info) { return std::string(info.param.name); });
}
