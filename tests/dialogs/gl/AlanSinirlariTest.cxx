// Every number a window writes into the project, at the ends of its range:
// the smallest and the largest value a window accepts are saved, opened
// again and read back equal; one step beyond is refused at the window with
// the field's message, the window stays open and the project keeps what it
// had. The ranges are those of the table of bounds (each within what the
// project reader takes): counts 0-1000, facade distances ±1e6 cm, the
// facade length 2-500000 cm and building height 1-1e6 cm, module sizes
// 1-1e6 cm, stair sizes 0-1e6 cm, section sizes 0-5e6 mm, project values
// 0-1e6 with the storey share 0-100 % and storeys to load 0-1000.
#include "../../scaffold/Zelvor/Modul/OrnekModul.h"
#include "GirdiYardimcisi.h"
#include "KesitMalzemeGui.h"
#include "ModalYanit.h"
#include "vkiCephelerAyari.h"
#include "vkiGlobalProjeDegerleri.h"
#include "vkiModulTasarlaGui.h"

#include "analysis/vkiKesit.h"
#include "scaffold/Proje/KesitKaydi.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Proje/vkiZelvorProjesi.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "scaffold/Zelvor/Modul/ZelvorModulu.h"
#include "views/CepheDialogKurallari.h"
#include "views/vkiCepheDialogGui.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

