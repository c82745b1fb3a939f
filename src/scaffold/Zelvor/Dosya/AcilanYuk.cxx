/*
 * Inflates a zlib stream into a payload sized to its stated length, only as far as a reader needs:
 * Baslat opens the stream and sizes the buffer, Ac inflates piece by piece up to an offset, and
 * Bitir inflates the rest and checks that the length is exact. Gec raises a skip mark, and bytes
 * below it go through Drop into the fixed scratch instead of the payload. Durum keeps zlib's last
 * result between calls, so once it leaves Z_OK no further piece is inflated; Sifirla ends the
 * stream and clears every field.
 */
#include "Zelvor/Dosya/AcilanYuk.h"

#include <zlib.h>

#include <algorithm>

namespace
{
// What a pass over bytes unread inflates into at a time.
constexpr qint64 KaralamaBayti = 64 << 10;
}

struct AcilanYuk::Akis
{
  z_stream S{};
  unsigned char Karalama[KaralamaBayti];
};

AcilanYuk::AcilanYuk() = default;

AcilanYuk::~AcilanYuk()
{
  this->Sifirla();
}

void AcilanYuk::Sifirla()
{
  if (this->Z)
  {
    inflateEnd(&this->Z->S);
    this->Z.reset();
  }
  this->Dosya.clear();
  this->Cikti = nullptr;
  this->Beyan = 0;
  this->Atla = 0;
  this->Durdu = false;
}

bool AcilanYuk::Baslat(const QByteArray& file, const char* zlib, qint64 zlibBytes, qint64 stated, QByteArray& payload)
{
  // Ends any earlier stream first, so a reused object starts from zero.
  this->Sifirla();
  auto akis = std::make_unique<Akis>();
  if (inflateInit(&akis->S) != Z_OK)
  {
    return false;
  }
  this->Z = std::move(akis);
  this->Dosya = file;
  payload.resize(static_cast<int>(stated));
  this->Cikti = payload.data();
  this->Beyan = stated;
  this->Durum = Z_OK;
  z_stream& z = this->Z->S;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zlib));
  z.avail_in = static_cast<uInt>(zlibBytes);
  return true;
}

qint64 AcilanYuk::GetAcilan() const
{
  return this->Z ? static_cast<qint64>(this->Z->S.total_out) : 0;
}

void AcilanYuk::Gec(qint64 kadar)
{
  // The mark only grows and is capped at the stated length: Gec(300) then Gec(100) keeps 300.
  this->Atla = std::max(this->Atla, std::min(kadar, this->Beyan));
}

bool AcilanYuk::IsCut() const
{
  return this->Z && this->Durum != Z_STREAM_END && this->Durum != Z_DATA_ERROR && this->Z->S.avail_in == 0;
}

int AcilanYuk::Drop(qint64 bayt)
{
  z_stream& z = this->Z->S;
  const qint64 hedef = this->GetAcilan() + bayt;
  int durum = Z_OK;
  while (durum == Z_OK && this->GetAcilan() < hedef)
  {
    z.next_out = this->Z->Karalama;
    z.avail_out = static_cast<uInt>(std::min(KaralamaBayti, hedef - this->GetAcilan()));
    durum = inflate(&z, Z_NO_FLUSH);
  }
  return durum;
}

bool AcilanYuk::Ac(qint64 enAz, const Surdur& surdur)
{
  if (!this->Z || this->Durdu)
  {
    return false;
  }
  z_stream& z = this->Z->S;
  enAz = std::min(enAz, this->Beyan);
  // A piece of the output at a time; the stream's end before the last one
  // is a short stream. Past the stated length nothing is written.
  qint64 verilen = this->GetAcilan();
  while (this->Durum == Z_OK && verilen < enAz)
  {
    // Asked only once something is inflated, so the first piece always goes.
    if (verilen > 0 && surdur && !surdur())
    {
      this->Durdu = true;
      return false;
    }
    const qint64 parca = std::min(Parca, this->Beyan - verilen);
    if (verilen < this->Atla)
    {
      // Skipped bytes still advance total_out, so verilen moves past them while the payload there
      // stays untouched.
      this->Durum = this->Drop(std::min(parca, this->Atla - verilen));
    }
    else
    {
      z.next_out = reinterpret_cast<Bytef*>(this->Cikti + verilen);
      z.avail_out = static_cast<uInt>(parca);
      // Z_FINISH only on the piece that reaches the stated end.
      this->Durum = inflate(&z, verilen + parca < this->Beyan ? Z_NO_FLUSH : Z_FINISH);
    }
    verilen = this->GetAcilan();
  }
  return verilen >= enAz;
}

bool AcilanYuk::Bitir(const Surdur& surdur)
{
  if (!this->Ac(this->Beyan, surdur))
  {
    return false;
  }
  z_stream& z = this->Z->S;
  if ((this->Durum == Z_BUF_ERROR || this->Durum == Z_OK) && z.avail_out == 0)
  {
    // Output full: the stream must end here, without a byte more.
    unsigned char more = 0;
    z.next_out = &more;
    z.avail_out = 1;
    this->Durum = inflate(&z, Z_FINISH);
    if (z.avail_out == 0)
    {
      this->Durum = Z_DATA_ERROR;
    }
  }
  // True only when zlib reached the stream's end at exactly the stated count.
  return this->Durum == Z_STREAM_END && this->GetAcilan() == this->Beyan;
}
