/*
 * Implements the main view's rules without a screen: command texts, a selection that paints picked
 * elements red and remembers their colours, the right-click decision, and the entries of the
 * facade, single-element and multi-selection menus. ElemanSecimi registers itself as a watcher on
 * each element it selects. Leaving the scene then deselects the element with its colour given
 * back, and destruction only drops the pointer. The destructor unregisters from every element
 * still held. The menus are chosen from element geometry, exact class names and section type.
 */
#include "AnaEkranKurallari.h"

#include "ElemanYuklemleri.h"

#include "scaffold/Eleman/vkiElemanTaban.h"
#include "scaffold/Eleman/KesimIsi.h"
#include "scaffold/Kayit/DegerSinirlari.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Modul/ModulYardimcilari.h"

#include <QCoreApplication>

#include <cstring>

namespace
{
// Indexed by command value minus one, since the enum starts at 1. The eleventh text (KolonEkle) is
// empty because the element menu always passes its own text.
const char* const KomutMetinleri[AnaEkranKomutSayisi] = { "Cepheyi Temizle", "Cephe Zelvor Ayarları",
  "Elemanlari Sil", "Secimi Temizle", "Eleman Ekle", "Bağlatı Noktasi Ekle", "Ankraj Ekle", "Profili Değiştir",
  "Birleşim Şeklini Değiştir", "Kolonu Örme Kirişinden Ayır", "", "Bilgiler Göster", "Eleman Ekle", "Saç Ekle",
  "Merdiven Ekle", "Örme Kirişiyle Kolonu Bağla", "Poz Ekle", "Bağlantı Noktalarına Ekle", "Coklu Ankraj Ekle",
  "Yük Ekle", "Merdiveni Çevir" };

// Compares the exact runtime class name, so a subclass never matches; `e` must not be null.
bool Sinif(vkiElemanTaban* e, const char* ad)
{
  return std::strcmp(e->GetClassName(), ad) == 0;
}

MenuGirdisi Girdi(AnaEkranKomutu komut)
{
  return { komut, KomutMetni(komut) };
}

// Overrides the stored text, for example ElemanlariSil shown as "Merdiveni Sil", "Elemanı Sil" or
// "Elemanları Sil".
MenuGirdisi Girdi(AnaEkranKomutu komut, const char* metin)
{
  return { komut, QString::fromUtf8(metin) };
}
}

QString KomutMetni(AnaEkranKomutu komut)
{
  // `komut` must be one of the 21 enumerators; for example MerdivenCevir (21) reads index 20.
  return QString::fromUtf8(KomutMetinleri[static_cast<int>(komut) - 1]);
}

// --- Selection ----------------------------------------------------------------

ElemanSecimi::~ElemanSecimi()
{
  for (const auto& s : this->Secili)
  {
    s.first->RemoveIzleyici(this);
  }
}

// Only the first match is removed and the loop returns, which is enough because Select never adds
// an element twice. No colour is given back here.
void ElemanSecimi::ElemanSiliniyor(vkiElemanTaban* eleman)
{
  // The element clears its own list of referrers; only the pointer goes.
  for (int i = 0; i < this->Secili.size(); ++i)
  {
    if (this->Secili[i].first == eleman)
    {
      this->Secili.remove(i);
      return;
    }
  }
}

bool ElemanSecimi::Contains(vkiElemanTaban* e) const
{
  for (const auto& s : this->Secili)
  {
    if (s.first == e)
    {
      return true;
    }
  }
  return false;
}

QVector<vkiElemanTaban*> ElemanSecimi::GetSelectionOrder() const
{
  QVector<vkiElemanTaban*> sira;
  sira.reserve(this->Secili.size());
  for (const auto& s : this->Secili)
  {
    sira.push_back(s.first);
  }
  return sira;
}

QColor ElemanSecimi::GetRememberedColor(vkiElemanTaban* e) const
{
  for (const auto& s : this->Secili)
  {
    if (s.first == e)
    {
      const Renk& c = s.second;
      // Each component is scaled by 255 and truncated, so 0.5 becomes 127.
      return QColor(static_cast<int>(c[0] * 255), static_cast<int>(c[1] * 255), static_cast<int>(c[2] * 255), 255);
    }
  }
  return QColor();
}

void ElemanSecimi::SetRememberedColor(vkiElemanTaban* e, const QColor& renk)
{
  for (auto& s : this->Secili)
  {
    if (s.first == e)
    {
      s.second = { renk.red() / 255.0, renk.green() / 255.0, renk.blue() / 255.0 };
    }
  }
}

