/*
 * Decides the module view's behaviour without drawing anything. Element kinds come from exact
 * class names and the module's foot, plate, member and flange lists. The menus are lists of
 * ModulEkranKomutu chosen by kind. DecideModuleRightClick turns a click and the current first and
 * second selection into one ModulSagTikKarari. ModulSecimi holds the two selections, paints them
 * red, and keeps for each the colour to give back. It registers as a watcher of every held
 * element, so an element that is destroyed drops out of the selection.
 */
#include "ModulEkraniKurallari.h"

#include "analysis/vkiKesit.h"
#include "scaffold/Proje/KesitKaydi.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorFlans.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorTemel.h"
#include "scaffold/Zelvor/Modul/ZelvorModulu.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace
{
// The section kind that FillMemberMenu treats as U.
constexpr int UKesitCinsi = 8;

// Matches the exact class name, not a base class; a null element is never a match.
bool SinifAdi(vkiElemanTaban* e, const char* ad)
{
  return e && std::strcmp(e->GetClassName(), ad) == 0;
}

template <class Liste>
bool Icinde(const Liste& liste, const vkiElemanTaban* e)
{
  return std::find(liste.begin(), liste.end(), e) != liste.end();
}

double OrtaX(vkiElemanTaban* e)
{
  return (e->GetBaslangicKoordinati(0) + e->GetBitisKoordinati(0)) / 2.0;
}
}

QString ModulKomutMetni(ModulEkranKomutu komut)
{
  static const char* const metinler[ModulEkranKomutSayisi] = { "Profili Değiştir", "Elemanı Sil", "Eleman Ekle",
    "Ayak Sacı Ekle", "Birleşim Şeklini Değiştir", "Elemanın Özellikleri", "Ankraj Ekle", "Saci Sil",
    "Ankrajı Sil", "Makro Düzenle", "Bağlantı Noktasi Ekle", "Elemanı Sil", "Istisna Eleman Ekle",
    "Yükleme Modunu Değiştir" };
  // The enum starts at 1, so ProfilDegistir maps to index 0. Any value outside 1 to 14 gives an
  // empty string.
  const int i = static_cast<int>(komut) - 1;
  return i >= 0 && i < ModulEkranKomutSayisi ? QString::fromUtf8(metinler[i]) : QString();
}

// --- Element kinds -----------------------------------------------------------------

bool IsModuleFlange(vkiElemanTaban* e)
{
  return SinifAdi(e, vkiElemanZelvorFlans::StaticClassName());
}

bool IsModuleAnchor(vkiElemanTaban* e)
{
  return SinifAdi(e, vkiElemanZelvorAnkraj::StaticClassName());
}

bool IsConnectionFlange(const vkiElemanlarZelvor::ZelvorModulu& modul, vkiElemanTaban* e)
{
  return IsModuleFlange(e) && Icinde(modul.GetConnectionFlanges(), e);
}

bool IsModuleMember(const vkiElemanlarZelvor::ZelvorModulu& modul, vkiElemanTaban* e)
{
  return SinifAdi(e, vkiElemanZelvorTemel::StaticClassName()) && Icinde(modul.GetMembers(), e);
}

ModulElemanTuru ModuleElementKind(const vkiElemanlarZelvor::ZelvorModulu& modul, vkiElemanTaban* e)
{
  // The order decides the kind: feet first, then the plate list, then flange and anchor by class.
  // Anything left over, whatever its class, is a member.
  if (modul.FindFoot(e))
  {
    return ModulElemanTuru::Ayak;
  }
  if (modul.FindInExtraList(e))
  {
    return ModulElemanTuru::AyakSaci;
  }
  if (IsModuleFlange(e))
  {
    return ModulElemanTuru::Flans;
  }
  return IsModuleAnchor(e) ? ModulElemanTuru::Ankraj : ModulElemanTuru::Uye;
}

