// The element commands of the main 3D view: what they ask, how they change
// the scaffold and what they record for undo. The deciding rules are in
// ElemanKomutlari and ElemanYuklemleri; the commands on two chosen
// elements (sheets, stairs, position names, column joins) are in
// vkfZelvorAnaEkraniBirlesimleri.cxx.
#include "vkfZelvorAnaEkrani.h"

#include "AnaEkranKomutYardimi.h"
#include "AralikGirdisi.h"
#include "ElemanKomutlari.h"
#include "KomutSiniri.h"
#include "OnaySorusu.h"
#include "ElemanYuklemleri.h"
#include "KomutSorulari.h"

#include "analysis/vkiKesit.h"
#include "scaffold/Eleman/CizimIsi.h"
#include "scaffold/Zelvor/Cephe/CizimYuku.h"
#include "scaffold/Eleman/vkiElemanSahibi.h"
#include "scaffold/Eleman/vkiElemanTaban.h"
#include "scaffold/Proje/KesitKaydi.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorFlans.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorTemel.h"
#include "scaffold/Zelvor/Islem/vkfProcessHandler.h"
#include "scaffold/Zelvor/Modul/ModulYardimcilari.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "scaffold/Zelvor/Modul/ZelvorModulu.h"
#include "toolkit/Core/Interaction/vkfCaptionWidget.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"

#include <QAction>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include <algorithm>
#include <cmath>
#include <vector>

using AnaEkranKomutYardimi::SahibiDegisti;
using AnaEkranKomutYardimi::U;

namespace
{
// Negated below, this serves as the length dialog's minimum, so the dialog accepts any negative
// value and the L <= 0 check after it does the refusing.
const double TamSayiSiniri = 2147483647.0;
// An anchor's typed far end: each coordinate within the file's range.
const char* const AnkrajUcu = "Ankraj ucunun koordinatları (cm)";

// Six significant digits: 1234.5678 shows as "1234.57".
QString Sayi(double v)
{
  return QString::number(v, 'g', 6);
}

// Maps 0–255 channels to the 0–1 range SetColor takes: 127 becomes about 0.498.
void RenkVer(vkiElemanTaban* e, const QColor& renk)
{
  e->SetColor(renk.red() / 255.0, renk.green() / 255.0, renk.blue() / 255.0);
}

/// Gives the element the record's section, material and colour.
void KayittanAl(vkiElemanTaban* e, KesitKaydi* kayit)
{
  e->SetKesit(kayit->GetKesit());
  e->SetMalzeme(kayit->GetMalzeme());
  RenkVer(e, kayit->Renk);
}

// The cast is unchecked, so callers must pass flanges only; AnkrajEkleFunc checks this with
// IsFlange first.
void OrtaNokta(vkiElemanTaban* f, double m[3])
{
  static_cast<vkiElemanZelvorFlans*>(f)->GetOrtaNokta(m);
}

const char* const FarkliCephe = "Eğimi Farklı 2 Cephe Arasına Eleman Eklenemez!";
const char* const DuseyUye =
  "Sadece kolon elemanları z de uzanabilir.\n Kolon ayarları modül üzerinden yapılmalıdır!";
}

