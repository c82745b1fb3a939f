// The module view's commands: what they ask and how they change gModul.
// The deciding rules are in ModulKomutlari and ElemanKomutlari.
#include "vkiZelvorModulEkrani.h"

#include "AralikGirdisi.h"
#include "KomutSiniri.h"
#include "KomutSorulari.h"
#include "ModulKomutlari.h"
#include "OnaySorusu.h"

#include "analysis/vkiKesit.h"
#include "scaffold/Eleman/vkiElemanTaban.h"
#include "scaffold/Proje/KesitKaydi.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorFlans.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorTemel.h"
#include "scaffold/Zelvor/Modul/ZelvorModulu.h"

#include <QAction>
#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include <utility>
#include <vector>

namespace
{
constexpr int UKesitCinsi = 8;

QString U(const char* s)
{
  return QString::fromUtf8(s);
}

bool UKesitMi(const KesitKaydi* k)
{
  return k && k->GetKesit() && k->GetKesit()->GetKesitCinsi() == UKesitCinsi;
}

const char* const YanlisGiris = "Girişi yanlış yaptınız. Tekrar deneyiniz!";
const char* const AyakPaneliDegil =
  "Ayak sacı, modülün aynı boydaki iki yatay üyesi arasına eklenir!\nBu iki eleman bir ayak paneli değil.";

/// A point typed as "x y z" under the question's title: false, after the
/// wrong-input warning or the range warning, for three parts that are not
/// there or a coordinate outside the range a module file takes.
bool NoktaOku(QWidget* w, const QString& baslik, const QString& metin, double p[3])
{
  if (!ParseTypedPoint(metin, p))
  {
    QMessageBox::warning(
      w, QCoreApplication::translate("vkiZelvorModulEkrani", "Uyarı"), U(YanlisGiris), QMessageBox::Ok);
    return false;
  }
  if (!DegerSinirlari::HepsiIcinde(p, 3, DegerSinirlari::Koordinat))
  {
    AralikUyarisiGoster(w, baslik + U(" koordinatları (cm)"), DegerSinirlari::Koordinat);
    return false;
  }
  return true;
}

/// A choice from the list, the current one first and named in the label's
/// %1; empty when cancelled.
QString MevcutlaSor(QWidget* w, const char* baslik, const char* etiket, const QStringList& liste)
{
  bool tamam = false;
  const QString secim = QInputDialog::getItem(w, U(baslik), U(etiket).arg(liste.first()), liste, 0, false, &tamam);
  return tamam ? secim : QString();
}
}

void vkiZelvorModulEkrani::ConnectCommands()
{
  using K = ModulEkranKomutu;
  const std::pair<K, void (vkiZelvorModulEkrani::*)()> baglar[] = {
    { K::ProfilDegistir, &vkiZelvorModulEkrani::ProfilDegistir },
    { K::ElemanSil, &vkiZelvorModulEkrani::ElemanSil },
    { K::ElemanEkle, &vkiZelvorModulEkrani::ElemanEkle },
    { K::AyakPaneliEkle, &vkiZelvorModulEkrani::AyakPaneliEkle },
    { K::BirlesimSekliniDegistir, &vkiZelvorModulEkrani::BirlesimSekliniDegistir },
    { K::ElemanOzellikleriniGoster, &vkiZelvorModulEkrani::ElemanOzellikleriniGoster },
    { K::AnkrajEkle, &vkiZelvorModulEkrani::AnkrajEkle },
    { K::TabanElemaniSil, &vkiZelvorModulEkrani::TabanElemaniSil },
    { K::AnkrajSil, &vkiZelvorModulEkrani::AnkrajSil },
    { K::MakroDuzenle, &vkiZelvorModulEkrani::MakroDuzenle },
    { K::BaglantiNoktasiEkle, &vkiZelvorModulEkrani::BaglantiNoktasiEkle },
    { K::ElemanFlansSil, &vkiZelvorModulEkrani::ElemanFlansSil },
    { K::IstisnaElemanEkle, &vkiZelvorModulEkrani::IstisnaElemanEkle },
    { K::YuklemeModuAyarla, &vkiZelvorModulEkrani::YuklemeModuAyarla },
  };
  for (const auto& b : baglar)
  {
    ConnectCommand(this->GetAction(b.first), &QAction::triggered, this, b.second);
  }
}

