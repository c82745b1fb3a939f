/*
 * Turns a module member and typed values into what the module view's commands need:
 * connection-point ends, prompt labels, rule and load-mode choices, profile candidates and the
 * information text. Nothing is kept between calls. Every coordinate in a label goes through Sayi,
 * so a format change shows in every prompt.
 */
#include "ModulKomutlari.h"

#include "ElemanYuklemleri.h"

#include "scaffold/Eleman/vkiElemanTaban.h"
#include "scaffold/Proje/KesitKaydi.h"
#include "scaffold/Zelvor/Modul/YerlesimKurallari.h"

#include <algorithm>

namespace
{
// Six significant digits in the shortest form: 123.4567 gives "123.457", 1234567 gives
// "1.23457e+06" and 2.0 gives "2".
QString Sayi(double v)
{
  return QString::number(v, 'g', 6);
}

// Starts with a newline so the hint sits on its own line under the coordinates.
const char* const NoktaBicimi = "\nx y z olacak şekilde giriniz";

/// "1. Nokta:x y z\n 2. Nokta:x y z" of an element's ends.
QString Uclar(vkiElemanTaban* e)
{
  const double* p = e->GetBaslangicNoktasiPtr();
  const double* q = e->GetBitisNoktasiPtr();
  return QStringLiteral(" 1. Nokta:%1 %2 %3\n 2. Nokta:%4 %5 %6")
    .arg(Sayi(p[0]), Sayi(p[1]), Sayi(p[2]), Sayi(q[0]), Sayi(q[1]), Sayi(q[2]));
}
}

void PlanModuleFlangeEnds(vkiElemanTaban* uye, double d, double bas[3], double son[3], double ref[3])
{
  const double sifir[3] = { 0.0, 0.0, 0.0 };
  const double* s = uye->GetBaslangicNoktasiPtr();
  const double* e = uye->GetBitisNoktasiPtr();
  // Compared exactly: a single shared coordinate hands the member to PlanFlangeEnds, with the
  // origin as its reference.
  if (s[0] == e[0] || s[1] == e[1] || s[2] == e[2])
  {
    PlanFlangeEnds(uye, sifir, d, bas, son, ref);
    return;
  }
  // No shared coordinate, so no plane to work in: along the member itself.
  const bool basYakin = Distance(s, sifir) <= Distance(e, sifir);
  // r is the end nearer the origin and u the other; on a tie the start wins.
  const double* r = basYakin ? s : e;
  const double* u = basYakin ? e : s;
  const double L = Distance(r, u);
  for (int i = 0; i < 3; ++i)
  {
    // Unit direction from r to u; when L is zero, all three points stay at r.
    const double yon = L > 0 ? (u[i] - r[i]) / L : 0.0;
    ref[i] = r[i];
    // The point is 1 cm long and centred at d. With r = (1, 2, 3), u = (4, 6, 15), L = 13 and d =
    // 5, bas = r + 4.5·(3, 4, 12)/13 and son = r + 5.5·(3, 4, 12)/13.
    bas[i] = r[i] + (d - 0.5) * yon;
    son[i] = r[i] + (d + 0.5) * yon;
  }
}

QString FlangeDistanceLabel(const double ref[3], double L)
{
  return QString::fromUtf8("Referans Noktasi X:%1, Y:%2 Z:%3 \nReferans Noktasına Olan Uzaklıgı Giriniz:\n")
           .arg(Sayi(ref[0]), Sayi(ref[1]), Sayi(ref[2])) +
    QString::fromUtf8("(0 - %1 Arasında)").arg(Sayi(L));
}

QString ExceptionPointLabel(int n, vkiElemanTaban* e)
{
  const QString bas = e ? QStringLiteral("%1. Eleman Konum:(x,y,z)\n").arg(n) + Uclar(e)
                        : QString::fromUtf8("%1. Eleman Seçilmedi").arg(n);
  return bas + QString::fromUtf8(NoktaBicimi);
}

QString HangingPointLabel(vkiElemanTaban* e)
{
  return QString::fromUtf8("Asıldığı Elemanın Konumu:(x,y,z)\n") + Uclar(e) + QString::fromUtf8(NoktaBicimi);
}

QString WallPointLabel()
{
  return QString::fromUtf8("Duvardaki Baglağlantı Noktasını Giriniz.") + QString::fromUtf8(NoktaBicimi);
}

QStringList MemberRuleChoices()
{
  QStringList kurallar;
  for (YerlesimKurali k : { YerlesimKurali::SadeceBasta, YerlesimKurali::SadeceSonda, YerlesimKurali::SadeceUstte,
         YerlesimKurali::SadeceAltta, YerlesimKurali::Capraz1, YerlesimKurali::Capraz2, YerlesimKurali::HerYerde })
  {
    kurallar << YerlesimKuraliAdi(k);
  }
  return kurallar;
}

QStringList LoadModeChoices(int durum)
{
  const QString tum = QString::fromUtf8("Tüm Yüklemeler");
  const QString olu = QString::fromUtf8("Sadece Ölü Yük");
  // Any state other than 2, including 0, lists all loads first.
  return durum == 2 ? QStringList{ olu, tum } : QStringList{ tum, olu };
}

int LoadModeValue(const QString& metin)
{
  if (metin == QString::fromUtf8("Tüm Yüklemeler"))
  {
    return 1;
  }
  // Matching is exact, so a text with extra spaces or another spelling gives 0.
  return metin == QString::fromUtf8("Sadece Ölü Yük") ? 2 : 0;
}

ProfilAdaylari ModuleProfileCandidates(ModulElemanTuru tur)
{
  switch (tur)
  {
    case ModulElemanTuru::Ayak:
      return ProfileCandidatesOf(ProfilTuru::Kolon);
    case ModulElemanTuru::AyakSaci:
      return ProfileCandidatesOf(ProfilTuru::TabanSaci);
    case ModulElemanTuru::Ankraj:
      return ProfileCandidatesOf(ProfilTuru::Ankraj);
    default:
      return ProfileCandidatesOf(ProfilTuru::Diger);
  }
}

QString ModuleInfoText(const KesitKaydi* kaynak, vkiElemanTaban* e)
{
  return SectionInfoText(kaynak ? kaynak->GetKesit() : nullptr) + JointInfoText(e);
}