bool IsFootPanelPair(const vkiElemanlarZelvor::ZelvorModulu& modul, vkiElemanTaban* a, vkiElemanTaban* b)
{
  // Only members: the plates go at every rebuild, and a module file keeps
  // the pair as two of its members.
  if (a == b || !IsModuleMember(modul, a) || !IsModuleMember(modul, b) || a->GetBoy() != b->GetBoy())
  {
    return false;
  }
  const double* as = a->GetBaslangicNoktasiPtr();
  const double* ae = a->GetBitisNoktasiPtr();
  const double* bs = b->GetBaslangicNoktasiPtr();
  const double* be = b->GetBitisNoktasiPtr();
  // Both members must be horizontal and at one height, compared exactly.
  if (as[2] != ae[2] || bs[2] != be[2] || as[2] != be[2])
  {
    return false;
  }
  const double amx = (as[0] + ae[0]) / 2.0;
  const double bmx = (bs[0] + be[0]) / 2.0;
  if (amx != bmx)
  {
    return true;
  }
  // Example: a runs (0,0,100) to (50,0,100) and b runs (0,40,100) to (50,40,100). Both x midpoints
  // are 25, and the y midpoints 0 and 40 differ, so this is a pair.
  return (as[1] + ae[1]) / 2.0 != (bs[1] + be[1]) / 2.0;
}

// --- Selection -----------------------------------------------------------------------

ModulSecimi::ModulSecimi(const vkiElemanlarZelvor::ZelvorModulu* modul)
  : Modul(modul)
{
}

ModulSecimi::~ModulSecimi()
{
  // Unregisters from any element still held.
  this->Drop(0);
  this->Drop(1);
}

void ModulSecimi::Hold(int hangisi, vkiElemanTaban* e)
{
  this->Secilen[hangisi].Eleman = e;
  // Registering lets ElemanSiliniyor clear the pointer when the element is destroyed.
  e->AddIzleyici(this);
}

void ModulSecimi::Drop(int hangisi)
{
  Secili& s = this->Secilen[hangisi];
  if (s.Eleman)
  {
    s.Eleman->RemoveIzleyici(this);
  }
  s = Secili();
  // A group belongs to the first selection, so dropping the first also ends the group.
  if (hangisi == 0)
  {
    this->Grubu = Grup::Tek;
  }
}

void ModulSecimi::ElemanSiliniyor(vkiElemanTaban* eleman)
{
  // The element clears its own list of referrers; only the pointers go.
  for (int i = 0; i < 2; ++i)
  {
    if (this->Secilen[i].Eleman == eleman)
    {
      // No colour is given back, because the element is going away.
      this->Secilen[i] = Secili();
      if (i == 0)
      {
        this->Grubu = Grup::Tek;
      }
    }
  }
}

bool ModulSecimi::IsHeldElsewhere(vkiElemanTaban* e, int hangisi) const
{
  if (this->Secilen[1 - hangisi].Eleman == e)
  {
    return true;
  }
  // Only a second selection can fall inside the first's group. Example: with the feet group held,
  // picking another foot as second finds it red already.
  if (hangisi == 1 && this->Secilen[0].Eleman && this->Modul)
  {
    return (this->Grubu == Grup::Ayaklar && this->Modul->FindFoot(e)) ||
      (this->Grubu == Grup::Saclar && this->Modul->FindInExtraList(e));
  }
  return false;
}

void ModulSecimi::SaveSource(vkiElemanTaban* e, int hangisi)
{
  Secili& s = this->Secilen[hangisi];
  // The library record wins. Only a section outside the library falls back to a saved colour.
  s.Kayit = FindSectionRecord(e->GetKesit());
  if (s.Kayit)
  {
    return;
  }
  if (this->IsHeldElsewhere(e, hangisi))
  {
    // Already red: the other selection knows the colour it had.
    const Secili& diger = this->Secilen[1 - hangisi];
    const Secili& kaynak = diger.Eleman ? diger : this->Secilen[0];
    s.Kayit = kaynak.Kayit;
    s.Renk = kaynak.Renk;
    return;
  }
  const double* c = e->GetColor();
  // Read before Select paints the element red. Each component is multiplied by 255 and truncated,
  // so 0.5 gives 127.
  s.Renk = QColor(static_cast<int>(c[0] * 255), static_cast<int>(c[1] * 255), static_cast<int>(c[2] * 255), 255);
}

