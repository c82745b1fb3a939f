/*
 * Tests a section library entry: its write and read through QDataStream, a read that meets the
 * wrong inner record, the use count that decides when an entry frees itself, and lookup by section
 * object. Parts makes a section and a material whose New references it drops in its destructor,
 * and AddSectionRecord from the fixture makes an entry that adds one reference to each. Every
 * stream goes through Prepared, because written doubles read back right only with matching stream
 * settings.
 */
#include "GenelNesnelerFixture.h"
#include "Proje/KesitKaydi.h"
#include "analysis/vkiKayitKimlikleri.h"
#include "analysis/vkiKesit.h"
#include "analysis/vkiMalzeme.h"

#include <QDataStream>

namespace
{
// Sets version 16 and 64-bit doubles and returns the same stream, so it can be used inline in a
// write or a read.
QDataStream& Prepared(QDataStream& s)
{
  s.setVersion(16);
  s.setFloatingPointPrecision(QDataStream::DoublePrecision);
  return s;
}

// A section and a material as the library holds them; the test keeps its
// own references and drops them at the end.
struct Parts
{
  vkiKesit* kesit = vkiKesit::New();
  vkiMalzeme* malzeme = vkiMalzeme::New();
  Parts()
  {
    kesit->SetAdi(QString::fromUtf8("Ø48X3"));
    kesit->SetKesitCinsi(0);
    kesit->SetYariCap(2.4);
    kesit->SetEtKalinligi(0.3);
    malzeme->SetCinsi("CELIK");
    malzeme->SetAdi("St37");
    for (int i = 0; i < vkiMalzeme::DegerSayisi; ++i)
    {
      // Each index gets its own value, 0.125, 1.625, 3.125 and so on, all exact in binary, so the
      // exact compare after the read catches a value that moved or was lost.
      malzeme->SetDeger(i, 1.5 * i + 0.125);
    }
  }
  ~Parts()
  {
    kesit->UnRegister();
    malzeme->UnRegister();
  }
};

using KesitKaydiRecord = GenelNesnelerFixture;

TEST_F(KesitKaydiRecord, RoundTripWithUseCountZeroAfterReading)
{
  Parts p;
  KesitKaydi* kayit = AddSectionRecord(p.kesit, p.malzeme, QColor(0, 255, 0));
  kayit->KullanimSayisi = 3;
  // Two references each: the one Parts took with New and the one the entry added.
  EXPECT_EQ(p.kesit->GetReferenceCount(), 2);
  EXPECT_EQ(p.malzeme->GetReferenceCount(), 2);

  QByteArray bytes;
  {
    QDataStream out(&bytes, QIODevice::WriteOnly);
    vkiKayitKimlikleri ids;
    ASSERT_TRUE(kayit->Write(Prepared(out), ids));
  }
  QDataStream in(bytes);
  Prepared(in);
  QString tag;
  qint64 id = 0;
  qint64 materialId = 0;
  in >> tag >> id;
  EXPECT_EQ(tag, "ZelvorKesiti");
  EXPECT_NE(id, 0);
  {
    // The material id of the entry is the id its material record carries.
    QDataStream peek(bytes);
    Prepared(peek);
    QColor c;
    QString materialTag;
    qint64 entryId = 0;
    qint64 recordId = 0;
    // The layout read here is the tag, the entry id, the material id and the colour, followed by
    // the material's own record with its tag and id.
    peek >> tag >> entryId >> materialId >> c >> materialTag >> recordId;
    EXPECT_EQ(materialTag, "vkiMalzeme");
    EXPECT_EQ(recordId, materialId);
    EXPECT_NE(materialId, entryId);
  }

  KesitKaydi back;
  // in has already consumed the tag and the id, so Read starts at the material id.
  ASSERT_TRUE(back.Read(in));
  // The use count was written as 3 and reads back as 0.
  EXPECT_EQ(back.KullanimSayisi, 0);
  EXPECT_EQ(back.Renk, QColor(0, 255, 0));
  ASSERT_TRUE(back.GetMalzeme() && back.GetKesit());
  EXPECT_NE(back.GetMalzeme(), p.malzeme);
  // A new material whose only reference is the entry's.
  EXPECT_EQ(back.GetMalzeme()->GetReferenceCount(), 1);
  EXPECT_EQ(back.GetMalzeme()->GetCinsi(), "CELIK");
  EXPECT_EQ(back.GetMalzeme()->GetAdi(), "St37");
  for (int i = 0; i < vkiMalzeme::DegerSayisi; ++i)
  {
    EXPECT_EQ(back.GetMalzeme()->GetDeger(i), p.malzeme->GetDeger(i));
  }
  EXPECT_EQ(back.GetKesit()->GetAdi(), p.kesit->GetAdi());
  EXPECT_EQ(back.GetKesit()->GetKesitCinsi(), 0);
  EXPECT_EQ(back.GetKesit()->GetParametre0(), 4.8);
  EXPECT_EQ(back.GetKesit()->GetEtKalinligi(), 0.3);
}

TEST_F(KesitKaydiRecord, ForeignInnerRecordFailsAndKeepsTheEntry)
{
  QByteArray bytes;
  {
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // A section's tag where the material record belongs, so Read must refuse it.
    Prepared(out) << qint64(1) << QColor(1, 2, 3) << QString("vkiKesit") << qint64(2);
  }
  QDataStream in(bytes);
  KesitKaydi kayit;
  kayit.Renk = QColor(9, 9, 9);
  EXPECT_FALSE(kayit.Read(Prepared(in)));
  EXPECT_EQ(kayit.Renk, QColor(9, 9, 9));
  EXPECT_EQ(kayit.GetKesit(), nullptr);
}

struct UseCase
{
  const char* name;
  bool listed;
  int count;
  bool deleted;
};

class KesitKaydiUse : public GenelNesnelerParamFixture<UseCase>
{
};

TEST_P(KesitKaydiUse, DeletedOnlyBelowZeroAndUnlisted)
{
  const UseCase& c = GetParam();
  Parts p;
  KesitKaydi* kayit = AddSectionRecord(p.kesit, p.malzeme, QColor(Qt::red));
  if (!c.listed)
  {
    gKesitler.removeAll(kayit);
  }
  kayit->KullanimSayisi = c.count;
  // Returns true only when it deleted the entry; in this table only the unlisted entry at 0 is
  // deleted, and a listed one stays even at -5.
  EXPECT_EQ(KesitKaydi::KullanimiAzalt(kayit), c.deleted);
  // A deleted entry let go of its section and material.
  EXPECT_EQ(p.kesit->GetReferenceCount(), c.deleted ? 1 : 2);
  EXPECT_EQ(p.malzeme->GetReferenceCount(), c.deleted ? 1 : 2);
  if (!c.deleted)
  {
    EXPECT_EQ(kayit->KullanimSayisi, c.count - 1);
    if (!c.listed)
    {
      // A surviving unlisted entry is in no library list, so the test frees it itself.
      delete kayit;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Library, KesitKaydiUse,
  ::testing::Values(UseCase{ "unlisted_at_0", false, 0, true },
    UseCase{ "unlisted_in_use", false, 1, false },
    UseCase{ "listed_at_0", true, 0, false },
    UseCase{ "listed_far_below", true, -5, false }),
  [](const ::testing::TestParamInfo<UseCase>& info) { return std::string(info.param.name); });

TEST_F(KesitKaydiRecord, FindSectionRecordComparesTheObject)
{
  Parts p;
  Parts twin; // equal values, another object
  KesitKaydi* first = AddSectionRecord(p.kesit, p.malzeme, QColor());
  AddSectionRecord(p.kesit, twin.malzeme, QColor());
  // Lookup matches the section pointer: the second entry on p.kesit never wins over the first, and
  // twin.kesit, with equal values, has no entry.
  EXPECT_EQ(FindSectionRecord(p.kesit), first);
  EXPECT_EQ(FindSectionRecord(twin.kesit), nullptr);
  EXPECT_EQ(FindSectionRecord(nullptr), nullptr);
}
}
