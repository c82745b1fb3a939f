// A main 3D view on screen over one facade along (0, 0) - (1000, 0) whose
// scaffold elements the facade holds, with the document's undo history, for the element
// commands. The camera looks from -y at the plane y = 70, where the elements
// that tests right-click stand apart from each other. Dialogs are answered
// one after another from a timer.
#ifndef DuzenlemeSahnesi_h
#define DuzenlemeSahnesi_h

#include "views/vkfZelvorAnaEkrani.h"

#include "EkranKurulumu.h"

#include "PencereYanitlari.h"
#include "ArdisikYanitlar.h"

#include "analysis/vkiKesit.h"
#include "scaffold/Proje/KesitKaydi.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Proje/vkiZelvorProjesi.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorBoru.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorFlans.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorTemel.h"
#include "scaffold/Zelvor/Islem/vkfProcessHandler.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "scaffold/Zelvor/Modul/ZelvorModulu.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"
#include "PlanHatti.h"

#include <QContextMenuEvent>
#include <QInputDialog>
#include <QMenu>
#include <QTest>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkNew.h>
#include <vtkPolyDataMapper.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

class DuzenlemeSahnesi : public ::testing::Test
{
protected:
  vkfZelvorAnaEkrani* Ekran = nullptr;
  vkfProcessHandler* Gecmis = nullptr;
  vkiZelvorCephe* Cephe = nullptr;
  KesitKaydi* Boru = nullptr; // "Ø48X3"
  KesitKaydi* Sac = nullptr;  // "U300X50X30x3"
  vkfSpeedyPolyDataMapper* Mapper = nullptr;

  /// The history's entry that an undo would take back next.
  const ProcessRecord* SonGirdi() const
  {
    return this->Gecmis->GetEntry(this->Gecmis->GetCurrentIndex());
  }
  vtkNew<vtkRenderer> Renderer;
  vtkNew<vtkActor> ElemanActor;
  vtkNew<vtkPolyDataMapper> PlanMapper;
  double EskiGirme = 0;

