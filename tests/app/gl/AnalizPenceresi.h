// A main window on screen with a plan of four facades (Cephe-1 along x,
// Cephe-2 and Cephe-3 its returns, Cephe-4 closing the outline) and helpers that fill facades with the
// scaffolds of the test utilities, start the analysis and watch the
// progress dialogs the window opens. Solves run without their pause.
#ifndef AnalizPenceresi_h
#define AnalizPenceresi_h

#include "app/vkfProcessDialog.h"
#include "app/vkiMainWindow.h"
#include "app/vkiMainWindowForm.h"

#include "IskeleKurucu.h"
#include "ModalYanit.h"
#include "PencereYanitlari.h"

#include "analysis/vkiCozum.h"
#include "scaffold/Proje/KesitKaydi.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "views/vkfZelvorAnaEkrani.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTest>

#include <vtkCamera.h>
#include <vtkRenderer.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

/// What a progress dialog showed: its titles, every text of its label in
/// turn, and the bar's range at its end.
struct IslemKaydi
{
  QString Baslik;
  QString Grup;
  QStringList Etiketler;
  int EnAz = -1;
  int EnCok = -1;
};

/// Keeps what every progress dialog showed and calls a function with each
/// as it is shown, before any queued call of its worker is delivered.
class DialogGozcusu : public QObject
{
public:
  std::function<void(vkfProcessDialog*)> Gosterildi;
  int Sayi = 0;
  std::vector<IslemKaydi> Kayitlar;
  DialogGozcusu() { qApp->installEventFilter(this); }
  ~DialogGozcusu() override { qApp->removeEventFilter(this); }

protected:
  bool eventFilter(QObject* o, QEvent* e) override
  {
    if (e->type() == QEvent::Show)
    {
      if (auto* d = qobject_cast<vkfProcessDialog*>(o))
      {
        ++this->Sayi;
        this->Kayitlar.push_back({ d->windowTitle(), d->GetGroupBox()->title(), {}, -1, -1 });
        this->Acik = d;
        this->SonMetin = d->GetLabel()->text(); // the form's own until the worker's first
        if (this->Gosterildi)
        {
          this->Gosterildi(d);
        }
      }
    }
    // The worker's calls arrive in the order it posted them, each text
    // before a later call to the bar or the dialog (the last is always
    // the dialog's reject): what the label shows then is every text it got.
    if (e->type() == QEvent::MetaCall && this->Acik &&
      (o == this->Acik || o == this->Acik->GetProgressBar()))
    {
      IslemKaydi& k = this->Kayitlar.back();
      const QString metin = this->Acik->GetLabel()->text();
      if (metin != this->SonMetin)
      {
        k.Etiketler << metin;
        this->SonMetin = metin;
      }
      k.EnAz = this->Acik->GetProgressBar()->minimum();
      k.EnCok = this->Acik->GetProgressBar()->maximum();
    }
    return false;
  }

private:
  QPointer<vkfProcessDialog> Acik;
  QString SonMetin;
};

class AnalizPenceresi : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The start-up document, whatever an earlier test of this process made
    // or opened: the facades are drawn from its module and values.
    ResetGenelNesneler();
    vkiCozum::SetVarsayilanBeklemeSuresi(0);
    this->W = std::make_unique<vkiMainWindow>();
    this->W->resize(1200, 800);
    this->W->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(this->W.get()));
    vkiZelvorCepheler* plan = gCepheler();
    plan->Clear();
    plan->AddOutlineSegment(0, 0, 1000, 0, 0);
    plan->AddOutlineSegment(1000, 0, 1000, 600, 0);
    plan->AddOutlineSegment(1000, 600, 0, 600, 0);
    plan->SetBuildingHeight(600);
    plan->GenerateFacades();
    ASSERT_EQ(plan->GetFacades().size(), 4) << "the outline is closed by a fourth facade";
  }
  void TearDown() override
  {
    this->W->ForgetResults();
    gCepheler()->Clear();
    this->W.reset();
    vkiCozum::SetVarsayilanBeklemeSuresi(2000);
  }

  vkiZelvorCephe* Cephe(int i) const { return gCepheler()->GetFacades()[i]; }
  Ui::vkiMainWindow* U() const { return this->W->GetUi(); }

  /// Moves the scaffold the builder made into the facade, which owns it from
  /// then on. Its sections join the library first, as the section of every
  /// element the program's commands make is listed there: a project file
  /// names an element's section by its library entry, so the project saves
  /// and opens again.
  static void Doldur(vkiZelvorCephe* c, IskeleKurucu& k)
  {
    for (vkiKesit* kesit : { k.Boru, k.Kutu, k.Sac, k.Ankraj })
    {
      if (!FindSectionRecord(kesit))
      {
        vkiMalzeme* malzeme = vkiMalzeme::New();
        malzeme->CopyFrom(*k.Celik);
        AddSectionRecord(kesit, malzeme, QColor(128, 128, 128));
        malzeme->UnRegister();
      }
    }
    for (auto& e : k.Elemanlar)
    {
      c->AddElement(e.release());
    }
    k.Elemanlar.clear();
    k.Katilar.clear();
    c->AttachElements();
  }
  /// The braced bay scaffold of the given size (cm), or without its
  /// diagonals (a mechanism).
  void Caprazli(int i, double boy, double yukseklik, bool caprazlar = true)
  {
    IskeleKurucu k;
    k.CaprazliBolmeler(boy, yukseklik, caprazlar);
    Doldur(this->Cephe(i), k);
  }
  /// n bays by m storeys with feet, decks (one live-load case per storey),
  /// braces and anchors, in front of Cephe-1 with the anchors reaching into
  /// the building (so into each wall of the plan: n up to 5, m up to 3).
  void Katli(int i, int n, int m)
  {
    IskeleKurucu k;
    k.Cephe(n, m, -1);
    Doldur(this->Cephe(i), k);
  }
  /// The main view, shown for a project, looking from close in front of
  /// the first post of Caprazli's scaffold at a height with no ledger or
  /// brace: the view's middle is on the post.
  void IlkDirekOrtada()
  {
    // The view just shown draws (and so picks) once Qt has set it up.
    vkfZelvorAnaEkrani* ekran = this->U()->MainWindow;
    ASSERT_TRUE(QTest::qWaitFor([ekran]() { return ekran->isValid() && ekran->width() > 100; }));
    vtkCamera* kamera = this->W->GetAnaRenderer()->GetActiveCamera();
    kamera->SetFocalPoint(0, 0, 50);
    kamera->SetPosition(0, -300, 50);
    kamera->SetViewUp(0, 0, 1);
    this->W->GetAnaRenderer()->ResetCameraClippingRange();
    ekran->RenderView();
  }
  /// The middle of the main view.
  QPoint Orta() const
  {
    const QWidget* ekran = this->U()->MainWindow;
    return QPoint(ekran->width() / 2, ekran->height() / 2);
  }
  void HepsiSecili()
  {
    auto& secili = this->W->GetAnalizEdilecekCepheler();
    secili.assign(gCepheler()->GetFacades().begin(), gCepheler()->GetFacades().end());
  }
  void AnalizEt() { this->W->AnalizFunc(); }
  /// Answers the next message box (not a progress dialog) with OK and keeps what it showed.
  void MesajaTamam(GorulenMesaj* gorulen) { AnswerMessage(this->W.get(), gorulen, QMessageBox::Ok); }

  std::unique_ptr<vkiMainWindow> W;
};

#endif
