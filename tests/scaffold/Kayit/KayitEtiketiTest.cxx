// A record's tag is read when it may name a record of this program, and
// passed over by its length when it is longer than any: a tag of 64 MiB
// costs the reader no more than its four bytes of length. A tag it cannot
// take refuses the stream with its reason.
#include "Kayit/KayitEtiketi.h"
#include "Kayit/OkumaGerekcesi.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QtEndian>

#include <ostream>
#include <string>

namespace
{
// A buffer that counts the bytes the stream pulls through it.
class SayanTampon : public QBuffer
{
public:
  qint64 Verilen = 0;

protected:
  qint64 readData(char* data, qint64 maxSize) override
  {
    const qint64 n = QBuffer::readData(data, maxSize);
    this->Verilen += n > 0 ? n : 0;
    return n;
  }
};

QByteArray Uzunluk(quint32 bayt)
{
  QByteArray b(4, '\0');
  qToBigEndian<quint32>(bayt, b.data());
  return b;
}

// A Latin-1 text as QDataStream writes its characters.
QByteArray Utf16(const std::string& s)
{
  QByteArray b;
  for (const char c : s)
  {
    b.append('\0').append(c);
  }
  return b;
}

struct EtiketCase
{
  const char* name;
  QByteArray bytes; // the tag on the stream (an id of 7 follows one read)
  bool reads;       // else refused, with `text` as its reason
  std::string text; // Tarif of the tag read, or the reason
  qint64 pulled;    // the bytes the reader pulls through the device
};

void PrintTo(const EtiketCase& c, std::ostream* os)
{
  *os << c.name;
}

class Etiket : public ::testing::TestWithParam<EtiketCase>
{
};

TEST_P(Etiket, IsReadPassedOverOrRefused)
{
  const EtiketCase& c = GetParam();
  QByteArray bytes = c.bytes;
  if (c.reads)
  {
    bytes += QByteArray::fromHex("0000000000000007");
  }
  SayanTampon tampon;
  tampon.setBuffer(&bytes);
  tampon.open(QIODevice::ReadOnly);
  QDataStream s(&tampon);
  const OkumaGerekcesi gerekce(s);
  KayitEtiketi etiket;
  EXPECT_EQ(etiket.Read(s), c.reads);
  EXPECT_EQ(tampon.Verilen, c.pulled);
  if (!c.reads)
  {
    EXPECT_EQ(gerekce.GetMetin().toStdString(), c.text);
    return;
  }
  EXPECT_EQ(etiket.Tarif().toStdString(), c.text);
  qint64 id = 0;
  s >> id;
  EXPECT_EQ(id, 7) << "the tag read or passed over whole";
  EXPECT_EQ(s.status(), QDataStream::Ok);
}

INSTANTIATE_TEST_SUITE_P(Kayit, Etiket,
  ::testing::Values(
    EtiketCase{ "Known", Uzunluk(34) + Utf16("OrtuTutturmaStili"), true, "\"OrtuTutturmaStili\"", 38 },
    EtiketCase{ "SixtyFourLetters", Uzunluk(128) + Utf16(std::string(64, 'x')), true,
      "\"" + std::string(64, 'x') + "\"", 132 },
    EtiketCase{ "SixtyFiveLettersPassedOver", Uzunluk(130) + QByteArray(130, 'a'), true,
      "65 karakterlik bir etiket", 4 },
    EtiketCase{ "SixtyFourMiBPassedOver", Uzunluk(64u << 20) + QByteArray(64 << 20, 'a'), true,
      "33554432 karakterlik bir etiket", 4 },
    EtiketCase{ "Null", Uzunluk(0xffffffffu), true, "\"\"", 4 },
    EtiketCase{ "OddLength", Uzunluk(7) + "abcdefg", false, "kayıt etiketinin bayt sayısı tek (7)", 4 },
    EtiketCase{ "EndsInsideItsText", Uzunluk(34) + Utf16("OrtuTutturma"), false,
      "dosya bir kayıt etiketi okunurken bitiyor", 4 },
    EtiketCase{ "EndsInsideItsLength", QByteArray::fromHex("0000"), false,
      "dosya bir kayıt etiketi okunurken bitiyor", 0 }),
  [](const auto& info) { return std::string(info.param.name); });
}