void ModulSecimi::SetFirstRecord(KesitKaydi* kayit)
{
  if (this->Secilen[0].Eleman && kayit)
  {
    this->Secilen[0].Kayit = kayit;
  }
}

QColor ModulSecimi::GetSavedColor(int hangisi) const
{
  const Secili& s = this->Secilen[hangisi];
  if (!s.Eleman)
  {
    return QColor();
  }
  return s.Kayit ? s.Kayit->Renk : s.Renk;
}

template <class Liste>
void ModulSecimi::Paint(const Liste& liste, const QColor& renk)
{
  for (vkiElemanTaban* e : liste)
  {
    if (e)
    {
      e->SetColor(renk.red() / 255.0, renk.green() / 255.0, renk.blue() / 255.0);
    }
  }
}

void ModulSecimi::Select(vkiElemanTaban* e, int hangisi)
{
  if (!e)
  {
    return;
  }
  if (this->Secilen[hangisi].Eleman)
  {
    // The previous occupant gets its colour back first, so its saved source is not lost.
    hangisi == 0 ? this->RestoreFirst() : this->RestoreSecond();
  }
  // SaveSource must run before SetColor; otherwise it would save red.
  this->SaveSource(e, hangisi);
  this->Hold(hangisi, e);
  e->SetColor(1.0, 0.0, 0.0);
}

void ModulSecimi::SelectFeet(vkiElemanTaban* ayak)
{
  if (!ayak || !this->Modul)
  {
    return;
  }
  // Select runs while Grubu still holds the old group, so restoring a previous first also repaints
  // that group.
  this->Select(ayak, 0);
  this->Grubu = Grup::Ayaklar;
  this->Paint(this->Modul->GetFeet(), QColor(255, 0, 0));
}

void ModulSecimi::SelectPlates(vkiElemanTaban* sac)
{
  if (!sac || !this->Modul)
  {
    return;
  }
  this->Select(sac, 0);
  this->Grubu = Grup::Saclar;
  this->Paint(this->Modul->GetFootPanelPlates(), QColor(255, 0, 0));
}

void ModulSecimi::RestoreFirst()
{
  Secili& s = this->Secilen[0];
  if (!s.Eleman)
  {
    return;
  }
  const QColor renk = this->GetSavedColor(0);
  // Every element of the group gets the first's saved colour, then the first element itself; Drop
  // then resets the group to Tek.
  if (this->Modul && this->Grubu == Grup::Ayaklar)
  {
    this->Paint(this->Modul->GetFeet(), renk);
  }
  else if (this->Modul && this->Grubu == Grup::Saclar)
  {
    this->Paint(this->Modul->GetFootPanelPlates(), renk);
  }
  this->Paint(std::array<vkiElemanTaban*, 1>{ { s.Eleman } }, renk);
  this->Drop(0);
}

void ModulSecimi::RestoreSecond()
{
  Secili& s = this->Secilen[1];
  if (s.Eleman)
  {
    this->Paint(std::array<vkiElemanTaban*, 1>{ { s.Eleman } }, this->GetSavedColor(1));
    this->Drop(1);
  }
}

void ModulSecimi::RestoreAll()
{
  // The second first: when one element is selected twice, the first
  // selection's colour is the one it keeps.
  this->RestoreSecond();
  this->RestoreFirst();
}

void ModulSecimi::ForgetFirst()
{
  // Only unregisters; the element keeps whatever colour it has.
  this->Drop(0);
}

// --- Menus ---------------------------------------------------------------------------

QVector<ModulEkranKomutu> FillMemberMenu(vkiElemanTaban* e)
{
  using K = ModulEkranKomutu;
  QVector<K> menu{ K::ProfilDegistir, K::BirlesimSekliniDegistir, K::MakroDuzenle };
  // An element without a section counts as not U, so it gets BaglantiNoktasiEkle unless it is a
  // flange.
  const bool u = e->GetKesit() && e->GetKesit()->GetKesitCinsi() == UKesitCinsi;
  if (!u && !IsModuleFlange(e))
  {
    menu << K::BaglantiNoktasiEkle;
  }
  menu << K::ElemanSil << K::ElemanOzellikleriniGoster;
  return menu;
}

