// An open stopped at any stage gives the window back as it was: every
// action and menu enabled or not as before (in result mode F4, "Baştan
// Analiz", "Analiz Edilecek Cepheler" and "Ayarlar" stay greyed), the views
// and the dock, the result mode with its locks, the panel, the selection,
// the title, the camera, the outline, the grid with its labels on the
// picture, the caption and the picture itself. The open was stopped by
// "İptal" while the file was read, while the solids were made, when the
// dialog said "Proje çiziliyor..." before the render, and inside the
// render, each in edit and in result mode, and in a window just started
// (its view hidden, no project on show) at the picture. A stop gives the
// window back before the document it read, with its solids, is freed:
// that waits for the event loop.
#include "AcilisDialogu.h"
#include "AnalizPenceresi.h"
#include "CizimSayaci.h"
#include "ProjeYanitlari.h"

#include "app/AcilisIlerlemesi.h"

#include "scaffold/Proje/vkiZelvorProjesi.h"
#include "scaffold/Zelvor/Dosya/ProjeOkumasi.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorBoru.h"
#include "scaffold/Zelvor/Islem/vkfProcessHandler.h"
#include "toolkit/Core/Grid/vkfLineGrid.h"
#include "toolkit/Core/Grid/vkfLineMapper.h"
#include "toolkit/Core/Interaction/vkfCaptionWidget.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyData.h"
#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"
#include "views/vkiZelvorCubukModelEkrani.h"

