/*
 * Reads a facade record's head and names the facade's kind. TurAdi tries the two facade class
 * names in order against the caller's test. When neither matches, CepheTuruMetni falls back to the
 * raw class name and Tur to the tag's own description.
 */
#include "Zelvor/Cephe/CepheKaydiBasligi.h"

#include "Zelvor/Cephe/vkiZelvorCephe.h"
#include "Zelvor/Cephe/vkiZelvorEgimliCephe.h"

#include <QDataStream>

namespace
{
// The kind of the first facade class `bu` names, else null.
template <typename Sinif>
const char* TurAdi(Sinif bu)
{
  const char* const turler[][2] = { { vkiZelvorCephe::StaticClassName(), "düz cephe" },
    { vkiZelvorEgimliCephe::StaticClassName(), "eğimli cephe" } };
  for (const auto& tur : turler)
  {
    if (bu(tur[0]))
    {
      return tur[1];
    }
  }
  return nullptr;
}
}

QString CepheTuruMetni(const char* sinif)
{
  const char* tur = TurAdi([sinif](const char* s) { return qstrcmp(sinif, s) == 0; });
  // The kind names carry Turkish letters and are read as UTF-8; an unmatched class name is taken
  // as Latin-1.
  return tur ? QString::fromUtf8(tur) : QString::fromLatin1(sinif);
}

QString CepheKaydiBasligi::Tur() const
{
  const char* tur = TurAdi([this](const char* s) { return this->Is(s); });
  return tur ? QString::fromUtf8(tur) : this->Etiket.Tarif();
}

bool CepheKaydiBasligi::Read(QDataStream& stream)
{
  if (!this->Etiket.Read(stream))
  {
    return false;
  }
  // These fields are read only after the tag reads. A short or broken stream shows only in the
  // status checked next.
  stream >> this->Kimlik >> this->X1 >> this->Y1 >> this->X2 >> this->Y2;
  return stream.status() == QDataStream::Ok;
}
