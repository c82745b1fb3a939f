#include "DosyaSahnesi.h"

#include "KesitKaydi.h"
#include "Zelvor/Dosya/ModulBaglantiKodu.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"
#include "Zelvor/Modul/VarsayilanKatalog.h"
#include "vkiKesit.h"
#include "vkiMalzeme.h"

#include <QFile>

#include <algorithm>
#include <QtEndian>

using vkiElemanlarZelvor::ZelvorModulu;

namespace DosyaSahnesi
{
namespace
{
QString Sayi(double v)
{
  return QString::number(v, 'g', 12);
}

QString Nokta(const double p[3])
{
  return QStringLiteral("(%1 %2 %3)").arg(Sayi(p[0]), Sayi(p[1]), Sayi(p[2]));
}

QString Uclar(const vkiElemanTaban* e)
{
  double a[3];
  double b[3];
  e->GetBaslangicNoktasi(a);
  e->GetBitisNoktasi(b);
  return Nokta(a) + "-" + Nokta(b);
}

QString KesitTarifi(const vkiKesit* k)
{
  if (!k)
  {
    return QStringLiteral("no section");
  }
  QString t = QStringLiteral("%1 type %2:").arg(k->GetAdi()).arg(k->GetKesitCinsi());
  for (int i = 0; i < k->GetParametreSayisi(); ++i)
  {
    t += " " + Sayi(k->GetParametre(i));
  }
  return t;
}

QString MalzemeTarifi(const vkiMalzeme* m)
{
  return m ? QStringLiteral("%1 %2 Fy %3").arg(m->GetCinsi(), m->GetAdi(), Sayi(m->GetFy()))
           : QStringLiteral("no material");
}

QString Renk(const vkiElemanTaban* e)
{
  const double* c = e->GetColor();
  return Nokta(c);
}

QString Kayit(const KesitKaydi* k)
{
  return k ? KesitTarifi(k->GetKesit()) : QStringLiteral("no entry");
}

// What every element of the module shows: class, ends, section, material,
// colour, joint type, state, turn, and its end elements by code.
QString Eleman(const ZelvorModulu& m, const vkiElemanTaban* e)
{
  const int* birlesim = e->GetBirlesimSekli();
  return QStringLiteral("%1 %2 [%3] {%4} %5 joint %6 state %7 turn %8 on %9 %10")
    .arg(QString::fromLatin1(e->GetClassName()), Uclar(e),
      e->GetKesit() == m.GetFlangeSectionRecord()->GetKesit() ? QStringLiteral("flange section")
                                                               : KesitTarifi(e->GetKesit()),
      MalzemeTarifi(e->GetMalzeme()), Renk(e),
      birlesim ? QString::number(*birlesim) : QStringLiteral("none"))
    .arg(e->GetDurum())
    .arg(Sayi(e->GetTotalRotationY() + e->GetRotationY()))
    .arg(ModulBaglantiKodu::Code(m, e->GetBaslangicUcElemani()),
      ModulBaglantiKodu::Code(m, e->GetBitisUcElemani()));
}

template <class Liste>
void Elemanlar(QStringList& t, const ZelvorModulu& m, const char* ad, const Liste& liste)
{
  for (const auto* e : liste)
  {
    t << QStringLiteral("%1 %2").arg(QLatin1String(ad), Eleman(m, e));
  }
}

vkiElemanZelvorFlans* Flans(int seviye, int ayak)
{
  return OrnekModul::Flans(gModul(), seviye, ayak);
}
}

void ZenginModulKur()
{
  gAnkrajGirmeMesafesi = 7.5; // anchors take it when they are made
  ZelvorModulu* m = gModul();
  OrnekModul::Kur(m);
  KesitKaydi* cubuk = gKesitler.at(0);
  KesitKaydi* boru = gKesitler.at(1);
  KesitKaydi* sac = gKesitler.at(2);
  const auto& ayaklar = m->GetFeet();
  const auto& uyeler = m->GetMembers();

  m->AddMember(sac, Flans(1, 0), Flans(1, 3), 0); // a deck between flanges
  const double p1[3] = { 0, 0, 50 };
  const double p2[3] = { 70, 0, 50 };
  vkiElemanTaban* ayaktan = m->AddMemberAt(boru, p1, p2, ayaklar[0], nullptr, 2, 0);
  m->SetMemberRule(ayaktan, QStringLiteral("Sadece Sonda"));
  const double p3[3] = { 0, 100, 200 };
  const double p4[3] = { 70, 100, 200 };
  m->AddMemberAt(cubuk, p3, p4, uyeler[0], uyeler[1], 3, 0);
  const double p5[3] = { 70, 0, 120 };
  const double p6[3] = { 70, 200, 120 };
  m->AddMemberAt(sac, p5, p6, ayaklar[1], nullptr, 0, -90.0); // a turned deck

  vkiElemanZelvorFlans* diger = vkiElemanZelvorFlans::New();
  diger->SetKesit(m->GetFlangeSectionRecord()->GetKesit());
  ZelvorModulu::SetRenk(diger, m->GetFlangeSectionRecord()->Renk);
  const double f1[3] = { 0, 50, 199.5 };
  const double f2[3] = { 0, 50, 200.5 };
  diger->SetUclar(f1, f2);
  m->AddFlange(diger);
  ZelvorModulu::Bagla(diger, uyeler[0], nullptr);
  const double p7[3] = { 0, 50, 200 };
  const double p8[3] = { 70, 50, 200 };
  m->AddMemberAt(boru, p7, p8, diger, nullptr, 1, 0);

  m->GetAnchors().front()->SetDurum(2);
  m->AddAnchorOnFlange(diger, 1)->SetDurum(2);
  const double a1[3] = { 90, 220, 30 };
  const double a2[3] = { 70, 200, 30 };
  m->AddAnchor(a1, a2, ayaklar[2], 1);
  const double a3[3] = { -30, 100, 200 };
  const double a4[3] = { 0, 100, 200 };
  m->AddAnchor(a3, a4, uyeler[4], 0);
  const double a5[3] = { -30, 150, 10 };
  const double a6[3] = { 0, 150, 10 };
  m->AddAnchor(a5, a6, nullptr, 0)->SetDurum(2);

  const double boyut[5] = { 1, 2, 3, 4, 5 };
  m->SetPlateSize(boyut);
  gAyakAtimModu = 1;
  m->SetModulBayragi(1);
}

QStringList Tarif()
{
  QStringList t;
  for (const KesitKaydi* k : gKesitler)
  {
    t << QStringLiteral("entry %1 {%2} colour %3")
           .arg(Kayit(k), MalzemeTarifi(k->GetMalzeme()), k->Renk.name());
  }
  t << QStringLiteral("anchor entry %1, insertion %2, plate mode %3")
         .arg(gKesitler.indexOf(gAnkrajKesiti))
         .arg(Sayi(gAnkrajGirmeMesafesi))
         .arg(gAyakAtimModu);
  const ZelvorModulu& m = *gModul();
  t << QStringLiteral("module %1 x %2 x %3 main %4 plate %5 flag %6")
         .arg(Sayi(m.GetH()), Sayi(m.GetW()), Sayi(m.GetG()), Kayit(m.GetSectionRecord()),
           Kayit(m.GetPlateSectionRecord()))
         .arg(m.GetModulBayragi());
  Elemanlar(t, m, "foot", m.GetFeet());
  Elemanlar(t, m, "level flange", m.GetConnectionFlanges());
  Elemanlar(t, m, "other flange", m.GetOtherFlanges());
  Elemanlar(t, m, "member", m.GetMembers());
  t << "rules " + m.GetMemberRules().join('|');
  Elemanlar(t, m, "anchor", m.GetAnchors());
  for (const vkiElemanZelvorAnkraj* a : m.GetAnchors())
  {
    t << "anchor length " + Sayi(a->GetAnkrajBoyu());
  }
  t << QStringLiteral("foot panels %1 %2")
         .arg(ModulBaglantiKodu::Code(m, m.GetFootPanel(0)),
           ModulBaglantiKodu::Code(m, m.GetFootPanel(1)));
  const double* boyut = m.GetPlateSize();
  t << (boyut ? QStringLiteral("plate size %1 %2 %3 %4 %5")
                  .arg(Sayi(boyut[0]), Sayi(boyut[1]), Sayi(boyut[2]), Sayi(boyut[3]), Sayi(boyut[4]))
              : QStringLiteral("no plate size"));
  if (const vkiElemanZelvorMerdiven* s = m.GetStairs())
  {
    t << QStringLiteral("stairs %1 %2 %3 %4 %5 %6 %7 {%8} %9")
           .arg(Sayi(s->GetBasamakAraligi()), Sayi(s->GetBasamakBoyu()),
             Sayi(s->GetBasamakGenisligi()), Sayi(s->GetBasamakKalinligi()),
             Sayi(s->GetKirisGenisligi()), Sayi(s->GetKirisYuksekligi()),
             Sayi(s->GetBasamakSayisi()), MalzemeTarifi(s->GetMalzeme()), Renk(s));
  }
  return t;
}

void AyniTarif(const QStringList& actual, const QStringList& expected)
{
  EXPECT_EQ(actual.size(), expected.size());
  for (int i = 0; i < std::min(actual.size(), expected.size()); ++i)
  {
    EXPECT_EQ(actual[i].toStdString(), expected[i].toStdString()) << "line " << i;
  }
}

QString KullanimSayilari()
{
  QStringList n;
  for (const KesitKaydi* k : gKesitler)
  {
    n << QString::number(k->KullanimSayisi);
  }
  return n.join(' ');
}

QByteArray Payload(const QByteArray& file)
{
  QByteArray payload;
  ZelvorDosyaKabi::Unpack(file, payload);
  return payload;
}

QByteArray Metin(const QString& s)
{
  QByteArray b(4, '\0');
  qToBigEndian<quint32>(static_cast<quint32>(2 * s.size()), b.data());
  for (QChar c : s)
  {
    b.append(static_cast<char>(c.unicode() >> 8)).append(static_cast<char>(c.unicode() & 0xff));
  }
  return b;
}

bool ModulYaz(const QString& path, QString* error)
{
  std::unique_ptr<vkfZelvorProjectSave> f(vkfZelvorProjectSave::New());
  const bool ok = f->Open(path, 2) && f->ModuleBlock();
  if (error)
  {
    *error = f->GetErrorText();
  }
  return ok;
}

bool ModulOku(const QString& path, QString* error)
{
  std::unique_ptr<vkfZelvorProjectSave> f(vkfZelvorProjectSave::New());
  f->Open(path, 1); // as the callers do: the block reports a failed Open
  const bool ok = f->ModuleBlock();
  if (error)
  {
    *error = f->GetErrorText();
  }
  return ok;
}

QByteArray DosyaOku(const QString& path)
{
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void DosyaYaz(const QString& path, const QByteArray& bytes)
{
  QFile f(path);
  if (f.open(QIODevice::WriteOnly))
  {
    f.write(bytes);
  }
}
}