#include <QCheckBox>
#include <QDockWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include <vtkCallbackCommand.h>
#include <vtkCaptionActor2D.h>
#include <vtkCommand.h>
#include <vtkPolyDataMapper.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace
{
QString Utf(const char* s)
{
  return QString::fromUtf8(s);
}

vkfLineMapper* Izgara(vkiMainWindow& w)
{
  return dynamic_cast<vkfLineMapper*>(w.GetGridActor()->GetMapper());
}

/// A label of the grid: its text and the world point it is attached to.
struct Etiket
{
  std::string Metin;
  double Nokta[3];
  bool operator==(const Etiket& o) const
  {
    return Metin == o.Metin && Nokta[0] == o.Nokta[0] && Nokta[1] == o.Nokta[1] && Nokta[2] == o.Nokta[2];
  }
};

std::ostream& operator<<(std::ostream& os, const Etiket& e)
{
  return os << e.Metin << " at (" << e.Nokta[0] << ", " << e.Nokta[1] << ", " << e.Nokta[2] << ")";
}

/// Everything the window shows and allows.
struct PencereHali
{
  std::map<std::string, bool> Etkin; // every named action and menu
  std::map<std::string, bool> Gorunur; // the views and the dock
  bool SonucModu = false;
  bool EkranKilidi = false;
  bool GecmisKilidi = false;
  QStringList PanelCepheleri;
  int PaneldekiCephe = -1;
  std::map<std::string, bool> PanelDugmeleri;
  QVector<vkiElemanTaban*> Secim;
  QString Baslik;
  QString Dosya;
  std::vector<double> Kamera;
  vtkDataObject* Plan = nullptr;
  std::vector<vkfSpeedyPolyData*> Katilar;
  std::vector<std::string> IzgaraMetinleri;
  std::vector<Etiket> Etiketler;
  bool Altyazi = false;
  QImage Resim;

  explicit PencereHali(vkiMainWindow& w)
  {
    Ui::vkiMainWindow* ui = w.GetUi();
    for (QAction* a : w.findChildren<QAction*>())
    {
      if (!a->objectName().isEmpty())
      {
        this->Etkin[a->objectName().toStdString()] = a->isEnabled();
      }
    }
    for (QMenu* m : w.findChildren<QMenu*>())
    {
      if (!m->objectName().isEmpty())
      {
        this->Etkin[m->objectName().toStdString()] = m->isEnabled();
      }
    }
    for (QWidget* v : { static_cast<QWidget*>(ui->MainWindow), static_cast<QWidget*>(ui->BarWindow),
           static_cast<QWidget*>(ui->dockWidget) })
    {
      this->Gorunur[v->objectName().toStdString()] = v->isVisible();
      this->Etkin[v->objectName().toStdString()] = v->isEnabled();
    }
    this->SonucModu = w.GetSonuclarHazir();
    this->EkranKilidi = ui->MainWindow->GetEditLock();
    this->GecmisKilidi = w.GetProcessHandler()->IsLocked();
    for (int i = 0; i < ui->CephelerCBox->count(); ++i)
    {
      this->PanelCepheleri << ui->CephelerCBox->itemText(i);
    }
    this->PaneldekiCephe = ui->CephelerCBox->currentIndex();
    for (QCheckBox* k : { ui->NumaralandirmaCBox, ui->MesnetGosterCBox, ui->MafsalGosterCBox, ui->KameralariBaglaCBox })
    {
      this->PanelDugmeleri[k->objectName().toStdString()] = k->isChecked();
    }
    for (QGroupBox* g : { ui->ReaksiyonDiagramGBox, ui->YukGbox, ui->DeplasmanGBox })
    {
      this->PanelDugmeleri[g->objectName().toStdString()] = g->isChecked();
    }
    this->Secim = ui->MainWindow->GetSelectionOrder();
    this->Baslik = w.windowTitle();
    this->Dosya = w.GetProjectFile();
    vtkCamera* k = w.GetAnaRenderer()->GetActiveCamera();
    for (const double* v : { k->GetPosition(), k->GetFocalPoint(), k->GetViewUp() })
    {
      this->Kamera.insert(this->Kamera.end(), v, v + 3);
    }
    this->Plan = w.GetPlanMapper()->GetInputDataObject(0, 0);
    this->Katilar = w.GetElemanMapper()->GetInputs();
    vkfLineMapper* izgara = Izgara(w);
    for (int i = 0; i < izgara->GetNumberOfGrids(); ++i)
    {
      vkfLineGrid* g = izgara->GetGrid(static_cast<unsigned int>(i));
      for (const QString& t : { g->GetXText(), g->GetYText(), g->GetZText() })
      {
        this->IzgaraMetinleri.push_back(t.toStdString());
      }
      for (vtkCaptionActor2D* e : g->GetLabels())
      {
        Etiket etiket{ e->GetCaption(), {} };
        std::copy_n(e->GetAttachmentPoint(), 3, etiket.Nokta);
        this->Etiketler.push_back(etiket);
      }
    }
    this->Altyazi = ui->MainWindow->GetCaptionWidget()->GetEnabled() != 0;
    if (ui->MainWindow->isVisible())
    {
      this->Resim = Oturmus(ui->MainWindow);
    }
  }
};

/// Dark pixels (a label's shadowed strokes) in the picture within a box
/// right of the display point of a world point, where its caption is set.
int EtiketPikselleri(vkiMainWindow& w, const QImage& resim, const double nokta[3])
{
  vtkRenderer* r = w.GetAnaRenderer();
  r->SetWorldPoint(nokta[0], nokta[1], nokta[2], 1.0);
  r->WorldToDisplay();
  double ekran[3];
  r->GetDisplayPoint(ekran);
  const double oran = resim.height() / static_cast<double>(r->GetSize()[1]);
  const int x = static_cast<int>(ekran[0] * oran);
  const int y = resim.height() - static_cast<int>(ekran[1] * oran);
  int koyu = 0;
  for (int j = std::max(0, y - 60); j < std::min(resim.height(), y + 20); ++j)
  {
    for (int i = std::max(0, x - 20); i < std::min(resim.width(), x + 160); ++i)
    {
      koyu += qGray(resim.pixel(i, j)) < 100 ? 1 : 0;
    }
  }
  return koyu;
}

/// Presses "İptal" of the open's dialog when its label starts with a text,
/// or from inside the first picture's render at its first report past
/// three quarters; counts the picture's reports before the press.
class IptalBasici
{
public:
  IptalBasici(const char* metin, vkfSpeedyPolyDataMapper* cizici)
    : Metin(metin ? Utf(metin) : QString())
    , Cizici(cizici)
  {
    QObject::connect(&this->Izle, &QTimer::timeout, [this]() {
      vkfProcessDialog* d = GorunenIslemDialogu();
      if (!this->Metin.isEmpty() && d && d->GetLabel()->text().startsWith(this->Metin))
      {
        this->Bas(d);
      }
    });
    this->Izle.start(0);
    this->Gozcu->SetCallback([](vtkObject*, unsigned long, void* bu, void* oran) {
      auto* b = static_cast<IptalBasici*>(bu);
      b->Raporlar += b->Basildi ? 0 : 1;
      vkfProcessDialog* d = GorunenIslemDialogu();
      if (b->Metin.isEmpty() && *static_cast<double*>(oran) >= 0.75 && d)
      {
        b->Bas(d);
      }
    });
    this->Gozcu->SetClientData(this);
    this->Etiket = cizici->AddObserver(vkfSpeedyPolyDataMapper::DrawProgressEvent, this->Gozcu);
  }
  ~IptalBasici() { this->Cizici->RemoveObserver(this->Etiket); }
  IptalBasici(const IptalBasici&) = delete;
  IptalBasici& operator=(const IptalBasici&) = delete;

  bool Basildi = false;
  QString Goruldu; // the dialog's label when pressed
  int Raporlar = 0; // the picture's reports before the press
  std::function<void()> Basinca; // called at the press

private:
  void Bas(vkfProcessDialog* d)
  {
    QPushButton* iptal = IptalDugmesi(d);
    if (!this->Basildi && iptal && iptal->isEnabled())
    {
      this->Goruldu = d->GetLabel()->text();
      QTest::mouseClick(iptal, Qt::LeftButton);
      this->Basildi = true;
      if (this->Basinca)
      {
        this->Basinca();
      }
    }
  }

  QString Metin;
  QTimer Izle;
  vkfSpeedyPolyDataMapper* Cizici;
  vtkNew<vtkCallbackCommand> Gozcu;
  unsigned long Etiket = 0;
};

/// What the window shows before the open: a project in edit mode (an
/// element selected), its results, or nothing yet (a window just started,
/// its view hidden).
enum class Kip
{
  Duzenleme,
  Sonuc,
  Taze
};

struct Durdurma
{
  const char* Ad;
  const char* Metin; // the dialog's text to press at; null: inside the render
  Kip Ne;
};

void PrintTo(const Durdurma& d, std::ostream* os)
{
  *os << d.Ad;
}

class AcilisPenceresi : public AnalizPenceresi
{
protected:
  void SetUp() override
  {
    AnalizPenceresi::SetUp();
    this->Gecikme = AcilisIlerlemesi::Gecikme();
  }
  void TearDown() override
  {
    AcilisIlerlemesi::SetGecikme(this->Gecikme);
    AnalizPenceresi::TearDown();
  }

  /// The project to be opened and stopped: another outline, another grid
  /// and 200 tubes, written from a document of its own.
  QString YeniProje()
  {
    vkiZelvorProjesi belge;
    belge.FillCatalogue();
    vkiZelvorCepheler* cepheler = belge.GetCepheler();
    cepheler->AddOutlineSegment(0, 0, 0, 3000, 0);
    cepheler->GenerateFacades();
    KesitKaydi* boru = belge.Kesitler.at(1);
    for (int i = 0; i < 200; ++i)
    {
      vkiElemanZelvorBoru* b = vkiElemanZelvorBoru::New();
      b->SetKesit(boru->GetKesit());
      b->SetMalzeme(boru->GetMalzeme());
      b->SetBoy(200);
      b->SetUcNoktalari(0, 15.0 * i, 0, 0, 15.0 * i, 200);
      cepheler->GetFacades().front()->AddElement(b);
    }
    vkfLineMapper* izgara = Izgara(*this->W);
    const ProjeOkumasi::Izgara once = ProjeOkumasi::GridOf(izgara);
    ProjeOkumasi::ShowGrid(izgara, { true, { "=0", "4x1000", "3x100" } });
    const QString yol = this->Klasor.filePath("yeni.zpd");
    QString hata;
    EXPECT_TRUE(belge.SaveProject(yol, izgara, &hata)) << hata.toStdString();
    ProjeOkumasi::ShowGrid(izgara, once);
    return yol;
  }

  /// The plan of the fixture with a braced bay scaffold on its first
  /// facade and a grid in plan, written and opened through "Proje Aç".
  void EskiProjeyiAc()
  {
    this->Caprazli(0, 400, 200);
    vkfLineMapper* izgara = Izgara(*this->W);
    // Its labels above the outline, where the roof seen from above does not
    // cover them, and within the narrower view of result mode.
    ProjeOkumasi::ShowGrid(izgara, { true, { "100:3x200", "700:2x100", "" } });
    const QString yol = this->Klasor.filePath("eski.zpd");
    QString hata;
    ASSERT_TRUE(vkiZelvorProjesi::Current()->SaveProject(yol, izgara, &hata)) << hata.toStdString();
    this->W->SetTitleMark(' ');
    QPointer<QTimer> izci = SiraylaYanitla({ Dosya(yol) });
    U()->actionProje_Ac->trigger();
    delete izci.data();
    ASSERT_EQ(this->W->GetProjectFile(), yol);
  }

  QTemporaryDir Klasor;
  qint64 Gecikme = 0;
};

class AcilisGeriDonusu
  : public AcilisPenceresi
  , public ::testing::WithParamInterface<Durdurma>
{
};
}

