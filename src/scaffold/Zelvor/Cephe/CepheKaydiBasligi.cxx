#include "Zelvor/Cephe/CepheKaydiBasligi.h"

#include <QDataStream>

bool CepheKaydiBasligi::Read(QDataStream& stream)
{
  if (!this->Etiket.Read(stream))
  {
    return false;
  }
  stream >> this->Kimlik >> this->X1 >> this->Y1 >> this->X2 >> this->Y2;
  return stream.status() == QDataStream::Ok;
}
