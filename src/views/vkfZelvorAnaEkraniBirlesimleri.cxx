// The main 3D view's commands on two chosen elements: the sheet between two
// ledgers, the stairs between a ledger and a post, the position name, and
// joining a column to a ledger and parting them again.
#include "vkfZelvorAnaEkrani.h"

#include "AnaEkranKomutYardimi.h"
#include "AralikGirdisi.h"
#include "ElemanKomutlari.h"
#include "OnaySorusu.h"
#include "ElemanYuklemleri.h"
#include "KomutSorulari.h"

#include "analysis/vkiKesit.h"
#include "scaffold/Eleman/CizimIsi.h"
#include "scaffold/Zelvor/Cephe/CizimYuku.h"
#include "scaffold/Eleman/vkiElemanTaban.h"
#include "scaffold/Proje/KesitKaydi.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorFlans.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorTemel.h"
#include "scaffold/Zelvor/Islem/vkfProcessHandler.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "scaffold/Zelvor/Modul/ZelvorModulu.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

using AnaEkranKomutYardimi::SahibiDegisti;
using AnaEkranKomutYardimi::U;

// --- Sheets, stairs, position names -----------------------------------------------

void vkfZelvorAnaEkrani::IkiYatayElemanSeciliFunc()
{
  // The selection is copied once, so its pick order stays fixed while the dialogs below run; only
  // the first two picked elements are used as the ledgers.
  const QVector<vkiElemanTaban*> secili = this->Selected();
  // With fewer than two picks there is nothing to lay a sheet between, and the selection is left
  // as it is.
  if (secili.size() < 2)
  {
    return;
  }
  vkiElemanTaban* a = secili[0];
  vkiElemanTaban* b = secili[1];
  // OnOneFacade shows its own warning when the two ledgers have different owners.
  if (!this->OnOneFacade(a, b))
  {
    return;
  }
  // Any element already connected to both ledgers blocks the sheet, and the user must delete it
  // first.
  if (ShareConnectedElement(a, b))
  {
    this->Warn(U("Uyarı!"), U("Saç Atılacak Elemanların Arası Boş Olmalı\n Önce Aradaki Elemanları Siliniz!"));
    this->ResetSelection();
    return;
  }
  // A cancelled section choice returns with the selection untouched.
  KesitKaydi* kayit = AskLibrarySection(this, U("Profili Seç"));
  if (!kayit)
  {
    return;
  }
  // The sizes are asked only for a section whose kind is not 8; for kind 8, BuildFootPanels gets
  // nullptr instead of boyut.
  double boyut[5] = { 0, 0, 0, 0, 0 };
  const bool ozel = kayit->GetKesit()->GetKesitCinsi() != 8;
  if (ozel)
  {
    if (!AskFootPanelSize(this, 1, boyut))
    {
      this->ResetSelection();
      return;
    }
    // A sheet of no height is no sheet (the width question refuses 0).
    if (boyut[0] <= 0)
    {
      this->ResetSelection();
      this->RenderView();
      return;
    }
  }
  // BuildFootPanels fills saclar with the new plates; a false return is reported as too many
  // plates.
  std::vector<vkiElemanZelvorTemel*> saclar;
  if (!vkiElemanlarZelvor::ZelvorModulu::BuildFootPanels(saclar, a, b, kayit, ozel ? boyut : nullptr))
  {
    WarnTooManyPlates(this);
    this->ResetSelection();
    this->RenderView();
    return;
  }
  // The work check runs after building so it can count the plates; a refusal deletes them here,
  // because they are not yet in the mapper, an owner or the history.
  if (!this->AllowsMoreWork(NewElementsWork(static_cast<int>(saclar.size()))))
  {
    for (vkiElemanZelvorTemel* s : saclar)
    {
      delete s;
    }
    this->ResetSelection();
    this->RenderView();
    return;
  }
  // After OnOneFacade, a's owner is b's owner too, and it takes every plate.
  vkiElemanSahibi* sahip = GetElementModul(a);
  QVector<vkiElemanTaban*> kayitlar;
  // Each plate is linked both ways to both ledgers, so a later deletion plan sees it as connected
  // to a and b.
  for (vkiElemanZelvorTemel* s : saclar)
  {
    this->AddSolid(s);
    s->SetUcElemanlari(a, b);
    s->SetModul(sahip);
    if (sahip)
    {
      sahip->AddElement(s);
    }
    a->AddBagliEleman(s);
    b->AddBagliEleman(s);
    kayitlar << s;
  }
  // A single flush after the loop shows every queued plate at once.
  if (this->SpeedyMapper)
  {
    this->SpeedyMapper->FlushPendingAdds();
  }
  this->ResetSelection();
  // The plates go into one list entry, so a single undo removes them all.
  if (this->ProcessHandler && !kayitlar.isEmpty())
  {
    this->ProcessHandler->ProcessAddList(ProcessKind::AddItems, kayitlar);
  }
  this->RenderView();
}

