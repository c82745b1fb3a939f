// A file the readers refuse says why under "Dosya yanlış veya bozuk!": the
// record, the place and the value, as the readers word them. Each file is
// one the program wrote, edited at a known place and packed again with a
// valid digest (or with a stated length of its own), so that the edit, and
// nothing else, is what the readers meet. The document open stays as it was.
#include "DosyaMetinleri.h"
#include "DosyaSahnesi.h"
#include "TepeBellek.h"

#include "toolkit/Core/Grid/vkfLineMapper.h"
#include "Proje/vkiGenelNesneler.h"
#include "Zelvor/Cephe/vkiZelvorCephe.h"
#include "Zelvor/Cephe/vkiZelvorCepheler.h"
#include "Zelvor/Cephe/vkiZelvorEgimliCephe.h"

#include <QtEndian>
#include <vtkActor.h> // vkfLineMapper.h needs both complete
#include <vtkRenderer.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

using namespace DosyaSahnesi;

namespace
{
struct RetCase
{
  const char* name;
  bool project; // else the module file
  // The file's bytes made of the payload the program wrote.
  std::function<QByteArray(const QByteArray& payload)> file;
  // The reason; "%1" stands for the payload's length.
  const char* reason;
};

void PrintTo(const RetCase& c, std::ostream* os)
{
  *os << c.name;
}

QByteArray Packed(const QByteArray& payload)
{
  return ZelvorDosyaKabi::Pack(payload);
}

// The payload with the first `from` replaced by `to`.
QByteArray FirstReplaced(QByteArray payload, const QByteArray& from, const QByteArray& to)
{
  const int at = payload.indexOf(from);
  return at < 0 ? QByteArray() : payload.replace(at, from.size(), to);
}

QByteArray Tag(const char* s)
{
  return Metin(QString::fromLatin1(s));
}

// What the wind-transfer style 1 writes after the facades: the tag, then
// the style in the id's place.
const int TutturmaBytes = 4 + 2 * 17 + 8;

// The payload with the byte `offset` after the facade record named "Arka
// cephe" begins (its name) set to `value`.
QByteArray ArkaCepheBayti(QByteArray payload, int offset, char value)
{
  payload[payload.indexOf(Metin(QStringLiteral("Arka cephe"))) + offset] = value;
  return payload;
}

// The byte offset of the first double of the first record `tag` begins:
// after its tag, id, and `texts` strings.
int FirstValue(const QByteArray& payload, const char* tag, int texts)
{
  int at = payload.indexOf(Tag(tag)) + Tag(tag).size() + 8;
  for (int i = 0; i < texts; ++i)
  {
    at += 4 + static_cast<int>(qFromBigEndian<quint32>(payload.constData() + at));
  }
  return at;
}

class RefusedFile : public ProjeFixture, public ::testing::WithParamInterface<RetCase>
{
};

TEST_P(RefusedFile, SaysWhyUnderItsTextAndChangesNothing)
{
  const RetCase& c = GetParam();
  gProjeDegerleri.OrtuTutturmaStili = 1;
  const QString good = this->Yol(c.project ? "iyi.zpd" : "iyi.zmd");
  ASSERT_TRUE(c.project ? ProjeYaz(good, this->Izgara) : ModulYaz(good));
  const QByteArray payload = Payload(DosyaOku(good));
  const QByteArray bad = c.file(payload);
  ASSERT_FALSE(bad.isEmpty()) << "the place to edit was not found";
  const QString path = this->Yol(c.project ? "kotu.zpd" : "kotu.zmd");
  DosyaYaz(path, bad);

  const QStringList before = this->Hepsi();
  QString error;
  EXPECT_FALSE(c.project ? ProjeOku(path, this->Izgara, &error) : ModulOku(path, &error));
  const QString reason = QString::fromUtf8(c.reason).replace(QStringLiteral("%1"), QString::number(payload.size()));
  EXPECT_EQ(error.toStdString(), (metin::Bozuk() + QLatin1Char('\n') + reason).toStdString());
  AyniTarif(this->Hepsi(), before);
}

INSTANTIATE_TEST_SUITE_P(Readers, RefusedFile,
  ::testing::Values(
    // The records after the facades.
    RetCase{ "SecondCollectionRecord", true,
      [](const QByteArray& p) { return Packed(p + Tag("vkiZelvorCepheler") + Int64(1)); },
      "ikinci bir \"vkiZelvorCepheler\" kaydı" },
    RetCase{ "NoCollectionRecord", true,
      [](const QByteArray& p) { return Packed(p.left(p.indexOf(Tag("vkiZelvorCepheler")))); },
      "\"vkiZelvorCepheler\" kaydı yok" },
    RetCase{ "CutInsideATag", true, [](const QByteArray& p) { return Packed(p.left(p.size() - 8 - 10)); },
      "dosya bir kayıt etiketi okunurken bitiyor" },
    RetCase{ "CutInsideATagsLength", true,
      [](const QByteArray& p) { return Packed(p.left(p.size() - TutturmaBytes + 2)); },
      "dosya bir kayıt etiketi okunurken bitiyor" },
    RetCase{ "CutInsideAValue", true, [](const QByteArray& p) { return Packed(p.left(p.size() - 3)); },
      "dosya bir değer okunurken bitiyor" },
    RetCase{ "TagOfOddLength", true,
      [](const QByteArray& p) { return Packed(p + QByteArray::fromHex("00000007") + "abcdefg" + Int64(0)); },
      "kayıt etiketinin bayt sayısı tek (7)" },
    // The facades: the flag byte after the name, three distances and three
    // counts holds the staggered anchors (1) and a base height (2) only.
    RetCase{ "FacadeFlagWithAnUnknownBit", true,
      [](const QByteArray& p) { return Packed(ArkaCepheBayti(p, 4 + 2 * 10 + 6 * 8, 5)); },
      "\"Arka cephe\" cephesi: şaşırtmalı ankraj bayrağı 5" },
    RetCase{ "UnknownFacadeKind", true,
      [](const QByteArray& p) { return Packed(FirstReplaced(p, Tag("vkiZelvorCephe"), Tag("vkiZelvorCephX"))); },
      "bilinmeyen cephe türü \"vkiZelvorCephX\"" },
    RetCase{ "SlopedRecordForAPlainFacade", true,
      [](const QByteArray& p)
      { return Packed(FirstReplaced(p, Tag("vkiZelvorCephe"), Tag("vkiZelvorEgimliCephe"))); },
      "\"Cephe-1\" cephesi düz cephe, kaydı ise eğimli cephe kaydı" },
    RetCase{ "UnknownElementKind", true,
      [](const QByteArray& p)
      { return Packed(FirstReplaced(p, Tag("vkiElemanZelvorKutu"), Tag("vkiElemanZelvorKutX"))); },
      "\"Arka cephe\" cephesi, 1. eleman: bilinmeyen eleman türü \"vkiElemanZelvorKutX\"" },
    RetCase{ "ElementKindOfAThousandLetters", true,
      [](const QByteArray& p)
      { return Packed(FirstReplaced(p, Tag("vkiElemanZelvorKutu"), Metin(QString(1000, QLatin1Char('x'))))); },
      "\"Arka cephe\" cephesi, 1. eleman: bilinmeyen eleman türü 1000 karakterlik bir etiket" },
    // The library: a material's value and a section's size that no
    // section has (a material record holds kind and name before its
    // values, a section record its name, type and count).
    RetCase{ "MaterialValueNaN", true,
      [](const QByteArray& p)
      {
        QByteArray q = p;
        return Packed(q.replace(FirstValue(p, "vkiMalzeme", 2), 8, Double(std::nan(""))));
      },
      "kesit listesinin 1. kaydı: malzemenin 1. değeri nan (bir sayı olmalıdır)" },
    RetCase{ "SectionSizeOutOfRange", true,
      [](const QByteArray& p)
      {
        QByteArray q = p;
        return Packed(q.replace(FirstValue(p, "vkiKesit", 1) + 8, 8, Double(1e300)));
      },
      "kesit listesinin 1. kaydı: kesitin 1. ölçüsü 1e+300 (-1000000 ile 1000000 arasında olmalıdır)" },
    // The module file.
    RetCase{ "BytesAfterTheModule", false, [](const QByteArray& p) { return Packed(p + "abc"); },
      "modül kaydından sonra 3 bayt fazla" },
    RetCase{ "NoModuleRecord", false,
      [](const QByteArray& p) { return Packed(p.left(p.indexOf(Tag("ZelvorModulu")))); },
      "\"ZelvorModulu\" kaydı yok" },
    RetCase{ "StairsOfAnotherKind", false,
      [](const QByteArray& p)
      { return Packed(FirstReplaced(p, Tag("vkiElemanZelvorMerdiven"), Tag("vkiElemanZelvorMerdivex"))); },
      "Modül: merdiven kaydının etiketi \"vkiElemanZelvorMerdivex\" (\"vkiElemanZelvorMerdiven\" olmalıdır)" },
    // The stairs' record begins with the ids of the elements it links to.
    RetCase{ "StairsLinkedToAnElement", false,
      [](const QByteArray& p)
      {
        QByteArray q = p;
        const QByteArray tag = Tag("vkiElemanZelvorMerdiven");
        return Packed(q.replace(q.indexOf(tag) + tag.size() + 8, 8, Int64(5)));
      },
      "Modül, merdiven: bağlı olduğu bir eleman modülde değil" },
    // Once read whole, a payload is as long as it states: a stream that
    // gives more than that is refused, even when what it states reads.
    RetCase{ "ProjectLongerThanStated", true,
      [](const QByteArray& p) { return DosyaSahnesi::Packed(p + Tag("Fazla") + Int64(0), p.size(), 7); },
      "sıkıştırılmış veri, başında yazan %1 baytta bitmiyor" },
    RetCase{ "ModuleLongerThanStated", false,
      [](const QByteArray& p) { return DosyaSahnesi::Packed(p + "abc", p.size(), 7); },
      "sıkıştırılmış veri, başında yazan %1 baytta bitmiyor" }),
  [](const auto& info) { return std::string(info.param.name); });

struct BayrakCase
{
  const char* name;
  bool sloped; // else the plain facade "Arka cephe"
  double height;
  const char* reason;
};

void PrintTo(const BayrakCase& c, std::ostream* os)
{
  *os << c.name;
}

class FacadeFlagWithoutItsHeightBit : public ProjeFixture, public ::testing::WithParamInterface<BayrakCase>
{
};

// A facade at a base height of its own writes the height after its flag's
// byte, which says so. A file whose byte lost that bit reads the height's
// bytes as the text that follows: the stream refuses that text, and the
// reason names the flag that decided where it begins. A height whose
// first four bytes are odd (16 cm and 2^-16) makes an odd text length;
// 30 cm (0x403E0000) a text longer than the file.
TEST_P(FacadeFlagWithoutItsHeightBit, NamesTheFlag)
{
  const BayrakCase& c = GetParam();
  vkiZelvorCephe* cephe = c.sloped ? Egimli() : nullptr;
  for (vkiZelvorCephe* f : gCepheler()->GetFacades())
  {
    cephe = cephe ? cephe : (f->GetName() == QStringLiteral("Arka cephe") ? f : nullptr);
  }
  ASSERT_TRUE(cephe);
  cephe->SetBaseHeight(c.height);
  const QString good = this->Yol("iyi.zpd");
  ASSERT_TRUE(ProjeYaz(good, this->Izgara));
  QByteArray payload = Payload(DosyaOku(good));
  // After the name: three distances and three counts, then the flag's byte.
  const QByteArray ad = Metin(cephe->GetName());
  const int bayrak = payload.indexOf(ad) + ad.size() + 6 * 8;
  ASSERT_EQ(payload[bayrak], '\2') << "the byte says a height follows";
  payload[bayrak] = '\0';
  const QString path = this->Yol("kotu.zpd");
  DosyaYaz(path, Packed(payload));
  QString error;
  EXPECT_FALSE(ProjeOku(path, this->Izgara, &error));
  EXPECT_EQ(error.toStdString(), (metin::Bozuk() + QLatin1Char('\n') + QString::fromUtf8(c.reason)).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Readers, FacadeFlagWithoutItsHeightBit,
  ::testing::Values(BayrakCase{ "OddTextLength", false, 16.0000152587890625,
                      "\"Arka cephe\" cephesi: şaşırtmalı ankraj bayrağı 0 (yerden yükseklik yazılı değil) ardından "
                      "gelen metinlere uymuyor: bir metnin bayt sayısı tek" },
    BayrakCase{ "TextLongerThanTheFile", false, 30,
      "\"Arka cephe\" cephesi: şaşırtmalı ankraj bayrağı 0 (yerden yükseklik yazılı değil) ardından gelen "
      "metinlere uymuyor: dosya bir değer okunurken bitiyor" },
    BayrakCase{ "SlopedFacade", true, 16.0000152587890625,
      "\"Cephe-3\" cephesi: şaşırtmalı ankraj bayrağı 0 (yerden yükseklik yazılı değil) ardından gelen "
      "metinlere uymuyor: bir metnin bayt sayısı tek" }),
  [](const auto& info) { return std::string(info.param.name); });

// A record this program does not know is passed over by its tag and id,
// however long its tag: the project opens as it was written. Its bytes are
// passed over as they inflate, never held: the open's peak memory is that
// of the same project without it, not 64 MB more.
class UnknownRecord : public ProjeFixture
{
};

TEST_F(UnknownRecord, WithATagOf64MiBIsPassedOver)
{
  const QString path = this->Yol("p.zpd");
  ASSERT_TRUE(ProjeYaz(path, this->Izgara));
  QString error;
  if (!ResetPeak())
  {
    GTEST_SKIP() << "the peak resident size cannot be reset here";
  }
  const double once = PeakMB();
  ASSERT_TRUE(ProjeOku(path, this->Izgara, &error)) << error.toStdString();
  const double duz = PeakMB() - once;
  const QStringList plain = this->Hepsi();
  QByteArray uzun(4, '\0');
  qToBigEndian<quint32>(quint32(64) << 20, uzun.data());
  const QString withRecord = this->Yol("kayitli.zpd");
  DosyaYaz(withRecord, Packed(Payload(DosyaOku(path)) + uzun + QByteArray(64 << 20, 'a') + Int64(7)));
  ASSERT_TRUE(ResetPeak());
  const double sonra = PeakMB();
  ASSERT_TRUE(ProjeOku(withRecord, this->Izgara, &error)) << error.toStdString();
  EXPECT_LT(PeakMB() - sonra, duz + 16) << "MB over the open's start; " << duz << " MB without the record";
  AyniTarif(this->Hepsi(), plain);
}
}