void vkfZelvorAnaEkrani::ConnectElementCommands()
{
  // Every element command goes through ConnectRecordedCommand, so an exception in any of them
  // rolls back what it recorded.
  const std::pair<AnaEkranKomutu, void (vkfZelvorAnaEkrani::*)()> baglar[] = {
    { AnaEkranKomutu::KolonEkle, &vkfZelvorAnaEkrani::KolonEkleFunc },
    { AnaEkranKomutu::ElemanlariSil, &vkfZelvorAnaEkrani::ElemanlariSilFunc },
    { AnaEkranKomutu::FlansEkle, &vkfZelvorAnaEkrani::FlansEkleFunc },
    { AnaEkranKomutu::IkiFlansSecili, &vkfZelvorAnaEkrani::IkiFlansSeciliFunc },
    { AnaEkranKomutu::CokluFlans, &vkfZelvorAnaEkrani::CokluFlansFunc },
    { AnaEkranKomutu::AnkrajEkle, &vkfZelvorAnaEkrani::AnkrajEkleFunc },
    { AnaEkranKomutu::CokluAnkraj, &vkfZelvorAnaEkrani::CokluAnkrajFunc },
    { AnaEkranKomutu::ElemanEkle2, &vkfZelvorAnaEkrani::ElemanEkle2Func },
    { AnaEkranKomutu::ProfilDegistir, &vkfZelvorAnaEkrani::ProfilDegistirFunc },
    { AnaEkranKomutu::MafsalDegisimi, &vkfZelvorAnaEkrani::MafsalDegisimiFunc },
    { AnaEkranKomutu::IkiYatayElemanSecili, &vkfZelvorAnaEkrani::IkiYatayElemanSeciliFunc },
    { AnaEkranKomutu::IkiDikeyYatayElemanSecili, &vkfZelvorAnaEkrani::IkiDikeyYatayElemanSeciliFunc },
    { AnaEkranKomutu::IkiKolonSecili, &vkfZelvorAnaEkrani::IkiKolonSeciliFunc },
    { AnaEkranKomutu::KolonOrmeSecili, &vkfZelvorAnaEkrani::KolonOrmeSeciliFunc },
    { AnaEkranKomutu::OrmeKolonBirlesimiAyir, &vkfZelvorAnaEkrani::OrmeKolonBirlesimiAyirFunc },
    { AnaEkranKomutu::BilgileriGoster, &vkfZelvorAnaEkrani::BilgileriGosterFunc },
  };
  for (const auto& b : baglar)
  {
    this->ConnectRecordedCommand(b.first, b.second);
  }
}

void vkfZelvorAnaEkrani::ConnectRecordedCommand(AnaEkranKomutu komut, void (vkfZelvorAnaEkrani::*uye)())
{
  connect(this->GetAction(komut), &QAction::triggered, this, [this, uye]() {
    RunCommand([this, uye]() {
      // once marks the last history entry before the command (0 without a handler), and only
      // entries recorded after it are undone on a throw.
      const long long once = this->ProcessHandler ? this->ProcessHandler->GetLastRecorded() : 0;
      try
      {
        (this->*uye)();
      }
      catch (...)
      {
        // What it recorded is undone; what it did before recording cannot
        // be known, so the project is marked and the message says so.
        this->ResetSelection();
        // The selection is given back before undoing, so the undone elements get their own
        // colours.
        if (this->ProcessHandler)
        {
          this->ProcessHandler->UndoRecordedAfter(once);
        }
        // The window hears of the partial change before ThrowIncomplete passes the failure on to
        // RunCommand.
        emit this->AnaEkranDegisti();
        ThrowIncomplete();
      }
    });
  });
}

void vkfZelvorAnaEkrani::Warn(const QString& baslik, const QString& metin)
{
  QMessageBox::warning(this, baslik, metin, QMessageBox::Ok);
}

bool vkfZelvorAnaEkrani::AllowsMoreWork(double added)
{
  // The check is made against the total: the current work of every facade plus what the change
  // adds.
  const double is = FacadesDrawingWork(*gCepheler()) + added;
  if (DrawingWorkAllowed(is))
  {
    return true;
  }
  this->Warn(U("Uyarı!"), DrawingWorkWarning(is));
  return false;
}

// AddSolid only queues the solid; it is drawn after the next FlushPendingAdds.
void vkfZelvorAnaEkrani::AddSolid(vkiElemanTaban* e)
{
  if (this->SpeedyMapper)
  {
    this->SpeedyMapper->AddInput(e->GetSolid());
  }
}

