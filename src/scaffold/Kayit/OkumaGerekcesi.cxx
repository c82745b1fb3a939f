/*
 * Collects the reason a stream was refused while reading, through one watcher per stream kept on a
 * per-thread chain. Readers report a cause (Bozuk, Reddetti, IsSiniri) and outer parts report
 * places (BozukYer). The first cause is kept, places are added in front, and GetMetin joins them.
 * Every report also marks the stream as failed, so later reads stop.
 */
#include "Kayit/OkumaGerekcesi.h"

#include "Kayit/DegerSinirlari.h"

#include <QDataStream>
#include <QLocale>

#include <cmath>

namespace
{
// The innermost watcher of this thread.
thread_local OkumaGerekcesi* Etkin = nullptr;

void Isaretle(QDataStream& stream)
{
  stream.setStatus(QDataStream::ReadCorruptData); // kept when already failed
}
}

OkumaGerekcesi::OkumaGerekcesi(const QDataStream& stream)
  : Stream(&stream)
  , Onceki(Etkin)
{
  // Watchers must end in reverse order of construction, since each destructor restores the one
  // before it.
  Etkin = this;
}

OkumaGerekcesi::~OkumaGerekcesi()
{
  Etkin = this->Onceki;
}

OkumaGerekcesi* OkumaGerekcesi::Bul(const QDataStream& stream)
{
  // The search starts at the innermost watcher, so a nested watcher on the same stream gets the
  // reports.
  for (OkumaGerekcesi* g = Etkin; g; g = g->Onceki)
  {
    if (g->Stream == &stream)
    {
      return g;
    }
  }
  return nullptr;
}

OkumaGerekcesi* OkumaGerekcesi::Ilk(const QDataStream& stream)
{
  OkumaGerekcesi* g = Bul(stream);
  // A watcher is handed out only while it holds no cause and no place. The stream's status is
  // captured the first time, so GetMetin can still name a failure the stream had before any
  // report.
  if (!g || !g->Neden.isEmpty() || !g->Yerler.isEmpty())
  {
    return nullptr;
  }
  if (!g->DurumVar)
  {
    g->DurumVar = true;
    g->IlkDurum = stream.status();
  }
  return g;
}

QString OkumaGerekcesi::GetMetin() const
{
  // What failed before any reader noticed, or what no reader noticed.
  const QString neden =
    this->Neden.isEmpty() ? AkisHatasi(this->DurumVar ? this->IlkDurum : this->Stream->status()) : this->Neden;
  const QString yer = this->Yerler.join(QStringLiteral(", "));
  if (neden.isEmpty() || yer.isEmpty())
  {
    // With neither a cause nor a place, the text is empty.
    return neden.isEmpty() ? yer : neden;
  }
  return yer + QStringLiteral(": ") + neden;
}

QString OkumaGerekcesi::AkisHatasi(const QDataStream& stream)
{
  return AkisHatasi(stream.status());
}

QString OkumaGerekcesi::AkisHatasi(int durum)
{
  switch (durum)
  {
    case QDataStream::ReadPastEnd:
      return QStringLiteral("dosya bir değer okunurken bitiyor");
    case QDataStream::ReadCorruptData: // QDataStream's only own: a string
      return QStringLiteral("bir metnin bayt sayısı tek");
    default:
      return QString();
  }
}

bool OkumaGerekcesi::Bozuk(QDataStream& stream, const QString& neden)
{
  // A reason given after a place was added belongs to an outer part that
  // only noticed the failure, one given after the stream failed to values
  // that were never read: the first failure stays.
  OkumaGerekcesi* g = Ilk(stream);
  // Bozuk records its cause only if the stream was still Ok when first asked, whereas Reddetti
  // records its cause even after the stream failed.
  if (g && g->IlkDurum == QDataStream::Ok)
  {
    g->Neden = neden;
  }
  Isaretle(stream);
  return false;
}

bool OkumaGerekcesi::Reddetti(QDataStream& stream, const QString& neden)
{
  if (OkumaGerekcesi* g = Ilk(stream))
  {
    g->Neden = neden;
  }
  Isaretle(stream);
  return false;
}

bool OkumaGerekcesi::IsSiniri(QDataStream& stream, const QString& neden)
{
  OkumaGerekcesi* g = Ilk(stream);
  if (g && g->IlkDurum == QDataStream::Ok)
  {
    // Marks the refusal as a work limit only when it is the first cause; Bozuk then records the
    // text.
    g->IsSiniriMi = true;
  }
  return Bozuk(stream, neden);
}

bool OkumaGerekcesi::BozukYer(QDataStream& stream, const QString& yer)
{
  // Captures the first status before the place is added, because after that Ilk no longer hands
  // the watcher out.
  Ilk(stream);
  if (OkumaGerekcesi* g = Bul(stream))
  {
    // Outer parts report after inner ones, so prepending reads outermost first: "eleman 3", then
    // "cephe 2", gives "cephe 2, eleman 3: <cause>".
    g->Yerler.prepend(yer);
  }
  Isaretle(stream);
  return false;
}

QString OkumaGerekcesi::Sayi(double deger)
{
  // Plain digits where they stay short (1000000, 0.2), else an exponent.
  const double buyukluk = std::abs(deger);
  // For example, 1e6 prints as 1000000 and 0.2 as 0.2, while 1e-5 and 1e15 take an exponent.
  const bool duz = deger == 0 || (buyukluk >= 1e-4 && buyukluk < 1e15);
  return QString::number(deger, duz ? 'f' : 'g', QLocale::FloatingPointShortest);
}

QString OkumaGerekcesi::Aralik(const QString& alan, double deger, double enAz, double enCok)
{
  return QStringLiteral("%1 %2 (%3 ile %4 arasında olmalıdır)")
    .arg(alan, Sayi(deger), Sayi(enAz), Sayi(enCok));
}

QString OkumaGerekcesi::Nokta(const QString& alan, const double p[3])
{
  return QStringLiteral("%1 (%2, %3, %4)").arg(alan, Sayi(p[0]), Sayi(p[1]), Sayi(p[2]));
}

QString OkumaGerekcesi::NoktaAraligi(const QString& alan, const double p[3], double sinir)
{
  return Nokta(alan, p) +
    QStringLiteral(" (her biri %1 ile %2 arasında olmalıdır)").arg(Sayi(-sinir), Sayi(sinir));
}

bool OkumaGerekcesi::SayiIcinde(QDataStream& stream, const char* alan, qint64 sayi, qint64 enCok)
{
  // Negative counts are refused as well; a count in range gives true without touching the stream.
  return (sayi >= 0 && sayi <= enCok) ||
    Bozuk(stream, Aralik(QString::fromUtf8(alan), static_cast<double>(sayi), 0, static_cast<double>(enCok)));
}

bool OkumaGerekcesi::MetinIcinde(QDataStream& stream, const char* alan, const QString& metin)
{
  // The size is counted in UTF-16 code units, the same units as the limit.
  return metin.size() <= DegerSinirlari::EnUzunMetin ||
    Bozuk(stream, QStringLiteral("%1 %2 karakter (en çok %3 olabilir)")
      .arg(QString::fromUtf8(alan))
      .arg(metin.size())
      .arg(DegerSinirlari::EnUzunMetin));
}