namespace
{
enum class Pencere
{
  Cephe,  // facade scaffold dialog, on the long facade of a 1000 cm plan
  Taslak, // facade layout dialog, single facade
  Proje,  // project values
  Modul,  // module designer
  Kesit,  // section library, adding a section
};

using Okuyucu = std::function<double(vkiZelvorProjesi&)>;

struct AlanDurumu
{
  const char* Ad;
  Pencere P;
  const char* Alan;           // the input's object name
  const char* EnAz;           // the smallest text accepted, and its value
  double EnAzDeger;
  const char* EnCok;          // the largest
  double EnCokDeger;
  const char* Altinda;        // one step below and above, refused
  const char* Ustunde;
  const char* Mesaj;          // the refusal's text
  Okuyucu Oku;                // the value in a project
  bool Kayitli = true;        // false: the project file does not keep it
};

/// The longest facade of the plan (the single facade between its returns).
vkiZelvorCephe* UzunCephe(vkiZelvorProjesi& p)
{
  vkiZelvorCephe* uzun = nullptr;
  for (vkiZelvorCephe* c : p.GetCepheler()->GetFacades())
  {
    uzun = !uzun || c->GetLength() > uzun->GetLength() ? c : uzun;
  }
  EXPECT_NE(uzun, nullptr);
  return uzun;
}
const vkiElemanZelvorMerdiven& Merdiven(vkiZelvorProjesi& p)
{
  return *p.GetModul()->GetStairs();
}
double SonKesit(vkiZelvorProjesi& p, const std::function<double(const vkiKesit&)>& f)
{
  return f(*p.Kesitler.last()->GetKesit()); // in mm
}

const AlanDurumu Durumlar[] = {
  { "ModulesAlong", Pencere::Cephe, "ZelvorGenislik", "0", 0, "1000", 1000, "-1", "1000.5",
    "Zelvor Modul Sayısı Genişlik 0 ile 1000 arasında olmalıdır!",
    [](vkiZelvorProjesi& p) { return double(UzunCephe(p)->GetColumnCount()); } },
  { "ModulesUp", Pencere::Cephe, "ZelvorYukseklik", "0", 0, "1000", 1000, "-0.5", "1001",
    "Zelvor Modul Sayısı Yükseklik 0 ile 1000 arasında olmalıdır!",
    [](vkiZelvorProjesi& p) { return double(UzunCephe(p)->GetRowCount()); } },
  { "ReferenceDistance", Pencere::Cephe, "ReferansUzaklik", "-1000000", -1e6, "1000000", 1e6, "-1000000.5",
    "1000000.5", "Referans Noktasina Uzaklık (cm) -1000000 ile 1000000 arasında olmalıdır!",
    [](vkiZelvorProjesi& p) { return UzunCephe(p)->GetReferenceDistance(); } },
  { "AnchorLength", Pencere::Cephe, "CepheyeUzaklik", "-1000000", -1e6, "1000000", 1e6, "-1000001", "1e7",
    "Ankraj Uzunluğu (cm) -1000000 ile 1000000 arasında olmalıdır!",
    [](vkiZelvorProjesi& p) { return UzunCephe(p)->GetWallDistance(); } },
  { "AnchorStep", Pencere::Cephe, "AnkrajAtimi", "0", 0, "1000", 1000, "-1", "9999",
    "Kaç Katta Bir Ankraj Atılacak 0 ile 1000 arasında olmalıdır!",
    [](vkiZelvorProjesi& p) { return double(UzunCephe(p)->GetAnchorStep()); } },
  { "HeightAboveGround", Pencere::Cephe, "YerdenYukseklik", "-1000000", -1e6, "1000000", 1e6, "-1000000.5",
    "1000000.5", "Sistemin Yerden Yüksekliği (cm) -1000000 ile 1000000 arasında olmalıdır!",
    [](vkiZelvorProjesi& p) { return UzunCephe(p)->GetBaseHeight(); }, false },

  { "FacadeLength", Pencere::Taslak, "CepheUzunlugu", "2", 2, "500000", 500000, "1.5", "500000.5",
    "Cephe Uzunluğu(cm) 2 ile 500000 arasında olmalıdır!",
    [](vkiZelvorProjesi& p) { // the facade's own segment, between the returns
      const auto& cizgi = p.GetCepheler()->GetOutline();
      return cizgi.size() == 3 ? cizgi[1].X2 - cizgi[1].X1 : -1.0;
    } },
  { "BuildingHeight", Pencere::Taslak, "CepheYuksekligi", "1", 1, "1000000", 1e6, "0.5", "1000000.5",
    "Bina Yükseklği (cm) 1 ile 1000000 arasında olmalıdır!",
    [](vkiZelvorProjesi& p) { return p.GetCepheler()->GetBuildingHeight(); } },

  { "LiveLoad", Pencere::Proje, "HareketliYuk_1", "0", 0, "1000000", 1e6, "-0.001", "1e9",
    "Yük q1 (Ton/m²) 0 ile 1000000 arasında olmalıdır!",
    [](vkiZelvorProjesi& p) { return p.Degerler.HareketliYuk; } },
  { "StoreyShare", Pencere::Proje, "HareketliYukKatYukleme_1", "0", 0, "100", 100, "-1", "150",
    "Arakat Yükleme Oranı (%) 0 ile 100 arasında olmalıdır!",
    [](vkiZelvorProjesi& p) { return p.Degerler.HareketliYukKatYukleme; } },
  { "PositionFactor", Pencere::Proje, "lineEditCs", "0", 0, "1000000", 1e6, "-1", "inf",
    "Cs 0 ile 1000000 arasında olmalıdır!", [](vkiZelvorProjesi& p) { return p.Degerler.KonumKatsayisi; } },
  { "NetArea", Pencere::Proje, "lineEditABn", "0", 0, "1000000", 1e6, "-1", "1000000.1",
    "A B,n (m²) 0 ile 1000000 arasında olmalıdır!", [](vkiZelvorProjesi& p) { return p.Degerler.ABn; } },
  { "GrossArea", Pencere::Proje, "lineEditABg", "0", 0, "1000000", 1e6, "-1", "nan",
    "A B,g (m²) 0 ile 1000000 arasında olmalıdır!", [](vkiZelvorProjesi& p) { return p.Degerler.ABg; } },
  { "ForceAcross", Pencere::Proje, "lineEditCfdik", "0", 0, "1000000", 1e6, "-1", "1e999",
    "Cf dik 0 ile 1000000 arasında olmalıdır!", [](vkiZelvorProjesi& p) { return p.Degerler.CfDik; } },
  { "ForceAlong", Pencere::Proje, "lineEditCfparalel", "0", 0, "1000000", 1e6, "-1", "2000000",
    "Cf paralel 0 ile 1000000 arasında olmalıdır!", [](vkiZelvorProjesi& p) { return p.Degerler.CfParalel; } },
  { "WindPressure", Pencere::Proje, "lineEditqyuku", "0", 0, "1000000", 1e6, "-1", "1000001",
    "q yükü (Ton/m²) 0 ile 1000000 arasında olmalıdır!",
    [](vkiZelvorProjesi& p) { return p.Degerler.RuzgarBasinci; } },
  { "StoreysToLoad", Pencere::Proje, "YuklenecekKatSayisi", "0", 0, "1000", 1000, "-1", "1001",
    "Yüklenecek Kat Sayisi 0 ile 1000 arasında olmalıdır!",
    [](vkiZelvorProjesi& p) { return double(p.Degerler.YuklenecekKatSayisi); } },

  { "ModuleHeight", Pencere::Modul, "H", "1", 1, "1000000", 1e6, "0.5", "1000000.5",
    "H (cm) 1 ile 1000000 arasında olmalıdır!", [](vkiZelvorProjesi& p) { return p.GetModul()->GetH(); } },
  { "ModuleWidth", Pencere::Modul, "W", "1", 1, "1000000", 1e6, "0.9", "inf",
    "W (cm) 1 ile 1000000 arasında olmalıdır!", [](vkiZelvorProjesi& p) { return p.GetModul()->GetW(); } },
  { "ModuleLength", Pencere::Modul, "G", "1", 1, "1000000", 1e6, "0", "1e7",
    "G (cm) 1 ile 1000000 arasında olmalıdır!", [](vkiZelvorProjesi& p) { return p.GetModul()->GetG(); } },
  { "StepHeight", Pencere::Modul, "BasamakKesitYuksekligi", "0", 0, "1000000", 1e6, "-1", "1000000.5",
    "Basamak Kesit Yüksekliği 0 ile 1000000 arasında olmalıdır!",
    [](vkiZelvorProjesi& p) { return Merdiven(p).GetBasamakKalinligi(); } },
  { "StepWidth", Pencere::Modul, "BasamakKesitGenisligi", "0", 0, "1000000", 1e6, "-1", "1000000.5",
    "Basamak Kesit Genişliği 0 ile 1000000 arasında olmalıdır!",
    [](vkiZelvorProjesi& p) { return Merdiven(p).GetBasamakGenisligi(); } },
  { "SideHeight", Pencere::Modul, "YanKesitYuksekligi", "0", 0, "1000000", 1e6, "-1", "1000000.5",
    "Yan Kesit Yüksekliği 0 ile 1000000 arasında olmalıdır!",
    [](vkiZelvorProjesi& p) { return Merdiven(p).GetKirisYuksekligi(); } },
  { "SideWidth", Pencere::Modul, "YanKesitGenisligi", "0", 0, "1000000", 1e6, "-1", "1000000.5",
    "Yan Kesit Genişliği 0 ile 1000000 arasında olmalıdır!",
    [](vkiZelvorProjesi& p) { return Merdiven(p).GetKirisGenisligi(); } },
  { "StepSpacing", Pencere::Modul, "BasamakArasi", "0", 0, "1000000", 1e6, "-1", "1000000.5",
    "Basamak Arası 0 ile 1000000 arasında olmalıdır!",
    [](vkiZelvorProjesi& p) { return Merdiven(p).GetBasamakAraligi(); } },
  { "StairsWidth", Pencere::Modul, "MerdivenGenisligi", "0", 0, "1000000", 1e6, "-1", "1000000.5",
    "Merdiven Genişliği 0 ile 1000000 arasında olmalıdır!",
    [](vkiZelvorProjesi& p) { return Merdiven(p).GetBasamakBoyu(); } },

  { "TubeRadius", Pencere::Kesit, "YukseklikRText", "0.5", 0.5, "5000000", 5e6, "-1", "5000000.5",
    "Yarıçap (mm) 0 ile 5000000 arasında olmalıdır!",
    [](vkiZelvorProjesi& p) { return SonKesit(p, [](const vkiKesit& k) { return k.GetYariCap() * 10; }); } },
  { "WallThickness", Pencere::Kesit, "ProfilKalinligiText", "0", 0, "4999999", 4999999, "-1", "5000001",
    "Et Kalınlığı* (mm) 0 ile 5000000 arasında olmalıdır!",
    [](vkiZelvorProjesi& p) { return SonKesit(p, [](const vkiKesit& k) { return k.GetEtKalinligi() * 10; }); } },
  { "BoxWidth", Pencere::Kesit, "GenislikText", "0.5", 0.5, "5000000", 5e6, "-1", "1e999",
    "Genişlik (mm) 0 ile 5000000 arasında olmalıdır!",
    [](vkiZelvorProjesi& p) { return SonKesit(p, [](const vkiKesit& k) { return k.GetGenislik() * 10; }); } },
  { "ULip", Pencere::Kesit, "U1Text", "0", 0, "5000000", 5e6, "-1", "5000000.5",
    "U1 (mm) 0 ile 5000000 arasında olmalıdır!",
    [](vkiZelvorProjesi& p) { return SonKesit(p, [](const vkiKesit& k) { return k.GetParametre2() * 10; }); } },
};

void PrintTo(const AlanDurumu& d, std::ostream* os)
{
  *os << d.Ad;
}

/// What OK showed and whether the window stayed open.
struct Sonuc
{
  GorulenMesaj Mesaj;
  bool Acik = false;
};

class AlanSinirlari : public ::testing::TestWithParam<AlanDurumu>
{
protected:
  void SetUp() override
  {
    ResetGlobalProjectDefaults();
    InitGlobalProjectDefaults();
    // A plan of one 1000 cm facade; its scaffold has no module copy, so
    // any distance leaves the elements as they are.
    gCepheler()->Clear();
    gCepheler()->AddOutlineSegment(0, 0, 0, 300, 0);
    gCepheler()->AddOutlineSegment(0, 300, 1000, 300, 0);
    gCepheler()->AddOutlineSegment(1000, 300, 1000, 0, 0);
    gCepheler()->SetBuildingHeight(1000);
    gCepheler()->GenerateFacades();
    UzunCephe(*vkiZelvorProjesi::Current())->SetRowCount(0);
    UzunCephe(*vkiZelvorProjesi::Current())->SetColumnCount(0);
    OrnekModul::Kur(gModul()); // has anchors: a step above 0 is taken
    gProjeDegerleri.YuklenecekKatSayisi = 3; // "Tüm Katlari Yükle" cleared
  }
  void TearDown() override
  {
    gCepheler()->Clear();
    ResetGlobalProjectDefaults();
  }