// AddNewElement flushes at once, so commands that add many elements use AddSolid and one
// FinishAdding instead.
void vkfZelvorAnaEkrani::AddNewElement(vkiElemanTaban* e, vkiElemanSahibi* sahip)
{
  this->AddSolid(e);
  if (this->SpeedyMapper)
  {
    this->SpeedyMapper->FlushPendingAdds();
  }
  if (sahip)
  {
    sahip->AddElement(e);
  }
  if (this->ProcessHandler)
  {
    this->ProcessHandler->ProcessAddItem(ProcessKind::AddItems, e);
  }
}

void vkfZelvorAnaEkrani::FinishAdding()
{
  if (this->SpeedyMapper)
  {
    this->SpeedyMapper->FlushPendingAdds();
  }
  this->ResetSelection();
  this->RenderView();
}

bool vkfZelvorAnaEkrani::OnOneFacade(vkiElemanTaban* a, vkiElemanTaban* b)
{
  // Two elements with no owner compare equal and pass.
  if (GetElementModul(a) != GetElementModul(b))
  {
    this->Warn(U("Uyari!"), U(FarkliCephe));
    return false;
  }
  return true;
}

void vkfZelvorAnaEkrani::HideCaption()
{
  this->CaptionShown = false;
  // CaptionWidget must already be set here; it is not checked.
  this->CaptionWidget->EnabledOff();
}

// --- Columns ----------------------------------------------------------------------

void vkfZelvorAnaEkrani::KolonEkleFunc()
{
  vkiElemanTaban* c = this->Selected().value(0);
  if (!c || !this->AllowsMoreWork(NewElementsWork(1)))
  {
    return;
  }
  // ColumnGoesOnTop chooses whether the new column goes above or below c, and the dialog text
  // names the side.
  const bool ust = ColumnGoesOnTop(c);
  // A new column on top ends no higher than the coordinates a file takes.
  const double tepe = std::max(c->GetBaslangicNoktasiPtr()[2], c->GetBitisNoktasiPtr()[2]);
  // On top, the length is capped so the new top stays within the coordinate range: a maximum of
  // 1000 and a top at 400 allow 600. A negative cap is clamped to 0, which the L <= 0 check then
  // refuses.
  const double enUzun = ust ? DegerSinirlari::Koordinat.EnCok - tepe : DegerSinirlari::Koordinat.EnCok;
  bool tamam = false;
  const double L = QInputDialog::getDouble(this, U("Kolon Özellikleri"),
    U("Secilen Kolonun %1 Aynı Kesit \n ve Girilen Uzunlukta Kolon Eklenecektir.")
      .arg(U(ust ? "Üstüne" : "Altına")),
    c->GetBoy(), -TamSayiSiniri, std::max(enUzun, 0.0), 1, &tamam);
  if (!tamam || L <= 0)
  {
    return;
  }
  double alt[3];
  double ustNokta[3];
  // PlanNewColumn fails when the new lower end would be negative, and the warning names that case.
  if (!PlanNewColumn(c, L, alt, ustNokta))
  {
    this->Warn(U("Uyari!"), U("Kolonun Alt Ucu Negatif Olamaz!"));
    return;
  }
  vkiElemanZelvorTemel* n = vkiElemanZelvorTemel::New();
  n->SetUcNoktalariP(alt, ustNokta);
  // A column on top hangs from c; below, c rests on the new column, which gets the support cone.
  if (ust)
  {
    n->SetUcElemanlari(c, nullptr);
    c->AddBagliEleman(n);
  }
  else
  {
    c->SetUcElemanlari(n, nullptr);
    n->AddBagliEleman(c);
    n->SetMesnetKonisi(true);
  }
  n->SetBoy(L);
  // A library section gives section, material and colour; otherwise c's own section and material
  // are copied, with c's colour from before highlighting, or grey when none is remembered.
  if (KesitKaydi* kayit = FindSectionRecord(c->GetKesit()))
  {
    KayittanAl(n, kayit);
  }
  else
  {
    // A section outside the library: the column's own.
    n->SetKesit(c->GetKesit());
    n->SetMalzeme(c->GetMalzeme());
    const QColor renk = this->Secim.GetRememberedColor(c);
    RenkVer(n, renk.isValid() ? renk : QColor(127, 127, 127));
  }
  this->AddNewElement(n, GetElementModul(c));
  // The selection is reset after the add, which gives c its colour back.
  this->ResetSelection();
  this->RenderView();
}

