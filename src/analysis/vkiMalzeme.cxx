/*
 * Holds a material's kind, name and a fixed array of DegerSayisi numeric values, and turns them
 * into a multi-line report, a one-line summary or a binary record. Save writes class name, id,
 * kind, name and the values in array order. Load reads the same fields after the class name and
 * id, and adopts them only when every field was read and every value is finite.
 */
#include "vkiMalzeme.h"

#include "vkiKayitKimlikleri.h"

#include <QCoreApplication>
#include <QDataStream>

#include <algorithm>
#include <cmath>

namespace
{
QString Tr(const char* text)
{
  return QCoreApplication::translate("vkiMalzeme", text);
}
}

QString vkiMalzeme::Print(bool withHeader) const
{
  return vkiTaban::Print(withHeader) + Tr("Ismi: ") + this->Ismi + "\n" + Tr("\nCinsi: ") + this->Cinsi +
    Tr("\nKutle: ") + QString::number(this->GetKutle()) + Tr("\nAgirlik: ") +
    QString::number(this->GetAgirlik()) + Tr("\nElastisite: ") + QString::number(this->GetElastisite()) +
    Tr("\nPoisson: ") + QString::number(this->GetPoisson()) + Tr("\nSicaklik: ") +
    QString::number(this->GetSicaklik()) + "\nFy: " + QString::number(this->GetFy());
}

QString vkiMalzeme::GetOzet() const
{
  return Tr("Cinsi: ") + this->Cinsi + Tr(", Kutle: ") + QString::number(this->GetKutle()) +
    Tr(", Agirlik: ") + QString::number(this->GetAgirlik()) + Tr(", Elastisite: ") +
    QString::number(this->GetElastisite()) + Tr(", Poisson: ") + QString::number(this->GetPoisson()) +
    Tr(", Sicaklik: ") + QString::number(this->GetSicaklik()) + Tr(", Fy: ") +
    QString::number(this->GetFy());
}

void vkiMalzeme::CopyFrom(const vkiMalzeme& other)
{
  this->Cinsi = other.Cinsi;
  this->Ismi = other.Ismi;
  // Only the kind, the name and the values are copied.
  std::copy(other.Degerler, other.Degerler + DegerSayisi, this->Degerler);
}

void vkiMalzeme::Save(QDataStream& stream, vkiKayitKimlikleri& ids) const
{
  stream << QString(this->GetClassName()) << ids.Kimlik(this) << this->Cinsi << this->Ismi;
  for (double v : this->Degerler)
  {
    stream << v;
  }
}

bool vkiMalzeme::Load(QDataStream& stream, QString* neden)
{
  QString kind;
  QString name;
  // Read into locals so that a failed or rejected record leaves the material unchanged.
  double values[DegerSayisi];
  stream >> kind >> name;
  for (double& v : values)
  {
    stream >> v;
  }
  if (stream.status() != QDataStream::Ok)
  {
    return false;
  }
  // Any NaN or infinity rejects the record; the reason gives its position counted from 1, e.g. 3
  // for the third value.
  const double* sayiDegil = std::find_if(values, values + DegerSayisi, [](double v) { return !std::isfinite(v); });
  if (sayiDegil != values + DegerSayisi)
  {
    // Marked corrupt so that callers checking only the stream status see the rejection.
    stream.setStatus(QDataStream::ReadCorruptData);
    if (neden)
    {
      *neden = QStringLiteral("malzemenin %1. değeri %2 (bir sayı olmalıdır)")
                 .arg(sayiDegil - values + 1)
                 .arg(QString::number(*sayiDegil));
    }
    return false;
  }
  this->Cinsi = kind;
  this->Ismi = name;
  std::copy(values, values + DegerSayisi, this->Degerler);
  return true;
}