bool vkiZelvorModulEkrani::ConfirmDeletion()
{
  return EvetHayirSor(this, tr("Uyari!"), tr("Eleman Silinecek") + tr("\nEmin misiniz?"));
}

// --- Members and connection points -------------------------------------------------

void vkiZelvorModulEkrani::ElemanEkle()
{
  auto* a = vkiElemanZelvorFlans::SafeDownCast(this->Secim.GetFirst());
  auto* b = vkiElemanZelvorFlans::SafeDownCast(this->Secim.GetSecond());
  if (a && b)
  {
    if (KesitKaydi* kayit = AskLibrarySection(this, U("Profili Değiştir")))
    {
      this->Modul()->AddMember(kayit, a, b, 3);
    }
  }
  this->FinishCommand(true);
}

void vkiZelvorModulEkrani::BaglantiNoktasiEkle()
{
  vkiElemanTaban* uye = this->Secim.GetFirst();
  if (!uye)
  {
    return;
  }
  double bas[3], son[3], ref[3];
  PlanModuleFlangeEnds(uye, 0.0, bas, son, ref);
  const double L = Distance(uye->GetBaslangicNoktasiPtr(), uye->GetBitisNoktasiPtr());
  bool tamam = false;
  const double d = QInputDialog::getDouble(
    this, U("Bağlantı Elemanı Ekle"), FlangeDistanceLabel(ref, L), L / 2, 0, L, 1, &tamam);
  if (!tamam)
  {
    return;
  }
  PlanModuleFlangeEnds(uye, d, bas, son, ref);
  vkiElemanlarZelvor::ZelvorModulu* modul = this->Modul();
  vkiElemanZelvorFlans* f = vkiElemanZelvorFlans::New();
  f->SetUclar(bas, son);
  f->SetBoy(1.0);
  if (KesitKaydi* kayit = modul->GetFlangeSectionRecord())
  {
    f->SetKesit(kayit->GetKesit());
    vkiElemanlarZelvor::ZelvorModulu::SetRenk(f, kayit->Renk);
  }
  f->SetUcElemanlari(uye, nullptr);
  uye->AddBagliEleman(f);
  modul->AddFlange(f);
}

void vkiZelvorModulEkrani::IstisnaElemanEkle()
{
  vkiElemanTaban* a = this->Secim.GetFirst();
  vkiElemanTaban* b = this->Secim.GetSecond();
  if (IsModuleAnchor(a) || IsModuleAnchor(b))
  {
    QMessageBox::warning(this, tr("Uyarı"), U("Ankraja Eleman Eklenemez!Elemana Ankraj Eklenebilir!"), QMessageBox::Ok);
    this->FinishCommand(true);
    return;
  }
  double p[2][3];
  vkiElemanTaban* secili[2] = { a, b };
  for (int i = 0; i < 2; ++i)
  {
    const QString baslik = U("%1. Konum Girişi").arg(i + 1);
    const QString yanit =
      QInputDialog::getText(this, baslik, ExceptionPointLabel(i + 1, secili[i]), QLineEdit::Normal, QString());
    if (!NoktaOku(this, baslik, yanit, p[i]))
    {
      this->FinishCommand(true);
      return;
    }
  }
  // A member from a point to itself has no direction: its solid, its
  // stiffness and every fill of the module would be laid without one.
  if (Distance(p[0], p[1]) == 0)
  {
    QMessageBox::warning(this, tr("Uyarı"), U(SifirUzunluk), QMessageBox::Ok);
    this->FinishCommand(true);
    return;
  }
  if (KesitKaydi* kayit = AskLibrarySection(this, U("Profili Değiştir")))
  {
    this->Modul()->AddMemberAt(kayit, p[0], p[1], a, b, 3, 0.0);
  }
  this->FinishCommand(true);
}

void vkiZelvorModulEkrani::DeleteSelected(bool flans)
{
  this->RenderView();
  vkiElemanTaban* e = this->Secim.GetFirst();
  if (!e || !this->ConfirmDeletion())
  {
    return;
  }
  if (!e->GetBagliElemanlar().empty())
  {
    QMessageBox::critical(this, tr("Hata!"), U("Silmeden önce bağlantılı elemanları siliniz!"), QMessageBox::Ok);
    return;
  }
  // The element leaves the module and every list that held it; the
  // selection hears of its end and lets it go without a colour.
  flans ? this->Modul()->RemoveFlange(e) : this->Modul()->RemoveMember(e);
}