// --- Deletion -----------------------------------------------------------------------

void vkfZelvorAnaEkrani::ElemanlariSilFunc()
{
  const QVector<vkiElemanTaban*> secili = this->Selected();
  const bool evet = YikiciSoru(this, QMessageBox::Question, U("Silme Onayı!"),
    U("Secilen %1 Eleman Silinecek\n Emin misiniz?").arg(secili.size()));
  // Even a "no", or an empty selection, resets the selection.
  if (!evet || secili.isEmpty())
  {
    this->ResetSelection();
    return;
  }
  // PlanDeletion decides, and plan.Elemanlar is what gets removed and recorded.
  const SilmePlani plan = PlanDeletion(secili);
  if (plan.Karar != SilmeKarari::Sil)
  {
    QMessageBox::critical(this, U("Hata!"),
      U(plan.Karar == SilmeKarari::AltKolonuOnceSil ? "Kolonu Silmeden Önce Altındaki Kolonu Siliniz!"
                                                     : "Bir Elemanı Silmeden Önce Ona Bağlı\n Elemanları Siliniz!"),
      QMessageBox::Ok);
    this->ResetSelection();
    return;
  }
  // A column left on nothing stands on its support cone: its solid anew.
  if (!this->AllowsMoreWork(RemovalWork(std::vector<vkiElemanTaban*>(plan.Elemanlar.begin(), plan.Elemanlar.end()))))
  {
    this->ResetSelection();
    return;
  }
  // Colours first: the elements leave with their own colours.
  this->ResetSelection();
  for (vkiElemanTaban* e : plan.Elemanlar)
  {
    if (this->SpeedyMapper)
    {
      this->SpeedyMapper->RemoveInput(e->GetSolid());
    }
    e->DetachFromUcElemanlari();
  }
  if (this->ProcessHandler)
  {
    // All removals go into one list entry, so a single undo brings them back together.
    this->ProcessHandler->ProcessAddList(ProcessKind::RemoveItems, plan.Elemanlar);
  }
  if (this->SpeedyMapper)
  {
    // One flush after the loop drops every queued solid at once.
    this->SpeedyMapper->FlushPendingRemoves();
  }
  this->RenderView();
}

// --- Flanges and members ----------------------------------------------------------