namespace
{
void GeriVer(vkiElemanTaban* e, const std::array<double, 3>& renk)
{
  e->SetColorP(renk.data());
}
}

void ElemanSecimi::Select(vkiElemanTaban* e)
{
  if (this->Contains(e))
  {
    return;
  }
  // The colour is copied before painting red, so Deselect and Reset restore the exact doubles.
  const double* c = e->GetColor();
  this->Secili.push_back({ e, { c[0], c[1], c[2] } });
  // The registration makes scene removal call Deselect and destruction call ElemanSiliniyor.
  e->AddIzleyici(this);
  e->SetColor(1.0, 0.0, 0.0);
}

void ElemanSecimi::Deselect(vkiElemanTaban* e)
{
  for (int i = 0; i < this->Secili.size(); ++i)
  {
    if (this->Secili[i].first == e)
    {
      GeriVer(e, this->Secili[i].second);
      e->RemoveIzleyici(this);
      this->Secili.remove(i);
      return;
    }
  }
}

void ElemanSecimi::Reset()
{
  for (const auto& s : this->Secili)
  {
    GeriVer(s.first, s.second);
    s.first->RemoveIzleyici(this);
  }
  this->Secili.clear();
}

SagTikSonucu ApplyRightClick(ElemanSecimi& secim, vkiElemanTaban* e, bool ctrl)
{
  // A selection of two, plain click on empty space: nothing is reset and the multi menu follows. A
  // selection of one, same click: it is reset and ReferansSecimi follows. A plain click on an
  // unselected element resets, so n is 0 below.
  if (!secim.IsEmpty() && !ctrl)
  {
    if ((e && !secim.Contains(e)) || (!e && secim.GetCount() == 1))
    {
      secim.Reset();
    }
  }
  if (!e)
  {
    if (!ctrl && secim.IsEmpty())
    {
      return SagTikSonucu::ReferansSecimi;
    }
    // A Ctrl click on empty space changes nothing and asks for neither render nor menu.
    if (ctrl || secim.GetCount() <= 1)
    {
      return SagTikSonucu::Dur;
    }
    return SagTikSonucu::CokluSecimMenusu;
  }
  // Counted after the reset above, so that a plain click outside the
  // selection selects the element it hits.
  const int n = secim.GetCount();
  if (ctrl)
  {
    if (secim.Contains(e))
    {
      secim.Deselect(e);
    }
    else
    {
      secim.Select(e);
    }
    return SagTikSonucu::MenuYok;
  }
  if (n == 0)
  {
    secim.Select(e);
    return SagTikSonucu::ElemanMenusu;
  }
  // Here `e` is the one selected element, because an unselected one would have reset the
  // selection.
  if (n == 1)
  {
    return SagTikSonucu::ElemanMenusu;
  }
  return SagTikSonucu::CokluSecimMenusu;
}

// --- Menus ----------------------------------------------------------------------

MenuGirdileri FillFacadeMenu(vkiZelvorCephe* cephe)
{
  MenuGirdileri menu;
  if (cephe && !cephe->GetElements().isEmpty())
  {
    menu << Girdi(AnaEkranKomutu::CepheyiTemizle);
  }
  menu << Girdi(AnaEkranKomutu::CepheZelvorAyarlari);
  return menu;
}

