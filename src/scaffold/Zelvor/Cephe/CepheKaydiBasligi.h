/**
 * @class   CepheKaydiBasligi
 * @brief   The head of a stored facade record that its holder reads before
 *          it chooses the facade that reads the rest: type tag, id, line.
 */
#ifndef CepheKaydiBasligi_h
#define CepheKaydiBasligi_h

#include "Kayit/KayitEtiketi.h"

#include <QString>

class QDataStream;

/// A facade's kind as the windows name it ("düz cephe", "eğimli cephe"),
/// by its class; any other class by its name.
QString CepheTuruMetni(const char* sinif);

struct CepheKaydiBasligi
{
  KayitEtiketi Etiket;
  qint64 Kimlik = 0;
  double X1 = 0;
  double Y1 = 0;
  double X2 = 0;
  double Y2 = 0;

  /// Reads the head; false, the stream refused, when it cannot.
  bool Read(QDataStream& stream);
  /// Whether the tag names the given class.
  bool Is(const char* sinif) const { return this->Etiket.Is(sinif); }
  /// The kind the tag names (CepheTuruMetni), else the tag as it reads.
  QString Tur() const;
};

#endif