void vkfZelvorAnaEkrani::FlansEkleFunc()
{
  vkiElemanTaban* e = this->Selected().value(0);
  if (!e || !this->AllowsMoreWork(NewElementsWork(1)))
  {
    return;
  }
  vkiElemanSahibi* sahip = GetElementModul(e);
  auto* cephe = dynamic_cast<vkiZelvorCephe*>(sahip);
  // Distances are measured from the owner facade's first point in plan at height 0, or from the
  // origin when the owner is not a facade.
  const double p[3] = { cephe ? cephe->GetP1()[0] : 0.0, cephe ? cephe->GetP1()[1] : 0.0, 0.0 };
  double bas[3];
  double son[3];
  double g[3];
  // The first call, with a distance of 0, only finds where the reference point is drawn (g) for
  // the caption.
  PlanFlangeEnds(e, p, 0.0, bas, son, g);
  this->SetCaptionAnchor(g);
  this->CaptionText = U("Referans Noktasi");
  this->CaptionShown = true;
  // The caption glyph scale is 1.5 times the section's first parameter, or 1.5 when there is no
  // section.
  this->CaptionGlyphScale = 1.5 * (e->GetKesit() ? e->GetKesit()->GetParametre0() : 1.0);
  this->PlaceReferenceCaption();
  this->RenderView();

  const double L = Distance(e->GetBaslangicNoktasiPtr(), e->GetBitisNoktasiPtr());
  bool tamam = false;
  // The distance must lie within the element's length, with half of it offered by default.
  const double d = QInputDialog::getDouble(this, U("Bağlantı Elemanı Ekle"),
    U("Referans Noktasına Olan Uzaklıgı Giriniz:\n(0 - %1 Arasında)").arg(Sayi(L)), L / 2, 0, L, 1, &tamam);
  if (!tamam)
  {
    // A cancel returns with the caption still shown and the selection kept.
    return;
  }
  PlanFlangeEnds(e, p, d, bas, son, g);
  vkiElemanZelvorFlans* f = vkiElemanZelvorFlans::New();
  f->SetUclar(bas, son);
  // Without a module flange record, the flange gets no section or colour here.
  if (KesitKaydi* kayit = gModul()->GetFlangeSectionRecord())
  {
    f->SetKesit(kayit->GetKesit());
    RenkVer(f, kayit->Renk);
  }
  this->AddSolid(f);
  // The carrying element becomes the flange's start end element; AddMemberBetween and AddAnchor
  // read it back as the carrier.
  f->SetUcElemanlari(e, nullptr);
  f->SetModul(sahip);
  if (sahip)
  {
    sahip->AddElement(f);
  }
  e->AddBagliEleman(f);
  if (this->ProcessHandler)
  {
    this->ProcessHandler->ProcessAddItem(ProcessKind::AddItems, f);
  }
  if (this->SpeedyMapper)
  {
    this->SpeedyMapper->FlushPendingAdds();
  }
  this->ResetSelection();
  this->HideCaption();
  this->RenderView();
}

void vkfZelvorAnaEkrani::AddMemberBetween(KesitKaydi* kayit, vkiElemanTaban* f1, vkiElemanTaban* f2)
{
  double a[3];
  double b[3];
  // The member spans the two flange midpoints, and its length is their distance.
  OrtaNokta(f1, a);
  OrtaNokta(f2, b);
  vkiElemanZelvorTemel* m = vkiElemanZelvorTemel::New();
  m->SetBirlesimSekli(1);
  KayittanAl(m, kayit);
  m->SetBoy(Distance(a, b));
  m->SetUcNoktalariP(a, b);
  // A section of kind 8 is turned -90° about Y.
  if (kayit->GetKesit()->GetKesitCinsi() == 8)
  {
    m->SetRotationY(-90.0);
  }
  // The member's ends link to the flanges' carriers, not to the flanges, and each carrier lists it
  // as connected.
  vkiElemanTaban* bas = f1->GetBaslangicUcElemani();
  vkiElemanTaban* son = f2->GetBaslangicUcElemani();
  m->SetUcElemanlari(bas, son);
  if (bas)
  {
    bas->AddBagliEleman(m);
  }
  if (son)
  {
    son->AddBagliEleman(m);
  }
  this->AddSolid(m);
  if (this->ProcessHandler)
  {
    this->ProcessHandler->ProcessAddItem(ProcessKind::AddItems, m);
  }
  // The member joins f1's owner only.
  if (vkiElemanSahibi* sahip = GetElementModul(f1))
  {
    sahip->AddElement(m);
  }
}

void vkfZelvorAnaEkrani::IkiFlansSeciliFunc()
{
  const QVector<vkiElemanTaban*> secili = this->Selected();
  // The work check comes before any question, so a refusal asks nothing.
  if (secili.size() < 2 || !this->AllowsMoreWork(NewElementsWork(1)))
  {
    return;
  }
  vkiElemanTaban* f1 = secili[0];
  vkiElemanTaban* f2 = secili[1];
  if (this->OnOneFacade(f1, f2))
  {
    KesitKaydi* kayit = AskLibrarySection(this, U("Profili Değiştir"));
    if (kayit)
    {
      double a[3];
      double b[3];
      OrtaNokta(f1, a);
      OrtaNokta(f2, b);
      // A vertical pair and a pair at the same point are refused; in every case FinishAdding then
      // clears the selection.
      if (IsVerticalPair(a, b))
      {
        this->Warn(U("Uyari!"), U(DuseyUye));
      }
      else if (Distance(a, b) == 0)
      {
        this->Warn(U("Uyari!"), U(SifirUzunluk));
      }
      else
      {
        this->AddMemberBetween(kayit, f1, f2);
      }
    }
  }
  this->FinishAdding();
}