void vkiZelvorModulEkrani::ElemanSil()
{
  this->DeleteSelected(false);
}

void vkiZelvorModulEkrani::ElemanFlansSil()
{
  this->DeleteSelected(true);
}

// --- Anchors and foot panels -----------------------------------------------------------

void vkiZelvorModulEkrani::AnkrajEkle()
{
  vkiElemanTaban* e = this->Secim.GetFirst();
  if (this->CizimModu == 0)
  {
    this->Modul()->AddAnchorOnFlange(vkiElemanZelvorFlans::SafeDownCast(e), 1);
  }
  else if (this->CizimModu == 1 && e)
  {
    double asilma[3], duvar[3];
    const QString ilk =
      QInputDialog::getText(this, U("Asıldığı Konum"), HangingPointLabel(e), QLineEdit::Normal, QString());
    if (!NoktaOku(this, U("Asıldığı Konum"), ilk, asilma))
    {
      return;
    }
    const QString ikinci =
      QInputDialog::getText(this, U("Duvar Bağlantı Noktası"), WallPointLabel(), QLineEdit::Normal, QString());
    if (!NoktaOku(this, U("Duvar Bağlantı Noktası"), ikinci, duvar))
    {
      return;
    }
    this->Modul()->AddAnchor(duvar, asilma, e, 1);
  }
  this->FinishCommand(true);
}

void vkiZelvorModulEkrani::AnkrajSil()
{
  this->RenderView();
  vkiElemanTaban* e = this->Secim.GetFirst();
  if (!e || !this->ConfirmDeletion())
  {
    return;
  }
  // The selection hears of the anchor's end and lets it go without a colour.
  vkiElemanlarZelvor::ZelvorModulu* modul = this->Modul();
  modul->RemoveAnchor(e);
  modul->Rebuild(false);
}

void vkiZelvorModulEkrani::TabanElemaniSil()
{
  this->RenderView();
  if (!this->Secim.GetFirst() || !this->ConfirmDeletion())
  {
    return;
  }
  vkiElemanlarZelvor::ZelvorModulu* modul = this->Modul();
  // The plates go with the rebuild: no colour to give back.
  this->Secim.ForgetFirst();
  modul->SetFootPanels(nullptr, nullptr);
  modul->Rebuild(false);
}

void vkiZelvorModulEkrani::AyakPaneliEkle()
{
  vkiElemanTaban* a = this->Secim.GetFirst();
  vkiElemanTaban* b = this->Secim.GetSecond();
  if (!IsFootPanelPair(*this->Modul(), a, b))
  {
    // The module takes plates only between the two members of a panel.
    QMessageBox::warning(this, tr("Uyarı"), U(AyakPaneliDegil), QMessageBox::Ok);
    this->FinishCommand(true);
    return;
  }
  KesitKaydi* kayit = AskLibrarySection(this, U("Profili Seç"));
  if (kayit)
  {
    vkiElemanlarZelvor::ZelvorModulu* modul = this->Modul();
    double boyut[5];
    const bool sorulmali = !UKesitMi(kayit);
    if (!sorulmali || AskFootPanelSize(this, 3, boyut))
    {
      // Laid once on the side: too narrow a plate lays none, and the module
      // keeps its pair.
      std::vector<vkiElemanZelvorTemel*> deneme;
      const bool sigar = vkiElemanlarZelvor::ZelvorModulu::BuildFootPanels(
        deneme, a, b, kayit, sorulmali ? boyut : modul->GetPlateSize());
      for (vkiElemanZelvorTemel* sac : deneme)
      {
        delete sac;
      }
      if (!sigar)
      {
        WarnTooManyPlates(this);
        this->FinishCommand(true);
        return;
      }
      if (sorulmali)
      {
        modul->SetPlateSize(boyut);
      }
      modul->SetFootPanels(a, b);
      modul->SetPlateSectionRecord(kayit, true);
      modul->Rebuild(false);
    }
  }
  this->FinishCommand(true);
}

// --- Profile, joint, rule, load mode, information -------------------------------------

