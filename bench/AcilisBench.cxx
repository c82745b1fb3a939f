// Opening a project through the main window's "Proje Aç" until its first
// picture is drawn, for files just within the drawing work a file may hold
// (DegerSinirlari::EnCokCizimIsi, 100,000 plain elements' worth), one of
// each kind that makes the work: the program's own fill of braced bays
// (tests/data/modul/caprazli.zmd, as many columns of 30 rows as the budget
// takes), flights of stairs (also with treads as thick as the stringers
// are high, each flight of its own tread gap), holed, slotted and notched
// members of many lengths, copies of a flight and of a holed member, and
// plain members of
// one or of many lengths, the most parts of sloped facades, and what the
// work does not count (the most facades, named as long as a file holds)
// beside plain members of many lengths at the limit, the plain members of
// one length stacked a thousand at each of a hundred places and all at one
// place (drawn once where they coincide, but counted each: refused), the
// costliest outline: segments that cross one another, as
// many as the work of their facades takes (PlanIsi), and the cuts the
// count foretells least well: tubes whose notches keep cutting one place,
// each just within one element's limit (EnCokKesimIsi), copies of a
// flight whose long notch cuts every tread, decks of the most holes, and
// one element at the limit alone; copies drawn over one another at one
// place, each turned a thousandth of a degree more than the one before or
// moved a ten-thousandth of a cm (a tenth of the limit so turned, beside
// the whole plain file; decks so moved), none coincident, which the
// picture's count refuses: their rows time the open until the refusal;
// copies of a box (12 triangles), the least a copy costs; and the file
// tests' project filled 48 x 30. Each must
// open within 5 s on 8 quiet cores, spending at most 10 s of CPU in all
// threads. Yardstick in the same run:
// beside each, a plain file of the same size in bytes (members of one
// length, a few per kilobyte; for the fill and the stacked copies, as many
// plain members as it has elements, each at its own place; for the cuts,
// the copies of a flight and the thick treads, plain members of their own
// lengths asking the same drawing work). The crossing
// outline of the most segments is refused: its row times the open until
// the refusal. The Boolean results are forgotten before
// every open, so each one builds its solids anew. Counters: the file's
// drawing work and size, its elements, the CPU seconds of all threads per
// open (cpu_s), the renders an open made (renders), the machine's load
// when the row began, and, from one more
// open made stage by stage as "Proje Aç" makes it, each stage's wall and
// CPU seconds: the read (read_*), the solids (solids_*) and the first
// picture (draw_*), and the outline's facades made once more on their own
// (outline_wall_s, outline_units of PlanIsi's work), a part of the read;
// and of its first picture, the pixels its elements' triangles paint
// (painted_px, each as often as a triangle covers it), the main view's
// height (view_h_px) and what the count bounds them by, in the view's
// height squared (paint_bound_h2, BoyamaIsi.h).
// Beside the plain members of one length, the fill of braced bays and the
// members of their own lengths, opened whole: "İptal" pressed at
// the solids (Stop/AtTheSolids) and inside the first picture
// (Stop/AtThePicture), with the wall and CPU seconds from the press until
// the window is given back (latency_*), the longest wall time between two
// looks the stage made, which a press may wait for (gap_max_s), and the
// looks (looks).
// Run under an X display (scripts/with-display.sh).
#include "app/AcilisIlerlemesi.h"
#include "app/vkiMainWindow.h"
#include "app/vkiMainWindowForm.h"

#include "AcilisDialogu.h"
#include "ArdisikYanitlar.h"
#include "PlanHatti.h"
#include "DosyaSahnesi.h"
#include "ProjeYanitlari.h"

#include "scaffold/Eleman/BoyamaIsi.h"
#include "scaffold/Eleman/CizimIsi.h"
#include "scaffold/Eleman/KesimIsi.h"
#include "scaffold/Kayit/DegerSinirlari.h"
#include "scaffold/Proje/AcilisIzleyicisi.h"
#include "scaffold/Proje/KesitKaydi.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Proje/vkiZelvorProjesi.h"
#include "scaffold/Zelvor/Cephe/CizimYuku.h"
#include "scaffold/Zelvor/Cephe/PlanIsi.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorBoru.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorKutu.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorSac.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorTemel.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "scaffold/Zelvor/Dosya/ZelvorDosyaKabi.h"
#include "scaffold/Zelvor/Dosya/vkfZelvorProjectSave.h"
#include "scaffold/Zelvor/Modul/ZelvorModulu.h"
#include "analysis/vkiKesit.h"
#include "toolkit/Core/Vtk/vkfBooleanCache.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"
#include "views/vkfZelvorAnaEkrani.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QTest>

#include <QVTKOpenGLNativeWidget.h>
#include <vtkCallbackCommand.h>
#include <vtkCamera.h>
#include <vtkCellArray.h>
#include <vtkCellArrayIterator.h>
#include <vtkMatrix4x4.h>
#include <vtkPoints.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkRendererCollection.h>
#include <vtkGenericOpenGLRenderWindow.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>

