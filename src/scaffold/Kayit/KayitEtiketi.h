/**
 * @class   KayitEtiketi
 * @brief   The type tag that begins a record in the project and module
 *          files (a QString), read without trusting it.
 *
 * The readers pass over a record they do not know by its tag and id, so a
 * tag may be of any length; those of this program are class names of a
 * few dozen characters. A tag longer than EnUzun characters names none of
 * them: it is passed over by its stated length, a seek on the stream's
 * device, and never read into memory, however long (an open's device drops
 * those bytes as the payload inflates: IzlenenTampon). A tag of an odd byte
 * count, or one the file ends inside, refuses the stream with its reason
 * (OkumaGerekcesi).
 */
#ifndef KayitEtiketi_h
#define KayitEtiketi_h

#include <QString>

class QDataStream;

class KayitEtiketi
{
public:
  /// The longest tag read; every tag this program writes is shorter.
  static const int EnUzun = 64;

  /// Reads the next tag; false, the stream refused, when it cannot.
  bool Read(QDataStream& stream);
  /// Whether the tag read is the given one.
  bool Is(const char* ad) const;
  /// The tag read; empty when it was passed over.
  const QString& GetAd() const { return this->Ad; }
  /// How a reason names the tag: "\"<tag>\"", or its length when it was
  /// passed over.
  QString Tarif() const;

private:
  QString Ad;
  qint64 Uzunluk = 0; // in characters
};

#endif
