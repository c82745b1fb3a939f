/*
 * Builds the shared scenes for the file tests and the tools that inspect or tamper with files.
 * ZenginModulKur and ProjeKur fill the program-wide module, library, facades and project values.
 * Tarif, ProjeTarifi and KullanimSayilari render that global state as line lists that compare by
 * value. A test can therefore describe the state, write, change or clear it, read back and compare
 * with AyniTarif. The byte helpers unpack, alter and repack container payloads, or hand-build zlib
 * streams and QDataStream encodings, so that the readers meet files they must refuse.
 */
#include "DosyaSahnesi.h"

#include "toolkit/Core/Grid/vkfLineGrid.h"
#include "toolkit/Core/Grid/vkfLineMapper.h"
#include "Proje/KesitKaydi.h"
#include "Zelvor/Cephe/vkiZelvorCephe.h"
#include "Zelvor/Cephe/vkiZelvorCepheler.h"
#include "Zelvor/Cephe/vkiZelvorEgimliCephe.h"
#include "Zelvor/Dosya/ModulBaglantiKodu.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorBoru.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorKutu.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"
#include "Zelvor/Modul/VarsayilanKatalog.h"
#include "analysis/vkiKesit.h"
#include "analysis/vkiMalzeme.h"

#include <QCryptographicHash>
#include <QFile>
#include <vtkActor.h> // vkfLineMapper.h needs both complete
#include <vtkRenderer.h>

#include <algorithm>
#include <cstring>
#include <QtEndian>
#include <zlib.h>

using vkiElemanlarZelvor::ZelvorModulu;

namespace DosyaSahnesi
{
namespace
{
QString Sayi(double v)
{
  // Twelve significant digits in 'g' form: 199.5 prints as "199.5" and 1.0/3 as "0.333333333333",
  // so only differences above that precision show.
  return QString::number(v, 'g', 12);
}

QString Nokta(const double p[3])
{
  // One point as "(x y z)", for example "(0 0 50)".
  return QStringLiteral("(%1 %2 %3)").arg(Sayi(p[0]), Sayi(p[1]), Sayi(p[2]));
}

QString Uclar(const vkiElemanTaban* e)
{
  double a[3];
  double b[3];
  e->GetBaslangicNoktasi(a);
  e->GetBitisNoktasi(b);
  // Both ends as "(0 0 50)-(70 0 50)" for the first member added on a foot below.
  return Nokta(a) + "-" + Nokta(b);
}

QString KesitTarifi(const vkiKesit* k)
{
  if (!k)
  {
    return QStringLiteral("no section");
  }
  // Name, type and every parameter, so two distinct section objects describe alike when their
  // values agree.
  QString t = QStringLiteral("%1 type %2:").arg(k->GetAdi()).arg(k->GetKesitCinsi());
  for (int i = 0; i < k->GetParametreSayisi(); ++i)
  {
    t += " " + Sayi(k->GetParametre(i));
  }
  return t;
}

// The module's flange section is named, not described: a read sizes it anew
// from the main section.
QString ElemanKesiti(const vkiElemanTaban* e)
{
  // Pointer comparison with the flange record's section, so only that very object is named; an
  // equal copy would be described by value.
  return e->GetKesit() == gModul()->GetFlangeSectionRecord()->GetKesit()
    ? QStringLiteral("flange section")
    : KesitTarifi(e->GetKesit());
}

QString MalzemeTarifi(const vkiMalzeme* m)
{
  return m ? QStringLiteral("%1 %2 Fy %3").arg(m->GetCinsi(), m->GetAdi(), Sayi(m->GetFy()))
           : QStringLiteral("no material");
}

QString Renk(const vkiElemanTaban* e)
{
  // Nokta reads the first three components of the colour.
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
  // A null joint type prints as "none" rather than being dereferenced.
  const int* birlesim = e->GetBirlesimSekli();
  // The turn shown is the total rotation plus the element's own, so only their sum must survive a
  // round trip; end elements appear as ModulBaglantiKodu codes, not pointers.
  return QStringLiteral("%1 %2 [%3] {%4} %5 joint %6 state %7 turn %8 on %9 %10")
    .arg(QString::fromLatin1(e->GetClassName()), Uclar(e), ElemanKesiti(e),
      MalzemeTarifi(e->GetMalzeme()), Renk(e),
      birlesim ? QString::number(*birlesim) : QStringLiteral("none"))
    .arg(e->GetDurum())
    .arg(Sayi(e->GetTotalRotationY() + e->GetRotationY()))
    .arg(ModulBaglantiKodu(m).Code(e->GetBaslangicUcElemani()),
      ModulBaglantiKodu(m).Code(e->GetBitisUcElemani()));
}

// One line per element, prefixed by ad, in list order, so a reordered list shows as changed lines.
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
  // The fixed indices below (gKesitler 0 to 2, ayaklar 0 to 2, uyeler 0, 1 and 4) depend on what
  // Kur and the catalogue have already built.
  OrnekModul::Kur(m);
  KesitKaydi* cubuk = gKesitler.at(0);
  KesitKaydi* boru = gKesitler.at(1);
  KesitKaydi* sac = gKesitler.at(2);
  // Held by reference, so each index is read when used, after the additions above it.
  const auto& ayaklar = m->GetFeet();
  const auto& uyeler = m->GetMembers();