  /// Opens the window, puts text into the input (as a paste or a program
  /// does, past the validator) after the other inputs the case needs, and
  /// presses its OK; the next message box is answered with OK.
  Sonuc Gir(const AlanDurumu& d, const QString& metin)
  {
    std::unique_ptr<QDialog> pencere = this->Ac(d);
    if (!pencere)
    {
      return {};
    }
    pencere->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(pencere.get()));
    QLineEdit* kutu = Bul<QLineEdit>(pencere.get(), d.Alan);
    if (!kutu)
    {
      return {};
    }
    kutu->setText(metin);
    Sonuc sonuc;
    QObject context;
    AnswerMessage(&context, &sonuc.Mesaj, QMessageBox::Ok);
    QTest::mouseClick(this->OkDugmesi(d.P, pencere.get()), Qt::LeftButton);
    // OK either refuses with a message or closes the window.
    YanitiBekle([&]() { return sonuc.Mesaj.Shown || !pencere->isVisible(); });
    sonuc.Acik = pencere->isVisible();
    if (pencere->result() == QDialog::Accepted)
    {
      Uygula(d.P, pencere.get());
    }
    return sonuc;
  }

  std::unique_ptr<QDialog> Ac(const AlanDurumu& d)
  {
    switch (d.P)
    {
      case Pencere::Cephe:
      {
        auto p = std::make_unique<vkiCepheDialogGui>();
        p->SetCephe(UzunCephe(*vkiZelvorProjesi::Current()));
        return p;
      }
      case Pencere::Taslak:
      {
        auto p = std::make_unique<vkiCephelerAyari>();
        Bul<QLineEdit>(p.get(), "CepheUzunlugu")->setText("1000");
        return p;
      }
      case Pencere::Proje: return std::make_unique<vkiGlobalProjeDegerleri>();
      case Pencere::Modul:
      {
        auto p = std::make_unique<vkiModulTasarlaGui>();
        // Ten steps that reach the 200 cm module with any one stair size
        // at 0: 10 x (23 + 20) cm.
        Bul<QLineEdit>(p.get(), "BasamakSayisi")->setText("10");
        Bul<QLineEdit>(p.get(), "BasamakArasi")->setText("23");
        Bul<QLineEdit>(p.get(), "BasamakKesitGenisligi")->setText("20");
        return p;
      }
      case Pencere::Kesit:
      {
        auto p = std::make_unique<KesitMalzemeGui>();
        Bul<QLineEdit>(p.get(), "KesitIsmi")->setText("Sinir");
        // A U profile shows every dimension; a solid one of 5000000 mm.
        Bul<QComboBox>(p.get(), "ProfilTipi")->setCurrentIndex(std::strcmp(d.Alan, "U1Text") == 0 ? 2
            : std::strcmp(d.Alan, "GenislikText") == 0                                          ? 1
                                                                                               : 0);
        Bul<QLineEdit>(p.get(), "YukseklikRText")->setText("5000000");
        Bul<QLineEdit>(p.get(), "GenislikText")->setText("5000000");
        Bul<QLineEdit>(p.get(), "ProfilKalinligiText")->setText("0");
        return p;
      }
    }
    return nullptr;
  }

