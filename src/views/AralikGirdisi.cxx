/*
 * Reads a typed number, tests it against a range from DegerSinirlari and builds the warning that
 * names that range. AraliklariDenetle walks an array of AralikAlani in order and stops at the
 * first input whose range rejects its text. It then shows one warning for that input over the
 * parent, so the caller learns only whether all inputs passed.
 */
#include "AralikGirdisi.h"

#include <QCoreApplication>
#include <QMessageBox>

double AlanDegeri(const QString& metin)
{
  return metin.toDouble() + 0.0; // + 0.0 turns -0 into 0
}

bool AralikIcinde(const QString& metin, DegerSinirlari::Aralik aralik)
{
  return DegerSinirlari::Icinde(AlanDegeri(metin), aralik);
}

QString AralikUyarisi(const QString& alan, DegerSinirlari::Aralik aralik)
{
  return QCoreApplication::translate("AralikGirdisi", "%1 %2 ile %3 arasında olmalıdır!")
    .arg(alan, QString::number(aralik.EnAz, 'g', 12), QString::number(aralik.EnCok, 'g', 12));
}

void AralikUyarisiGoster(QWidget* parent, const QString& alan, DegerSinirlari::Aralik aralik)
{
  QMessageBox::warning(parent, QCoreApplication::translate("AralikGirdisi", "Uyari!"),
    AralikUyarisi(alan, aralik), QMessageBox::Ok);
}

QString AlanUyarisi(const AralikAlani& alan)
{
  const double v = AlanDegeri(alan.Metin);
  // A count between its ends gets the whole-number warning; any other rejected value, including
  // one past an end, gets the range warning.
  if (alan.Sinir.Tamsayi && v >= alan.Sinir.EnAz && v <= alan.Sinir.EnCok)
  {
    return QCoreApplication::translate("AralikGirdisi", "%1 tam sayı olmalıdır!").arg(alan.Alan);
  }
  return AralikUyarisi(alan.Alan, alan.Sinir);
}

const AralikAlani* AraliktanTasan(const AralikAlani* alanlar, int sayi)
{
  for (int i = 0; i < sayi; ++i)
  {
    if (!AralikIcinde(alanlar[i].Metin, alanlar[i].Sinir))
    {
      return &alanlar[i];
    }
  }
  return nullptr;
}

bool AraliklariDenetle(QWidget* parent, const AralikAlani* alanlar, int sayi)
{
  const AralikAlani* tasan = AraliktanTasan(alanlar, sayi);
  if (tasan)
  {
    QMessageBox::warning(parent, QCoreApplication::translate("AralikGirdisi", "Uyari!"), AlanUyarisi(*tasan),
      QMessageBox::Ok);
  }
  return !tasan;
}
