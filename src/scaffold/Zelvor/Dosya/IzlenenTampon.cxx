#include "Zelvor/Dosya/IzlenenTampon.h"

namespace
{
// Reads between two reports: a project's reader makes a few million reads a
// second, so the watcher hears of it some hundreds of times a second.
constexpr unsigned Aralik = 4096;
}

qint64 IzlenenTampon::readData(char* data, qint64 maxSize)
{
  if (this->Durdu)
  {
    return -1;
  }
  if (this->Izleyici && ++this->Okumalar % Aralik == 0 && !this->Surdur())
  {
    return -1;
  }
  if (this->Yuk && !this->Yuk->Ac(this->pos() + maxSize, [this]() { return this->Surdur(); }))
  {
    return -1;
  }
  return QBuffer::readData(data, maxSize);
}

bool IzlenenTampon::seek(qint64 pos)
{
  if (this->Yuk && pos > this->pos())
  {
    this->Yuk->Gec(pos);
  }
  return this->QBuffer::seek(pos);
}

bool IzlenenTampon::InflateRest()
{
  return !this->Yuk || this->Yuk->Bitir([this]() { return this->Surdur(); });
}

bool IzlenenTampon::Surdur()
{
  if (this->Izleyici && !this->Durdu)
  {
    const double oran = this->size() > 0 ? static_cast<double>(this->pos()) / this->size() : 1.0;
    this->Durdu = !this->Izleyici->Ilerle(AcilisIzleyicisi::Okuma, oran);
  }
  return !this->Durdu;
}