  m->AddMember(sac, Flans(1, 0), Flans(1, 3), 0); // a deck between flanges
  const double p1[3] = { 0, 0, 50 };
  const double p2[3] = { 70, 0, 50 };
  vkiElemanTaban* ayaktan = m->AddMemberAt(boru, p1, p2, ayaklar[0], nullptr, 2, 0);
  // "Sadece Sonda" is the stored text of YerlesimKurali::SadeceSonda, as the rule-text test pins.
  m->SetMemberRule(ayaktan, QStringLiteral("Sadece Sonda"));
  const double p3[3] = { 0, 100, 200 };
  const double p4[3] = { 70, 100, 200 };
  m->AddMemberAt(cubuk, p3, p4, uyeler[0], uyeler[1], 3, 0);
  const double p5[3] = { 70, 0, 120 };
  const double p6[3] = { 70, 200, 120 };
  m->AddMemberAt(sac, p5, p6, ayaklar[1], nullptr, 0, -90.0); // a turned deck

  vkiElemanZelvorFlans* diger = vkiElemanZelvorFlans::New();
  // A hand-made flange on the flange record's section and colour, its ends one unit apart around z
  // 200, so ElemanKesiti names it "flange section".
  diger->SetKesit(m->GetFlangeSectionRecord()->GetKesit());
  ZelvorModulu::SetRenk(diger, m->GetFlangeSectionRecord()->Renk);
  const double f1[3] = { 0, 50, 199.5 };
  const double f2[3] = { 0, 50, 200.5 };
  diger->SetUclar(f1, f2);
  m->AddFlange(diger);
  ZelvorModulu::Bagla(diger, uyeler[0], nullptr);
  const double p7[3] = { 0, 50, 200 };
  const double p8[3] = { 70, 50, 200 };
  // A member starting on that hand-made flange, so a code to an other flange is written and must
  // be resolved on read.
  m->AddMemberAt(boru, p7, p8, diger, nullptr, 1, 0);

  // Anchors are given states, and one is placed on no element at all, so that state and a null
  // carrier both reach the file.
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

  // Five distinct values, so a swapped or dropped plate-size field changes the line.
  const double boyut[5] = { 1, 2, 3, 4, 5 };
  m->SetPlateSize(boyut);
  gAyakAtimModu = 1;
  m->SetModulBayragi(1);
}

// Library entries first, then the anchor entry's library index (-1 when absent), module size and
// records, each element list, the rules, anchor lengths, foot panels, plate size and, if present,
// the stairs.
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
  // Joined by '|', so both the count and the order of the rules show.
  t << "rules " + m.GetMemberRules().join('|');
  Elemanlar(t, m, "anchor", m.GetAnchors());
  for (const vkiElemanZelvorAnkraj* a : m.GetAnchors())
  {
    t << "anchor length " + Sayi(a->GetAnkrajBoyu());
  }
  t << QStringLiteral("foot panels %1 %2")
         .arg(ModulBaglantiKodu(m).Code(m.GetFootPanel(0)),
           ModulBaglantiKodu(m).Code(m.GetFootPanel(1)));
  const double* boyut = m.GetPlateSize();
  // A null plate size prints as "no plate size".
  t << (boyut ? QStringLiteral("plate size %1 %2 %3 %4 %5")
                  .arg(Sayi(boyut[0]), Sayi(boyut[1]), Sayi(boyut[2]), Sayi(boyut[3]), Sayi(boyut[4]))
              : QStringLiteral("no plate size"));
  // The stairs line appears only when stairs exist, so losing them shows as one line fewer.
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
  // Sizes are checked, then the common prefix line by line with its index, so one missing line
  // also reports every later line as shifted.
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
    // Space-separated in library order, for example "3 0 5".
    n << QString::number(k->KullanimSayisi);
  }
  return n.join(' ');
}

