/*
 * Maps connection kinds, load modes and element class names to their display texts, and texts back
 * to values. A connection value is an index into its text table, and a load mode is looked up by
 * its state number. Values or texts that are not found give an empty string, -1 or 0.
 */
#include "Eleman/ElemanMetinleri.h"

#include <QByteArray>

namespace
{
// A text's position in this table is its connection value.
const char* const BirlesimMetinleri[BirlesimSekliSayisi] = { "Ankastre", "Mafsallı-R3", "Mafsallı-R2",
  "Mafsallı-R2 ve R3" };
const char* const IkiliMetinler[2] = { "Ankastre", "Mafsallı" };
struct YuklemeModu
{
  int Durum;
  const char* Metin;
};
const YuklemeModu YuklemeModlari[] = { { 1, "Tüm Yüklemeler" }, { 2, "Sadece Ölü Yük" } };
struct ElemanTuru
{
  const char* Sinif;
  const char* Metin;
};
// A foot is a post's base jack or a foot panel; a sheet is a deck.
const ElemanTuru ElemanTurleri[] = { { "vkiElemanZelvorBoru", "boru" }, { "vkiElemanZelvorKutu", "kutu profil" },
  { "vkiElemanZelvorSac", "döşeme" }, { "vkiElemanZelvorFlans", "flanş" }, { "vkiElemanZelvorTemel", "ayak" },
  { "vkiElemanZelvorAnkraj", "ankraj" }, { "vkiElemanZelvorMerdiven", "merdiven" } };
}

QString BirlesimSekliMetni(int sekil)
{
  if (sekil < 0 || sekil >= BirlesimSekliSayisi)
  {
    return QString();
  }
  return QString::fromUtf8(BirlesimMetinleri[sekil]);
}

QStringList BirlesimSekliMetinleri()
{
  QStringList metinler;
  for (int i = 0; i < BirlesimSekliSayisi; ++i)
  {
    metinler << BirlesimSekliMetni(i);
  }
  return metinler;
}

int BirlesimSekliDegeri(const QString& metin)
{
  // The list is rebuilt on every call, and indexOf returns -1 for a text that is not in it.
  return BirlesimSekliMetinleri().indexOf(metin);
}

QString IkiliBirlesimMetni(int sekil)
{
  // Only 0 and 1 have texts; any other value gives an empty string.
  return sekil == 0 || sekil == 1 ? QString::fromUtf8(IkiliMetinler[sekil]) : QString();
}

QString YuklemeModuMetni(int durum)
{
  for (const YuklemeModu& m : YuklemeModlari)
  {
    if (m.Durum == durum)
    {
      return QString::fromUtf8(m.Metin);
    }
  }
  return QString();
}

int YuklemeModuDegeri(const QString& metin)
{
  for (const YuklemeModu& m : YuklemeModlari)
  {
    if (metin == QString::fromUtf8(m.Metin))
    {
      return m.Durum;
    }
  }
  // No mode in the table uses 0, so 0 marks an unknown text.
  return 0;
}

QString ElemanTuruMetni(const char* sinif)
{
  for (const ElemanTuru& t : ElemanTurleri)
  {
    if (qstrcmp(sinif, t.Sinif) == 0)
    {
      return QString::fromUtf8(t.Metin);
    }
  }
  // A class not in the table is shown by its own name, read as Latin-1.
  return QString::fromLatin1(sinif);
}