TEST_P(AcilisGeriDonusu, GivesTheWindowBackAsItWas)
{
  const Durdurma& d = GetParam();
  const QString yeni = this->YeniProje();
  const bool sonucModu = d.Ne == Kip::Sonuc;
  if (d.Ne != Kip::Taze)
  {
    this->EskiProjeyiAc();
  }
  else
  {
    // The fixture's facades are nobody's work: the open asks nothing.
    this->W->SetTitleMark(' ');
  }
  if (d.Ne == Kip::Sonuc)
  {
    this->AnalizEt();
    ASSERT_TRUE(this->W->GetSonuclarHazir());
  }
  else if (d.Ne == Kip::Duzenleme)
  {
    // An element selected in edit mode stays selected.
    this->U()->MainWindow->SelectElement(this->Cephe(0)->GetElements().front());
  }
  const PencereHali once(*this->W);
  if (d.Ne == Kip::Taze)
  {
    ASSERT_FALSE(once.Gorunur.at("MainWindow")) << "a window just started shows no view";
  }
  else
  {
    ASSERT_EQ(once.Etiketler.size(), 5u) << "three lines along x, two along y, each labelled";
  }
  for (const Etiket& e : once.Etiketler)
  {
    // The thinnest, "1", has some sixteen.
    ASSERT_GT(EtiketPikselleri(*this->W, once.Resim, e.Nokta), 8) << "the label is on the picture: " << e;
  }

  AcilisIlerlemesi::SetGecikme(0);
  vkfSpeedyPolyDataMapper* cizici = this->W->GetElemanMapper();
  cizici->SetDrawReportInterval(0);
  {
    IptalBasici basici(d.Metin, cizici);
    const CizimSayaci cizimler(this->U()->MainWindow->renderWindow());
    QPointer<QTimer> izci = SiraylaYanitla({ Dosya(yeni) });
    U()->actionProje_Ac->trigger();
    delete izci.data();
    ASSERT_TRUE(basici.Basildi);
    if (d.Metin)
    {
      EXPECT_TRUE(basici.Goruldu.startsWith(Utf(d.Metin))) << basici.Goruldu.toStdString();
      EXPECT_EQ(basici.Raporlar, 0) << "stopped before the picture's render";
      // The old picture never left the view: nothing is drawn again.
      EXPECT_EQ(cizimler.Sayi, 0);
    }
    else
    {
      EXPECT_GT(basici.Raporlar, 1) << "stopped inside the picture's render";
      // The stopped picture's render, and the old picture's again where
      // there is one to show.
      EXPECT_EQ(cizimler.Sayi, d.Ne == Kip::Taze ? 1 : 2);
    }
  }
  cizici->SetDrawReportInterval(vkfSpeedyDrawPace::Interval);

  const PencereHali sonra(*this->W);
  EXPECT_EQ(GorunenIslemDialogu(), nullptr);
  EXPECT_EQ(sonra.Etkin, once.Etkin);
  EXPECT_EQ(sonra.Gorunur, once.Gorunur);
  EXPECT_EQ(sonra.SonucModu, sonucModu);
  EXPECT_EQ(sonra.EkranKilidi, sonucModu);
  EXPECT_EQ(sonra.GecmisKilidi, sonucModu);
  EXPECT_EQ(sonra.PanelCepheleri, once.PanelCepheleri);
  EXPECT_EQ(sonra.PaneldekiCephe, once.PaneldekiCephe);
  EXPECT_EQ(sonra.PanelDugmeleri, once.PanelDugmeleri);
  EXPECT_EQ(sonra.Secim, once.Secim);
  EXPECT_EQ(sonra.Baslik, once.Baslik);
  EXPECT_EQ(sonra.Dosya, once.Dosya);
  EXPECT_EQ(sonra.Kamera, once.Kamera);
  EXPECT_EQ(sonra.Plan, once.Plan);
  EXPECT_EQ(sonra.Katilar, once.Katilar);
  EXPECT_EQ(sonra.IzgaraMetinleri, once.IzgaraMetinleri);
  EXPECT_EQ(sonra.Etiketler, once.Etiketler);
  EXPECT_EQ(sonra.Altyazi, once.Altyazi);
  for (const Etiket& e : sonra.Etiketler)
  {
    EXPECT_GT(EtiketPikselleri(*this->W, sonra.Resim, e.Nokta), 8) << "the label is on the picture again: " << e;
  }
  if (sonra.Resim != once.Resim)
  {
    this->Klasor.setAutoRemove(false);
    once.Resim.save(this->Klasor.filePath("once.png"));
    sonra.Resim.save(this->Klasor.filePath("sonra.png"));
    ADD_FAILURE() << "the picture changed; both kept in " << this->Klasor.path().toStdString();
  }
  if (sonucModu)
  {
    // What the results lock stays locked: no analysis, no settings.
    for (QAction* a : { U()->action_Analiz_Et, U()->action_Analiz_Bastan, U()->actionAnaliz_Edilecek_Cepheler })
    {
      EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    }
    EXPECT_FALSE(U()->menu_Ayarlar->isEnabled());
    EXPECT_TRUE(U()->action_Kilidi_Ac->isEnabled());
  }
}