QByteArray Payload(const QByteArray& file)
{
  QByteArray payload;
  // Unpack's result is not used; a refused file is told apart by the payload it leaves, empty per
  // the header.
  ZelvorDosyaKabi::Unpack(file, payload);
  return payload;
}

QByteArray Flip(const QByteArray& file, int at)
{
  QByteArray b = file;
  // A negative at counts from the end: -1 is the last byte. at must lie between -size and size-1.
  const int i = at < 0 ? b.size() + at : at;
  // XOR with a nonzero mask always changes the byte, for example 0x00 becomes 0x5a.
  b[i] = static_cast<char>(b[i] ^ 0x5a);
  return b;
}

QByteArray Repacked(const QByteArray& file, const QByteArray& from, const QByteArray& to)
{
  QByteArray payload = Payload(file);
  // Replaces every occurrence of from, then packs with a fresh digest, so only the payload's own
  // checks can refuse the result.
  return ZelvorDosyaKabi::Pack(payload.replace(from, to));
}

QByteArray Cut(const QByteArray& file, int keep)
{
  const QByteArray payload = Payload(file);
  // A 100-byte payload with keep -4 keeps the first 96 bytes.
  return ZelvorDosyaKabi::Pack(payload.left(keep < 0 ? payload.size() + keep : keep));
}

QByteArray Packed(const QByteArray& payload, qint64 stated, int level)
{
  // compressBound gives the largest stream zlib can produce; the buffer is truncated to the real
  // length n afterwards.
  QByteArray zlib(static_cast<int>(compressBound(static_cast<uLong>(payload.size()))), '\0');
  uLongf n = static_cast<uLongf>(zlib.size());
  compress2(reinterpret_cast<Bytef*>(zlib.data()), &n, reinterpret_cast<const Bytef*>(payload.constData()),
    static_cast<uLong>(payload.size()), level);
  zlib.truncate(static_cast<int>(n));
  QByteArray compressed(4, '\0');
  // The stated length is written as 32 bits big-endian ahead of the stream and may differ from
  // payload.size(), which tests the reader's length check.
  qToBigEndian<quint32>(static_cast<quint32>(stated), compressed.data());
  compressed += zlib;
  // The digest over the length and the stream, as the container takes it.
  return QCryptographicHash::hash(compressed, QCryptographicHash::Sha512) + compressed;
}

QByteArray Double(double v)
{
  quint64 bits = 0;
  // The raw IEEE bits, so 1.0 becomes 3F F0 00 00 00 00 00 00.
  std::memcpy(&bits, &v, sizeof bits);
  QByteArray b(8, '\0');
  qToBigEndian<quint64>(bits, b.data());
  return b;
}

QByteArray Int64(qint64 v)
{
  QByteArray b(8, '\0');
  qToBigEndian<qint64>(v, b.data());
  return b;
}

QByteArray Metin(const QString& s)
{
  QByteArray b(4, '\0');
  // The count is in bytes, two per UTF-16 unit: "ab" gives 00 00 00 04 00 61 00 62. A null string
  // also gets 0 here, unlike QDataStream's 0xFFFFFFFF.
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
  // ModuleBlock runs only when Open succeeds; the error text is taken either way.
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
  // A failed open returns an empty array, indistinguishable from an empty file.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void DosyaYaz(const QString& path, const QByteArray& bytes)
{
  QFile f(path);
  // A failed open writes nothing and reports nothing.
  if (f.open(QIODevice::WriteOnly))
  {
    f.write(bytes);
  }
}
}

