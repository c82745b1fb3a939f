// The main window's view commands as a person sees them: the axes marker
// switched off and on with results shown, in both views; undo and redo of
// a deletion through the window's actions, the main view drawn anew.
#include "AnalizPenceresi.h"
#include "ArdisikYanitlar.h"
#include "CizimSayaci.h"

#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorSac.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorTemel.h"
#include "scaffold/Zelvor/Islem/vkfProcessHandler.h"
#include "views/AnaEkranKurallari.h"
#include "views/vkiZelvorCubukModelEkrani.h"

#include <QDir>
#include <QImage>

#include <vtkOrientationMarkerWidget.h>

#include <string>

namespace
{
/// Pixels in the axes marker's pure red, green and blue.
struct EksenRenkleri
{
  int Kirmizi = 0;
  int Yesil = 0;
  int Mavi = 0;
};

class EksenVeGecmis : public AnalizPenceresi
{
protected:
  /// The view's picture, kept under the screenshot folder when the test
  /// has failed by then.
  static QImage Resim(QVTKOpenGLNativeWidget* v, const std::string& ad)
  {
    const QImage resim = v->grabFramebuffer();
    if (::testing::Test::HasFailure())
    {
      QDir().mkpath(ZK_SCREENSHOT_DIR);
      resim.save(QDir(ZK_SCREENSHOT_DIR).filePath(QString::fromStdString(ad + ".png")));
    }
    return resim;
  }
  /// The marker's colours in the lower right 18 % x 18 % of a view's
  /// picture, where the marker sits.
  static EksenRenkleri Kose(const QImage& resim)
  {
    EksenRenkleri k;
    for (int y = 0; y < resim.height(); ++y)
    {
      for (int x = 0; x < resim.width(); ++x)
      {
        if (!KosedeMi(resim, x, y))
        {
          continue;
        }
        const QColor r = resim.pixelColor(x, y);
        k.Kirmizi += r.red() > 150 && r.green() < 100 && r.blue() < 100;
        k.Yesil += r.green() > 150 && r.red() < 100 && r.blue() < 100;
        k.Mavi += r.blue() > 150 && r.red() < 100 && r.green() < 100;
      }
    }
    return k;
  }
  /// Pixels that differ between two pictures of the same size, in the
  /// lower right 18 % x 18 % and outside it.
  struct Fark
  {
    int Kosede = 0;
    int Disinda = 0;
  };
  static Fark Farklar(const QImage& a, const QImage& b)
  {
    Fark f;
    for (int y = 0; y < a.height(); ++y)
    {
      for (int x = 0; x < a.width(); ++x)
      {
        if (a.pixel(x, y) != b.pixel(x, y))
        {
          ++(KosedeMi(a, x, y) ? f.Kosede : f.Disinda);
        }
      }
    }
    return f;
  }
  static bool KosedeMi(const QImage& resim, int x, int y)
  {
    return x > resim.width() * 82 / 100 && y > resim.height() * 82 / 100;
  }
  static int Farkli(const QImage& a, const QImage& b)
  {
    const Fark f = Farklar(a, b);
    return f.Kosede + f.Disinda;
  }
  /// Both views on screen: the project's view refreshed, then the facade
  /// analysed when asked.
  void Hazirla(bool analiz)
  {
    this->Katli(0, 2, 3);
    this->W->RefreshProjectView();
    if (analiz)
    {
      this->HepsiSecili();
      this->AnalizEt();
      ASSERT_TRUE(this->W->GetSonuclarHazir());
    }
    // The pictures are taken once each view draws the same twice in a row
    // (the bar-model view fits its camera when it is first drawn).
    for (QVTKOpenGLNativeWidget* v : { static_cast<QVTKOpenGLNativeWidget*>(U()->MainWindow),
           static_cast<QVTKOpenGLNativeWidget*>(U()->BarWindow) })
    {
      ASSERT_TRUE(v->isHidden() || QTest::qWaitFor([v]() {
        const QImage a = v->grabFramebuffer();
        QCoreApplication::processEvents();
        return a == v->grabFramebuffer();
      })) << v->objectName().toStdString();
    }
  }
};

// With results shown the switch takes the marker off both views and puts
// it back on both, each view drawn by the command itself: the pictures
// change in the lower right corner only, and come back as they were.
TEST_F(EksenVeGecmis, AxesMarkerSwitchInResultModeReachesBothViews)
{
  this->Hazirla(true);
  QVTKOpenGLNativeWidget* gorunumler[] = { U()->MainWindow, U()->BarWindow };
  const char* adlar[] = { "main", "bar" };
  QImage acikken[2];
  for (int i = 0; i < 2; ++i)
  {
    ASSERT_TRUE(gorunumler[i]->isVisible()) << adlar[i];
    acikken[i] = Resim(gorunumler[i], std::string("axes_on_") + adlar[i]);
    const EksenRenkleri k = Kose(acikken[i]);
    ASSERT_TRUE(k.Kirmizi > 0 && k.Yesil + k.Mavi > 0)
      << adlar[i] << ": the marker's axes: " << k.Kirmizi << " " << k.Yesil << " " << k.Mavi;
  }

  for (const bool acik : { false, true })
  {
    CizimSayaci anaCizim(U()->MainWindow->renderWindow());
    CizimSayaci cubukCizim(U()->BarWindow->renderWindow());
    U()->actionKoordinat_Gosterici->trigger();
    ASSERT_EQ(U()->actionKoordinat_Gosterici->isChecked(), acik);
    EXPECT_EQ(this->W->GetAnaEksenWidget()->GetEnabled(), acik);
    EXPECT_EQ(this->W->GetCubukEksenWidget()->GetEnabled(), acik);
    EXPECT_GE(anaCizim.Sayi, 1) << "the command draws the main view";
    EXPECT_GE(cubukCizim.Sayi, 1) << "the command draws the bar-model view";
    for (int i = 0; i < 2; ++i)
    {
      const std::string ad = std::string(acik ? "axes_back_" : "axes_off_") + adlar[i];
      const QImage resim = Resim(gorunumler[i], ad);
      const Fark f = Farklar(acikken[i], resim);
      if (acik)
      {
        EXPECT_EQ(f.Kosede + f.Disinda, 0) << ad << ": as it was";
      }
      else
      {
        EXPECT_GT(f.Kosede, 30) << ad << ": the marker is gone";
        EXPECT_EQ(f.Disinda, 0) << ad << ": nothing else changed";
        const EksenRenkleri k = Kose(resim);
        EXPECT_EQ(k.Kirmizi, 0) << ad << ": no red axis left";
      }
    }
  }
}

// Deleting the decks takes them off the picture; "Geri Al" brings back
// the picture of before, "İleri Al" the one without them, each drawn by
// the command.
TEST_F(EksenVeGecmis, UndoAndRedoActionsRedrawTheMainView)
{
  this->Hazirla(false);
  QVector<vkiElemanTaban*> desteler;
  for (vkiElemanTaban* e : this->Cephe(0)->GetElements())
  {
    // The feet are sheets too; the columns stand on them.
    if (dynamic_cast<vkiElemanZelvorSac*>(e) && !dynamic_cast<vkiElemanZelvorTemel*>(e))
    {
      desteler.push_back(e);
    }
  }
  ASSERT_EQ(desteler.size(), 6) << "a deck per bay and storey";
  const int n = desteler.size();
  const int elemanlar = this->Cephe(0)->GetElements().size();
  const QImage once = Resim(U()->MainWindow, "history_before");

  vkfZelvorAnaEkrani* ekran = U()->MainWindow;
  for (vkiElemanTaban* e : desteler)
  {
    ekran->SelectElement(e);
  }
  {
    SiraliYanitlar yanitlar({ Tus(QMessageBox::Yes) });
    ekran->GetAction(AnaEkranKomutu::ElemanlariSil)->trigger();
    ASSERT_TRUE(yanitlar.Bitti()) << "the one question, answered";
  }
  ASSERT_EQ(this->Cephe(0)->GetElements().size(), elemanlar - n);
  ekran->RenderView();
  const QImage silinmis = Resim(ekran, "history_deleted");
  // Seen from above in front of the building's wall, the six decks draw
  // some 1,900 pixels.
  ASSERT_GT(Farkli(once, silinmis), 1000) << "the decks are seen to go";
  ASSERT_TRUE(U()->actionGeri_Al->isEnabled());

  {
    CizimSayaci cizim(ekran->renderWindow());
    U()->actionGeri_Al->trigger();
    EXPECT_EQ(this->Cephe(0)->GetElements().size(), elemanlar);
    EXPECT_GE(cizim.Sayi, 1) << "undo draws the main view";
  }
  EXPECT_EQ(Farkli(once, Resim(ekran, "history_undone")), 0) << "the decks are back where they were";
  EXPECT_FALSE(U()->actionGeri_Al->isEnabled());
  ASSERT_TRUE(U()->actionIleri_Al->isEnabled());

  {
    CizimSayaci cizim(ekran->renderWindow());
    U()->actionIleri_Al->trigger();
    EXPECT_EQ(this->Cephe(0)->GetElements().size(), elemanlar - n);
    EXPECT_GE(cizim.Sayi, 1) << "redo draws the main view";
  }
  EXPECT_EQ(Farkli(silinmis, Resim(ekran, "history_redone")), 0) << "the decks are gone again";
  EXPECT_TRUE(U()->actionGeri_Al->isEnabled());
  EXPECT_FALSE(U()->actionIleri_Al->isEnabled());
}
}
