/*
 * Keeps a section's type and dimension list together and hands the property computation to
 * vkiKesitOzellikleri. Every change of type or dimensions stamps ParametreZamani. UpdateOzellikler
 * compares that stamp with OzellikZamani and recomputes only when the dimensions are newer, so
 * callers must call it before reading the property getters. The accessors for radius and wall
 * thickness pick their dimension by type. Save and Load handle the same field order, and Load
 * rejects a record before touching any member.
 */
#include "vkiKesit.h"

#include "vkiKayitKimlikleri.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace
{
QString Tr(const char* text)
{
  return QCoreApplication::translate("vkiKesit", text);
}

// Indexed by section type; its 13 entries line up with TipSayisi and ParametreSayilari, and each
// name is also the translation key.
const char* const CinsAdlari[] = { "SilindirKesit", "DikdortgenKesit", "LKesit", "TKesit",
  "TKesitGelismis", "IKesit", "IKesitGelismis", "UKesit", "UKesitSac", "TTKesit",
  "SilindirikBoslukluKesit", "Hata", "Belirsiz" };
const int TipSayisi = 13;
// Dimension count per type, in type order; SetKesitCinsi sizes the list from it and Load requires
// the stored count to equal it.
const int ParametreSayilari[TipSayisi] = { 2, 3, 4, 5, 6, 6, 10, 5, 14, 9, 4, 2, 0 };
}

vkiKesit::vkiKesit()
{
  // Gives the dimensions a nonzero stamp from construction on, so GetModifiedTime never reports 0.
  this->ParametreDegisti();
}

QString vkiKesit::KesitCinsiAdi(int type)
{
  return Tr(type >= 0 && type < TipSayisi ? CinsAdlari[type] : "Hata");
}

QString vkiKesit::KesitParametreAdi(int type, int index)
{
  const char* name = nullptr;
  if (type == 0 && index >= 0 && index < 2)
  {
    const char* const labels[] = { "Yari Cap", "Et Kalınlıgı" };
    name = labels[index];
  }
  else if (type == 1 && index >= 0 && index < 3)
  {
    const char* const labels[] = { "Kesit Yüksekliği", "Kesit Genişliği", "Et Kalınlıgı" };
    name = labels[index];
  }
  else if (type == 8 && index >= 0 && index < 5)
  {
    const char* const labels[] = { "Kesit Yüksekliği", "Kesit Genişliği", "U1", "U2", "Et Kalınlıgı" };
    name = labels[index];
  }
  return name ? Tr(name) : QString();
}

int vkiKesit::ParametreSayisi(int type)
{
  return type >= 0 && type < TipSayisi ? ParametreSayilari[type] : 0;
}

void vkiKesit::SetKesitCinsi(int type)
{
  this->KesitCinsi = type;
  // The old dimensions are dropped: switching type yields a zeroed list of the new type's count,
  // e.g. six zeros for type 5.
  this->Parametreler.assign(ParametreSayisi(type), 0.0);
  this->ParametreDegisti();
}

void vkiKesit::SetParametre(int index, double value)
{
  if (index >= 0 && index < static_cast<int>(this->Parametreler.size()))
  {
    this->Parametreler[index] = value;
  }
  // The stamp moves even when the index is out of range, which only forces one extra
  // recomputation.
  this->ParametreDegisti();
}

double vkiKesit::GetParametre(int index) const
{
  return index >= 0 && index < static_cast<int>(this->Parametreler.size()) ? this->Parametreler[index] : 0.0;
}

void vkiKesit::SetParametreler(const double values[])
{
  this->SetParametreDizisi(values, this->GetParametreSayisi());
}

void vkiKesit::SetParametreDizisi(const double values[], int n)
{
  // Clamped to the list size and to 0 below: n 5 on a type-0 section copies 2 values, n -1 copies
  // none, and entries past the count keep their values.
  const int count = std::min(n, static_cast<int>(this->Parametreler.size()));
  std::copy(values, values + std::max(count, 0), this->Parametreler.begin());
  this->ParametreDegisti();
}