MenuGirdileri FillSingleElementMenu(vkiElemanTaban* e)
{
  MenuGirdileri menu;
  if (!e)
  {
    return menu;
  }
  // A staircase gets only its delete entry.
  if (Sinif(e, "vkiElemanZelvorMerdiven"))
  {
    menu << Girdi(AnaEkranKomutu::ElemanlariSil, "Merdiveni Sil");
    return menu;
  }
  const double* p = e->GetBaslangicNoktasiPtr();
  const double* q = e->GetBitisNoktasiPtr();
  const bool flans = IsFlange(e);
  const int cins = SectionType(e);
  // Offered when the start and end share a coordinate on some axis, the section type is not 8, and
  // the element is neither an anchor class nor already a flange.
  if ((p[2] == q[2] || p[1] == q[1] || p[0] == q[0]) && cins != 8 && !Sinif(e, "vkiElemanZelvorAnkraj") && !flans)
  {
    menu << Girdi(AnaEkranKomutu::FlansEkle);
  }
  if (flans)
  {
    auto* cephe = dynamic_cast<vkiZelvorCephe*>(GetElementModul(e));
    // An anchor is offered only on a facade whose effective wall distance is nonzero.
    if (cephe && cephe->GetEffectiveWallDistance() != 0)
    {
      menu << Girdi(AnaEkranKomutu::AnkrajEkle);
    }
  }
  if (e->GetBirlesimSekli())
  {
    menu << Girdi(AnaEkranKomutu::MafsalDegisimi);
  }
  if (!flans && (cins != 8 || e->GetTotalRotationY() != 0))
  {
    menu << Girdi(AnaEkranKomutu::ProfilDegistir);
  }
  if (CanDetachColumn(e))
  {
    menu << Girdi(AnaEkranKomutu::OrmeKolonBirlesimiAyir);
  }
  if (IsColumn(e))
  {
    // Ends are truncated to int, so a z of 0.5 counts as 0 and gives no "Alta Kolon Ekle".
    if (!e->GetBaslangicUcElemani() && static_cast<int>(p[2]) > 0 && static_cast<int>(q[2]) > 0)
    {
      menu << Girdi(AnaEkranKomutu::KolonEkle, "Alta Kolon Ekle");
    }
    else if (e->GetBaslangicUcElemani() && !FindConnectedColumn(e))
    {
      menu << Girdi(AnaEkranKomutu::KolonEkle, "Uste Kolon Ekle");
    }
  }
  menu << Girdi(AnaEkranKomutu::ElemanlariSil, "Elemanı Sil");
  menu << Girdi(AnaEkranKomutu::BilgileriGoster);
  return menu;
}

MenuGirdileri FillMultiSelectionMenu(const QVector<vkiElemanTaban*>& secili)
{
  MenuGirdileri menu;
  // The pair rules are tried in order and only the first that holds adds an entry.
  if (secili.size() == 2)
  {
    vkiElemanTaban* a = secili[0];
    vkiElemanTaban* b = secili[1];
    const double* as = a->GetBaslangicNoktasiPtr();
    const double* ab = a->GetBitisNoktasiPtr();
    const double* bs = b->GetBaslangicNoktasiPtr();
    const double* bb = b->GetBitisNoktasiPtr();
    if (IsFlange(a) && IsFlange(b) && a->GetBaslangicUcElemani() != b->GetBaslangicUcElemani())
    {
      menu << Girdi(AnaEkranKomutu::IkiFlansSecili);
    }
    else if (std::strcmp(a->GetClassName(), b->GetClassName()) == 0 && a->GetKesit() == b->GetKesit() &&
      SectionType(a) != 8 && SharedAxisLetter(as, ab) != 'n' && SharedAxisLetter(bs, bb) != 'n' &&
      as[2] == bb[2] && ab[2] == bs[2])
    {
      menu << Girdi(AnaEkranKomutu::IkiYatayElemanSecili);
    }
    else if (CanJoinColumnToLedger(a, b))
    {
      menu << Girdi(AnaEkranKomutu::KolonOrmeSecili);
    }
  }
  menu << Girdi(AnaEkranKomutu::SecimiTemizle);
  menu << Girdi(AnaEkranKomutu::ElemanlariSil, "Elemanları Sil");
  // Starts false for an empty list, so an empty selection gets no flange or anchor entries.
  bool hepsiFlans = !secili.isEmpty();
  for (vkiElemanTaban* e : secili)
  {
    hepsiFlans = hepsiFlans && IsFlange(e);
  }
  if (hepsiFlans)
  {
    menu << Girdi(AnaEkranKomutu::CokluFlans) << Girdi(AnaEkranKomutu::CokluAnkraj);
  }
  return menu;
}

double NewElementsWork(int n)
{
  using namespace DegerSinirlari;
  // Linear in n with the same per-element cost, so n = 0 gives 0.
  return n * (CopyWork(YarikliBoruUcgenleri + KoniUcgenleri) + IsKati + IsYariklar + IsAnkraj);
}

QString DrawingWorkWarning(double work)
{
  // Both numbers are shown with no decimal places.
  return QCoreApplication::translate("vkfZelvorAnaEkrani",
    "Bu işlemle proje çizilemeyecek kadar ağırlaşır!\nÇizim yükü %1 olur, en çok %2 açılır (düz bir eleman 1 "
    "sayılır).")
    .arg(QString::number(work, 'f', 0), QString::number(DegerSinirlari::EnCokCizimIsi, 'f', 0));
}
