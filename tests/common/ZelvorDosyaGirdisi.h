// One input of the project and module file readers, shared by the fuzz
// target and by the test that replays every input that once failed. The
// first byte chooses how the rest reaches the readers:
//   0, 1  the whole file (digest and all): module, project reader;
//   2, 3  edits (flip, cut, insert, overwrite) to a valid module or project
//         payload, packed with a correct digest, so the edits get past it;
//   4, 5  the payload itself, packed with a correct digest.
// A reader must refuse what is not a file of this program, and never crash,
// hang or leak, whatever the bytes. What it accepts is drawn: every solid
// of the module and of all facades built as a draw builds them, the grid's
// lines and the outline made, so that a value that reads but cannot be
// built is found, and so is a small file whose drawing costs far more than
// the drawing work counts (the fuzzer's time limit for one input fails the
// run). The first facades are analysed too, within small bounds, so that a
// value that cannot be solved is found as well.
#ifndef ZelvorDosyaGirdisi_h
#define ZelvorDosyaGirdisi_h

#include "PlanHatti.h"
#include "scaffold/Zelvor/Dosya/ZelvorDosyaKabi.h"
#include "scaffold/Zelvor/Dosya/vkfZelvorProjectSave.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "scaffold/Zelvor/Modul/ZelvorModulu.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorFlans.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorTemel.h"
#include "analysis/vkiCozum.h"
#include "toolkit/Core/Grid/vkfLineGrid.h"
#include "toolkit/Core/Grid/vkfLineMapper.h"
#include "scaffold/Proje/KesitKaydi.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Eleman/vkiElemanTaban.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheAnaliz.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorEgimliCephe.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorBoru.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorSac.h"
#include "scaffold/Eleman/vkiKatiInsasi.h"
#include "scaffold/Eleman/vkiKertik.h"
#include "scaffold/Kayit/DegerSinirlari.h"
#include "toolkit/Core/Vtk/vkfBuildAccount.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <vtkActor.h> // vkfLineMapper.h needs both complete
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <memory>
#include <vector>