void vkfZelvorAnaEkrani::CokluFlansFunc()
{
  const QVector<vkiElemanTaban*> f = this->Selected();
  // n flanges give n - 1 members, chained in pick order: A, B, C give A–B and B–C.
  if (f.size() < 2 || !this->AllowsMoreWork(NewElementsWork(f.size() - 1)))
  {
    return;
  }
  const char* ret = nullptr;
  // Every flange must share the first flange's owner; then each consecutive pair is checked, and
  // the first problem found stops both loops.
  for (int i = 1; i < f.size() && !ret; ++i)
  {
    if (GetElementModul(f[i]) != GetElementModul(f[0]))
    {
      ret = FarkliCephe;
    }
  }
  for (int i = 0; i + 1 < f.size() && !ret; ++i)
  {
    double a[3];
    double b[3];
    OrtaNokta(f[i], a);
    OrtaNokta(f[i + 1], b);
    ret = IsVerticalPair(a, b) ? DuseyUye : (Distance(a, b) == 0 ? SifirUzunluk : nullptr);
  }
  if (ret)
  {
    this->Warn(U("Uyari!"), U(ret));
  }
  else
  {
    // One section is asked for the whole chain, only after every check has passed.
    KesitKaydi* kayit = AskLibrarySection(this, U("Profili Değiştir"));
    if (kayit)
    {
      for (int i = 0; i + 1 < f.size(); ++i)
      {
        this->AddMemberBetween(kayit, f[i], f[i + 1]);
      }
    }
  }
  this->FinishAdding();
}

// --- Anchors -----------------------------------------------------------------------

void vkfZelvorAnaEkrani::AddAnchor(
  const double w[3], vkiElemanTaban* f, const double m[3], double len, vkiElemanSahibi* c)
{
  vkiElemanZelvorAnkraj* a = vkiElemanZelvorAnkraj::New();
  a->SetBirlesimSekli(1);
  // The anchor's own embedded length comes from gAnkrajGirmeMesafesi and is separate from len, the
  // span from w to m.
  a->SetAnkrajBoyu(gAnkrajGirmeMesafesi);
  if (gAnkrajKesiti)
  {
    KayittanAl(a, gAnkrajKesiti);
  }
  a->SetBoy(len);
  a->SetUcNoktalariP(w, m);
  vkiElemanTaban* tasiyan = f->GetBaslangicUcElemani();
  a->SetUcElemanlari(tasiyan, nullptr);
  if (tasiyan)
  {
    tasiyan->AddBagliEleman(a);
  }
  if (c)
  {
    c->AddElement(a);
  }
  this->AddSolid(a);
  if (this->ProcessHandler)
  {
    this->ProcessHandler->ProcessAddItem(ProcessKind::AddItems, a);
  }
}