  /// What the command that opened the window does with an accepted choice
  /// of the two facade windows (the others write their values themselves).
  static void Uygula(Pencere p, QDialog* pencere)
  {
    if (p == Pencere::Cephe)
    {
      ApplyChoice(*UzunCephe(*vkiZelvorProjesi::Current()), static_cast<vkiCepheDialogGui*>(pencere)->GetChoice());
    }
    else if (p == Pencere::Taslak)
    {
      const CepheTaslagi& t = static_cast<vkiCephelerAyari*>(pencere)->GetTaslak();
      TaslagiYaz(*gCepheler(), t.Segmentler, t.Yukseklik);
    }
  }

  static QAbstractButton* OkDugmesi(Pencere p, QDialog* pencere)
  {
    switch (p)
    {
      case Pencere::Modul: return Bul<QPushButton>(pencere, "TamamButton");
      case Pencere::Kesit: return Bul<QPushButton>(pencere, "EkleDegistirButton");
      default: return Bul<QDialogButtonBox>(pencere, "buttonBox")->button(QDialogButtonBox::Ok);
    }
  }

  /// The value as a project saved now and opened again holds it.
  double KaydedipAc(const AlanDurumu& d)
  {
    if (!d.Kayitli)
    {
      return d.Oku(*vkiZelvorProjesi::Current());
    }
    QTemporaryDir klasor;
    const QString yol = klasor.filePath("sinir.zpd");
    QString hata;
    EXPECT_TRUE(vkiZelvorProjesi::Current()->SaveProject(yol, nullptr, &hata)) << hata.toStdString();
    vkiZelvorProjesi okunan;
    EXPECT_TRUE(okunan.OpenProject(yol, nullptr, &hata)) << hata.toStdString();
    return d.Oku(okunan);
  }
};
}