double vkiKesit::GetGenislik() const
{
  return this->GetParametre(this->KesitCinsi == 0 ? 0 : 1);
}

double vkiKesit::GetKucukBoyut() const
{
  switch (this->KesitCinsi)
  {
    case 0: return this->GetParametre(0);
    case 1: return this->GetParametre(1);
    default: return std::min(this->GetParametre(1), this->GetParametre(2));
  }
}

double vkiKesit::GetYariCap() const
{
  switch (this->KesitCinsi)
  {
    case 0: return this->GetParametre(0) / 2;
    // p0 of a round section is its diameter; a box gives the mean half-size, e.g. 20 by 10 gives
    // 7.5.
    case 1: return (this->GetParametre(0) + this->GetParametre(1)) / 4;
    case 10: return this->GetParametre(3);
    default: return 0;
  }
}

void vkiKesit::SetYariCap(double r)
{
  if (this->KesitCinsi == 0)
  {
    // Stored as a diameter, so r 5 becomes p0 10.
    this->SetParametre(0, 2 * r);
  }
  else if (this->KesitCinsi == 10)
  {
    this->SetParametre(3, r);
  }
  this->ParametreDegisti();
}

namespace
{
int EtKalinligiIndisi(int type)
{
  switch (type)
  {
    case 0: return 1;
    case 1: return 2;
    case 8: return 4;
    default: return -1;
  }
}
}

double vkiKesit::GetEtKalinligi() const
{
  const int index = EtKalinligiIndisi(this->KesitCinsi);
  // Index -1 marks a type without a wall thickness, reported as -1.
  return index < 0 ? -1.0 : this->GetParametre(index);
}

void vkiKesit::SetEtKalinligi(double t)
{
  const int index = EtKalinligiIndisi(this->KesitCinsi);
  if (index >= 0)
  {
    this->SetParametre(index, t);
  }
  this->ParametreDegisti();
}

void vkiKesit::UpdateOzellikler()
{
  // Time stamps rise with every Modified call, so an older parameter stamp means the stored
  // properties are current; a zero property stamp means they were never computed.
  if (this->OzellikZamani.GetMTime() != 0 &&
    this->ParametreZamani.GetMTime() < this->OzellikZamani.GetMTime())
  {
    return;
  }
  this->Ozellikler.Hesapla(this->KesitCinsi, this->Parametreler);
  this->OzellikZamani.Modified();
}

QString vkiKesit::GetOzellikMetni() const
{
  const vkiKesitOzellikleri& o = this->Ozellikler;
  const auto ozellikler = [&o](QString text) {
    // QString::arg fills the lowest-numbered placeholder left, so the dimension values applied
    // first take %1 upward and these eight properties the rest in this order; for type 0, Alan
    // lands in %3 and V33Alan in %10.
    return text.arg(o.Alan).arg(o.I22).arg(o.I33).arg(o.J).arg(o.W22).arg(o.W33).arg(o.V22Alan).arg(o.V33Alan);
  };
  const auto p = [this](int i) { return this->GetParametre(i); };
  switch (this->KesitCinsi)
  {
    case 0:
      return ozellikler(Tr("Kesit Profili: Silindirik\n\nKesit Bilgileri(cm):\nYarıçap: %1\nProfil "
                           "Kalınlıgı: %2\nAlan     : %3\nI22      : %4\nI33      : %5\nJ        : "
                           "%6\nW22      : %7\nW33      : %8\nV22 Alan : %9\nV33 Alan : %10")
                          .arg(p(0) / 2)
                          .arg(p(1)));
    case 1:
      return ozellikler(Tr("Kesit Profili: Kutu\n\nKesit Bilgileri(cm):\nYükseklik: %1\nGenişlik: "
                           "%2\nProfil Kalınlıgı: %3\nAlan     : %4\nI22      : %5\nI33      : %6\nJ "
                           "       : %7\nW22      : %8\nW33      : %9\nV22 Alan : %10\nV33 Alan : %11")
                          .arg(p(0))
                          .arg(p(1))
                          .arg(p(2)));
    case 8:
      return ozellikler(Tr("Kesit Profili: U\n\nKesit Bilgileri(cm):\nYükseklik: %1\nGenişlik: %2\nU1: "
                           "%3\nProfil Kalınlıgı: %4\nAlan     : %5\nI22      : %6\nI33      : %7\nJ "
                           "       : %8\nW22      : %9\nW33      : %10\nV22 Alan : %11\nV33 Alan : %12")
                          .arg(p(0))
                          .arg(p(1))
                          .arg(p(2))
                          .arg(p(4)));
    default:
      return QString();
  }
}