INSTANTIATE_TEST_SUITE_P(ProjeAc, AcilisGeriDonusu,
  ::testing::Values(Durdurma{ "ReadInEditMode", "Dosya okunuyor", Kip::Duzenleme },
    Durdurma{ "SolidsInEditMode", "Elemanlar hazırlanıyor", Kip::Duzenleme },
    Durdurma{ "PictureBeforeItsRenderInEditMode", "Proje çiziliyor", Kip::Duzenleme },
    Durdurma{ "InsideTheRenderInEditMode", nullptr, Kip::Duzenleme },
    Durdurma{ "ReadInResultMode", "Dosya okunuyor", Kip::Sonuc },
    Durdurma{ "SolidsInResultMode", "Elemanlar hazırlanıyor", Kip::Sonuc },
    Durdurma{ "PictureBeforeItsRenderInResultMode", "Proje çiziliyor", Kip::Sonuc },
    Durdurma{ "InsideTheRenderInResultMode", nullptr, Kip::Sonuc },
    Durdurma{ "PictureBeforeItsRenderInAWindowJustStarted", "Proje çiziliyor", Kip::Taze },
    Durdurma{ "InsideTheRenderInAWindowJustStarted", nullptr, Kip::Taze }),
  [](const ::testing::TestParamInfo<Durdurma>& i) { return std::string(i.param.Ad); });

