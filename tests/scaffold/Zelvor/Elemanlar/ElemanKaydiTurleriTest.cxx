// Each kind's record: the element record and the kind's own tail, read back
// by the class name it was written under. A marker written after the record
// must come next, so no kind writes or reads a value more or less.
#include "ZelvorTestOrtami.h"
#include "ZelvorTurleri.h"

#include "analysis/vkiKayitKimlikleri.h"

#include <QByteArray>
#include <QDataStream>

#include <gtest/gtest.h>

#include <functional>

using namespace ZelvorTest;

namespace
{
// Written straight after each saved record and read back after Load; getting this same value back
// shows the kind's Load consumed exactly the values its Save wrote, no more and no fewer.
const qint64 Isaret = 0x5a17c0de;

// Writer and reader both go through this, so the version and the double encoding agree on both
// sides.
void Hazirla(QDataStream& s)
{
  s.setVersion(16);
  s.setFloatingPointPrecision(QDataStream::DoublePrecision);
}

// One kind's round trip: make builds the saved element, prepare may set up the fresh element
// before Load, and same compares the saved and the read element.
struct KayitCase
{
  const char* name;
  std::function<std::unique_ptr<vkiElemanTaban>()> make;
  /// Gets the element the record is read into ready (default: nothing).
  std::function<void(vkiElemanTaban&)> prepare;
  /// What the kind's tail must have carried over.
  std::function<void(vkiElemanTaban& asil, vkiElemanTaban& okunan)> same;
};

void PrintTo(const KayitCase& c, std::ostream* os)
{
  *os << c.name;
}

class KayitKuyrugu : public ::testing::TestWithParam<KayitCase>
{
};

// Saves the element and the marker, reads the class name and id that open the record, builds a
// fresh element of that name with YeniEleman, loads into it, then checks the marker and the end
// coordinate before the kind's own checks.
TEST_P(KayitKuyrugu, RoundTrip)
{
  const KayitCase& c = GetParam();
  auto asil = c.make();
  // The end z of 6 is checked again after the read, which shows the shared element record came
  // through for every kind.
  asil->SetUcNoktalari(1, 2, 3, 4, 5, 6);
  QByteArray bytes;
  {
    QDataStream out(&bytes, QIODevice::WriteOnly);
    Hazirla(out);
    vkiKayitKimlikleri ids;
    asil->Save(out, ids);
    out << Isaret;
  }
  QDataStream in(bytes);
  Hazirla(in);
  QString ad;
  qint64 id = 0;
  in >> ad >> id;
  EXPECT_EQ(ad, QString(asil->GetClassName()));
  // A null result here means the saved class name is one YeniEleman cannot build.
  auto okunan = YeniEleman(ad);
  ASSERT_TRUE(okunan) << "unknown kind " << ad.toStdString();
  if (c.prepare)
  {
    c.prepare(*okunan);
  }
  okunan->SetKilitli(true);
  ASSERT_TRUE(okunan->Load(in));
  qint64 isaret = 0;
  in >> isaret;
  EXPECT_EQ(isaret, Isaret) << "the record ends where the next one begins";
  EXPECT_EQ(okunan->GetBitisKoordinati(2), 6);
  c.same(*asil, *okunan);
}

template <class T>
T& As(vkiElemanTaban& e)
{
  return *T::SafeDownCast(&e);
}

// For kinds with no tail, the marker and end coordinate checks in RoundTrip are the whole test.
const auto NoTail = [](vkiElemanTaban&, vkiElemanTaban&) {};

INSTANTIATE_TEST_SUITE_P(Turler, KayitKuyrugu,
  ::testing::Values(
    KayitCase{ "tube_keeps_its_slots",
      [] {
        std::unique_ptr<vkiElemanZelvorBoru> e(vkiElemanZelvorBoru::New());
        e->SetKertik1(1.5);
        e->SetKertik2(5);
        return std::unique_ptr<vkiElemanTaban>(std::move(e));
      },
      {},
      [](vkiElemanTaban& a, vkiElemanTaban& b) {
        EXPECT_EQ(As<vkiElemanZelvorBoru>(b).GetKertik1(), 1.5);
        EXPECT_EQ(As<vkiElemanZelvorBoru>(b).GetKertik2(), 5);
      } },
    KayitCase{ "box_has_no_tail", [] { return YeniEleman("vkiElemanZelvorKutu"); }, {}, NoTail },
    KayitCase{ "flange_has_no_tail", [] { return YeniEleman("vkiElemanZelvorFlans"); }, {}, NoTail },
    KayitCase{ "sheet_does_not_write_its_custom_size",
      [] {
        std::unique_ptr<vkiElemanZelvorSac> e(vkiElemanZelvorSac::New());
        // The custom size is set on the saved sheet, yet the read sheet must report none, so the
        // sheet's record leaves it out.
        e->SetOzelBoyut(5, 60, 0.2, 1, 2);
        return std::unique_ptr<vkiElemanTaban>(std::move(e));
      },
      {}, [](vkiElemanTaban&, vkiElemanTaban& b) { EXPECT_FALSE(b.HasCustomSize()); } },
    KayitCase{ "foot_keeps_its_custom_size",
      [] {
        std::unique_ptr<vkiElemanZelvorTemel> e(vkiElemanZelvorTemel::New());
        e->SetOzelBoyut(5, 60, 0.2, 1, 2);
        return std::unique_ptr<vkiElemanTaban>(std::move(e));
      },
      {},
      [](vkiElemanTaban&, vkiElemanTaban& b) {
        const double* v = As<vkiElemanZelvorTemel>(b).GetOzelBoyut();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(std::vector<double>(v, v + 5), (std::vector<double>{ 5, 60, 0.2, 1, 2 }));
      } },
    KayitCase{ "foot_without_custom_size_keeps_one_present",
      [] { return YeniEleman("vkiElemanZelvorTemel"); },
      [](vkiElemanTaban& b) { As<vkiElemanZelvorTemel>(b).SetOzelBoyut(1, 2, 3, 4, 5); },
      [](vkiElemanTaban&, vkiElemanTaban& b) {
        const double* v = As<vkiElemanZelvorTemel>(b).GetOzelBoyut();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v[1], 2);
      } },
    KayitCase{ "anchor_keeps_its_length",
      [] {
        std::unique_ptr<vkiElemanZelvorAnkraj> e(vkiElemanZelvorAnkraj::New());
        e->SetAnkrajBoyu(50);
        return std::unique_ptr<vkiElemanTaban>(std::move(e));
      },
      {},
      [](vkiElemanTaban&, vkiElemanTaban& b) {
        EXPECT_EQ(As<vkiElemanZelvorAnkraj>(b).GetAnkrajBoyu(), 50);
        // Only the length was set, yet the read anchor must also carry a joint kind of 1.
        ASSERT_NE(b.GetBirlesimSekli(), nullptr);
        EXPECT_EQ(*b.GetBirlesimSekli(), 1);
      } },
    KayitCase{ "stairs_keep_dimensions_and_own_material",
      [] {
        // With 3.5 treads, the weight checked below is 24.414, the same as the 3-tread example, so
        // the half tread adds no weight.
        auto e = OrnekMerdiven(3.5);
        e->SetMalzeme(St37().get());
        return std::unique_ptr<vkiElemanTaban>(std::move(e));
      },
      {},
      [](vkiElemanTaban& a, vkiElemanTaban& b) {
        auto& m = As<vkiElemanZelvorMerdiven>(b);
        EXPECT_EQ(m.GetBasamakAraligi(), 10);
        EXPECT_EQ(m.GetBasamakBoyu(), 60);
        EXPECT_EQ(m.GetBasamakGenisligi(), 20);
        EXPECT_EQ(m.GetBasamakKalinligi(), 4);
        EXPECT_EQ(m.GetKirisGenisligi(), 5);
        EXPECT_EQ(m.GetKirisYuksekligi(), 15);
        EXPECT_EQ(m.GetBasamakSayisi(), 3.5);
        EXPECT_EQ(m.GetKirisEtKalinligi(), 0.2);
        EXPECT_EQ(m.GetBasamakEtKalinligi(), 0.2);
        ASSERT_NE(m.GetMalzeme(), nullptr);
        // The read stairs must hold a different material object from the saved one, though its
        // name and unit weight match.
        EXPECT_NE(m.GetMalzeme(), a.GetMalzeme());
        EXPECT_EQ(m.GetMalzeme()->GetAdi(), "St37");
        EXPECT_EQ(m.GetMalzeme()->GetAgirlik(), Celik);
        EXPECT_NEAR(m.GetAgirlik(), 24.414, 5e-4);
      } },
    KayitCase{ "stairs_without_material",
      [] { return std::unique_ptr<vkiElemanTaban>(OrnekMerdiven(3)); },
      [](vkiElemanTaban& b) { b.SetMalzeme(St37().get()); },
      [](vkiElemanTaban&, vkiElemanTaban& b) {
        EXPECT_EQ(b.GetMalzeme(), nullptr) << "the read replaces the material it had";
        EXPECT_EQ(b.GetAgirlik(), 0);
      } }),
  [](const auto& info) { return std::string(info.param.name); });

