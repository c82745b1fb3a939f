// Writes the example files of the repository's examples/ folder with the
// program's own writers, along the steps a user takes in the windows:
//
// 1. "Modül Ayarları" on the program's start-up module: connection levels
//    typed at 0, 100 and 200 ("Bağlantı Noktası Ayarları", "Ekle"); members
//    between two flanges picked with Ctrl ("Eleman Ekle", Ø48X3), their
//    joints and placement rules changed ("Birleşim Şeklini Değiştir",
//    "Makro Düzenle"); the deck between the two top transoms picked with
//    Ctrl ("Ayak Sacı Ekle", U300X50X30x3); anchors on the two top flanges
//    of the wall side ("Ankraj Ekle"); the stairs as the designer shows
//    them; "Modülü Kaydet" as caprazli-modul.zmd.
// 2. Ctrl+N: the project's name, a single facade 600 cm long on a building
//    600 cm high; "Modül Aç" with the file of step 1; the long wall that
//    faces the main view once it is turned down from the roof, filled
//    through its "Cephe Zelvor Ayarları" ("Otomatik Hesapla", an anchor
//    every storey, 20 cm to the wall, stairs in the first column); saved as
//    ornek-proje.zpd.
//
// Every pick and menu entry is checked against the module view's own rules
// (what its right-click selects and offers in "Klasik Mod"), and the fill
// against the facade dialog's, so the files hold nothing a user of the
// windows could not make. Run it after a change of the file format:
// `cmake --build build --target make_examples &&
// build/tests/examples/make_examples` (a folder as its argument writes
// there instead).
#include "dialogs/CepheTaslagi.h"
#include "scaffold/Eleman/CizimIsi.h"
#include "scaffold/Proje/KesitKaydi.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Proje/vkiZelvorProjesi.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorFlans.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorTemel.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "scaffold/Zelvor/Modul/ZelvorModulu.h"
#include "analysis/vkiKesit.h"
#include "views/AralikGirdisi.h"
#include "views/CepheDialogKurallari.h"
#include "views/ElemanKomutlari.h"
#include "views/ModulEkraniKurallari.h"
#include "views/ModulKomutlari.h"

#include <QCoreApplication>
#include <QDir>

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

using vkiElemanlarZelvor::ZelvorModulu;