void vkfZelvorAnaEkrani::IkiDikeyYatayElemanSeciliFunc()
{
  const QVector<vkiElemanTaban*> secili = this->Selected();
  bool tamam = false;
  const double aci = QInputDialog::getDouble(this, U("Merdiven Eksen Acisi"),
    U("Tam Tersi Yöne Döndermek İçin 180\n Sabit Kalması İçin 0 Giriniz"), 0, 0, 360, 1, &tamam);
  vkiElemanZelvorMerdiven* modulMerdiveni = gModul()->GetStairs();
  const double L = modulMerdiveni ? modulMerdiveni->GetBoy() : 0.0;
  const double H = gModul()->GetH();
  // Without module stairs, or with stairs shorter than the module is high,
  // there is no flight to lay.
  const vkiCizimIsi ucus = modulMerdiveni ? modulMerdiveni->GetCizimIsi() : vkiCizimIsi();
  // A cancelled angle, fewer than two picks, no module stairs or stairs shorter than the module
  // height all skip to clearing the selection and rendering.
  if (tamam && secili.size() >= 2 && modulMerdiveni && L >= H && this->AllowsMoreWork(ucus.Cizim + ucus.Insa))
  {
    vkiElemanTaban* a = secili[0];
    vkiElemanTaban* b = secili[1];
    // u is the element whose start lies higher; the start height of the other element, o, becomes
    // the height of the flight's far end.
    vkiElemanTaban* u = a->GetBaslangicKoordinati(2) > b->GetBaslangicKoordinati(2) ? a : b;
    vkiElemanTaban* o = u == a ? b : a;
    // The flight's plan reach, with the stairs length L as the slope and H as the rise: L = 300
    // and H = 180 give run = 240.
    const double run = std::sqrt(L * L - H * H);
    const double* us = u->GetBaslangicNoktasiPtr();
    const double* ub = u->GetBitisNoktasiPtr();
    // The plan direction of u, plus the typed angle, plus 90°, in radians: for u along +x and an
    // angle of 0 the flight runs along +y, and 180 turns it to -y.
    const double teta = (std::atan2(ub[1] - us[1], ub[0] - us[0]) * 180.0 / M_PI + aci + 90.0) * M_PI / 180.0;
    const double orta[2] = { (us[0] + ub[0]) / 2, (us[1] + ub[1]) / 2 };
    const double uc[3] = { orta[0] + run * std::cos(teta), orta[1] + run * std::sin(teta),
      o->GetBaslangicKoordinati(2) };
    // The flight's far end, turned by the typed angle, is written to the file.
    if (!DegerSinirlari::HepsiIcinde(uc, 3, DegerSinirlari::Koordinat))
    {
      AralikUyarisiGoster(this, U("Merdiven ucunun koordinatları (cm)"), DegerSinirlari::Koordinat);
      this->ResetSelection();
      return;
    }
    vkiElemanZelvorMerdiven* s = vkiElemanZelvorMerdiven::New();
    s->CopyMerdiven(modulMerdiveni);
    // The flight's top end sits at u's plan midpoint, at the height of u's end point.
    s->SetUcNoktalari(orta[0], orta[1], ub[2], uc[0], uc[1], uc[2]);
    this->AddNewElement(s, GetElementModul(a));
  }
  this->ResetSelection();
  this->RenderView();
}

void vkfZelvorAnaEkrani::IkiKolonSeciliFunc()
{
  QInputDialog::getText(this, U("Poz Adı Ayarı"), U("Poz Adını Giriniz:"), QLineEdit::Normal, QString());
  this->ResetSelection();
}

// --- Joining a column to a ledger ---------------------------------------------------

