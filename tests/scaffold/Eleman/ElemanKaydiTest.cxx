#include "TestElemanlari.h"
#include "Eleman/vkiElemanKimlikHaritasi.h"
#include "analysis/vkiKayitKimlikleri.h"

#include <QDataStream>

#include <gtest/gtest.h>

#include <memory>

namespace
{
QDataStream& Prepared(QDataStream& s)
{
  s.setVersion(16);
  s.setFloatingPointPrecision(QDataStream::DoublePrecision);
  return s;
}

QByteArray Write(const std::vector<vkiElemanTaban*>& elements, vkiKayitKimlikleri& ids)
{
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  Prepared(out);
  for (vkiElemanTaban* e : elements)
  {
    e->Save(out, ids);
  }
  return bytes;
}

// Reads records the way the file readers do: class name and id, a new
// frozen element, Load, filed in the map. Returns the elements read.
struct Reader
{
  vkiElemanKimlikHaritasi map;
  std::vector<std::unique_ptr<TestKutu>> elements;
  bool Read(const QByteArray& bytes)
  {
    QDataStream in(bytes);
    Prepared(in);
    while (!in.atEnd())
    {
      QString name;
      qint64 id = 0;
      in >> name >> id;
      if (name != "TestKutu")
      {
        return false;
      }
      elements.push_back(std::make_unique<TestKutu>());
      elements.back()->SetKilitli(true);
      if (!elements.back()->Load(in) || !map.Add(id, elements.back().get()))
      {
        return false;
      }
    }
    return true;
  }
  ~Reader()
  {
    // Resting elements first is not needed: links clear themselves.
    elements.clear();
  }
};

// A post, a ledger resting on it and on a second post; the ledger carries
// every optional field of the record.
class ElemanKaydi : public ::testing::Test
{
protected:
  void SetUp() override
  {
    kesit = NewDikdortgen(10, 4);
    malzeme = vkiMalzeme::New();
    p1.reset(NewKutu(kesit, 0, 0, 0, 0, 0, 200));
    p2.reset(NewKutu(kesit, 300, 0, 0, 300, 0, 200));
    ledger.reset(NewKutu(kesit, 0, 0, 100, 300, 0, 100));
    ledger->SetMalzeme(malzeme);
    ledger->SetUcElemanlari(p1.get(), p2.get());
    ledger->AttachToUcElemanlari();
    ledger->SetBirlesimSekli(2);
    ledger->SetDurum(2);
    ledger->AddKertik(vkiKertik{ 0, -1, 2, 2, 3, 1, std::nullopt }, "y");
    ledger->AddKertik(vkiKertik{ 1, 0, 1, 1.5, 2, 0.5, std::nullopt }, "");
    const int down[3] = { 0, 0, -1 };
    const double c1[3] = { 0, 50, 10 };
    const double c2[3] = { 1, 80, 10 };
    ledger->AddDelik(down, c1, 0.5, "xz", 4, 12);
    ledger->AddDelik(down, c2, 0.25, "", 0, 0);
    ledger->SetColor(0.25, 0.5, 1);
    ledger->SetMesnetKonisi(true);
    ledger->SetRotationZ(30);
  }
  void TearDown() override
  {
    ledger.reset();
    p1.reset();
    p2.reset();
    kesit->UnRegister();
    malzeme->UnRegister();
  }
  vkiKesit* kesit = nullptr;
  vkiMalzeme* malzeme = nullptr;
  std::unique_ptr<TestKutu> p1, p2, ledger;
};

void ExpectSame3(const double* a, const double* b)
{
  for (int i = 0; i < 3; ++i)
  {
    EXPECT_EQ(a[i], b[i]) << "axis " << i;
  }
}

TEST_F(ElemanKaydi, RoundTripWithEveryOptionalFieldAndRelinking)
{
  ledger->Update(true); // places the solid: previous points and totals set
  vkiKayitKimlikleri ids;
  const QByteArray bytes = Write({ p1.get(), ledger.get(), p2.get() }, ids);
  EXPECT_EQ(ids.Kimlik(p1.get()), 1) << "ids count from 1 per write";

  Reader r;
  ASSERT_TRUE(r.Read(bytes));
  ASSERT_EQ(r.elements.size(), 3u);
  TestKutu& back = *r.elements[1];
  EXPECT_TRUE(back.HasBekleyenBaglar());
  EXPECT_EQ(back.GetBaslangicUcElemani(), nullptr) << "ids are never taken for pointers";
  EXPECT_EQ(back.GetKayitliKesitKimligi(), ids.Kimlik(kesit));
  EXPECT_EQ(back.GetKayitliMalzemeKimligi(), ids.Kimlik(malzeme));
  ASSERT_TRUE(r.map.Relink());
  EXPECT_FALSE(back.HasBekleyenBaglar());
  EXPECT_EQ(back.GetBaslangicUcElemani(), r.elements[0].get());
  EXPECT_EQ(back.GetBitisUcElemani(), r.elements[2].get());
  EXPECT_EQ(r.elements[0]->GetBagliElemanlar(), std::vector<vkiElemanTaban*>{ &back });
  EXPECT_EQ(r.elements[2]->GetBagliElemanlar(), std::vector<vkiElemanTaban*>{ &back });

  EXPECT_EQ(back.GetBoy(), ledger->GetBoy());
  ExpectSame3(back.GetBaslangicNoktasiPtr(), ledger->GetBaslangicNoktasiPtr());
  ExpectSame3(back.GetBitisNoktasiPtr(), ledger->GetBitisNoktasiPtr());
  ExpectSame3(back.GetColor(), ledger->GetColor());
  ASSERT_NE(back.GetBirlesimSekli(), nullptr);
  EXPECT_EQ(*back.GetBirlesimSekli(), 2);
  EXPECT_EQ(back.GetDurum(), 2);
  EXPECT_TRUE(back.GetMesnetKonisi());
  ASSERT_NE(back.GetKertikler(), nullptr);
  EXPECT_EQ(*back.GetKertikler(), *ledger->GetKertikler());
  ASSERT_NE(back.GetDelikler(), nullptr);
  EXPECT_EQ(*back.GetDelikler(), *ledger->GetDelikler());
  EXPECT_EQ(back.GetRotationZ(), 30) << "the stored total comes back pending";
  EXPECT_EQ(back.GetKilitli(), true) << "the frozen flag is the reader's";

  // Re-linked by the reader: section and material, unfrozen, model marked.
  back.SetKesitRaw(kesit);
  back.SetMalzemeRaw(malzeme);
  back.SetKilitli(false);
  back.GetModelTime().Modified();
  back.Update(true);
  EXPECT_EQ(back.GetRotationZ(), 0);
  EXPECT_EQ(back.GetTotalRotationZ(), ledger->GetTotalRotationZ());
  double b1[6];
  double b2[6];
  ledger->GetBounds(b1);
  back.GetBounds(b2);
  for (int i = 0; i < 6; ++i)
  {
    EXPECT_NEAR(b1[i], b2[i], 1e-3) << "the rebuilt solid stands where the written one did";
  }
}

// Where a solid was last placed from is drawing state: the next draw of an
// element read changes it (its solid is built anew), and so does a draw of
// an element moved (a column joined and separated). The record of an
// element is the same drawn or not, so that a project opened and drawn
// writes the bytes it was read from.
TEST_F(ElemanKaydi, TheRecordIsTheSameBeforeAndAfterADraw)
{
  vkiKayitKimlikleri once;
  const QByteArray cizilmeden = Write({ p1.get(), ledger.get(), p2.get() }, once);
  ledger->Update(true);
  vkiKayitKimlikleri sonra;
  EXPECT_TRUE(Write({ p1.get(), ledger.get(), p2.get() }, sonra) == cizilmeden) << "drawn";

  const double a[3] = { 0, 0, 120 };
  const double b[3] = { 300, 0, 120 };
  ledger->SetUcNoktalariP(a, b);
  vkiKayitKimlikleri tasinmis;
  const QByteArray tasinmadan = Write({ p1.get(), ledger.get(), p2.get() }, tasinmis);
  ledger->Update(true);
  vkiKayitKimlikleri cizilmis;
  EXPECT_TRUE(Write({ p1.get(), ledger.get(), p2.get() }, cizilmis) == tasinmadan) << "moved, then drawn";
}

TEST_F(ElemanKaydi, UnknownIdFailsAndLinksNothing)
{
  vkiKayitKimlikleri ids;
  const QByteArray bytes = Write({ p1.get(), ledger.get() }, ids); // p2 not written
  Reader r;
  ASSERT_TRUE(r.Read(bytes));
  EXPECT_FALSE(r.map.Relink());
  for (auto& e : r.elements)
  {
    EXPECT_EQ(e->GetBaslangicUcElemani(), nullptr);
    EXPECT_TRUE(e->GetBagliElemanlar().empty());
  }
  EXPECT_TRUE(r.elements[1]->HasBekleyenBaglar());
}

TEST_F(ElemanKaydi, IdsKeepAll64Bits)
{
  vkiElemanKimlikHaritasi map;
  TestKutu a;
  TestKutu b;
  const qint64 high = (qint64(1) << 32) + 5;
  EXPECT_TRUE(map.Add(5, &a));
  EXPECT_TRUE(map.Add(high, &b)) << "same low 32 bits, another id";
  EXPECT_FALSE(map.Add(5, &b));
  EXPECT_FALSE(map.Add(0, &b));
  EXPECT_EQ(map.Find(high), &b);
  EXPECT_EQ(map.Find(5), &a);
}

TEST_F(ElemanKaydi, TruncatedRecordFails)
{
  vkiKayitKimlikleri ids;
  const QByteArray bytes = Write({ ledger.get() }, ids);
  for (int cut : { 1, 60, 300, 8 })
  {
    QDataStream in(bytes.left(bytes.size() - cut));
    Prepared(in);
    QString name;
    qint64 id = 0;
    in >> name >> id;
    TestKutu e;
    EXPECT_FALSE(e.Load(in)) << "cut " << cut;
    EXPECT_EQ(e.GetKertikler(), nullptr) << "a failed read changes nothing";
  }
}

struct OptionalCase
{
  const char* name;
  std::optional<int> joint;
  bool names;
};

class ElemanKaydiOptional : public ::testing::TestWithParam<OptionalCase>
{
};

// A joint type writes the marker and the value, none writes 0 alone; a
// notch list without names writes one false flag per notch.
TEST_P(ElemanKaydiOptional, SizesAndReadBack)
{
  const OptionalCase& c = GetParam();
  TestKutu e;
  if (c.joint)
  {
    e.SetBirlesimSekli(*c.joint);
  }
  e.AddKertik(vkiKertik{ 0, 1, 1, 1, 1, 1, std::nullopt }, c.names ? "y" : "");
  e.AddKertik(vkiKertik{ 0, -1, 1, 1, 1, 1, std::nullopt }, c.names ? "x" : "");
  vkiKayitKimlikleri ids;
  const QByteArray bytes = Write({ &e }, ids);
  TestKutu bare;
  const QByteArray bareBytes = Write({ &bare }, ids);
  const int namesBytes = c.names ? 2 * (1 + 4 + 2) : 2;
  EXPECT_EQ(bytes.size() - bareBytes.size(), (c.joint ? 8 : 0) + 2 * 6 * 8 + namesBytes);

  Reader r;
  ASSERT_TRUE(r.Read(bytes));
  const int* joint = r.elements[0]->GetBirlesimSekli();
  EXPECT_EQ(joint ? std::optional<int>(*joint) : std::nullopt, c.joint);
  EXPECT_EQ(*r.elements[0]->GetKertikler(), *e.GetKertikler());
}

INSTANTIATE_TEST_SUITE_P(Record, ElemanKaydiOptional,
  ::testing::Values(OptionalCase{ "no_joint_no_names", std::nullopt, false },
    OptionalCase{ "joint_3_with_names", 3, true },
    OptionalCase{ "joint_0_no_names", 0, false }),
  [](const ::testing::TestParamInfo<OptionalCase>& info) { return std::string(info.param.name); });
}
