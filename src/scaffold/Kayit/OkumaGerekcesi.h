/**
 * @class   OkumaGerekcesi
 * @brief   Why a reader refused what a stream holds: the first reason
 *          given, and the places (a facade, an element) it was found in.
 *
 * The readers return false and mark their stream corrupt. An open that
 * refuses a file, and a save that reads back what it wrote, say what was
 * wrong, so while an OkumaGerekcesi watches a stream, the readers'
 * reasons for that stream are kept: the innermost part names the field and
 * its value (Bozuk with a reason), each part around it that gives up in
 * turn adds where (BozukYer). Without a watcher both only mark the stream.
 * The first failure wins: once the stream has failed, a reason given for
 * the values read after it is not kept, and a failure that no reader
 * explained is told by the stream itself (a file that ends inside a value,
 * a text of an odd byte count).
 *
 * One thread's readers at a time: the watchers of a thread form a stack.
 */
#ifndef OkumaGerekcesi_h
#define OkumaGerekcesi_h

#include <QString>
#include <QStringList>

class QDataStream;

class OkumaGerekcesi
{
public:
  /// Keeps the reasons given for this stream until destroyed.
  explicit OkumaGerekcesi(const QDataStream& stream);
  ~OkumaGerekcesi();
  OkumaGerekcesi(const OkumaGerekcesi&) = delete;
  OkumaGerekcesi& operator=(const OkumaGerekcesi&) = delete;

  /// "<outer place>, <inner place>: <reason>"; empty when nothing failed.
  QString GetMetin() const;

  /// Marks the stream corrupt (the first failure wins) and keeps the reason
  /// when it is the first one and the stream had not failed; returns false.
  static bool Bozuk(QDataStream& stream, const QString& neden);
  /// Bozuk for a part that refused a value it read and marked the stream
  /// itself (a reader of a library below this one), with its reason.
  static bool Reddetti(QDataStream& stream, const QString& neden);
  /// Bozuk for a read stopped by the work it would take rather than for
  /// what the file holds wrong: the open then says the reason itself
  /// (IsSiniriAsildi), as it says why a file too heavy to draw is refused.
  static bool IsSiniri(QDataStream& stream, const QString& neden);
  /// Whether the first reason kept is one of IsSiniri.
  bool IsSiniriAsildi() const { return this->IsSiniriMi; }
  /// Marks the stream corrupt and adds the place that gives up, outside
  /// the places added before; returns false.
  static bool BozukYer(QDataStream& stream, const QString& yer);
  /// What the stream's own failure means: "dosya bir değer okunurken
  /// bitiyor", "bir metnin bayt sayısı tek" (a string), empty for none.
  static QString AkisHatasi(const QDataStream& stream);

  /// Whether a count read lies within 0 and enCok; otherwise Bozuk with
  /// Aralik's text for the field.
  static bool SayiIcinde(QDataStream& stream, const char* alan, qint64 sayi, qint64 enCok);
  /// Whether a text read has at most DegerSinirlari::EnUzunMetin
  /// characters; otherwise Bozuk with "<field> <n> karakter (en çok <most>
  /// olabilir)".
  static bool MetinIcinde(QDataStream& stream, const char* alan, const QString& metin);

  /// "<field> <value> (<low> ile <high> arasında olmalıdır)", the values in
  /// the shortest form that reads back ("nan", "inf" as they are).
  static QString Aralik(const QString& alan, double deger, double enAz, double enCok);
  /// "<field> (<x>, <y>, <z>)".
  static QString Nokta(const QString& alan, const double p[3]);
  /// The same with "(her biri -<limit> ile <limit> arasında olmalıdır)".
  static QString NoktaAraligi(const QString& alan, const double p[3], double sinir);
  /// A number in the shortest form that reads back.
  static QString Sayi(double deger);

private:
  static QString AkisHatasi(int durum);
  static OkumaGerekcesi* Bul(const QDataStream& stream);
  /// The watcher of the stream that may keep a first reason (none kept yet,
  /// no place added); records how the stream stood at the first failure.
  static OkumaGerekcesi* Ilk(const QDataStream& stream);

  const QDataStream* Stream;
  OkumaGerekcesi* Onceki;
  QString Neden;
  bool IsSiniriMi = false;
  bool DurumVar = false;
  int IlkDurum = 0; // QDataStream::Status when the first failure was told
  QStringList Yerler; // outermost first
};

#endif
