// The module file: its container layout, the golden bytes of an empty
// module, the round trip of a module with every kind of element, and
// damaged or foreign files, which must leave the program-wide module,
// library and settings exactly as they were.
#include "DosyaSahnesi.h"
#include "Zelvor/Dosya/DosyaMetinleri.h"

#include "Proje/KesitKaydi.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorFlans.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorTemel.h"
#include "Zelvor/Modul/VarsayilanKatalog.h"
#include "Zelvor/Modul/ZelvorModulu.h"
#include "Proje/vkiGenelNesneler.h"
#include "analysis/vkiKesit.h"

#include <QCryptographicHash>
#include <QtEndian>

#include <algorithm>
#include <functional>
#include <ostream>

using namespace DosyaSahnesi;

namespace
{
// One byte per flag, 1 for true and 0 for false, which is the form the golden layout below expects
// for each of its flags.
QByteArray B(bool v)
{
  return QByteArray(1, v ? '\1' : '\0');
}

// The rich module is written, the program-wide state is reset to other defaults, and the file is
// read back. Its description must match what was written. Then a second file is written and must
// match the first byte for byte, which also catches fields that Tarif does not describe.
TEST_F(DosyaFixture, ModuleFileRoundTripRestoresEveryPartAndWritesTheSameBytes)
{
  ZenginModulKur();
  const QStringList written = Tarif();
  const QString first = this->Yol("bir.zmd");
  ASSERT_TRUE(ModulYaz(first));

  ResetGlobalProjectDefaults(); // another module, library and settings
  InitGlobalProjectDefaults();
  // Without this check a read that changed nothing would still pass the comparison below, because
  // the reset would have left the written module in place.
  ASSERT_NE(Tarif(), written);
  QString error;
  ASSERT_TRUE(ModulOku(first, &error)) << error.toStdString();
  EXPECT_TRUE(error.isEmpty());
  AyniTarif(Tarif(), written);

  const QString second = this->Yol("iki.zmd");
  ASSERT_TRUE(ModulYaz(second));
  EXPECT_EQ(DosyaOku(first), DosyaOku(second)) << "a module read back writes other bytes";
}

// The module written is the default one, so the use counts and radii here come from the defaults
// rather than from ZenginModulKur.
TEST_F(DosyaFixture, ModuleFileReadCountsUsesAndSizesTheFlangeSection)
{
  const QString path = this->Yol("m.zmd");
  ASSERT_TRUE(ModulYaz(path));
  ASSERT_TRUE(ModulOku(path));
  // Each entry has the library's use; 1 and 2 are the module's main and
  // plate sections.
  EXPECT_EQ(KullanimSayilari().toStdString(), "1 2 2");
  const double main = gModul()->GetSectionRecord()->GetKesit()->GetYariCap();
  // After the read, the flange section's radius is tied to the main section's radius: for example,
  // a main radius of 2 gives 5.
  EXPECT_DOUBLE_EQ(gModul()->GetFlangeSectionRecord()->GetKesit()->GetYariCap(), 2.5 * main);
}

// Each section of the first read gets one extra reference from the test, so its object stays alive
// after the second read replaces the entries. A count of exactly 1 afterwards means that only the
// test's reference is left, and UnRegister then frees the object.
TEST_F(DosyaFixture, ReadingAgainReleasesTheEntriesOfTheFirstRead)
{
  const QString path = this->Yol("m.zmd");
  ASSERT_TRUE(ModulYaz(path));
  ASSERT_TRUE(ModulOku(path));
  std::vector<vkiKesit*> sections;
  for (KesitKaydi* k : gKesitler)
  {
    sections.push_back(k->GetKesit());
    k->GetKesit()->Register(); // outlives its entry
  }
  ASSERT_TRUE(ModulOku(path));
  for (vkiKesit* k : sections)
  {
    // A count above 1 means something from the first read still holds the section.
    EXPECT_EQ(k->GetReferenceCount(), 1) << "an entry nobody uses any more was kept";
    k->UnRegister();
  }
}

TEST_F(DosyaFixture, AnchorsOnFlangesKeepTheirFlangeAndState)
{
  ZenginModulKur();
  const QString path = this->Yol("m.zmd");
  ASSERT_TRUE(ModulYaz(path));
  ASSERT_TRUE(ModulOku(path));
  const auto& anchors = gModul()->GetAnchors();
  ASSERT_FALSE(anchors.empty());
  // The anchor's state, 2, must survive the round trip, not only the anchor itself.
  EXPECT_EQ(anchors.front()->GetDurum(), 2);
  const auto& other = gModul()->GetOtherFlanges();
  ASSERT_EQ(other.size(), 1u);
  // Pointers are compared, so the anchor must start on the very flange object that the read built
  // for the other flanges, not on an equal copy or on a main flange.
  const bool onOther = std::any_of(anchors.begin(), anchors.end(),
    [&other](vkiElemanZelvorAnkraj* a) { return a->GetBaslangicUcElemani() == other[0]; });
  EXPECT_TRUE(onOther) << "the anchor on the other flange was lost";
}

TEST_F(DosyaFixture, ALevelAboveALoweredHeightIsRestoredAsWritten)
{
  OrnekModul::Kur(gModul());
  gModul()->SetH(150); // the level at 200 now stands above H
  gModul()->Rebuild(true);
  const QStringList written = Tarif();
  const QString path = this->Yol("m.zmd");
  ASSERT_TRUE(ModulYaz(path));
  ResetGlobalProjectDefaults();
  InitGlobalProjectDefaults();
  ASSERT_TRUE(ModulOku(path));
  // The read must not clamp or drop the level that stands above the lowered height: the
  // description matches what was written.
  AyniTarif(Tarif(), written);
}

TEST_F(DosyaFixture, AMemberBetweenFlangesThatMatchesNoFlangeFailsTheRead)
{
  ZenginModulKur();
  const QString path = this->Yol("m.zmd");
  vkiElemanZelvorTemel* member = gModul()->GetMembers().front();
  member->SetUcNoktalari(500, 500, 500, 600, 500, 500); // off its flanges
  QString saved;
  EXPECT_FALSE(ModulYaz(path, &saved)) << "the save reads it back first";
  EXPECT_EQ(saved.toStdString(),
    (metin::KayitYapilmadi() + QString::fromUtf8("\nModül, 1. üye: flanşı olmayan uç (500, 500, 500)")).toStdString());
  // DenetimsizModulYaz writes without the read-back check, so the off-flange member does reach the
  // file. The read must then refuse it with the damaged-file text and the same reason, and leave
  // the fresh defaults untouched.
  ASSERT_TRUE(DenetimsizModulYaz(path));
  ResetGlobalProjectDefaults();
  InitGlobalProjectDefaults();
  const QStringList before = Tarif();
  QString error;
  EXPECT_FALSE(ModulOku(path, &error));
  EXPECT_EQ(error.toStdString(),
    (metin::Bozuk() + QString::fromUtf8("\nModül, 1. üye: flanşı olmayan uç (500, 500, 500)")).toStdString());
  AyniTarif(Tarif(), before);
}

// --- Layout -------------------------------------------------------------------

TEST_F(DosyaFixture, ContainerIsDigestThenLengthThenZlibOfThePayload)
{
  // A value other than the default, so that the double right after the version in the prefix can
  // be recognised as this setting.
  gAnkrajGirmeMesafesi = 7.5;
  const QString path = this->Yol("m.zmd");
  ASSERT_TRUE(ModulYaz(path));
  const QByteArray file = DosyaOku(path);
  // The file needs more than 68 bytes (64 of digest and 4 of length) so that file[68], the first
  // byte of the stream, exists.
  ASSERT_GT(file.size(), 68);
  // The SHA-512 digest covers everything after it, the length field included.
  EXPECT_EQ(file.left(64), QCryptographicHash::hash(file.mid(64), QCryptographicHash::Sha512));
  const QByteArray payload = qUncompress(file.mid(64));
  // Bytes 64 to 67 hold the payload length as a big-endian 32-bit number, which is the header
  // qCompress writes and qUncompress reads.
  EXPECT_EQ(qFromBigEndian<quint32>(file.constData() + 64), static_cast<quint32>(payload.size()));
  // 0x78 is the first byte of a zlib stream with the usual window size.
  EXPECT_EQ(static_cast<unsigned char>(file[68]), 0x78) << "no zlib stream after the length";
  // The anchor entry is the first entry written: id 1; the library entry
  // records follow under the ids 1, 2, 3.
  const QByteArray prefix = Metin("Brovik_Zelvor_Modul") + Metin("2.6.0") + Double(7.5) + Int64(1) +
    Metin("ZelvorKesiti") + Int64(1);
  // Both sides are compared as hex strings so that a failure prints where the bytes differ.
  EXPECT_EQ(payload.left(prefix.size()).toHex().toStdString(), prefix.toHex().toStdString());
}

// This is a plain test without the fixture, so it resets the global defaults itself on both sides.
// The reset at the end keeps the empty state from reaching later tests.
TEST(ModuleFileLayout, EmptyModuleHasTheseBytes)
{
  ResetGlobalProjectDefaults(); // no library, no stairs, no anchor entry
  QTemporaryDir dir;
  const QString path = dir.filePath("bos.zmd");
  ASSERT_TRUE(ModulYaz(path));
  const QByteArray golden = Metin("Brovik_Zelvor_Modul") + Metin("2.6.0") + Double(0) + Int64(0) +
    Metin("ZelvorModulu") + Int64(1) + Double(200) + Double(70) + Double(200) + Int64(0) + Int64(0) // H W G, records
    + Int64(0) + Int64(0) + Int64(0) + Int64(0)             // levels, other flanges, members, anchors
    + B(false) + B(false) + B(false) + B(false)     // foot panels, stairs, flag, plate size
    + Int64(0) + QByteArray(4, '\0') + Int64(0) + Int64(0); // mode, no rules, reserved
  // Payload removes the digest, the length and the compression, leaving the bytes the writer
  // produced.
  EXPECT_EQ(Payload(DosyaOku(path)).toHex().toStdString(), golden.toHex().toStdString());
  ResetGlobalProjectDefaults();
}

// --- Damaged and foreign files ------------------------------------------------------

enum class Beklenen
{
  Bozuk,
  ModulDegil,
  ProjeDosyasi,
  Surum
};

struct CorruptCase
{
  const char* name;
  // Maps the bytes of the good file to the bytes that are written as the bad file.
  std::function<QByteArray(const QByteArray&)> damage;
  Beklenen error;
  const char* reason = ""; // the readers' reason under a damaged file's text
};

// Readable test names in CTest and in failure messages.
void PrintTo(const CorruptCase& c, std::ostream* os)
{
  *os << c.name;
}

class ModuleFileRefused
  : public KatalogParamFixture<CorruptCase>
{
};

// Every piece of state that a failed read could touch is recorded first. After the refused read
// each piece must be unchanged, and the module, the library entries and the members are compared
// as pointers.
TEST_P(ModuleFileRefused, WithItsTextAndNothingChanged)
{
  const CorruptCase& c = GetParam();
  QTemporaryDir dir;
  ZenginModulKur();
  const QString good = dir.filePath("iyi.zmd");
  ASSERT_TRUE(ModulYaz(good));
  const QString bad = dir.filePath("kotu.zmd");
  DosyaYaz(bad, c.damage(DosyaOku(good)));

  const QStringList before = Tarif();
  const QString uses = KullanimSayilari();
  const QVector<KesitKaydi*> library = gKesitler;
  vkiElemanlarZelvor::ZelvorModulu* module = gModul();
  const auto members = module->GetMembers();
  QString error;
  EXPECT_FALSE(ModulOku(bad, &error));
  // Only the damaged-file text carries a case's reason, after a line break. The other three kinds
  // are each a single fixed text.
  const QString expected = c.error == Beklenen::Bozuk ? metin::Bozuk() + '\n' + QString::fromUtf8(c.reason)
    : c.error == Beklenen::ModulDegil                 ? metin::ModulDegil()
    : c.error == Beklenen::ProjeDosyasi               ? metin::ProjeDosyasiAcildi()
                                                      : metin::EskiModulSurumu();
  EXPECT_EQ(error.toStdString(), expected.toStdString());
  AyniTarif(Tarif(), before);
  EXPECT_EQ(KullanimSayilari(), uses);
  // Comparing the vector compares entry pointers, so equal entries read anew in place of the old
  // ones would fail here.
  EXPECT_EQ(gKesitler, library);
  EXPECT_EQ(gModul(), module);
  EXPECT_EQ(gModul()->GetMembers(), members) << "the members were rebuilt";
}

// Flipping a byte anywhere (in the digest, the length, the stream or the last byte) gives the same
// digest reason, so the digest is checked before the length or the stream is used. The size cases
// show a minimum of 69 bytes: 64 + 4 + 1.
INSTANTIATE_TEST_SUITE_P(ModuleFile, ModuleFileRefused,
  ::testing::Values(
    CorruptCase{ "DigestFirstByte", [](const QByteArray& f) { return Flip(f, 0); }, Beklenen::Bozuk,
      "SHA-512 özeti dosyanın içeriğine uymuyor" },
    CorruptCase{ "DigestLastByte", [](const QByteArray& f) { return Flip(f, 63); }, Beklenen::Bozuk,
      "SHA-512 özeti dosyanın içeriğine uymuyor" },
    CorruptCase{ "LengthHeader", [](const QByteArray& f) { return Flip(f, 64); }, Beklenen::Bozuk,
      "SHA-512 özeti dosyanın içeriğine uymuyor" },
    CorruptCase{ "ZlibStream", [](const QByteArray& f) { return Flip(f, 68); }, Beklenen::Bozuk,
      "SHA-512 özeti dosyanın içeriğine uymuyor" },
    CorruptCase{ "LastByte", [](const QByteArray& f) { return Flip(f, -1); }, Beklenen::Bozuk,
      "SHA-512 özeti dosyanın içeriğine uymuyor" },
    CorruptCase{ "Empty", [](const QByteArray&) { return QByteArray(); }, Beklenen::Bozuk,
      "dosya 0 bayt (en az 69 olmalıdır)" },
    CorruptCase{ "ShorterThanTheDigest", [](const QByteArray& f) { return f.left(63); },
      Beklenen::Bozuk,
      "dosya 63 bayt (en az 69 olmalıdır)" },
    CorruptCase{ "DigestOnly", [](const QByteArray& f) { return f.left(64); }, Beklenen::Bozuk,
      "dosya 64 bayt (en az 69 olmalıdır)" },
    CorruptCase{ "TruncatedPayloadWithValidDigest",
      [](const QByteArray& f) { return Cut(f, Payload(f).size() / 2); },
      Beklenen::Bozuk,
      "Modül: üye sayısı 15 (0 ile 10 arasında olmalıdır)" },
    CorruptCase{ "PayloadCutInTheLastRecord",
      [](const QByteArray& f) { return Cut(f, -9); },
      Beklenen::Bozuk,
      "Modül: dosya bir değer okunurken bitiyor" },
    CorruptCase{ "WrongMagic",
      [](const QByteArray& f)
      { return Repacked(f, Metin("Brovik_Zelvor_Modul"), Metin("Brovik_Zelvor_Modal")); },
      Beklenen::ModulDegil },
    CorruptCase{ "OlderVersion",
      [](const QByteArray& f) { return Repacked(f, Metin("2.6.0"), Metin("2.5.0")); },
      Beklenen::Surum },
    // A project file begins with a module block: what follows it is the
    // project's magic.
    CorruptCase{ "ProjectFileOpenedAsModule",
      [](const QByteArray&)
      {
        // The folder is removed when the lambda returns, but the project's bytes have already been
        // copied into the returned array.
        QTemporaryDir dir;
        const QString proje = dir.filePath("p.zpd");
        // If the project cannot be written, the empty bytes would be refused as too short rather
        // than as a project, so the case fails.
        return ProjeYaz(proje, nullptr) ? DosyaOku(proje) : QByteArray();
      },
      Beklenen::ProjeDosyasi },
    // A module block followed by anything else is a damaged module file.
    CorruptCase{ "BytesAfterTheModuleBlock",
      [](const QByteArray& f) { return ZelvorDosyaKabi::Pack(Payload(f) + Metin("Brovik_Zelvor_AnaEkrab")); },
      Beklenen::Bozuk, "modül kaydından sonra 48 bayt fazla" },
    CorruptCase{ "UnknownEntryId",
      [](const QByteArray& f)
      {
        // The module's main section record: after its tag, id, H, W and G.
        QByteArray p = Payload(f);
        // Four 8-byte fields (the id, then H, W and G) put the main section's entry id 32 bytes
        // past the end of the tag. Writing 999 there names an entry the section list does not
        // hold.
        const int at = p.indexOf(Metin("ZelvorModulu")) + Metin("ZelvorModulu").size() + 4 * 8;
        return ZelvorDosyaKabi::Pack(p.replace(at, 8, Int64(999)));
      },
      Beklenen::Bozuk,
      "Modül: ana ya da ayak sacı kesiti kesit listesinde yok" }),
  [](const auto& info) { return std::string(info.param.name); });
}