TEST_P(AlanSinirlari, EndsAreKeptAndOneStepBeyondIsRefused)
{
  const AlanDurumu& d = GetParam();
  for (const auto& [metin, deger] : { std::pair<const char*, double>{ d.EnAz, d.EnAzDeger }, { d.EnCok, d.EnCokDeger } })
  {
    this->SetUp();
    const Sonuc s = this->Gir(d, metin);
    EXPECT_NE(s.Mesaj.Text, QString(d.Mesaj)) << metin;
    EXPECT_DOUBLE_EQ(this->KaydedipAc(d), deger) << metin;
  }
  for (const char* metin : { d.Altinda, d.Ustunde })
  {
    this->SetUp();
    const double once = d.Oku(*vkiZelvorProjesi::Current());
    const int kesitler = gKesitler.size();
    const Sonuc s = this->Gir(d, metin);
    EXPECT_EQ(s.Mesaj.Title, QString("Uyari!")) << metin;
    EXPECT_EQ(s.Mesaj.Text, QString(d.Mesaj)) << metin;
    EXPECT_TRUE(s.Acik) << metin;
    if (d.P == Pencere::Kesit)
    {
      EXPECT_EQ(gKesitler.size(), kesitler) << metin;
    }
    else
    {
      EXPECT_DOUBLE_EQ(d.Oku(*vkiZelvorProjesi::Current()), once) << metin;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pencereler, AlanSinirlari, ::testing::ValuesIn(Durumlar),
  [](const auto& info) { return std::string(info.param.Ad); });