// A file holds the library's materials first; a reader re-links an element's
// material id to those records. The stairs' id names its own copy, which is
// no library record, and the copy read back is the stairs' alone.
TEST(MerdivenMalzemesi, OwnCopyNeverTheLibrarys)
{
  auto kutuphane = St37();
  auto asil = OrnekMerdiven(3);
  asil->SetMalzeme(kutuphane.get());
  // SetMalzeme gives the stairs a copy, so the pointer differs from the library's, a later library
  // edit does not reach it, and the library object keeps a count of 1.
  EXPECT_NE(asil->GetMalzeme(), kutuphane.get());
  kutuphane->SetAgirlik(1.0);
  EXPECT_EQ(asil->GetMalzeme()->GetAgirlik(), Celik) << "a library change does not reach it";
  EXPECT_EQ(kutuphane->GetReferenceCount(), 1) << "no reference kept to the library's";

  QByteArray bytes;
  qint64 kutuphaneKimligi = 0;
  {
    QDataStream out(&bytes, QIODevice::WriteOnly);
    Hazirla(out);
    vkiKayitKimlikleri ids;
    // The library material is saved first, as in a file, so the ids give it an id before the
    // stairs are saved.
    kutuphane->Save(out, ids);
    kutuphaneKimligi = ids.Kimlik(kutuphane.get());
    asil->Save(out, ids);
  }
  QDataStream in(bytes);
  Hazirla(in);
  QString ad;
  qint64 id = 0;
  in >> ad >> id;
  // The library record is read first and consumed whole, so the stream stands at the stairs' class
  // name and id.
  Sayacli<vkiMalzeme> okunanKutuphane(vkiMalzeme::New());
  ASSERT_TRUE(okunanKutuphane->Load(in));
  in >> ad >> id;
  std::unique_ptr<vkiElemanZelvorMerdiven> okunan(vkiElemanZelvorMerdiven::New());
  okunan->SetKilitli(true);
  ASSERT_TRUE(okunan->Load(in));

  // The stairs' saved material id names their own copy, not the library record.
  EXPECT_NE(okunan->GetKayitliMalzemeKimligi(), kutuphaneKimligi);
  ASSERT_NE(okunan->GetMalzeme(), nullptr);
  EXPECT_NE(okunan->GetMalzeme(), okunanKutuphane.get());
  EXPECT_EQ(okunan->GetMalzeme()->GetAgirlik(), Celik);
  EXPECT_EQ(okunanKutuphane->GetAgirlik(), 1.0);
  EXPECT_EQ(okunan->GetMalzeme()->GetReferenceCount(), 1);
}

TEST(MerdivenMalzemesi, TruncatedRecordFailsAndKeepsTheMaterial)
{
  auto asil = OrnekMerdiven(3);
  asil->SetMalzeme(St37().get());
  QByteArray bytes;
  {
    QDataStream out(&bytes, QIODevice::WriteOnly);
    Hazirla(out);
    vkiKayitKimlikleri ids;
    asil->Save(out, ids);
  }
  // At DoublePrecision a double takes 8 bytes, so chopping 8 drops exactly the final value.
  bytes.chop(8); // the material's last value is missing
  QDataStream in(bytes);
  Hazirla(in);
  QString ad;
  qint64 id = 0;
  in >> ad >> id;
  // The reader starts with 5 treads and a material of its own, so a failed Load can be seen to
  // leave both unchanged.
  auto okunan = OrnekMerdiven(5);
  okunan->SetMalzeme(St37().get());
  vkiMalzeme* kendi = okunan->GetMalzeme();
  EXPECT_FALSE(okunan->Load(in));
  EXPECT_EQ(okunan->GetMalzeme(), kendi);
  EXPECT_EQ(okunan->GetBasamakSayisi(), 5);
}
}