namespace
{
// --- Opening ------------------------------------------------------------------------

struct OpenCase
{
  const char* name;
  const char* path; // in the temporary folder; "%" stands for the folder itself
  // As the cases below use it, 1 opens for reading and 2 for writing. Mode 3 opens, but no module
  // block then succeeds.
  int mode;
  bool opens;
  // Whether ModuleBlock succeeds on the opened file.
  bool blockSucceeds;
  QString (*error)() = nullptr; // what a failed open says
};

// Readable test names in CTest and in failure messages.
void PrintTo(const OpenCase& c, std::ostream* os)
{
  *os << c.name;
}

class FileOpening : public KatalogParamFixture<OpenCase>
{
};

// An existing module file is written first so that the read case has a file to open. "%" is
// resolved to the temporary folder itself.
TEST_P(FileOpening, ReportsWhyAndTheBlockRefusesAfterAFailedOpen)
{
  const OpenCase& c = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(ModulYaz(dir.filePath("var.zmd")));
  const QString path = QString::fromLatin1(c.path) == "%" ? dir.path() : dir.filePath(c.path);
  std::unique_ptr<vkfZelvorProjectSave> f(vkfZelvorProjectSave::New());
  EXPECT_EQ(f->Open(path, c.mode), c.opens);
  // An error text is present exactly when Open fails.
  EXPECT_EQ(f->GetErrorText().isEmpty(), c.opens);
  const QString openError = f->GetErrorText();
  // After a failed open the block must fail as well, and it keeps Open's reason rather than
  // writing a reason of its own.
  EXPECT_EQ(f->ModuleBlock(), c.blockSucceeds);
  if (!c.opens)
  {
    EXPECT_EQ(f->GetErrorText(), openError) << "the block must show why Open failed";
    EXPECT_EQ(openError.toStdString(), c.error().toStdString());
  }
}

// In the write cases, a missing folder, a folder as the target and a read of a folder each have
// their own text, distinct from a missing file.
INSTANTIATE_TEST_SUITE_P(Files, FileOpening,
  ::testing::Values(OpenCase{ "ReadExisting", "var.zmd", 1, true, true },
    OpenCase{ "WriteNew", "yeni.zmd", 2, true, true },
    OpenCase{ "ReadMissing", "yok.zmd", 1, false, false, &metin::DosyaYok },
    OpenCase{ "ReadAFolder", "%", 1, false, false, &metin::Klasor },
    OpenCase{ "WriteIntoAMissingFolder", "yok/yeni.zmd", 2, false, false, &metin::KlasorYok },
    OpenCase{ "WriteOverAFolder", "%", 2, false, false, &metin::YazilacakKlasor },
    OpenCase{ "OtherModeDoesNothing", "var.zmd", 3, true, false }),
  [](const auto& info) { return std::string(info.param.name); });
}