void vkfZelvorAnaEkrani::AnkrajEkleFunc()
{
  vkiElemanTaban* f = this->Selected().value(0);
  // IsFlange is needed because OrtaNokta casts without checking.
  if (!IsFlange(f) || !this->AllowsMoreWork(NewElementsWork(1)))
  {
    return;
  }
  vkiElemanSahibi* sahip = GetElementModul(f);
  double m[3];
  OrtaNokta(f, m);
  double w[3];
  double len = 0;
  // PlanAutomaticAnchor is tried first; only when it fails does the user type the far end as
  // dash-separated x-y-z values.
  if (!PlanAutomaticAnchor(f, dynamic_cast<vkiZelvorCephe*>(sahip), m, w, len))
  {
    const QString yanit = QInputDialog::getText(this, U("Anraj'ın öteki ucunu giriniz!"),
      U("Flans ucu (x-y-z): %1-%2-%3").arg(Sayi(m[0]), Sayi(m[1]), Sayi(m[2])), QLineEdit::Normal, QString());
    if (yanit.isEmpty() || !ParseDashedPoint(yanit, w))
    {
      return;
    }
    if (!DegerSinirlari::HepsiIcinde(w, 3, DegerSinirlari::Koordinat))
    {
      AralikUyarisiGoster(this, U(AnkrajUcu), DegerSinirlari::Koordinat);
      return;
    }
    len = Distance(w, m);
  }
  // Both the automatic and the typed far end are refused when they fall on the flange midpoint.
  if (len == 0)
  {
    this->Warn(U("Uyari!"), U(SifirUzunluk));
    return;
  }
  this->AddAnchor(w, f, m, len, sahip);
  this->FinishAdding();
}

void vkfZelvorAnaEkrani::CokluAnkrajFunc()
{
  const QVector<vkiElemanTaban*> f = this->Selected();
  if (f.isEmpty() || !this->AllowsMoreWork(NewElementsWork(f.size())))
  {
    return;
  }
  double m0[3];
  OrtaNokta(f[0], m0);
  // The first flange's midpoint is offered, space-separated; the prompt asks for "-" where a
  // coordinate should match each flange's own.
  const QString yanit = QInputDialog::getText(this, U("Ankraj değerlerini giriniz!"),
    U("elemanla aynı degerler icin - koyunuz.\n x y - gibi"), QLineEdit::Normal,
    QStringLiteral("%1 %2 %3").arg(Sayi(m0[0]), Sayi(m0[1]), Sayi(m0[2])));
  std::array<QString, 3> kalip;
  if (!ParseAnchorPattern(yanit, kalip))
  {
    return;
  }
  // Every far end is checked before any anchor is added, so one bad end adds none.
  QVector<std::array<double, 4>> uclar; // far end and length per flange
  for (vkiElemanTaban* fi : f)
  {
    double m[3];
    double w[3];
    OrtaNokta(fi, m);
    ApplyAnchorPattern(kalip, m, w);
    if (!DegerSinirlari::HepsiIcinde(w, 3, DegerSinirlari::Koordinat))
    {
      AralikUyarisiGoster(this, U(AnkrajUcu), DegerSinirlari::Koordinat);
      return;
    }
    const double len = Distance(w, m);
    if (len == 0)
    {
      this->Warn(U("Uyari!"), U(SifirUzunluk));
      return;
    }
    uclar.append(std::array<double, 4>{ { w[0], w[1], w[2], len } });
  }
  for (int i = 0; i < f.size(); ++i)
  {
    double m[3];
    OrtaNokta(f[i], m);
    this->AddAnchor(uclar[i].data(), f[i], m, uclar[i][3], GetElementModul(f[i]));
  }
  this->FinishAdding();
}

void vkfZelvorAnaEkrani::ElemanEkle2Func()
{
  bool tamam = false;
  const double len = QInputDialog::getDouble(
    this, U("Ankraj Ekle"), U("Ankraj Uzunluğunu Giriniz(cm)"), 20, 0, 1000, 1, &tamam);
  // PendingAnchorFlanges and PendingAnchorAngle are only read here; a length of 0 adds nothing but
  // still clears the selection.
  if (!tamam || !this->AllowsMoreWork(NewElementsWork(this->PendingAnchorFlanges.size())))
  {
    return;
  }
  if (len > 0)
  {
    // Degrees to radians: at 90° with a length of 20, the far end lies 20 along +y from the
    // midpoint, at the same height.
    const double aci = this->PendingAnchorAngle * M_PI / 180.0;
    for (vkiElemanTaban* f : this->PendingAnchorFlanges)
    {
      double m[3];
      OrtaNokta(f, m);
      const double w[3] = { m[0] + len * std::cos(aci), m[1] + len * std::sin(aci), m[2] };
      // Each anchor joins the first facade that has elements, not necessarily the flange's own
      // owner.
      this->AddAnchor(w, f, m, len, gCepheler()->GetFirstFacadeWithElements());
    }
  }
  this->FinishAdding();
}