namespace
{
/// "Ankraj Ekle" on a connection flange whose midpoint lies on x = 0,
/// "Elemanı Sil" on any other flange.
QVector<ModulEkranKomutu> FlansMenusu(const vkiElemanlarZelvor::ZelvorModulu& modul, vkiElemanTaban* f)
{
  if (IsConnectionFlange(modul, f))
  {
    // The x midpoint is compared exactly with 0. A connection flange elsewhere gets an empty menu.
    return OrtaX(f) == 0.0 ? QVector<ModulEkranKomutu>{ ModulEkranKomutu::AnkrajEkle } : QVector<ModulEkranKomutu>{};
  }
  return { ModulEkranKomutu::ElemanFlansSil };
}
}

QVector<ModulEkranKomutu> FillModuleSingleElementMenu(
  const vkiElemanlarZelvor::ZelvorModulu& modul, vkiElemanTaban* e, bool ctrl)
{
  using K = ModulEkranKomutu;
  switch (ModuleElementKind(modul, e))
  {
    case ModulElemanTuru::Ayak:
      return { K::ProfilDegistir, K::ElemanOzellikleriniGoster };
    case ModulElemanTuru::AyakSaci:
      return { K::ProfilDegistir, K::ElemanOzellikleriniGoster, K::TabanElemaniSil };
    case ModulElemanTuru::Flans:
      // With Ctrl held, flanges and members get no menu, so that a second element can be picked.
      return ctrl ? QVector<K>{} : FlansMenusu(modul, e);
    case ModulElemanTuru::Ankraj:
      return { K::ProfilDegistir, K::ElemanOzellikleriniGoster, K::BirlesimSekliniDegistir, K::AnkrajSil };
    case ModulElemanTuru::Uye:
      break;
  }
  return ctrl ? QVector<K>{} : FillMemberMenu(e);
}

QVector<ModulEkranKomutu> FillGeneralModeMenu(
  const vkiElemanlarZelvor::ZelvorModulu& modul, vkiElemanTaban* f, vkiElemanTaban* s)
{
  using K = ModulEkranKomutu;
  // Always starts with IstisnaElemanEkle. Example: f an anchor and no s gives IstisnaElemanEkle,
  // AnkrajEkle, YuklemeModuAyarla, AnkrajSil.
  QVector<K> menu{ K::IstisnaElemanEkle };
  if (f && !s)
  {
    menu << K::AnkrajEkle;
    const bool uye = IsModuleMember(modul, f);
    const bool ankraj = IsModuleAnchor(f);
    if (uye || ankraj)
    {
      menu << K::YuklemeModuAyarla;
    }
    if (ankraj)
    {
      menu << K::AnkrajSil;
    }
    else if (uye)
    {
      menu << K::ElemanSil;
    }
  }
  return menu;
}

// --- Right-click -----------------------------------------------------------------------