// --- Projects -------------------------------------------------------------------

namespace DosyaSahnesi
{
namespace
{
QString Kertikler(const vkiElemanTaban* e)
{
  QStringList t;
  if (const auto* kertikler = e->GetKertikler())
  {
    for (const vkiKertik& k : *kertikler)
    {
      // A notch with no name prints "-".
      t << QStringLiteral("notch %1 %2 %3 %4 %5 %6 %7")
             .arg(Sayi(k.XTarafi), Sayi(k.YTarafi), Sayi(k.IcYukseklik), Sayi(k.UcYukseklik),
               Sayi(k.KertikBoyu), Sayi(k.EgimBoyu), k.Ad.value_or(QStringLiteral("-")));
    }
  }
  if (const auto* delikler = e->GetDelikler())
  {
    for (const vkiDelik& d : *delikler)
    {
      t << QStringLiteral("hole %1 %2 %3 %4 %5").arg(Nokta(d.Merkez), Sayi(d.YariCap))
             .arg(d.Yon[0]).arg(d.Yon[1]).arg(d.Yon[2]);
    }
  }
  return t.join(", ");
}

QString Sira(const QVector<vkiElemanTaban*>& liste, const vkiElemanTaban* e)
{
  // Links print as the linked element's index in the facade's list, -1 when it lies outside that
  // list and "-" when null, so they compare by position, not address.
  return e ? QString::number(liste.indexOf(const_cast<vkiElemanTaban*>(e))) : QStringLiteral("-");
}
}

void ProjeKur()
{
  ZenginModulKur();
  vkiKesit* kutu = vkiKesit::New();
  kutu->SetKesitCinsi(1);
  kutu->SetAdi(QStringLiteral("Kutu 40x40"));
  kutu->SetParametre0(4);
  kutu->SetParametre1(4);
  vkiMalzeme* malzeme = vkiMalzeme::New();
  // The material is a copy of library entry 3, so the new entry's material equals that one by
  // value but is a separate object.
  malzeme->CopyFrom(*gMalzemeler.at(3));
  KesitKaydi* ozel = AddSectionRecord(kutu, malzeme, QColor(12, 34, 56));
  // The local references from New are dropped once the entry has been added.
  kutu->UnRegister();
  malzeme->UnRegister();

  vkiZelvorCepheler* cepheler = gCepheler();
  // Empties any facades left from the fixture before the outline is laid.
  cepheler->Clear();
  cepheler->AddOutlineSegment(0, 0, 0, 300, 0);
  cepheler->AddOutlineSegment(0, 300, 1000, 300, 0);
  cepheler->AddOutlineSegment(1000, 300, 1000, 0, 150); // bent: a sloped facade
  cepheler->SetOrigin(500, 500);
  cepheler->SetBuildingHeight(400);
  cepheler->GenerateFacades();

  // The second facade from GenerateFacades, by index; it depends on the outline's segment order.
  vkiZelvorCephe* dolu = cepheler->GetFacades().at(1);
  dolu->SetRowCount(2);
  dolu->SetColumnCount(2);
  dolu->SetAnchorStep(1);
  dolu->SetReferenceDistance(100);
  dolu->SetWallDistance(30);
  dolu->SetStairsMacro(QStringLiteral("1"));
  dolu->PlaceModules();

  for (vkiZelvorCephe* cephe : cepheler->GetFacades())
  {
    // Exact class-name match, so only sloped facades get one module.
    if (qstrcmp(cephe->GetClassName(), "vkiZelvorEgimliCephe") == 0)
    {
      cephe->SetRowCount(1);
      cephe->SetColumnCount(1);
      cephe->PlaceModules();
    }
  }

  vkiZelvorCephe* elle = nullptr; // a plain facade without scaffold
  for (vkiZelvorCephe* cephe : cepheler->GetFacades())
  {
    // The first facade of exactly the plain class other than the filled one; elle is used
    // unchecked below, so the outline must yield one.
    if (!elle && cephe != dolu && qstrcmp(cephe->GetClassName(), "vkiZelvorCephe") == 0)
    {
      elle = cephe;
    }
  }
  elle->SetName(QStringLiteral("Arka cephe"));
  vkiElemanZelvorKutu* dikme = vkiElemanZelvorKutu::New();
  vkiElemanZelvorBoru* kiris = vkiElemanZelvorBoru::New();
  for (vkiElemanTaban* e : { static_cast<vkiElemanTaban*>(dikme), static_cast<vkiElemanTaban*>(kiris) })
  {
    e->SetKesit(ozel->GetKesit());
    e->SetMalzeme(ozel->GetMalzeme());
    ZelvorModulu::SetRenk(e, ozel->Renk);
    e->SetModul(elle);
  }
  // A 200-long post from z 0 to 200 at (1500, 600), and a 200-long beam along y from 600 to 800 at
  // its top.
  dikme->SetUcNoktalari(1500, 600, 0, 1500, 600, 200);
  dikme->SetBoy(200);
  kiris->SetUcNoktalari(1500, 600, 200, 1500, 800, 200);
  kiris->SetBoy(200);
  kiris->SetBirlesimSekli(2);
  kiris->SetDurum(2);
  kiris->SetUcKertikleri(1, 2, 1.5, 2.5, 0.5, 0.5);
  const int yon[3] = { 0, 0, -1 };
  const double merkez[3] = { 0, 100, 2 };
  kiris->AddDelik(yon, merkez, 0.6, QStringLiteral("z"), 0, 16);
  dikme->AttachToUcElemanlari();
  // The beam's start is the post, set before it attaches, and the facade attaches its elements
  // last.
  kiris->SetUcElemanlari(dikme, nullptr);
  kiris->AttachToUcElemanlari();
  elle->AttachElements();

  gProjeDegerleri.OrtuModu = 12;
  gProjeDegerleri.YuklenecekKatSayisi = -3;
  // A name with Turkish letters checks that project strings survive as UTF-16.
  gProjeDegerleri.IsinAdi = QStringLiteral("Çarşı Yapısı");
}

vkiZelvorEgimliCephe* Egimli()
{
  for (vkiZelvorCephe* c : gCepheler()->GetFacades())
  {
    // dynamic_cast, so subclasses of the sloped facade also match, unlike ProjeKur's exact name
    // test.
    if (auto* egimli = dynamic_cast<vkiZelvorEgimliCephe*>(c))
    {
      return egimli;
    }
  }
  return nullptr;
}

QStringList ProjeTarifi(vkfLineMapper* mapper)
{
  QStringList t;
  for (const vkiZelvorCephe* c : gCepheler()->GetFacades())
  {
    auto* cephe = const_cast<vkiZelvorCephe*>(c);
    t << QStringLiteral("facade %1 %2 (%3 %4)-(%5 %6) ref %7 wall %8 override %9 base %10")
           .arg(QString::fromLatin1(cephe->GetClassName()), cephe->GetName(),
             Sayi(cephe->GetP1()[0]), Sayi(cephe->GetP1()[1]), Sayi(cephe->GetP2()[0]),
             Sayi(cephe->GetP2()[1]), Sayi(cephe->GetReferenceDistance()),
             Sayi(cephe->GetWallDistance()), Sayi(cephe->GetWallDistanceOverride()))
           .arg(Sayi(cephe->GetBaseHeight()));
    t << QStringLiteral("  rows %1 columns %2 anchors %3 staggered %4 bracing %5 [%6] [%7] [%8]")
           .arg(cephe->GetRowCount())
           .arg(cephe->GetColumnCount())
           .arg(cephe->GetAnchorStep())
           .arg(cephe->GetStaggeredAnchors())
           .arg(cephe->GetBracingSystem())
           .arg(cephe->GetDiagonalMacro(), cephe->GetLengthExceptions(), cephe->GetStairsMacro());
    const QVector<vkiElemanTaban*>& liste = cephe->GetElements();
    for (const vkiElemanTaban* e : liste)
    {
      const int* birlesim = e->GetBirlesimSekli();
      QStringList bagli;
      // Carried elements are listed by index in the same list as the ends.
      for (const vkiElemanTaban* b : e->GetBagliElemanlar())
      {
        bagli << Sira(liste, b);
      }
      t << QStringLiteral("  %1 %2 [%3] {%4} %5 joint %6 state %7 turn %8 on %9 %10 carries %11 %12")
             .arg(QString::fromLatin1(e->GetClassName()), Uclar(e), ElemanKesiti(e),
               MalzemeTarifi(e->GetMalzeme()), Renk(e),
               birlesim ? QString::number(*birlesim) : QStringLiteral("none"))
             .arg(e->GetDurum())
             .arg(Sayi(e->GetTotalRotationY() + e->GetRotationY()))
             .arg(Sira(liste, e->GetBaslangicUcElemani()), Sira(liste, e->GetBitisUcElemani()),
               bagli.join(' '), Kertikler(e));
    }
  }
  const ProjeDegerleri& d = gProjeDegerleri;
  t << QStringLiteral("values %1 %2 %3 %4 %5 %6 %7 %8")
         .arg(d.IsinAdi, d.AdaParselNo)
         .arg(d.YukSinifi)
         .arg(d.OrtuModu)
         .arg(d.Yonetmelik)
         .arg(d.YuklenecekKatSayisi)
         .arg(d.OtelemeX)
         .arg(d.OtelemeY);
  // A null mapper adds this line and skips the grid loop.
  if (!mapper)
  {
    t << QStringLiteral("no mapper");
  }
  for (int i = 0; mapper && i < mapper->GetNumberOfGrids(); ++i)
  {
    const vkfLineGrid* g = mapper->GetGrid(static_cast<unsigned int>(i));
    t << QStringLiteral("grid %1 | %2 | %3").arg(g->GetXText(), g->GetYText(), g->GetZText());
  }
  return t;
}

bool ProjeYaz(const QString& path, vkfLineMapper* mapper, QString* error)
{
  std::unique_ptr<vkfZelvorProjectSave> f(vkfZelvorProjectSave::New());
  // Same flow as ModulYaz, with the project written through the mapper's grids.
  const bool ok = f->Open(path, 2) && f->ProjectFile(mapper);
  if (error)
  {
    *error = f->GetErrorText();
  }
  return ok;
}

namespace
{
// CheckWritten always reports success, so whatever ProjectFile or ModuleBlock write stays on disk
// unchecked.
class DenetimsizKayit : public vkfZelvorProjectSave
{
protected:
  bool CheckWritten(vkiZelvorProjesi&, bool) override { return true; }
};
}

bool DenetimsizProjeYaz(const QString& path, vkfLineMapper* mapper)
{
  // On the stack and with no error text, unlike ProjeYaz.
  DenetimsizKayit f;
  return f.Open(path, 2) && f.ProjectFile(mapper);
}

bool DenetimsizModulYaz(const QString& path)
{
  DenetimsizKayit f;
  return f.Open(path, 2) && f.ModuleBlock();
}

bool ProjeOku(const QString& path, vkfLineMapper* mapper, QString* error)
{
  std::unique_ptr<vkfZelvorProjectSave> f(vkfZelvorProjectSave::New());
  // Open's result is ignored; ProjectFile reports a failed Open, as ModulOku relies on for
  // ModuleBlock.
  f->Open(path, 1);
  const bool ok = f->ProjectFile(mapper);
  if (error)
  {
    *error = f->GetErrorText();
  }
  return ok;
}
}

void ProjeFixture::SetUp()
{
  // The catalogue and temporary folder come first, and the mapper before the project, which
  // ProjeKur fills into program-wide state.
  DosyaFixture::SetUp();
  this->Izgara = vtkSmartPointer<vkfLineMapper>::New();
  DosyaSahnesi::ProjeKur();
}

QStringList ProjeFixture::Hepsi()
{
  // + binds tighter than <<, so Tarif and ProjeTarifi are joined first and the use counts form the
  // last line.
  return DosyaSahnesi::Tarif() + DosyaSahnesi::ProjeTarifi(this->Izgara) << DosyaSahnesi::KullanimSayilari();
}