namespace ZelvorDosyaGirdisi
{
using vkiElemanlarZelvor::ZelvorModulu;

inline QString Dosya()
{
  static const QString path = QDir::temp().filePath(
    QStringLiteral("zelvor-fuzz-%1.bin").arg(QCoreApplication::applicationPid()));
  return path;
}

/// Removes the file when a write or a read of it is done: a fuzz run goes
/// through thousands of inputs, in the machine's temporary folder.
struct DosyaSilinir
{
  ~DosyaSilinir() { QFile::remove(Dosya()); }
};

// A module with levels, members on flanges and on points, anchors, an other
// flange and the catalogue's stairs: most of what the record can hold.
inline void ModulKur()
{
  ZelvorModulu* m = gModul();
  for (double z : { 0.0, 100.0, 200.0 })
  {
    m->AddConnectionLevel(z);
  }
  const auto& f = m->GetConnectionFlanges();
  m->AddMember(gKesitler.at(1), f[8], f[11], 0);
  m->AddMember(gKesitler.at(2), f[4], f[7], 1);
  const double a[3] = { 0, 0, 50 };
  const double b[3] = { 70, 0, 50 };
  m->AddMemberAt(gKesitler.at(1), a, b, m->GetFeet()[0], m->GetMembers()[0], 2, -90.0);
  vkiElemanZelvorFlans* diger = vkiElemanZelvorFlans::New();
  diger->SetKesit(m->GetFlangeSectionRecord()->GetKesit());
  const double f1[3] = { 0, 50, 199.5 };
  const double f2[3] = { 0, 50, 200.5 };
  diger->SetUclar(f1, f2);
  m->AddFlange(diger);
  ZelvorModulu::Bagla(diger, m->GetMembers()[0], nullptr);
  m->AddAnchorOnFlange(f[8], 1);
  m->AddAnchorOnFlange(diger, 0);
  m->AddAnchor(a, b, m->GetFeet()[1], 1);
  m->SetFootPanels(m->GetMembers()[0], m->GetMembers()[1]);
  m->Rebuild(true);
}

inline QByteArray ModulPayload;
inline QByteArray ProjePayload;
// A project's grid goes to the grid mapper, whose texts parse what is read.
inline vtkSmartPointer<vkfLineMapper> Izgara;

inline QByteArray Yaz(bool project)
{
  const DosyaSilinir silinir;
  std::unique_ptr<vkfZelvorProjectSave> f(vkfZelvorProjectSave::New());
  const bool ok = f->Open(Dosya(), 2) && (project ? f->ProjectFile(Izgara) : f->ModuleBlock());
  QFile file(Dosya());
  QByteArray payload;
  if (ok && file.open(QIODevice::ReadOnly))
  {
    ZelvorDosyaKabi::Unpack(file.readAll(), payload);
  }
  return payload;
}


// Edits of four bytes each: kind, position (two bytes, scaled to the
// payload), value.
inline QByteArray Duzenle(QByteArray payload, const uint8_t* data, size_t size)
{
  for (size_t i = 0; i + 4 <= size && !payload.isEmpty(); i += 4)
  {
    // In 64 bits: a payload past 32 KiB times 65,535 passes an int.
    const int at = static_cast<int>(static_cast<qint64>(data[i + 1] << 8 | data[i + 2]) * payload.size() / 65536);
    const char value = static_cast<char>(data[i + 3]);
    switch (data[i] % 4)
    {
      case 0:
        payload[at] = static_cast<char>(payload[at] ^ (value | 1));
        break;
      case 1:
        payload.truncate(at);
        break;
      case 2:
        payload.insert(at, value);
        break;
      default:
        payload[at] = value;
        break;
    }
  }
  return payload;
}

// Draws what a read accepted, every solid as the draw builds them, then
// analyses it within bounds of its own: the first facades and elements
// only (the analysis is no part of the open), so one input stays short.
inline void CizVeCoz()
{
  std::vector<vkiElemanTaban*> elemanlar = gModul()->AllElements();
  elemanlar.push_back(gModul()->GetStairs());
  for (vkiZelvorCephe* cephe : gCepheler()->GetFacades())
  {
    const QVector<vkiElemanTaban*> listesi = cephe->GetElements();
    elemanlar.insert(elemanlar.end(), listesi.cbegin(), listesi.cend());
  }
  // The cuts measured as an open measures them, at a pace the sanitizers
  // slow some threefold: a fifth of what an open's may spend.
  vkfBuildAccount hesap(DegerSinirlari::AcilisKatiSuresi / 5);
  vkiKatiInsasi::UpdateSolids(elemanlar, &hesap);
  gCepheler()->BuildOutlineActor();
  for (int i = 0; Izgara && i < Izgara->GetNumberOfGrids(); ++i)
  {
    std::vector<float> vertices;
    vkfLineGridLines lines;
    Izgara->GetGrid(static_cast<unsigned>(i))->BuildLines(vertices, lines);
  }
  const int maxFacades = 2;
  const int maxElements = 300;
  int facades = 0;
  for (vkiZelvorCephe* cephe : gCepheler()->GetFacades())
  {
    if (facades++ == maxFacades || cephe->GetElements().size() > maxElements)
    {
      break;
    }
    vkiZelvorCepheAnaliz::RunAnalysis(*cephe);
  }
}

inline void Oku(const QByteArray& file, bool project)
{
  const DosyaSilinir silinir;
  QFile out(Dosya());
  if (!out.open(QIODevice::WriteOnly))
  {
    return;
  }
  out.write(file);
  out.close();
  std::unique_ptr<vkfZelvorProjectSave> f(vkfZelvorProjectSave::New());
  const bool ok = f->Open(Dosya(), 1) && (project ? f->ProjectFile(Izgara) : f->ModuleBlock());
  if (ok)
  {
    CizVeCoz();
  }
}


// A tube of the library's first section from a to b, without a support cone.
inline vkiElemanZelvorBoru* Boru(vkiZelvorCephe* cephe, const double a[3], const double b[3])
{
  KesitKaydi* kayit = gKesitler.at(1);
  vkiElemanZelvorBoru* boru = vkiElemanZelvorBoru::New();
  boru->SetKesit(kayit->GetKesit());
  boru->SetMalzeme(kayit->GetMalzeme());
  boru->SetBoy(std::hypot(b[0] - a[0], b[1] - a[1], b[2] - a[2]));
  boru->SetMesnetKonisi(false);
  boru->SetUcNoktalari(a[0], a[1], a[2], b[0], b[1], b[2]);
  cephe->AddElement(boru);
  return boru;
}

// A notch at the start of a member across it, mirrored to its other end,
// and holes down through it and along it, the second mirrored.
inline void Kes(vkiElemanTaban* e, double boy)
{
  e->AddKertik(vkiKertik{ 0, -1, 1, 1, 4, 1, std::nullopt }, QStringLiteral("y"));
  const int asagi[3] = { 0, 0, -1 };
  const double m1[3] = { 0, 0.3 * boy, 20 };
  e->AddDelik(asagi, m1, 0.8, QString(), 0.0, 12);
  const int boyunca[3] = { 0, 1, 0 };
  const double m2[3] = { 1, -5, 0 };
  e->AddDelik(boyunca, m2, 0.5, QStringLiteral("x"), 0.0, 8);
}

// A deck sheet or a foot plate of the library's first section, custom
// sized, `boy` long at x, notched and holed.
template <class T>
T* Levha(double x, double boy)
{
  T* e = T::New();
  e->SetKesit(gKesitler.at(1)->GetKesit());
  e->SetOzelBoyut(2, 30, 0.5, 0, 0);
  e->SetBoy(boy);
  e->SetUcNoktalari(x, 0, 0, x, boy, 0);
  Kes(e, boy);
  return e;
}

// What costs a draw most, on the second facade: a tube with fork slots, one
// with a notch mirrored to its other end, one with two holes (the second
// mirrored), a flight of stairs, and a flight, a deck and a foot plate cut
// with notches and holes.
inline void PahaliElemanlar(vkiZelvorCephe* cephe)
{
  const double a[3] = { 0, 0, 0 };
  const double b[3] = { 0, 0, 200 };
  vkiElemanZelvorBoru* yarikli = Boru(cephe, a, b);
  yarikli->SetKertik1(1.5);
  yarikli->SetKertik2(5);
  const double c[3] = { 100, 0, 0 };
  const double d[3] = { 100, 0, 200 };
  Boru(cephe, c, d)->AddKertik(vkiKertik{ 0, -1, 2, 2, 5, 1, std::nullopt }, QStringLiteral("y"));
  const double e[3] = { 200, 0, 0 };
  const double f[3] = { 200, 0, 200 };
  vkiElemanZelvorBoru* delikli = Boru(cephe, e, f);
  const int yon[3] = { 1, 0, 0 };
  const double m1[3] = { -10, 20, 0 };
  const double m2[3] = { -10, 60, 0 };
  delikli->AddDelik(yon, m1, 0.5, QString(), 0.0, 20);
  delikli->AddDelik(yon, m2, 0.5, QStringLiteral("y"), 0.0, 20);
  vkiElemanZelvorMerdiven* merdiven = vkiElemanZelvorMerdiven::New();
  merdiven->CopyMerdiven(gModul()->GetStairs());
  merdiven->SetUcNoktalari(300, 0, 0, 300, 300, 300);
  cephe->AddElement(merdiven);
  vkiElemanZelvorMerdiven* kesik = vkiElemanZelvorMerdiven::New();
  kesik->CopyMerdiven(gModul()->GetStairs());
  kesik->SetUcNoktalari(400, 0, 0, 400, 300, 300);
  Kes(kesik, kesik->GetBoy());
  cephe->AddElement(kesik);
  cephe->AddElement(Levha<vkiElemanZelvorSac>(500, 200));
  cephe->AddElement(Levha<vkiElemanZelvorTemel>(600, 15));
}

// An outline of three walls, the last one bent (a sloped facade), and a
// closing one; the first facade holds two rows of two modules above a base
// height of its own, the second the costly elements, the sloped one a row
// of parts.
inline void CepheKur()
{
  vkiZelvorCepheler* cepheler = gCepheler();
  cepheler->AddOutlineSegment(0, 0, 0, 300, 0);
  cepheler->AddOutlineSegment(0, 300, 1000, 300, 0);
  cepheler->AddOutlineSegment(1000, 300, 1000, 0, 150);
  cepheler->GenerateFacades();
  vkiZelvorCephe* cephe = cepheler->GetFacades().value(0);
  if (cephe)
  {
    cephe->SetRowCount(2);
    cephe->SetColumnCount(2);
    cephe->SetBaseHeight(35);
    cephe->PlaceModules();
  }
  for (vkiZelvorCephe* c : cepheler->GetFacades())
  {
    if (dynamic_cast<vkiZelvorEgimliCephe*>(c))
    {
      c->SetRowCount(1);
      c->SetColumnCount(1);
      c->PlaceModules();
    }
  }
  if (vkiZelvorCephe* ikinci = cepheler->GetFacades().value(1))
  {
    PahaliElemanlar(ikinci);
  }
}

/// Makes the module, the facades and the grid the inputs are edits of, on
/// program-wide objects already made.
inline void Kur()
{
  ModulKur();
  CepheKur();
  Izgara = vtkSmartPointer<vkfLineMapper>::New();
  auto* grid = new vkfLineGrid;
  Izgara->InsertGrid(grid);
  grid->SetSpacingTexts(QStringLiteral("5x100"), QStringLiteral("3x200"), QStringLiteral("=0"));
  ModulPayload = Yaz(false);
  ProjePayload = Yaz(true);
}

/// The program-wide objects and Kur, once per process.
inline void Hazirla()
{
  InitGlobalProjectDefaults();
  // The program-wide objects live until the process ends; they are let go
  // before the leak check at exit, which would count them.
  std::atexit(ResetGlobalProjectDefaults);
  std::atexit([] { Izgara = nullptr; });
  // No pause after each solve: thousands of inputs run per minute.
  vkiCozum::SetVarsayilanBeklemeSuresi(0);
  Kur();
}

/// Projects that cost the open most beside the drawing work, as payloads
/// (mode 5): an outline of 1,000 segments that cross one another (half the
/// work its facades may ask, PlanIsi), and a thousand copies of a tube at
/// one place. The program-wide project is left with the last.
inline QByteArrayList AgirPlanTohumlari()
{
  QByteArrayList tohumlar;
  vkiZelvorCepheler* cepheler = gCepheler();
  cepheler->Clear();
  for (const CepheSegmenti& s : KesisenPlan(1000))
  {
    cepheler->AddOutlineSegment(s.X1, s.Y1, s.X2, s.Y2, s.Deger);
  }
  cepheler->GenerateFacades();
  tohumlar << QByteArray(1, 5) + Yaz(true);
  vkiZelvorCephe* cephe = BosCephe();
  for (int i = 0; i < 1000; ++i)
  {
    // Side by side: drawn over one another they would paint too much.
    const double a[3] = { 10.0 * i, 0, 0 };
    const double b[3] = { 10.0 * i, 0, 200 };
    Boru(cephe, a, b);
  }
  tohumlar << QByteArray(1, 5) + Yaz(true);
  return tohumlar;
}

/// Projects whose cuts cost the most, as payloads (mode 5): a tube notched
/// 19 times at one end (counted just under what one element's cuts may do,
/// as many as the drawing work takes: one), and a flight of 200 treads
/// notched 3 times at one end (its cuts counted beyond it, 96,486 in all).
/// The program-wide project is left with the last.
inline QByteArrayList KesimTohumlari()
{
  QByteArrayList tohumlar;
  vkiZelvorCephe* cephe = BosCephe();
  for (int i = 0; i < 1; ++i)
  {
    const double a[3] = { 20.0 * i, 0, 0 };
    const double b[3] = { 20.0 * i, 0, 200 + 0.5 * i };
    vkiElemanZelvorBoru* boru = Boru(cephe, a, b);
    for (int k = 0; k < 19; ++k)
    {
      boru->AddKertik(vkiKertik{ 0, -1, 1 + 0.05 * k, 1 + 0.05 * k, 5 + 0.1 * k, 0, std::nullopt }, QString());
    }
  }
  tohumlar << QByteArray(1, 5) + Yaz(true);
  vkiElemanZelvorMerdiven* ucus = vkiElemanZelvorMerdiven::New();
  ucus->CopyMerdiven(gModul()->GetStairs());
  ucus->SetBasamakSayisi(200);
  ucus->SetUcNoktalari(0, 0, 0, 0, ucus->GetBoy(), 0);
  for (int k = 0; k < 3; ++k)
  {
    ucus->AddKertik(vkiKertik{ 0, -1, 2.0 + k, 2.0 + k, 5.0 + k, 1, std::nullopt }, QString());
  }
  BosCephe()->AddElement(ucus);
  tohumlar << QByteArray(1, 5) + Yaz(true);
  return tohumlar;
}

/// The seed inputs: a valid module and a valid project file as the program
/// writes them, whole (modes 0 and 1) and as payloads (modes 4 and 5), after
/// AgirPlanTohumlari and KesimTohumlari.
inline QByteArrayList Tohumlar()
{
  QByteArrayList tohumlar = AgirPlanTohumlari() + KesimTohumlari();
  for (int mode : { 0, 1, 4, 5 })
  {
    const QByteArray& payload = mode % 2 == 1 ? ProjePayload : ModulPayload;
    tohumlar << QByteArray(1, static_cast<char>(mode)) + (mode < 2 ? ZelvorDosyaKabi::Pack(payload) : payload);
  }
  return tohumlar;
}

/// Runs one input.
inline void Girdi(const uint8_t* data, size_t size)
{
  if (size == 0)
  {
    return;
  }
  const int mode = data[0] % 6;
  const bool project = mode % 2 == 1;
  const QByteArray rest(reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1));
  switch (mode / 2)
  {
    case 0:
      Oku(rest, project);
      break;
    case 1:
      Oku(ZelvorDosyaKabi::Pack(
            Duzenle(project ? ProjePayload : ModulPayload, data + 1, size - 1)),
        project);
      break;
    default:
      Oku(ZelvorDosyaKabi::Pack(rest), project);
      break;
  }
}
}

#endif