namespace
{
using Karar = ModulSagTikKarari;

Karar TekElemanMenusu(const vkiElemanlarZelvor::ZelvorModulu& modul, vkiElemanTaban* p, bool ctrl, bool geriVer)
{
  // Selects p as first, with the menu for its kind.
  Karar k;
  k.GeriVer = geriVer;
  k.Sec = Karar::Secim::Ilk;
  k.Menu = FillModuleSingleElementMenu(modul, p, ctrl);
  return k;
}

Karar Bitir(const QString& uyari = QString())
{
  // Ends the click: colours go back, nothing is selected, no menu, and optionally a warning.
  Karar k;
  k.Uyari = uyari;
  k.GeriVer = true;
  return k;
}

Karar Klasik(const vkiElemanlarZelvor::ZelvorModulu& modul, vkiElemanTaban* p, vkiElemanTaban* f,
  vkiElemanTaban* s, bool ctrl)
{
  Karar k;
  const bool secili = p && (p == f || p == s);
  // With two elements selected, a menu comes only when the click lands on one of them. A
  // same-class flange pair gets ElemanEkle and a foot-panel pair gets AyakPaneliEkle; anything
  // else clears.
  if (f && s)
  {
    if (IsModuleFlange(f) && std::strcmp(f->GetClassName(), s->GetClassName()) == 0 && secili)
    {
      k.Menu = { ModulEkranKomutu::ElemanEkle };
      return k;
    }
    if (IsFootPanelPair(modul, f, s) && secili)
    {
      k.Menu = { ModulEkranKomutu::AyakPaneliEkle };
      return k;
    }
    return Bitir();
  }
  if (!p)
  {
    // A click on empty space clears any selection and opens no menu.
    k.GeriVer = f != nullptr;
    return k;
  }
  if (!f)
  {
    return TekElemanMenusu(modul, p, ctrl, false);
  }
  if (!IsModuleFlange(p))
  {
    // With Ctrl, a member that pairs with the first into a foot panel becomes the second
    // selection. Otherwise the old selection goes back and p starts over.
    if (ctrl && IsFootPanelPair(modul, f, p))
    {
      k.Sec = Karar::Secim::Ikinci;
      return k;
    }
    return TekElemanMenusu(modul, p, ctrl, true);
  }
  if (!IsModuleFlange(f))
  {
    return TekElemanMenusu(modul, p, ctrl, true);
  }
  if (!ctrl)
  {
    return TekElemanMenusu(modul, p, false, true);
  }
  const double* a = f->GetBaslangicNoktasiPtr();
  const double* b = p->GetBaslangicNoktasiPtr();
  // Start points are compared exactly. Example: f at (0,0) and p at (0,100) share x, so p becomes
  // the second. (0,0) against (50,100) shares neither and is refused as diagonal.
  const bool x = a[0] == b[0];
  const bool y = a[1] == b[1];
  if (x && y)
  {
    return Bitir(QString::fromUtf8("Bağlantı noktaları aynı x,y düzleminde olamaz!"));
  }
  if (x || y)
  {
    k.Sec = Karar::Secim::Ikinci;
    return k;
  }
  return Bitir(QString::fromUtf8("İçerden çapraz eleman atılamaz!"));
}

Karar Genel(const vkiElemanlarZelvor::ZelvorModulu& modul, vkiElemanTaban* p, vkiElemanTaban* f,
  vkiElemanTaban* s, bool ctrl)
{
  Karar k;
  if (!p)
  {
    // Empty space with Ctrl does nothing. Without Ctrl, and with nothing selected, the menu holds
    // only IstisnaElemanEkle, since f and s are both null here.
    if (!ctrl)
    {
      if (!f && !s)
      {
        k.Menu = FillGeneralModeMenu(modul, f, s);
      }
      k.GeriVer = f != nullptr || s != nullptr;
    }
    return k;
  }
  if (!f)
  {
    k.Sec = Karar::Secim::Ilk;
    return k;
  }
  if (!s && ctrl)
  {
    k.Sec = Karar::Secim::Ikinci;
    return k;
  }
  // A click on an unselected element restarts the selection without Ctrl. With Ctrl, and both
  // selections full, the click is ignored.
  if (p != f && p != s)
  {
    if (!ctrl)
    {
      k.GeriVer = true;
      k.Sec = Karar::Secim::Ilk;
    }
    return k;
  }
  if (!ctrl)
  {
    // A second click on a selected element opens the typed-coordinate menu.
    k.Menu = FillGeneralModeMenu(modul, f, s);
  }
  return k;
}
}

ModulSagTikKarari DecideModuleRightClick(const vkiElemanlarZelvor::ZelvorModulu& modul, vkiElemanTaban* p,
  vkiElemanTaban* f, vkiElemanTaban* s, bool ctrl, unsigned mod)
{
  // Mode 1 uses Genel; every other value of mod uses Klasik.
  return mod == 1 ? Genel(modul, p, f, s, ctrl) : Klasik(modul, p, f, s, ctrl);
}
