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
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "views/vkfZelvorAnaEkrani.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QProgressBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

/// Calls a function with every progress dialog as it is shown, before any
/// queued call of its worker is delivered.
class DialogGozcusu : public QObject
{
public:
  std::function<void(vkfProcessDialog*)> Gosterildi;
  int Sayi = 0;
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
        if (this->Gosterildi)
        {
          this->Gosterildi(d);
        }
      }
    }
    return false;
  }
};

class AnalizPenceresi : public ::testing::Test
{
protected:
  void SetUp() override
  {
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

  /// Moves the scaffold the builder made into the facade, which owns it from then on.
  static void Doldur(vkiZelvorCephe* c, IskeleKurucu& k)
  {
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
  /// braces and anchors.
  void Katli(int i, int n, int m)
  {
    IskeleKurucu k;
    k.Cephe(n, m);
    Doldur(this->Cephe(i), k);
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