namespace
{
/// The upper and lower end of a column (the start is upper when higher).
void UstAlt(vkiElemanTaban* c, double t[3], double b[3])
{
  // UstAlt: when both ends are at the same height, the end point counts as the upper end.
  const double* s = c->GetBaslangicNoktasiPtr();
  const double* e = c->GetBitisNoktasiPtr();
  const bool basUst = s[2] > e[2];
  for (int i = 0; i < 3; ++i)
  {
    t[i] = basUst ? s[i] : e[i];
    b[i] = basUst ? e[i] : s[i];
  }
}
}

void vkfZelvorAnaEkrani::KolonOrmeSeciliFunc()
{
  // LedgerAndColumn fills g and c from the two picks; it returns false when they are not a ledger
  // and a column.
  const QVector<vkiElemanTaban*> secili = this->Selected();
  vkiElemanTaban* g = nullptr;
  vkiElemanTaban* c = nullptr;
  // The column takes another length: its solid becomes one of its own.
  if (secili.size() < 2 || !LedgerAndColumn(secili[0], secili[1], g, c) ||
    !this->AllowsMoreWork(SolidChangeWork(*c)))
  {
    return;
  }
  bool tamam = false;
  const QString secim = QInputDialog::getItem(this, U("Kolonu Örme Kirişine Bağla"), U("Birleşim Şeklini Seçiniz:"),
    { U("Mafsallı"), U("Ankastre") }, 0, false, &tamam);
  // A cancel leaves the column unchanged, and the selection stays.
  if (!tamam || secim.isEmpty())
  {
    return;
  }
  double t[3];
  double b[3];
  // The column keeps its upper end, and its lower end moves to the ledger's start height: a top at
  // 300 and a ledger at 100 give a length of 200.
  UstAlt(c, t, b);
  b[2] = g->GetBaslangicKoordinati(2);
  c->SetBoy(t[2] - b[2]);
  c->SetUcNoktalariP(b, t);
  // The ledger becomes the column's start end element, which is the link
  // OrmeKolonBirlesimiAyirFunc reads back through GetBaslangicUcElemani.
  c->SetUcElemanlari(g, nullptr);
  g->AddBagliEleman(c);
  // Ankastre is stored as 0 and Mafsallı as 1.
  c->SetBirlesimSekli(secim == U("Ankastre") ? 0 : 1);
  SahibiDegisti(c);
  if (this->ProcessHandler)
  {
    this->ProcessHandler->ProcessAddItem(ProcessKind::ChangeGeometry, c);
  }
  this->ResetSelection();
  this->RenderView();
}

void vkfZelvorAnaEkrani::OrmeKolonBirlesimiAyirFunc()
{
  // value(0) gives nullptr on an empty selection, which returns at once.
  vkiElemanTaban* c = this->Selected().value(0);
  if (!c || !this->AllowsMoreWork(SolidChangeWork(*c)))
  {
    return;
  }
  // A "no" here returns with the selection kept.
  if (!YikiciSoru(this, QMessageBox::Question, U("Ayırma Onayı!"),
        U("Secilen Kolon Örme Kirişinden Ayrılacak\n Emin misiniz?")))
  {
    return;
  }
  // k is the column connected above c, and its length becomes c's length.
  vkiElemanTaban* k = FindConnectedColumn(c);
  if (!k)
  {
    this->Warn(U("Uyari!"), U("Seçilen kolonun üstünde bağlı kolon yok!"));
    return;
  }
  double t[3];
  double b[3];
  UstAlt(c, t, b);
  // The upper end stays and the lower end is rebuilt from k's length: a top at 300 and k of length
  // 250 put the lower end at 50.
  c->SetBoy(k->GetBoy());
  b[2] = t[2] - c->GetBoy();
  c->SetUcNoktalariP(b, t);
  if (this->ProcessHandler)
  {
    this->ProcessHandler->ProcessAddItem(ProcessKind::ChangeGeometry, c);
  }
  // The ledger link is cut on both sides only when c has a start end element.
  if (vkiElemanTaban* g = c->GetBaslangicUcElemani())
  {
    g->RemoveBagliEleman(c);
    c->RemoveUcEleman(g);
  }
  c->ClearBirlesimSekli();
  SahibiDegisti(c);
  this->ResetSelection();
  this->RenderView();
}