// --- Profile and joint ------------------------------------------------------------

void vkfZelvorAnaEkrani::ProfilDegistirFunc()
{
  vkiElemanTaban* e = this->Selected().value(0);
  if (!e || !this->AllowsMoreWork(SectionChangeWork(*e)))
  {
    return;
  }
  const ProfilAdaylari adaylar = ProfileCandidates(e);
  bool tamam = false;
  const QString secim = QInputDialog::getItem(
    this, U("Profili Değiştir"), adaylar.Etiket, adaylar.Kayitlar.keys(), 0, false, &tamam);
  // A cancel, or a label with no record, changes nothing but still clears the selection.
  KesitKaydi* kayit = tamam && !secim.isEmpty() ? adaylar.Kayitlar.value(secim) : nullptr;
  if (kayit)
  {
    vkiKesit* eski = e->GetKesit();
    if (eski)
    {
      // The old section is held across SetKesit so it is still alive when the SwapSection entry
      // keeps it, and it is released after that.
      eski->Register();
    }
    // A turn of 0 leaves the element's Y rotation as it is.
    const double donus = SheetTurn(eski, kayit->GetKesit());
    if (donus != 0)
    {
      e->SetRotationY(donus);
    }
    e->SetKesit(kayit->GetKesit());
    e->SetMalzeme(kayit->GetMalzeme());
    if (auto* cephe = dynamic_cast<vkiZelvorCephe*>(GetElementModul(e)))
    {
      cephe->MoveSectionUse(e);
    }
    // The new record's colour is remembered, so the reset below paints the element in it.
    this->Secim.SetRememberedColor(e, kayit->Renk);
    SahibiDegisti(e);
    if (this->ProcessHandler)
    {
      this->ProcessHandler->ProcessAddWithObject(ProcessKind::SwapSection, e, eski);
    }
    if (eski)
    {
      eski->UnRegister();
    }
  }
  this->ResetSelection();
  this->RenderView();
}

void vkfZelvorAnaEkrani::MafsalDegisimiFunc()
{
  vkiElemanTaban* e = this->Selected().value(0);
  // Elements that have no joint value are skipped.
  if (!e || !e->GetBirlesimSekli())
  {
    return;
  }
  const int eski = *e->GetBirlesimSekli();
  const QStringList liste = JointChoices(eski);
  bool tamam = false;
  const QString secim = QInputDialog::getItem(this, U("Birleşim Şeklini Değiştir"),
    U("Birleşim Şeklini Seçiniz:\n(Mevcut Olan:%1)").arg(liste.first()), liste, 0, false, &tamam);
  // Cancelling counts as -1, which is treated as no change.
  const int yeni = tamam ? JointValue(secim) : -1;
  // The current joint, offered first, is no change.
  if (yeni < 0 || yeni == eski)
  {
    return;
  }
  // Unlike the other commands, this one keeps the selection and does no render.
  e->SetBirlesimSekli(yeni);
  SahibiDegisti(e);
  if (this->ProcessHandler)
  {
    this->ProcessHandler->ProcessAddWithValue(ProcessKind::SwapRecord, e, eski);
  }
}

// --- Information ------------------------------------------------------------------------

void vkfZelvorAnaEkrani::BilgileriGosterFunc()
{
  // Only the first selected element is shown, and the selection is kept.
  if (vkiElemanTaban* e = this->Selected().value(0))
  {
    QMessageBox::information(this, U("Eleman Bilgileri"), ElementInfoText(e), QMessageBox::Ok);
  }
}