// "İptal" inside the picture's render: the open returns, the old solids
// back in the mapper and the dialog gone, while the new solids are still
// alive (the document read holds them); they go when the event loop next
// frees what was left to it. Counted by the steps, not the clock.
using KatilarinBirakilmasi = AcilisPenceresi;

TEST_F(KatilarinBirakilmasi, AStopGivesTheWindowBackBeforeTheSolidsReadAreFreed)
{
  const QString yeni = this->YeniProje();
  this->EskiProjeyiAc();
  vkfSpeedyPolyDataMapper* cizici = this->W->GetElemanMapper();
  const std::vector<vkfSpeedyPolyData*> eskiler = cizici->GetInputs();
  AcilisIlerlemesi::SetGecikme(0);
  cizici->SetDrawReportInterval(0);
  bool silindi = false;
  vtkNew<vtkCallbackCommand> silinme;
  silinme->SetClientData(&silindi);
  silinme->SetCallback([](vtkObject*, unsigned long, void* s, void*) { *static_cast<bool*>(s) = true; });
  {
    IptalBasici basici(nullptr, cizici);
    // The new solids come after the old ones: the last input is one.
    basici.Basinca = [cizici, &silinme]() {
      cizici->GetInputAt(cizici->GetNumberOfInputs() - 1)->AddObserver(vtkCommand::DeleteEvent, silinme);
    };
    QPointer<QTimer> izci = SiraylaYanitla({ Dosya(yeni) });
    U()->actionProje_Ac->trigger();
    delete izci.data();
    ASSERT_TRUE(basici.Basildi);
  }
  cizici->SetDrawReportInterval(vkfSpeedyDrawPace::Interval);
  EXPECT_EQ(GorunenIslemDialogu(), nullptr);
  EXPECT_EQ(cizici->GetInputs(), eskiler);
  EXPECT_FALSE(silindi) << "the window is given back before the solids read are freed";
  QCoreApplication::processEvents();
  EXPECT_TRUE(silindi) << "freed by the event loop";
}