namespace
{
std::string Std(const QString& s)
{
  return s.toStdString();
}

// The library entry of that name, as a section choice offers it.
KesitKaydi* Kayit(const QString& ad)
{
  for (KesitKaydi* k : gKesitler)
  {
    if (k->GetKesit() && k->GetKesit()->GetAdi() == ad)
    {
      return k;
    }
  }
  throw std::runtime_error("no library entry " + Std(ad));
}

// The module view's right-click on p with the selection f, s; refused
// unless it selects what `secim` says (or offers `komut` when given).
void SagTik(const ZelvorModulu& m, vkiElemanTaban* p, vkiElemanTaban* f, vkiElemanTaban* s, bool ctrl,
  ModulSagTikKarari::Secim secim, const ModulEkranKomutu* komut = nullptr)
{
  const ModulSagTikKarari k = DecideModuleRightClick(m, p, f, s, ctrl, 0);
  if (!k.Uyari.isEmpty() || k.Sec != secim || (komut && !k.Menu.contains(*komut)))
  {
    throw std::runtime_error("the module view does not offer this step: " + Std(k.Uyari));
  }
}

// Picks a, then b with Ctrl, then right-clicks b for the menu entry.
void IkisiniSec(const ZelvorModulu& m, vkiElemanTaban* a, vkiElemanTaban* b, ModulEkranKomutu komut)
{
  SagTik(m, a, nullptr, nullptr, false, ModulSagTikKarari::Secim::Ilk);
  SagTik(m, b, a, nullptr, true, ModulSagTikKarari::Secim::Ikinci);
  SagTik(m, b, a, b, false, ModulSagTikKarari::Secim::Degismez, &komut);
}

// A right-click on e alone offers the entry.
void TekSec(const ZelvorModulu& m, vkiElemanTaban* e, ModulEkranKomutu komut)
{
  SagTik(m, e, nullptr, nullptr, false, ModulSagTikKarari::Secim::Ilk, &komut);
}

vkiElemanZelvorFlans* Flans(ZelvorModulu* m, double z, int ayak)
{
  return m->GetConnectionFlanges()[static_cast<size_t>(m->FindConnectionLevel(z) + ayak)];
}

// "Eleman Ekle" between the flanges, then its joint and placement rule.
vkiElemanZelvorTemel* Uye(ZelvorModulu* m, vkiElemanZelvorFlans* a, vkiElemanZelvorFlans* b, const QString& birlesim,
  const QString& kural)
{
  IkisiniSec(*m, a, b, ModulEkranKomutu::ElemanEkle);
  vkiElemanZelvorTemel* uye = m->AddMember(Kayit(QString::fromUtf8("Ø48X3")), a, b, 3);
  TekSec(*m, uye, ModulEkranKomutu::BirlesimSekliniDegistir);
  uye->SetBirlesimSekli(JointValue(birlesim));
  TekSec(*m, uye, ModulEkranKomutu::MakroDuzenle);
  if (!MemberRuleChoices().contains(kural))
  {
    throw std::runtime_error("no placement rule " + Std(kural));
  }
  m->SetMemberRule(uye, kural);
  return uye;
}

// Step 1 on the program's start-up module.
void ModulTasarla(const QString& dosya)
{
  ZelvorModulu* m = gModul();
  const double H = m->GetH(), W = m->GetW(), G = m->GetG();
  if (H != 200 || W != 70 || G != 200)
  {
    throw std::runtime_error("the default module is no longer 200 x 70 x 200");
  }
  for (double z : { 0.0, 100.0, H })
  {
    if (!m->AddConnectionLevel(z))
    {
      throw std::runtime_error("connection level refused");
    }
  }
  m->Rebuild(false);
  const QString ankastre = QString::fromUtf8("Ankastre");
  const QString mafsalli = QString::fromUtf8("Mafsallı-R3");
  const QString herYerde = QString::fromUtf8("Her Yerde");
  const QString altta = QString::fromUtf8("Sadece Altta");
  // Feet: 0 at (0, 0), 1 at (W, 0), 2 at (W, G), 3 at (0, G); the wall is
  // at negative x. At each level the two ledgers along the facade and the
  // two transoms across; those at the foot only in the bottom row.
  vkiElemanZelvorTemel* ustEnine[2] = {};
  for (double z : { 0.0, 100.0, H })
  {
    const QString kural = z == 0.0 ? altta : herYerde;
    Uye(m, Flans(m, z, 0), Flans(m, z, 3), ankastre, kural);
    Uye(m, Flans(m, z, 1), Flans(m, z, 2), ankastre, kural);
    vkiElemanZelvorTemel* bas = Uye(m, Flans(m, z, 0), Flans(m, z, 1), ankastre, kural);
    vkiElemanZelvorTemel* son = Uye(m, Flans(m, z, 3), Flans(m, z, 2), ankastre, kural);
    if (z == H)
    {
      ustEnine[0] = bas;
      ustEnine[1] = son;
    }
  }
  // A diagonal in the wall-side plane and one in the outer plane.
  Uye(m, Flans(m, 0, 0), Flans(m, H, 3), mafsalli, herYerde);
  Uye(m, Flans(m, 0, 1), Flans(m, H, 2), mafsalli, herYerde);
  m->Rebuild(false);

  // The deck: plates of the U sheet (no sizes asked) between the top
  // transoms.
  IkisiniSec(*m, ustEnine[0], ustEnine[1], ModulEkranKomutu::AyakPaneliEkle);
  KesitKaydi* sac = Kayit(QStringLiteral("U300X50X30x3"));
  if (sac->GetKesit()->GetKesitCinsi() != 8 || !m->SetFootPanels(ustEnine[0], ustEnine[1]))
  {
    throw std::runtime_error("the deck is refused");
  }
  m->SetPlateSectionRecord(sac, true);
  m->Rebuild(false);

  for (int ayak : { 0, 3 })
  {
    TekSec(*m, Flans(m, H, ayak), ModulEkranKomutu::AnkrajEkle);
    m->AddAnchorOnFlange(Flans(m, H, ayak), 1);
  }
  m->Rebuild(false);
  if (!m->GetStairs())
  {
    throw std::runtime_error("the default module has no stairs");
  }
  QString hata;
  if (!vkiZelvorProjesi::Current()->SaveModule(dosya, &hata))
  {
    throw std::runtime_error(Std(hata));
  }
}

// Step 2: the new project filled with the module file.
void ProjeYap(const QString& modulDosyasi, const QString& dosya)
{
  vkiZelvorProjesi* belge = vkiZelvorProjesi::Current();
  ProjeDegerleri degerler = belge->Degerler;
  degerler.IsinAdi = QString::fromUtf8("Örnek Proje");
  belge->SetDegerler(degerler);
  const double uzunluk = 600, yukseklik = 600;
  if (TekliCepheyiDenetle(uzunluk, yukseklik) != TekliCepheDenetimi::Gecerli)
  {
    throw std::runtime_error("the facade layout refuses the length or the height");
  }
  TaslagiYaz(*gCepheler(), TekliCepheTaslagi(uzunluk), yukseklik);
  gModul()->Clear();
  QString hata;
  if (!belge->OpenModule(modulDosyasi, &hata))
  {
    throw std::runtime_error(Std(hata));
  }

  // The long wall that faces the view once it is turned down from the roof.
  vkiZelvorCephe* cephe = gCepheler()->GetFacades().value(3);
  if (!cephe || std::abs(cephe->GetLength() - uzunluk) > 1e-6)
  {
    throw std::runtime_error("the plan has no long wall in front");
  }
  // "Otomatik Hesapla", then the anchors and the stairs typed.
  int satir = 0, sutun = 0;
  cephe->GetModuleCounts(satir, sutun);
  const OnerilenSayilar oneri = ProposedCounts(satir, sutun);
  CepheDialogGirdileri g;
  g.Genislik = QString::number(oneri.Sutun);
  g.Yukseklik = QString::number(oneri.Satir);
  g.Referans = QString::number(cephe->GetReferenceDistance());
  g.YerdenYukseklik = QString::number(cephe->GetBaseHeight());
  g.ModulArasi = QStringLiteral("0");
  g.CepheyeUzaklik = QStringLiteral("20");
  g.AnkrajAtimi = QStringLiteral("1");
  g.Makro = true;
  g.MerdivenSirasi = QStringLiteral("1");
  const std::vector<AralikAlani> alanlar = RangedInputs(*cephe, g);
  for (const AralikAlani& alan : alanlar)
  {
    if (!AralikIcinde(alan.Metin, alan.Sinir))
    {
      throw std::runtime_error("out of range: " + Std(alan.Alan));
    }
  }
  // What the dialog's OK checks before it takes the choice.
  if ((AlanDegeri(g.AnkrajAtimi) > 0.0 && !gModul()->HasAnchors()) ||
    !MacroWarning(*cephe, g, *gModul()).isEmpty() || !ScaffoldFits(*cephe, g, *gModul(), gAnkrajGirmeMesafesi) ||
    !DrawingWorkAllowed(WorkAfterFill(*cephe, *gCepheler(), g, *gModul())))
  {
    throw std::runtime_error("the facade dialog refuses the fill");
  }
  const QString neden = ApplyChoice(*cephe, { cephe->GetName(), g, SettingsChanged(*cephe, g) });
  if (!neden.isEmpty() || cephe->GetElements().isEmpty())
  {
    throw std::runtime_error("the fill is refused: " + Std(neden));
  }
  if (!belge->SaveProject(dosya, nullptr, &hata))
  {
    throw std::runtime_error(Std(hata));
  }
}
}

int main(int argc, char** argv)
{
  QCoreApplication app(argc, argv);
  const QDir klasor(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(ZK_EXAMPLES));
  try
  {
    InitGlobalProjectDefaults();
    const QString modul = klasor.filePath(QStringLiteral("caprazli-modul.zmd"));
    ModulTasarla(modul);
    ProjeYap(modul, klasor.filePath(QStringLiteral("ornek-proje.zpd")));
  }
  catch (const std::exception& e)
  {
    std::fprintf(stderr, "make_examples: %s\n", e.what());
    return 1;
  }
  return 0;
}