namespace
{
QTemporaryDir gKlasor;

/// Plain members of one length at the limit: each drawn as one, their
/// solid built once.
const int DuzSinir = static_cast<int>((DegerSinirlari::EnCokCizimIsi - DegerSinirlari::IsKati) / DegerSinirlari::IsEleman);

/// A member on the library's tube section, i-th of a row of a thousand.
vkiElemanZelvorBoru* Boru(int i, double boy)
{
  KesitKaydi* kayit = gKesitler.at(1);
  vkiElemanZelvorBoru* b = vkiElemanZelvorBoru::New();
  b->SetKesit(kayit->GetKesit());
  b->SetMalzeme(kayit->GetMalzeme());
  b->SetBoy(boy);
  const double x = 10.0 * (i % 1000);
  const double y = 30.0 * (i / 1000);
  b->SetUcNoktalari(x, y, 0, x, y, boy);
  return b;
}

void Delikler(vkiElemanZelvorBoru* b, int n)
{
  const int yon[3] = { 1, 0, 0 };
  for (int h = 0; h < n; ++h)
  {
    const double merkez[3] = { -10, 1.0 + 1.9 * h, 0 };
    b->AddDelik(yon, merkez, 0.5, QString(), 0.0, 20);
  }
}

/// A flight of 200 treads, the i-th of a row, its treads 60 + k/100 long.
vkiElemanZelvorMerdiven* Ucus(int i, int k)
{
  auto* m = vkiElemanZelvorMerdiven::New();
  m->CopyMerdiven(gModul()->GetStairs());
  m->SetBasamakAraligi(10);
  m->SetBasamakBoyu(60 + 0.01 * k);
  m->SetBasamakGenisligi(20);
  m->SetBasamakKalinligi(4);
  m->SetKirisGenisligi(5);
  m->SetKirisYuksekligi(15);
  m->SetBasamakSayisi(200);
  m->SetUcNoktalari(100.0 * i, 0, 0, 100.0 * i, 500, 300);
  return m;
}

/// A flight of 200 treads of its own tread gap (10 + i/100 cm), the treads
/// as thick as the stringers are high, so that their faces lie in the
/// stringers' own.
vkiElemanTaban* KalinBasamakliUcus(int i)
{
  vkiElemanZelvorMerdiven* m = Ucus(i, 0);
  m->SetBasamakAraligi(10 + 0.01 * i);
  m->SetBasamakKalinligi(m->GetKirisYuksekligi());
  return m;
}

/// The project's facades cleared, then a zigzag outline of n segments,
/// `adim` apart along x (centred on 0) and `yukseklik` across, each bent by
/// `egrilik` (0: straight): one facade for each segment.
vkiZelvorCepheler* Zikzak(int n, double adim, double yukseklik, double egrilik)
{
  vkiZelvorCepheler* cepheler = gCepheler();
  cepheler->Clear();
  const double x0 = -0.5 * n * adim;
  for (int i = 0; i < n; ++i)
  {
    cepheler->AddOutlineSegment(
      x0 + adim * i, yukseklik * (i % 2), x0 + adim * (i + 1), yukseklik * ((i + 1) % 2), egrilik);
  }
  cepheler->GenerateFacades();
  return cepheler;
}

/// The n segments of KesisenPlan in the outline, its facades not made.
void KesisenPlanEkle(vkiZelvorCepheler* cepheler, int n)
{
  for (const CepheSegmenti& s : KesisenPlan(n))
  {
    cepheler->AddOutlineSegment(s.X1, s.Y1, s.X2, s.Y2, s.Deger);
  }
}

/// The project's facades cleared, then the facade of a straight wall of
/// `boy` cm along x from the origin, the view's frame about as wide.
vkiZelvorCephe* Duvar(double boy)
{
  vkiZelvorCepheler* cepheler = gCepheler();
  cepheler->Clear();
  cepheler->AddOutlineSegment(0, 0, boy, 0, 0);
  cepheler->GenerateFacades();
  return cepheler->GetFacades().front();
}

/// Plain members each a solid of its own, drawn 1 and built IsKati each:
/// as many as the limit takes (3,225 ask 99,975).
const int KendiSinir = static_cast<int>(DegerSinirlari::EnCokCizimIsi / (1 + DegerSinirlari::IsKati));

/// n plain members of lengths 100, 100 + 1/64, ... cm: each a solid of its
/// own.
void KendiBoylari(vkiZelvorCephe* c, int n = KendiSinir)
{
  for (int i = 0; i < n; ++i)
  {
    c->AddElement(Boru(i, 100 + i / 64.0));
  }
}

/// The braced bay module filled on the facade, 30 rows and as many columns
/// as the budget takes (found by halving).
void DoluCephe(vkiZelvorCephe* c)
{
  QString hata;
  if (!vkiZelvorProjesi::Current()->OpenModule(QStringLiteral(ZK_TEST_DATA "/modul/caprazli.zmd"), &hata))
  {
    qFatal("the braced bay module was not read: %s", qPrintable(hata));
  }
  c->SetWallDistance(20);
  c->SetRowCount(30);
  int sigan = 1;
  int sigmayan = DegerSinirlari::EnCokSutun + 1;
  while (sigmayan - sigan > 1)
  {
    const int orta = (sigan + sigmayan) / 2;
    c->SetColumnCount(orta);
    c->PlaceModules();
    (DrawingWorkAllowed(FacadesDrawingWork(*gCepheler())) ? sigan : sigmayan) = orta;
  }
  c->SetColumnCount(sigan);
  c->PlaceModules();
}

/// Elements that `yap` makes, the i-th a shape of its own, as many as the
/// limit takes.
void Butceye(vkiZelvorCephe* c, const std::function<vkiElemanTaban*(int)>& yap)
{
  double is = 0;
  for (int i = 0;; ++i)
  {
    vkiElemanTaban* e = yap(i);
    const vkiCizimIsi w = e->GetCizimIsi();
    if (is + w.Cizim + w.Insa > DegerSinirlari::EnCokCizimIsi)
    {
      delete e;
      return;
    }
    is += w.Cizim + w.Insa;
    c->AddElement(e);
  }
}

/// A plate of the library's tube section, custom sized: a deck sheet (Sac)
/// or a foot plate (Temel), `boy` long, the i-th of a row.
template <class T>
T* Levha(int i, double boy)
{
  T* e = T::New();
  e->SetKesit(gKesitler.at(1)->GetKesit());
  e->SetMalzeme(gKesitler.at(1)->GetMalzeme());
  e->SetOzelBoyut(4, 30, 0.2, 0, 0);
  e->SetBoy(boy);
  const double x = 50.0 * (i % 1000);
  const double y = 300.0 * (i / 1000);
  e->SetUcNoktalari(x, y, 0, x, y + boy, 0);
  return e;
}

/// A box member of a 4 x 4 cm section, 200 cm long, the i-th of a row: 12
/// triangles, the least a solid draws. The section's library entry is
/// made with the first.
vkiElemanZelvorKutu* Kutu(int i)
{
  if (i == 0)
  {
    vkiKesit* k = vkiKesit::New();
    k->SetKesitCinsi(1);
    k->SetParametre0(4);
    k->SetParametre1(4);
    AddSectionRecord(k, gKesitler.at(1)->GetMalzeme(), QColor(12, 34, 56));
    k->UnRegister();
  }
  KesitKaydi* kayit = gKesitler.last();
  vkiElemanZelvorKutu* e = vkiElemanZelvorKutu::New();
  e->SetKesit(kayit->GetKesit());
  e->SetMalzeme(kayit->GetMalzeme());
  e->SetBoy(200);
  const double x = 10.0 * (i % 1000);
  const double y = 30.0 * (i / 1000);
  e->SetUcNoktalari(x, y, 0, x, y, 200);
  return e;
}

/// An anchor on the library's tube section, `boy` long, the i-th of a row.
vkiElemanZelvorAnkraj* Ankraj(int i, double boy = 60)
{
  auto* a = vkiElemanZelvorAnkraj::New();
  a->SetKesit(gKesitler.at(1)->GetKesit());
  a->SetMalzeme(gKesitler.at(1)->GetMalzeme());
  a->SetBoy(boy);
  a->SetAnkrajBoyu(20);
  const double x = 20.0 * (i % 1000);
  const double y = 100.0 * (i / 1000);
  a->SetUcNoktalari(x, y, 0, x, y + boy, 0);
  return a;
}

/// A notch at the start across the member, and one at the xmin side all
/// along it: the one cuts a tread or two of a flight, the other every one.
void IkiKertik(vkiElemanTaban* e)
{
  e->AddKertik(vkiKertik{ 0, -1, 1.0, 1.0, 5.0, 0, {} }, QString());
  e->AddKertik(vkiKertik{ -1, 0, 1.0, 1.0, 3.0, 0, {} }, QString());
}

/// Notches at the start of the element, each a little deeper and longer
/// than the one before, so that every one cuts the faces the others left
/// there, as many as one element's cuts may ask (DegerSinirlari::
/// EnCokKesimIsi).
void BirYerdeKertikler(vkiElemanTaban* e)
{
  std::vector<vkiKertik> kertikler;
  for (int i = 0; i < DegerSinirlari::EnCokKertik; ++i)
  {
    kertikler.push_back({ 0, -1, 1.0 + 0.1 * i, 1.0 + 0.07 * i, 5.0 + 0.3 * i, 0, {} });
    if (KesimIsi(e->GetKesimGovdesi(), &kertikler, nullptr) > DegerSinirlari::EnCokKesimIsi)
    {
      kertikler.pop_back();
      break;
    }
  }
  for (const vkiKertik& k : kertikler)
  {
    e->AddKertik(k, QString());
  }
}

/// Copies of the element `yap` makes, each at its own place, as many as
/// the limit takes: its build counted once, its drawing every time.
void Kopyalar(vkiZelvorCephe* c, const std::function<vkiElemanTaban*(int)>& yap)
{
  vkiElemanTaban* ilk = yap(0);
  const vkiCizimIsi w = ilk->GetCizimIsi();
  // No more than a file holds, however little each asks.
  const int n = std::min(DuzSinir, static_cast<int>((DegerSinirlari::EnCokCizimIsi - w.Insa) / w.Cizim));
  c->AddElement(ilk);
  for (int i = 1; i < n; ++i)
  {
    c->AddElement(yap(i));
  }
}

/// A deck of 200 holes through it in rows of ten, 2 cm apart.
vkiElemanTaban* DelikliLevha(int i)
{
  vkiElemanTaban* e = Levha<vkiElemanZelvorSac>(i, 200 + 0.5 * i);
  const int yon[3] = { 0, 0, -1 };
  for (int h = 0; h < DegerSinirlari::EnCokDelik; ++h)
  {
    const double merkez[3] = { -9.0 + 2.0 * (h % 10), 5.0 + 9.0 * (h / 10), 5 };
    e->AddDelik(yon, merkez, 0.5, QString(), 0.0, 20);
  }
  return e;
}

/// n plain members of one length over one another on a wall of 1 m, the
/// i-th turned i thousandths of a degree about its axis.
void UstUsteDonen(int n)
{
  vkiZelvorCephe* c = Duvar(100);
  for (int i = 0; i < n; ++i)
  {
    vkiElemanZelvorBoru* b = Boru(0, 200);
    b->SetRotationZ(1e-3 * i);
    c->AddElement(b);
  }
}

/// The kinds of file, each as many as the limit takes (the counts from the
/// weights: e.g. 30 flights of 200 treads, each of its own shape, ask
/// 30 x (7,824 / 106 + 3,212) = 98,574).
const std::map<std::string, std::function<void(vkiZelvorCephe*)>> Turler = {
  { "FillOfBracedBaysAtTheBudget", &DoluCephe },
  { "FlightsOfTheirOwn", [](vkiZelvorCephe* c) { Butceye(c, [](int i) { return Ucus(i, i); }); } },
  { "CopiesOfAFlight", [](vkiZelvorCephe* c) { Kopyalar(c, [](int i) { return Ucus(i, 0); }); } },
  { "ThickTreadFlightsEachOfItsOwnGap", [](vkiZelvorCephe* c) { Butceye(c, &KalinBasamakliUcus); } },
  { "HoledMembersOfTheirOwn",
    [](vkiZelvorCephe* c) {
      Butceye(c, [](int i) {
        vkiElemanZelvorBoru* b = Boru(i, 200 + 0.5 * i);
        Delikler(b, 100);
        return b;
      });
    } },
  { "CopiesOfAHoledMember",
    [](vkiZelvorCephe* c) {
      Kopyalar(c, [](int i) {
        vkiElemanZelvorBoru* b = Boru(i, 400);
        Delikler(b, 200);
        return b;
      });
    } },
  { "SlottedMembersOfTheirOwn",
    [](vkiZelvorCephe* c) {
      Butceye(c, [](int i) {
        vkiElemanZelvorBoru* b = Boru(i, 100 + 0.5 * i);
        b->SetKertik1(1.5);
        b->SetKertik2(5);
        return b;
      });
    } },
  { "NotchedMembersOfTheirOwn",
    [](vkiZelvorCephe* c) {
      // A notch at each end, apart from each other, so that every cut is
      // made (notches at one end overlap and nearly coincide, and most of
      // them fail): some 810 tubes.
      Butceye(c, [](int i) {
        vkiElemanZelvorBoru* b = Boru(i, 200 + 0.5 * i);
        for (const double uc : { -1.0, 1.0 })
        {
          b->AddKertik(vkiKertik{ 0, uc, 1.0, 1.0, 5.0, 0, {} }, QString());
        }
        return b;
      });
    } },
  // Cuts on every kind of body, each element a shape of its own, as many
  // as the limit takes.
  { "NotchedFlightsOfTheirOwn",
    [](vkiZelvorCephe* c) {
      Butceye(c, [](int i) {
        vkiElemanTaban* m = Ucus(i, i);
        IkiKertik(m);
        return m;
      });
    } },
  { "HoledFlightsOfTheirOwn",
    [](vkiZelvorCephe* c) {
      Butceye(c, [](int i) {
        vkiElemanTaban* m = Ucus(i, i);
        // Down through every tenth tread.
        const int yon[3] = { 0, 0, -1 };
        for (int h = 0; h < 20; ++h)
        {
          const double merkez[3] = { 0, 10 + 300.0 * h + 10, 10 };
          m->AddDelik(yon, merkez, 1.0, QString(), 0.0, 20);
        }
        return m;
      });
    } },
  { "NotchedDecksOfTheirOwn",
    [](vkiZelvorCephe* c) {
      Butceye(c, [](int i) {
        vkiElemanTaban* e = Levha<vkiElemanZelvorSac>(i, 200 + 0.5 * i);
        IkiKertik(e);
        return e;
      });
    } },
  { "HoledFootPlatesOfTheirOwn",
    [](vkiZelvorCephe* c) {
      Butceye(c, [](int i) {
        vkiElemanTaban* e = Levha<vkiElemanZelvorTemel>(i, 15 + 0.01 * i);
        const int yon[3] = { 0, 0, -1 };
        for (int h = 0; h < 4; ++h)
        {
          const double merkez[3] = { -10.0 + 6.0 * h, 7, 5 };
          e->AddDelik(yon, merkez, 1.0, QString(), 0.0, 20);
        }
        return e;
      });
    } },
  { "NotchedAnchorsOfTheirOwn",
    [](vkiZelvorCephe* c) {
      Butceye(c, [](int i) {
        vkiElemanZelvorAnkraj* a = Ankraj(i, 60 + 0.01 * i);
        IkiKertik(a);
        return a;
      });
    } },
  { "NotchedSlottedTubesOfTheirOwn",
    [](vkiZelvorCephe* c) {
      Butceye(c, [](int i) {
        vkiElemanZelvorBoru* b = Boru(i, 100 + 0.5 * i);
        b->SetKertik1(1.5);
        b->SetKertik2(5);
        IkiKertik(b);
        return b;
      });
    } },
  // Cuts the count foretells least well, at the budget: notches that keep
  // cutting one place, each element just within what one element may ask;
  // copies of a flight whose long notch cuts every tread (each copy draws
  // what the notch adds); decks of the most holes.
  { "NotchesAtOnePlaceOfTheirOwn",
    [](vkiZelvorCephe* c) {
      Butceye(c, [](int i) {
        vkiElemanZelvorBoru* b = Boru(i, 200 + 0.5 * i);
        BirYerdeKertikler(b);
        return b;
      });
    } },
  { "CopiesOfALongNotchedFlight",
    [](vkiZelvorCephe* c) {
      Kopyalar(c, [](int i) {
        // 10 cm into the flight at its xmin side, all along it: through
        // every tread, 14,042 triangles where the plain flight has 7,660.
        vkiElemanTaban* m = Ucus(i, 0);
        m->AddKertik(vkiKertik{ -1, 0, 1.0, 1.0, 10.0, 0, {} }, QString());
        return m;
      });
    } },
  { "HoledDecksOfTheirOwn", [](vkiZelvorCephe* c) { Butceye(c, &DelikliLevha); } },
  // Copies of one heavy solid, each at its own place: every copy draws the
  // solid's triangles (a slotted tube some 700, an anchor's rod and plate
  // 192, where a plain tube has 96).
  { "CopiesOfASlottedTube",
    [](vkiZelvorCephe* c) {
      Kopyalar(c, [](int i) {
        vkiElemanZelvorBoru* b = Boru(i, 200);
        b->SetKertik1(1.5);
        b->SetKertik2(5);
        return b;
      });
    } },
  { "CopiesOfAnAnchor", [](vkiZelvorCephe* c) { Kopyalar(c, [](int i) { return Ankraj(i); }); } },
  { "CopiesOfABox", [](vkiZelvorCephe* c) { Kopyalar(c, &Kutu); } },
  { "OneElementAtTheLimit",
    [](vkiZelvorCephe* c) {
      vkiElemanZelvorBoru* b = Boru(0, 200);
      BirYerdeKertikler(b);
      c->AddElement(b);
    } },
  { "CrossingOutlineAtItsBound",
    [](vkiZelvorCephe*) {
      // Segments that cross one another, as many hundreds as the work of
      // making their facades takes (found by halving): the costliest
      // outline a file may hold. (Counts of a hundred have points in
      // mirrored pairs, the walk's costliest case.)
      int sigan = 10;
      int sigmayan = DegerSinirlari::EnCokSegment / 100 + 1;
      while (sigmayan - sigan > 1)
      {
        const int orta = (sigan + sigmayan) / 2;
        std::unique_ptr<vkiZelvorCepheler> deneme(vkiZelvorCepheler::New());
        KesisenPlanEkle(deneme.get(), 100 * orta);
        PlanIsi is(DegerSinirlari::EnCokPlanIsi, {});
        (deneme->GenerateFacades(is) ? sigan : sigmayan) = orta;
      }
      gCepheler()->Clear();
      KesisenPlanEkle(gCepheler(), 100 * sigan);
      gCepheler()->GenerateFacades();
    } },
  { "OutlineOfTheMostSegments",
    [](vkiZelvorCephe*) {
      // A zigzag: each of its segments a facade of its own.
      Zikzak(DegerSinirlari::EnCokSegment, 100, 100, 0);
    } },
  { "SlopedFacadesOfTheMostParts",
    [](vkiZelvorCephe*) {
      // A zigzag of 3 km walls, every other one bent into a sloped facade
      // that lays the most parts the fill lays, 1,000, each empty:
      // 400 x 1,000 x 1/4 = 100,000.
      for (vkiZelvorCephe* c : Zikzak(800, 500, 300000, 20000)->GetFacades())
      {
        c->SetRowCount(0);
        c->SetColumnCount(1000);
        c->PlaceModules();
      }
    } },
  { "WhatTheWorkDoesNotCountBesideTheLimit",
    [](vkiZelvorCephe*) {
      // The most facades, named as long as the payload holds, beside the
      // plain members of their own lengths at the limit.
      vkiZelvorCepheler* cepheler = Zikzak(DegerSinirlari::EnCokSegment, 100, 100, 0);
      int n = 0;
      for (vkiZelvorCephe* c : cepheler->GetFacades())
      {
        c->SetName(QString::number(n++) + QString(30000, QLatin1Char('a')));
      }
      KendiBoylari(cepheler->GetFacades().front());
    } },
  { "PlainMembersOfTheirOwn", [](vkiZelvorCephe* c) { KendiBoylari(c); } },
  { "CopiesStackedAtAHundredPlaces",
    [](vkiZelvorCephe*) {
      // The plain members of one length, a thousand copies at each of a
      // hundred places 10 cm apart along a wall of 10 m: the view frames
      // the wall, and each copy covers as much of it as a member can.
      vkiZelvorCephe* c = Duvar(1000);
      for (int i = 0; i < DuzSinir; ++i)
      {
        c->AddElement(Boru(i % 100, 200));
      }
    } },
  { "CopiesStackedAtOnePlace",
    [](vkiZelvorCephe*) {
      vkiZelvorCephe* c = Duvar(100);
      for (int i = 0; i < DuzSinir; ++i)
      {
        c->AddElement(Boru(0, 200));
      }
    } },
  { "PlainMembersOfOneLength",
    [](vkiZelvorCephe* c) {
      for (int i = 0; i < DuzSinir; ++i)
      {
        c->AddElement(Boru(i, 200));
      }
    } },
  // Copies over one another that the drawing cannot tell are copies: each
  // turned a thousandth of a degree about its axis more than the one
  // before, or moved a ten-thousandth of a cm along x (no two alike); a
  // tenth of the limit so turned; decks stacked so.
  { "CopiesTurnedAHairAtOnePlace", [](vkiZelvorCephe*) { UstUsteDonen(DuzSinir); } },
  { "ATenthOfTheLimitTurnedAtOnePlace", [](vkiZelvorCephe*) { UstUsteDonen(9999); } },
  { "CopiesMovedAHairAtOnePlace",
    [](vkiZelvorCephe*) {
      vkiZelvorCephe* c = Duvar(100);
      for (int i = 0; i < DuzSinir; ++i)
      {
        vkiElemanZelvorBoru* b = Boru(0, 200);
        b->SetUcNoktalari(1e-4 * i, 0, 0, 1e-4 * i, 0, 200);
        c->AddElement(b);
      }
    } },
  { "DecksMovedAHairAtOnePlace",
    [](vkiZelvorCephe*) {
      vkiZelvorCephe* c = Duvar(300);
      for (int i = 0; i < DuzSinir; ++i)
      {
        vkiElemanZelvorSac* e = Levha<vkiElemanZelvorSac>(0, 200);
        e->SetUcNoktalari(1e-4 * i, 0, 0, 1e-4 * i, 200, 0);
        c->AddElement(e);
      }
    } },
  // The file tests' project with its scaffold filled 48 modules along and
  // 30 up (anchors on every level, a flight in the first column), as the
  // facade dialog lays it.
  { "FileTestsProjectFilled48By30",
    [](vkiZelvorCephe*) {
      DosyaSahnesi::ProjeKur();
      vkiZelvorCephe* dolu = gCepheler()->GetFacades().at(1);
      dolu->SetRowCount(30);
      dolu->SetColumnCount(48);
      dolu->PlaceModules();
    } },
};

/// The kinds measured beside plain members of the same drawing work, each
/// of its own length ...
const std::set<std::string> AyniIsle = { "NotchesAtOnePlaceOfTheirOwn", "CopiesOfALongNotchedFlight",
  "HoledDecksOfTheirOwn", "OneElementAtTheLimit", "ThickTreadFlightsEachOfItsOwnGap" };
/// ... or copies of one plain member, each at its own place.
const std::set<std::string> AyniIsteKopyalar = { "CopiesOfASlottedTube", "CopiesOfAnAnchor", "CopiesOfAFlight",
  "CopiesOfABox" };
/// The kinds the picture's count may refuse: copies drawn over one another,
/// and the project the windows laid. Any other refused stops the run.
const std::set<std::string> Reddedilebilir = { "CopiesStackedAtAHundredPlaces", "CopiesStackedAtOnePlace",
  "CopiesTurnedAHairAtOnePlace", "ATenthOfTheLimitTurnedAtOnePlace", "CopiesMovedAHairAtOnePlace",
  "DecksMovedAHairAtOnePlace", "FileTestsProjectFilled48By30" };

struct AcilacakDosya
{
  QString Yol;
  double Is = 0;
  int Elemanlar = 0;
  qint64 Bayt = 0;
  QString Red; ///< why its save was refused, if it was
};

/// The project's payload as the writer writes it, packed, without the read
/// back that would refuse it.
AcilacakDosya ReddedilenYaz(const QString& ad)
{
  AcilacakDosya d;
  d.Yol = gKlasor.filePath(ad + ".zpd");
  QFile dosya(d.Yol);
  if (!dosya.open(QIODevice::WriteOnly) ||
    dosya.write(ZelvorDosyaKabi::Pack(vkfZelvorProjectSave::WrittenBytes(*vkiZelvorProjesi::Current(), nullptr, true))) < 0)
  {
    qFatal("%s not written", qPrintable(ad));
  }
  dosya.close();
  d.Bayt = QFileInfo(d.Yol).size();
  vkiZelvorProjesi::Current()->NewProject();
  return d;
}

/// The file of what `koy` lays. A kind that may be refused (`reddedilebilir`)
/// and whose save is refused is written without the read back, its
/// refusal kept in Red.
AcilacakDosya Yaz(const QString& ad, const std::function<void(vkiZelvorCephe*)>& koy, bool reddedilebilir = false)
{
  vkiZelvorProjesi::Current()->NewProject();
  koy(BosCephe());
  AcilacakDosya d;
  d.Yol = gKlasor.filePath(ad + ".zpd");
  d.Is = FacadesDrawingWork(*gCepheler());
  d.Elemanlar = static_cast<int>(FacadeElements(*gCepheler()).size());
  QString hata;
  if (!vkiZelvorProjesi::Current()->SaveProject(d.Yol, nullptr, &hata))
  {
    if (!reddedilebilir)
    {
      qFatal("%s not written: %s", qPrintable(ad), qPrintable(hata));
    }
    AcilacakDosya r = ReddedilenYaz(ad);
    r.Is = d.Is;
    r.Elemanlar = d.Elemanlar;
    r.Red = hata;
    return r;
  }
  d.Bayt = QFileInfo(d.Yol).size();
  vkiZelvorProjesi::Current()->NewProject();
  return d;
}

/// Plain members of one length, as many as make a file of at least the size.
AcilacakDosya DuzDosya(const QString& ad, qint64 bayt)
{
  int n = 16;
  for (;;)
  {
    const AcilacakDosya d = Yaz(ad, [n](vkiZelvorCephe* c) {
      for (int i = 0; i < n; ++i)
      {
        c->AddElement(Boru(i, 200));
      }
    });
    if (d.Bayt >= bayt)
    {
      return d;
    }
    n = static_cast<int>(n * std::max(1.1, 0.9 * bayt / static_cast<double>(d.Bayt)));
  }
}

int gCizimler = 0;
void CizimBitti(vtkObject*, unsigned long, void*, void*)
{
  ++gCizimler;
}

struct Pencere
{
  std::unique_ptr<vkiMainWindow> W = std::make_unique<vkiMainWindow>();
  vtkNew<vtkCallbackCommand> Gozcu;
  Pencere()
  {
    this->W->show();
    if (!QTest::qWaitForWindowExposed(this->W.get()))
    {
      qFatal("the main window did not come up");
    }
    this->Gozcu->SetCallback(&CizimBitti);
    this->W->GetUi()->MainWindow->renderWindow()->AddObserver(vtkCommand::EndEvent, this->Gozcu);
  }
};

// Made after the application and gone before it.
std::unique_ptr<Pencere> gPencere;

Pencere& P()
{
  return *gPencere;
}

/// "Proje Aç" on the file, until the main view has drawn a picture of it;
/// the box that says the cuts left uncut, when one comes, is closed and
/// counted in `kutular`.
bool Ac(const QString& yol, int& kutular)
{
  const int once = gCizimler;
  auto sayac = std::make_shared<YanitSayaci>();
  QPointer<QTimer> izci = SiraylaYanitla({ Dosya(yol) }, sayac);
  P().W->GetUi()->actionProje_Ac->trigger();
  delete izci.data();
  kutular += sayac->Fazla;
  QElapsedTimer t;
  t.start();
  while (gCizimler == once && t.elapsed() < 60000)
  {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return gCizimler > once && P().W->GetProjectFile() == yol;
}

/// Seconds of CPU of all the process's threads so far.
double Islemci()
{
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return r.ru_utime.tv_sec + r.ru_stime.tv_sec + 1e-6 * (r.ru_utime.tv_usec + r.ru_stime.tv_usec);
}

/// A moment of the open: wall and CPU seconds.
struct An
{
  double Duvar;
  double Cpu;
};

/// Notes when each stage of an open begins.
class AsamaSaati : public AcilisIzleyicisi
{
public:
  AsamaSaati() { this->Sure.start(); }
  An Simdi() const { return { this->Sure.nsecsElapsed() * 1e-9, Islemci() }; }
  void KesimlerBirakildi(const vkfUncut& yerler) override { this->Birakilan = yerler.Total(); }
  bool Ilerle(Asama asama, double, int) override
  {
    if (asama == Katilar && !this->KatilarBasladi)
    {
      this->KatilarBasladi = true;
      this->OkumaSonu = this->Simdi();
    }
    return true;
  }
  QElapsedTimer Sure;
  bool KatilarBasladi = false;
  An OkumaSonu{};
  int Birakilan = 0;
};

/// The pixels the main view's picture paints, each as often as a triangle
/// of an element covers it (front and back; the view's edges not cut
/// off), and the view's height in pixels.
std::pair<double, int> ResimBoyamasi()
{
  vtkRenderWindow* pencere = P().W->GetUi()->MainWindow->renderWindow();
  vtkRenderer* r = pencere->GetRenderers()->GetFirstRenderer();
  const int* boyut = pencere->GetSize();
  vtkMatrix4x4* m = r->GetActiveCamera()->GetCompositeProjectionTransformMatrix(r->GetTiledAspectRatio(), -1, 1);
  double piksel = 0;
  std::vector<double> ekran;
  for (vkiElemanTaban* e : FacadeElements(*gCepheler()))
  {
    vtkPoints* noktalar = e->GetSolid()->GetPoints();
    ekran.resize(2 * noktalar->GetNumberOfPoints());
    for (vtkIdType i = 0; i < noktalar->GetNumberOfPoints(); ++i)
    {
      double p[4] = { 0, 0, 0, 1 };
      noktalar->GetPoint(i, p);
      double q[4];
      m->MultiplyPoint(p, q);
      ekran[2 * i] = 0.5 * (q[0] / q[3] + 1) * boyut[0];
      ekran[2 * i + 1] = 0.5 * (q[1] / q[3] + 1) * boyut[1];
    }
    auto it = vtk::TakeSmartPointer(e->GetSolid()->GetCells()->NewIterator());
    for (it->GoToFirstCell(); !it->IsDoneWithTraversal(); it->GoToNextCell())
    {
      vtkIdType n;
      const vtkIdType* ids;
      it->GetCurrentCell(n, ids);
      // As the mapper draws a polygon of four: (0, 1, 2) and (0, 2, 3).
      for (vtkIdType k = 2; k < n; ++k)
      {
        const double* a = &ekran[2 * ids[0]];
        const double* b = &ekran[2 * ids[k - 1]];
        const double* c = &ekran[2 * ids[k]];
        piksel += 0.5 * std::abs((b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1]));
      }
    }
  }
  return { piksel, boyut[1] };
}

/// The open "Proje Aç" makes, stage by stage: the read, the solids, then
/// the view refreshed and its first picture. Each stage's wall and CPU
/// seconds go to the counters.
void AsamalariOlc(benchmark::State& state, const AcilacakDosya& d)
{
  vkfBooleanCache::Shared().Clear();
  vkiZelvorProjesi::Current()->NewProject();
  AsamaSaati saat;
  const An bas = saat.Simdi();
  QString hata;
  if (!vkiZelvorProjesi::Current()->OpenProject(d.Yol, nullptr, &hata, &saat))
  {
    state.SkipWithError("the file did not open stage by stage");
    return;
  }
  const An katilar = saat.Simdi();
  const int once = gCizimler;
  P().W->RefreshProjectView();
  QElapsedTimer t;
  t.start();
  while (gCizimler == once && t.elapsed() < 60000)
  {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  const An cizim = saat.Simdi();
  const An okuma = saat.KatilarBasladi ? saat.OkumaSonu : katilar;
  // The outline's facades as the read makes them, once more on their own.
  std::unique_ptr<vkiZelvorCepheler> plan(vkiZelvorCepheler::New());
  for (const CepheSegmenti& s : gCepheler()->GetOutline())
  {
    plan->AddOutlineSegment(s.X1, s.Y1, s.X2, s.Y2, s.Deger);
  }
  const An planBas = saat.Simdi();
  PlanIsi is(DegerSinirlari::EnCokPlanIsi, {});
  plan->GenerateFacades(is);
  const An planSon = saat.Simdi();
  state.counters["outline_wall_s"] = planSon.Duvar - planBas.Duvar;
  state.counters["outline_units"] = is.GetBirimler();
  state.counters["read_wall_s"] = okuma.Duvar - bas.Duvar;
  state.counters["read_cpu_s"] = okuma.Cpu - bas.Cpu;
  state.counters["solids_wall_s"] = katilar.Duvar - okuma.Duvar;
  state.counters["solids_cpu_s"] = katilar.Cpu - okuma.Cpu;
  state.counters["draw_wall_s"] = cizim.Duvar - katilar.Duvar;
  state.counters["draw_cpu_s"] = cizim.Cpu - katilar.Cpu;
  state.counters["cuts_left"] = saat.Birakilan;
  const auto [piksel, yukseklik] = ResimBoyamasi();
  state.counters["painted_px"] = piksel;
  state.counters["view_h_px"] = yukseklik;
  vkiBoyama boyama;
  for (vkiElemanTaban* e : FacadeElements(*gCepheler()))
  {
    boyama.Add(e->GetSolid());
  }
  state.counters["paint_bound_h2"] = boyama.GetGorunumKaresi();
}

/// A file the read refuses, opened until the refusal: wall and CPU seconds.
void OlcReddi(benchmark::State& state, const AcilacakDosya& d)
{
  double yuk = 0;
  getloadavg(&yuk, 1);
  double cpu = 0;
  for (auto _ : state)
  {
    state.PauseTiming();
    vkiZelvorProjesi::Current()->NewProject();
    AsamaSaati saat;
    const double once = Islemci();
    state.ResumeTiming();
    QString hata;
    if (vkiZelvorProjesi::Current()->OpenProject(d.Yol, nullptr, &hata, &saat))
    {
      state.SkipWithError("the file was not refused");
      break;
    }
    cpu += Islemci() - once;
  }
  state.counters["cpu_s"] = cpu / std::max<benchmark::IterationCount>(1, state.iterations());
  state.counters["load"] = yuk;
  state.counters["file_bytes"] = static_cast<double>(d.Bayt);
}

void Olc(benchmark::State& state, const AcilacakDosya& d)
{
  double yuk = 0;
  getloadavg(&yuk, 1);
  double cpu = 0;
  int cizimler = 0;
  int kutular = 0;
  for (auto _ : state)
  {
    state.PauseTiming();
    vkfBooleanCache::Shared().Clear();
    vkiZelvorProjesi::Current()->NewProject();
    // Nothing to save: "Proje Aç" goes straight to its file dialog.
    P().W->SetTitleMark(' ');
    const double once = Islemci();
    const int ilkCizim = gCizimler;
    state.ResumeTiming();
    if (!Ac(d.Yol, kutular))
    {
      state.SkipWithError("the file did not open and draw");
      break;
    }
    cpu += Islemci() - once;
    cizimler += gCizimler - ilkCizim;
  }
  state.counters["cpu_s"] = cpu / std::max<benchmark::IterationCount>(1, state.iterations());
  state.counters["load"] = yuk;
  state.counters["renders"] = cizimler / std::max<double>(1, state.iterations());
  state.counters["boxes"] = kutular / std::max<double>(1, state.iterations());
  AsamalariOlc(state, d);
  state.counters["work"] = d.Is;
  state.counters["elements"] = d.Elemanlar;
  state.counters["file_bytes"] = static_cast<double>(d.Bayt);
}

/// "İptal" pressed at a stage of an open: the looks the stage made (their
/// times), the press and the return.
class Durdurma
{
public:
  using Saat = std::chrono::steady_clock;
  explicit Durdurma(AcilisIzleyicisi::Asama asama)
    : Asama(asama)
  {
    // At the solids the dialog's events go through at each of its looks;
    // it is pressed once half of them are made.
    QObject::connect(&this->Izle, &QTimer::timeout, [this]() {
      vkfProcessDialog* d = GorunenIslemDialogu();
      if (this->Asama == AcilisIzleyicisi::Katilar && d &&
        d->GetLabel()->text().startsWith(QString::fromUtf8("Elemanlar hazırlanıyor")))
      {
        this->Bakislar.push_back(Saat::now());
        this->BasIse(d, d->GetProgressBar()->value() >= 150);
      }
    });
    this->Izle.start(0);
    // Inside the picture, at three quarters of it.
    this->Gozcu->SetClientData(this);
    this->Gozcu->SetCallback([](vtkObject*, unsigned long, void* bu, void* pay) {
      auto* b = static_cast<Durdurma*>(bu);
      vkfProcessDialog* d = GorunenIslemDialogu();
      if (b->Asama == AcilisIzleyicisi::Cizim && d)
      {
        b->Bakislar.push_back(Saat::now());
        b->BasIse(d, *static_cast<double*>(pay) >= 0.75);
      }
    });
    this->Etiket = P().W->GetElemanMapper()->AddObserver(vkfSpeedyPolyDataMapper::DrawProgressEvent, this->Gozcu);
  }
  ~Durdurma() { P().W->GetElemanMapper()->RemoveObserver(this->Etiket); }
  Durdurma(const Durdurma&) = delete;
  Durdurma& operator=(const Durdurma&) = delete;

  AcilisIzleyicisi::Asama Asama;
  std::vector<Saat::time_point> Bakislar;
  Saat::time_point Basildi;
  double BasildigindaCpu = 0;
  bool Basti = false;

private:
  void BasIse(vkfProcessDialog* d, bool simdi)
  {
    QPushButton* iptal = IptalDugmesi(d);
    if (simdi && !this->Basti && iptal && iptal->isEnabled())
    {
      this->Basti = true;
      this->Basildi = Saat::now();
      this->BasildigindaCpu = Islemci();
      QTest::mouseClick(iptal, Qt::LeftButton);
    }
  }

  QTimer Izle;
  vtkNew<vtkCallbackCommand> Gozcu;
  unsigned long Etiket = 0;
};

/// The file opened through "Proje Aç" with the dialog from its start, and
/// stopped at the stage, each time over an empty project.
void OlcDurdurma(benchmark::State& state, const AcilacakDosya& d, AcilisIzleyicisi::Asama asama)
{
  double yuk = 0;
  getloadavg(&yuk, 1);
  const qint64 gecikme = AcilisIlerlemesi::Gecikme();
  AcilisIlerlemesi::SetGecikme(0);
  double duvar = 0;
  double cpu = 0;
  double aralik = 0;
  double bakislar = 0;
  for (auto _ : state)
  {
    state.PauseTiming();
    vkfBooleanCache::Shared().Clear();
    vkiZelvorProjesi::Current()->NewProject();
    P().W->SetTitleMark(' ');
    QCoreApplication::processEvents(); // what the open before let go of goes
    state.ResumeTiming();
    Durdurma durdurma(asama);
    QPointer<QTimer> izci = SiraylaYanitla({ Dosya(d.Yol) });
    P().W->GetUi()->actionProje_Ac->trigger();
    const auto son = Durdurma::Saat::now();
    const double sonCpu = Islemci();
    delete izci.data();
    if (!durdurma.Basti || P().W->GetProjectFile() == d.Yol)
    {
      state.SkipWithError("the open was not stopped");
      break;
    }
    duvar += std::chrono::duration<double>(son - durdurma.Basildi).count();
    cpu += sonCpu - durdurma.BasildigindaCpu;
    for (size_t i = 1; i < durdurma.Bakislar.size(); ++i)
    {
      const double a = std::chrono::duration<double>(durdurma.Bakislar[i] - durdurma.Bakislar[i - 1]).count();
      aralik = std::max(aralik, a);
    }
    bakislar += static_cast<double>(durdurma.Bakislar.size());
  }
  AcilisIlerlemesi::SetGecikme(gecikme);
  const double n = std::max<double>(1, state.iterations());
  state.counters["latency_wall_s"] = duvar / n;
  state.counters["latency_cpu_s"] = cpu / n;
  state.counters["gap_max_s"] = aralik;
  state.counters["looks"] = bakislar / n;
  state.counters["load"] = yuk;
  state.counters["elements"] = d.Elemanlar;
}
}

int main(int argc, char** argv)
{
  QSurfaceFormat::setDefaultFormat(QVTKOpenGLNativeWidget::defaultFormat());
  QApplication app(argc, argv);
  InitGlobalProjectDefaults();
  // The files of the kinds the filter names, and no others, are written
  // (a file at the budget takes a while to make).
  std::regex suzgec(".");
  for (int i = 1; i < argc; ++i)
  {
    const std::string arg = argv[i];
    const std::string onek = "--benchmark_filter=";
    if (arg.rfind(onek, 0) == 0)
    {
      suzgec = std::regex(arg.substr(onek.size()));
    }
  }
  benchmark::Initialize(&argc, argv);
  gPencere = std::make_unique<Pencere>();
  std::vector<std::pair<std::string, AcilacakDosya>> dosyalar;
  for (const auto& [ad, koy] : Turler)
  {
    // The fill and the stacked copies beside as many plain members, spread;
    // the cuts the count foretells least well beside plain members of
    // their own lengths that ask the same drawing work.
    const bool yigin = ad.find("AtOnePlace") != std::string::npos;
    const bool ayniSayi = ad == "FillOfBracedBaysAtTheBudget" || ad == "FileTestsProjectFilled48By30" ||
      ad.rfind("CopiesStacked", 0) == 0 || yigin;
    const bool ayniIs = AyniIsle.count(ad) > 0;
    const bool ayniIsteKopyalar = AyniIsteKopyalar.count(ad) > 0;
    const std::string yardstick = ayniIs ? "Yardstick_PlainOfTheSameWork/"
      : ayniIsteKopyalar                 ? "Yardstick_PlainCopiesOfTheSameWork/"
      : ayniSayi                         ? "Yardstick_PlainOfTheSameCount/"
                                         : "Yardstick_PlainOfTheSameSize/";
    if (!std::regex_search("Open/" + ad, suzgec) && !std::regex_search("Refused/" + ad, suzgec) &&
      !std::regex_search(yardstick + ad, suzgec))
    {
      continue;
    }
    // Copies drawn over one another, and the project the windows laid, may
    // be refused: their row then times the open until the refusal.
    const AcilacakDosya agir = Yaz(QString::fromStdString(ad), koy, Reddedilebilir.count(ad) > 0);
    if (!agir.Red.isEmpty())
    {
      fprintf(stderr, "%s is refused: %s\n", ad.c_str(), qPrintable(agir.Red));
    }
    dosyalar.emplace_back((agir.Red.isEmpty() ? "Open/" : "Refused/") + ad, agir);
    // A plain file of its size is the file itself (a larger one would be
    // refused). The fill's elements are many and pack well, but not as
    // well as plain copies: a plain file of its bytes would be refused, so
    // its yardstick has as many plain elements as it has elements. Empty
    // parts pack better still: their row has none. Copies drawn over one
    // another are measured beside the same copies each at its own place.
    const QString duz = QString::fromStdString(ad) + "_duz";
    if (ayniIs)
    {
      // Each a solid of its own: 1 drawn and 12 built.
      const int n = static_cast<int>(agir.Is / (DegerSinirlari::IsEleman + DegerSinirlari::IsKati));
      dosyalar.emplace_back(yardstick + ad, Yaz(duz, [n](vkiZelvorCephe* c) { KendiBoylari(c, n); }));
    }
    else if (ayniIsteKopyalar)
    {
      // One solid built, each copy drawn.
      const int n = static_cast<int>((agir.Is - DegerSinirlari::IsKati) / DegerSinirlari::IsEleman);
      dosyalar.emplace_back(yardstick + ad, Yaz(duz, [n](vkiZelvorCephe* c) {
        for (int i = 0; i < n; ++i)
        {
          c->AddElement(Boru(i, 200));
        }
      }));
    }
    else if (ayniSayi)
    {
      // A tenth of the limit stacked is measured beside the whole plain file.
      const int n = ad.rfind("ATenth", 0) == 0 ? DuzSinir : agir.Elemanlar;
      dosyalar.emplace_back(yardstick + ad, Yaz(duz, [n](vkiZelvorCephe* c) {
        for (int i = 0; i < n; ++i)
        {
          c->AddElement(Boru(i, 200));
        }
      }));
    }
    else if (ad != "PlainMembersOfOneLength" && ad != "SlopedFacadesOfTheMostParts" && ad != "WhatTheWorkDoesNotCountBesideTheLimit")
    {
      dosyalar.emplace_back(yardstick + ad, DuzDosya(duz, agir.Bayt));
    }
  }
  // The crossing outline of the most segments is refused: the time until
  // the refusal, beside a plain file of its size opened.
  const std::string reddedilen = "CrossingOutlineOfTheMostSegments";
  if (std::regex_search("Refused/" + reddedilen, suzgec) ||
    std::regex_search("Yardstick_PlainOfTheSameSize/" + reddedilen, suzgec))
  {
    vkiZelvorProjesi::Current()->NewProject();
    gCepheler()->Clear();
    KesisenPlanEkle(gCepheler(), DegerSinirlari::EnCokSegment);
    const AcilacakDosya d = ReddedilenYaz(QString::fromStdString(reddedilen));
    benchmark::RegisterBenchmark(("Refused/" + reddedilen).c_str(), [d](benchmark::State& s) { OlcReddi(s, d); })
      ->Unit(benchmark::kMillisecond)
      ->Iterations(2)
      ->UseRealTime();
    dosyalar.emplace_back("Yardstick_PlainOfTheSameSize/" + reddedilen, DuzDosya(QString::fromStdString(reddedilen) + "_duz", d.Bayt));
  }
  // "İptal" at the solids and inside the picture of the plain members of one
  // length, of the fill of braced bays and of the members of their own
  // lengths (each a solid of its own to build), beside their opens.
  for (const std::string ad : { "PlainMembersOfOneLength", "FillOfBracedBaysAtTheBudget", "PlainMembersOfTheirOwn" })
  {
    const std::string katilar = "Stop/AtTheSolids/" + ad;
    const std::string resim = "Stop/AtThePicture/" + ad;
    if (!std::regex_search(katilar, suzgec) && !std::regex_search(resim, suzgec))
    {
      continue;
    }
    const AcilacakDosya d = Yaz(QString::fromStdString(ad) + "_durdurulan", Turler.at(ad));
    for (const auto& [satir, asama] :
      { std::make_pair(katilar, AcilisIzleyicisi::Katilar), std::make_pair(resim, AcilisIzleyicisi::Cizim) })
    {
      benchmark::RegisterBenchmark(satir.c_str(), [d, asama = asama](benchmark::State& s) { OlcDurdurma(s, d, asama); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(2)
        ->UseRealTime();
    }
  }
  for (const auto& [ad, d] : dosyalar)
  {
    const bool red = ad.rfind("Refused/", 0) == 0;
    benchmark::RegisterBenchmark(ad.c_str(), [d = d, red](benchmark::State& s) { red ? OlcReddi(s, d) : Olc(s, d); })
      ->Unit(benchmark::kMillisecond)
      ->Iterations(2)
      ->UseRealTime();
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  gPencere.reset();
  return 0;
}