QString vkiKesit::Print(bool withHeader) const
{
  QString text = vkiTaban::Print(withHeader) + Tr("KesitCinsi:") + this->GetKesitCinsiAdi() + "\n\n" +
    Tr("Kesit Bilgileri(cm):\n");
  for (int i = 0; i < static_cast<int>(this->Parametreler.size()); ++i)
  {
    // Labels exist only for types 0, 1 and 8; other types print an empty label before each value.
    text += QString("%1 :%2\n").arg(KesitParametreAdi(this->KesitCinsi, i)).arg(this->Parametreler[i]);
  }
  return text;
}

void vkiKesit::Save(QDataStream& stream, vkiKayitKimlikleri& ids) const
{
  // Everything after the class name and id must stay in the order Load reads it.
  stream << QString(this->GetClassName()) << ids.Kimlik(this) << this->Adi
         << static_cast<qint32>(this->KesitCinsi) << static_cast<qint32>(this->Parametreler.size());
  for (double v : this->Parametreler)
  {
    stream << v;
  }
}

bool vkiKesit::Load(QDataStream& stream, QString* neden)
{
  const auto reddet = [&stream, neden](const QString& metin) {
    // Marks the stream corrupt so that a caller checking only the status also sees the rejection,
    // even though every read succeeded.
    stream.setStatus(QDataStream::ReadCorruptData);
    if (neden)
    {
      *neden = metin;
    }
    return false;
  };
  QString name;
  qint32 type = 0;
  qint32 n = 0;
  stream >> name >> type >> n;
  if (stream.status() != QDataStream::Ok)
  {
    // A short or failed read leaves the section untouched and the reason empty.
    return false;
  }
  // An unknown type has no properties (a bar without stiffness).
  if (type < 0 || type >= TipSayisi)
  {
    return reddet(QStringLiteral("kesit tipi %1 (0 ile %2 arasında olmalıdır)").arg(type).arg(TipSayisi - 1));
  }
  if (n != ParametreSayisi(type))
  {
    return reddet(QStringLiteral("%1 tipi kesitin %2 ölçüsü (%3 olmalıdır)").arg(type).arg(n).arg(ParametreSayisi(type)));
  }
  // Read into a local list so that a rejected record changes no member.
  std::vector<double> values(n);
  for (double& v : values)
  {
    stream >> v;
  }
  if (stream.status() != QDataStream::Ok)
  {
    return false;
  }
  // Sizes in cm: beyond 1e6 (10 km) no section lies, and its properties
  // (powers up to the fourth) would leave the range of a float.
  const auto disarida = std::find_if(
    values.begin(), values.end(), [](double v) { return !(std::isfinite(v) && std::abs(v) <= 1e6); });
  // The negated test also catches NaN, for which every comparison is false; the reported position
  // counts from 1.
  if (disarida != values.end())
  {
    return reddet(QStringLiteral("kesitin %1. ölçüsü %2 (-1000000 ile 1000000 arasında olmalıdır)")
      .arg(disarida - values.begin() + 1)
      .arg(QString::number(*disarida, 'g', QLocale::FloatingPointShortest)));
  }
  // Assigned only after every check has passed; the stamp makes the next UpdateOzellikler
  // recompute.
  this->Adi = name;
  this->KesitCinsi = type;
  this->Parametreler = std::move(values);
  this->ParametreDegisti();
  return true;
}