  void SetUp() override
  {
    this->Ekran = new vkfZelvorAnaEkrani(); // takes the catalogue first
    this->EskiGirme = gAnkrajGirmeMesafesi;
    for (KesitKaydi* k : gKesitler)
    {
      const QString ad = k->GetKesit()->GetAdi();
      this->Boru = ad == QString::fromUtf8("Ø48X3") ? k : this->Boru;
      this->Sac = ad == QString::fromUtf8("U300X50X30x3") ? k : this->Sac;
    }
    ASSERT_TRUE(this->Boru && this->Sac);
    this->Mapper = vkfSpeedyPolyDataMapper::New();
    vkiZelvorCepheler* c = gCepheler();
    c->Clear();
    c->SetMapper(this->Mapper);
    c->SetBuildingHeight(600);
    PlanHattiEkle(c, { { 0, 0 }, { 1000, 0 }, { 1000, 600 }, { 0, 600 }, { 0, 0 } });
    c->GenerateFacades();
    this->PlanMapper->SetInputData(c->BuildOutlineActor());
    const double a[2] = { 0, 0 }, b[2] = { 1000, 0 };
    this->Cephe = c->FindFacade(a, b);
    ASSERT_NE(this->Cephe, nullptr);

    // The document's history, as the main window gives the view.
    this->Gecmis = vkiZelvorProjesi::Current()->GetIslemler();
    this->Gecmis->SetSpeedyMapper(this->Mapper);
    this->Ekran->SetProcessHandler(this->Gecmis);
    this->ElemanActor->SetMapper(this->Mapper);
    this->Renderer->AddActor(this->ElemanActor);
    EkraniKur(this->Ekran, this->PlanMapper, this->Mapper, this->Renderer);
    const double odak[3] = { 300, 70, 300 }, konum[3] = { 300, -3000, 300 };
    KamerayiKur(this->Renderer, odak, konum, 350)->SetClippingRange(100, 10000);
    this->Ekran->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(this->Ekran));
  }

  void TearDown() override
  {
    gAnkrajGirmeMesafesi = this->EskiGirme;
    this->Ekran->SetProcessHandler(nullptr);
    gCepheler()->Clear(); // the history hears of it and drops what it owns first
    gCepheler()->SetMapper(nullptr);
    this->Gecmis->SetSpeedyMapper(nullptr);
    this->Gecmis->SetLocked(false);
    delete this->Ekran;
    this->Mapper->Delete();
  }

  /// An element of the kind on the record's section from a to b, resting on
  /// bas (may be null), held by the facade.
  template <class T = vkiElemanZelvorBoru>
  T* Ekle(double x1, double y1, double z1, double x2, double y2, double z2, vkiElemanTaban* bas = nullptr,
    KesitKaydi* kayit = nullptr)
  {
    kayit = kayit ? kayit : this->Boru;
    T* e = T::New();
    e->SetKesit(kayit->GetKesit());
    e->SetMalzeme(kayit->GetMalzeme());
    e->SetColor(kayit->Renk.red() / 255.0, kayit->Renk.green() / 255.0, kayit->Renk.blue() / 255.0);
    const double a[3] = { x1, y1, z1 }, b[3] = { x2, y2, z2 };
    e->SetUcNoktalariP(a, b);
    e->SetBoy(std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1)));
    if (bas)
    {
      e->SetUcElemanlari(bas, nullptr);
      e->AttachToUcElemanlari(); // before it has an owner: joins no list twice
    }
    this->Cephe->AddElement(e);
    this->Mapper->AddInput(e->GetSolid());
    this->Mapper->FlushPendingAdds();
    return e;
  }
  /// A flange on a post at height z or on a ledger at x.
  vkiElemanZelvorFlans* Flans(vkiElemanTaban* tasiyan, double yer)
  {
    const double* p = tasiyan->GetBaslangicNoktasiPtr();
    const double* q = tasiyan->GetBitisNoktasiPtr();
    const bool dusey = p[2] != q[2];
    auto* f = dusey ? this->Ekle<vkiElemanZelvorFlans>(p[0], p[1], yer - 0.5, p[0], p[1], yer + 0.5, tasiyan)
                    : this->Ekle<vkiElemanZelvorFlans>(yer - 0.5, p[1], p[2], yer + 0.5, p[1], p[2], tasiyan);
    return f;
  }

  bool Tutuyor(vkiElemanTaban* e) const
  {
    const auto& l = this->Cephe->GetElements();
    return std::find(l.begin(), l.end(), e) != l.end();
  }
  /// The facade's elements added after the first n.
  QVector<vkiElemanTaban*> Yeniler(int n) const
  {
    const auto& l = this->Cephe->GetElements();
    return l.mid(n);
  }
  int Sayisi() const { return static_cast<int>(this->Cephe->GetElements().size()); }

  void Ciz()
  {
    this->Ekran->RenderView();
    QTest::qWait(20);
  }

  /// The widget position of an element's middle.
  QPoint Ortasi(vkiElemanTaban* e)
  {
    this->Ciz();
    const double* p = e->GetBaslangicNoktasiPtr();
    const double* q = e->GetBitisNoktasiPtr();
    this->Renderer->SetWorldPoint((p[0] + q[0]) / 2, (p[1] + q[1]) / 2 - 2.4, (p[2] + q[2]) / 2, 1.0);
    this->Renderer->WorldToDisplay();
    const double* d = this->Renderer->GetDisplayPoint();
    return QPoint(static_cast<int>(d[0] + 0.5), this->Ekran->height() - 1 - static_cast<int>(d[1] + 0.5));
  }

  /// A right-click on the element that picks the menu entry with the text
  /// (by keyboard, as a user would); the windows the command opens get
  /// the answers in turn. Returns the menu's texts.
  QStringList SagTikSec(vkiElemanTaban* e, const QString& secim, QList<Yanit> yanitlar = {}, bool ctrl = false)
  {
    return this->SagTikSec(this->Ortasi(e), secim, std::move(yanitlar), ctrl);
  }
  /// The same at a widget position.
  QStringList SagTikSec(QPoint konum, const QString& secim, QList<Yanit> yanitlar = {}, bool ctrl = false)
  {
    return SagTikVeSec(this->Ekran, konum, secim, yanitlar, ctrl ? Qt::ControlModifier : Qt::NoModifier);
  }

  /// Selects the elements through the view and runs the command, with the
  /// answers for its windows.
  void Calistir(AnaEkranKomutu komut, QVector<vkiElemanTaban*> secili, QList<Yanit> yanitlar = {})
  {
    this->Ekran->ResetSelection();
    for (vkiElemanTaban* e : secili)
    {
      this->Ekran->SelectElement(e);
    }
    QPointer<QTimer> pencereler = yanitlar.isEmpty() ? nullptr : SiraylaYanitla(yanitlar);
    this->Ekran->GetAction(komut)->trigger();
    delete pencereler.data();
  }

  static bool Ayni(const double* p, double x, double y, double z)
  {
    return std::fabs(p[0] - x) < 1e-9 && std::fabs(p[1] - y) < 1e-9 && std::fabs(p[2] - z) < 1e-9;
  }
};

#endif