void vkiZelvorModulEkrani::ProfilDegistir()
{
  vkiElemanTaban* e = this->Secim.GetFirst();
  if (!e)
  {
    return;
  }
  vkiElemanlarZelvor::ZelvorModulu* modul = this->Modul();
  const ModulElemanTuru tur = ModuleElementKind(*modul, e);
  const ProfilAdaylari adaylar = ModuleProfileCandidates(tur);
  bool tamam = false;
  const QString secim = QInputDialog::getItem(
    this, U("Profili Değiştir"), adaylar.Etiket, adaylar.Kayitlar.keys(), 0, false, &tamam);
  KesitKaydi* kayit = tamam && !secim.isEmpty() ? adaylar.Kayitlar.value(secim) : nullptr;
  if (kayit)
  {
    this->Secim.SetFirstRecord(kayit);
    switch (tur)
    {
      case ModulElemanTuru::Ayak:
        modul->SetSectionRecord(kayit, true);
        break;
      case ModulElemanTuru::AyakSaci:
        if (UKesitMi(kayit))
        {
          modul->SetPlateSectionRecord(kayit, true);
        }
        break;
      case ModulElemanTuru::Ankraj:
        e->SetKesit(kayit->GetKesit());
        vkiElemanlarZelvor::ZelvorModulu::SetRenk(e, kayit->Renk);
        break;
      default:
        // The module moves the member's use to the new entry; a member it
        // does not count (a section outside the library) counts nothing.
        modul->ApplySectionRecord(e, kayit);
        break;
    }
  }
  // Plates of a section that is no U sheet need their size; after a
  // cancelled choice the plates' own entry (when it is in the library).
  KesitKaydi* kaynak = this->Secim.GetFirstRecord();
  if (tur == ModulElemanTuru::AyakSaci && kaynak && !UKesitMi(kaynak))
  {
    double boyut[5];
    if (!AskFootPanelSize(this, 1, boyut))
    {
      this->FinishCommand(true);
      return;
    }
    modul->SetPlateSize(boyut);
    modul->SetPlateSectionRecord(kaynak, true);
  }
  this->FinishCommand(true);
  modul->Rebuild(false);
}

void vkiZelvorModulEkrani::BirlesimSekliniDegistir()
{
  vkiElemanTaban* e = this->Secim.GetFirst();
  if (!e)
  {
    return;
  }
  const int* mevcut = e->GetBirlesimSekli();
  const QString secim = MevcutlaSor(this, "Birleşim Şeklini Değiştir", "Birleşim Şeklini Seçiniz:\n(Mevcut Olan:%1)",
    JointChoices(mevcut && *mevcut >= 0 && *mevcut <= 3 ? *mevcut : 0));
  const int yeni = JointValue(secim);
  if (yeni >= 0)
  {
    e->SetBirlesimSekli(yeni);
  }
}

void vkiZelvorModulEkrani::MakroDuzenle()
{
  vkiElemanTaban* e = this->Secim.GetFirst();
  if (!e)
  {
    return;
  }
  vkiElemanlarZelvor::ZelvorModulu* modul = this->Modul();
  const QStringList kurallar = MemberRuleChoices();
  const int mevcut = kurallar.indexOf(modul->GetMemberRule(e));
  bool tamam = false;
  const QString secim = QInputDialog::getItem(this, U("Makro Özelliklerini Seç"), U("Makro Özellikleri:"), kurallar,
    mevcut >= 0 ? mevcut : kurallar.size() - 1, false, &tamam);
  if (tamam && !secim.isEmpty())
  {
    modul->SetMemberRule(e, secim);
  }
}

void vkiZelvorModulEkrani::YuklemeModuAyarla()
{
  vkiElemanTaban* e = this->Secim.GetFirst();
  if (!e)
  {
    return;
  }
  const int durum = LoadModeValue(MevcutlaSor(this, "Yükleme Şeklini Değiştir",
    "Yükleme Şeklini Seçiniz:\n(Mevcut Olan:%1)", LoadModeChoices(e->GetDurum())));
  if (durum != 0)
  {
    e->SetDurum(durum);
  }
}

void vkiZelvorModulEkrani::ElemanOzellikleriniGoster()
{
  vkiElemanTaban* e = this->Secim.GetFirst();
  if (!e)
  {
    return;
  }
  const QString metin = ModuleInfoText(this->Secim.GetFirstRecord(), e);
  this->RenderView();
  QMessageBox::information(this, U("Eleman Bilgisi"), metin, QMessageBox::Ok);
}
