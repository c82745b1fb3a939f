// The facade layout dialog through clicks: the refusals of OK, the single
// facade written into the program-wide collection, the question when
// facades hold elements, canvas mode with too few lines, and reference
// drawings that take the place of the drawn items only when they show
// something.
#include "CepheTaslagi.h"
#include "GirdiYardimcisi.h"
#include "HataResmi.h"
#include "ModalYanit.h"
#include "TuvalYardimcisi.h"
#include "vkf2DCepheOgeleri.h"
#include "vkfReferansOkuyucu.h"
#include "vkiCephelerAyari.h"

#include "scaffold/Proje/KesitKaydi.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorBoru.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "toolkit/Core/Grid/vkfLineGrid.h"
#include "toolkit/Core/Grid/vkfLineMapper.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsItemGroup>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vtkActor.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <memory>
#include <utility>

namespace
{
class CephelerAyari : public PencereTesti<vkiCephelerAyari>
{
protected:
  void SetUp() override
  {
    ResetGlobalProjectDefaults();
    InitGlobalProjectDefaults();
    gCepheler()->Clear();
    this->Show(std::make_unique<vkiCephelerAyari>());
  }
  void TearDown() override
  {
    this->Dialog.reset();
    gCepheler()->Clear();
    ResetGlobalProjectDefaults();
  }

  /// OK, with the next message box answered by button; what it showed.
  GorulenMesaj Ok(QMessageBox::StandardButton button = QMessageBox::Ok)
  {
    return this->OkAnswered([button](QObject* context, GorulenMesaj* seen) { AnswerMessage(context, seen, button); });
  }
  /// OK, with the message that follows answered by `answer`.
  GorulenMesaj OkAnswered(const std::function<void(QObject*, GorulenMesaj*)>& answer)
  {
    GorulenMesaj seen;
    QObject context;
    answer(&context, &seen);
    QTest::mouseClick(this->Get<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
    YanitiBekle([&]() { return seen.Shown || !this->Dialog->isVisible(); });
    return seen;
  }
  /// Three walls of 1000 x 300 in gCepheler with a pipe on the long one:
  /// that facade and the pipe.
  static std::pair<vkiZelvorCephe*, vkiElemanTaban*> ElemanliPlan()
  {
    gCepheler()->AddOutlineSegment(0, 0, 0, 300, 0);
    gCepheler()->AddOutlineSegment(0, 300, 1000, 300, 0);
    gCepheler()->AddOutlineSegment(1000, 300, 1000, 0, 0);
    gCepheler()->GenerateFacades();
    vkiZelvorCephe* facade = gCepheler()->GetFacades().at(1);
    vkiElemanZelvorBoru* e = vkiElemanZelvorBoru::New();
    e->SetKesit(gKesitler.at(1)->GetKesit());
    e->SetUcNoktalari(0, 300, 0, 0, 300, 200);
    facade->AddElement(e);
    return { facade, e };
  }
  /// The canvas mode, which the dialog offers disabled: enabled for the test.
  vkf2DCepheCizimi& CanvasMode()
  {
    QRadioButton* r = this->Get<QRadioButton>("CokluCephe");
    r->setEnabled(true);
    Isaretle(r);
    return *this->Dialog->GetCanvas();
  }
  /// A point by the canvas menu at p.
  vkf2DCephePoint* Nokta(vkf2DCepheCizimi& c, QPointF p)
  {
    Tikla(c, p + QPointF(30, 30));
    Menu(c, p, "Nokta Ekle");
    return c.GetPoints().back();
  }
  void Cizgi(vkf2DCepheCizimi& c, vkf2DCephePoint* first, vkf2DCephePoint* second)
  {
    Tikla(c, first->pos());
    Tikla(c, second->pos(), Qt::ControlModifier);
    Menu(c, first->pos() + QPointF(30, 30), "Çizgi Ekle");
  }
  /// The canvas mode over an outline of one segment, with points at (20,
  /// 20), (120, 20) and (120, 120) and lines from the first to the second
  /// and from the second to the third; the points in that order.
  std::array<vkf2DCephePoint*, 3> IkiCizgi(vkf2DCepheCizimi& c)
  {
    gCepheler()->AddOutlineSegment(0, 0, 0, 10, 0);
    vkf2DCephePoint* p = this->Nokta(c, { 20, 20 });
    vkf2DCephePoint* q = this->Nokta(c, { 120, 20 });
    vkf2DCephePoint* r = this->Nokta(c, { 120, 120 });
    this->Cizgi(c, p, q);
    this->Cizgi(c, q, r);
    return { p, q, r };
  }
  /// Chooses name in the reference-file chooser that the button opens;
  /// the message box that follows, if any, is answered with OK.
  GorulenMesaj Reference(const QString& name)
  {
    GorulenMesaj seen;
    bool secildi = false;
    QObject context;
    AnswerModal<QFileDialog>(&context, [name, &seen, &secildi, &context](QFileDialog* d) {
      AnswerMessage(&context, &seen, QMessageBox::Ok);
      d->selectFile(name);
      static_cast<QDialog*>(d)->accept();
      secildi = true;
    });
    QTest::mouseClick(this->Get<QPushButton>("pushButton"), Qt::LeftButton);
    // The file is chosen and read, with its message answered.
    EXPECT_TRUE(YanitiBekle([&]() { return secildi && !QApplication::activeModalWidget(); }));
    return seen;
  }
};

QStringList Names()
{
  QStringList names;
  for (const vkiZelvorCephe* c : gCepheler()->GetFacades())
  {
    names << c->GetName();
  }
  return names;
}
}

TEST_F(CephelerAyari, OpensInSingleFacadeModeAndRefusesALengthOfZero)
{
  EXPECT_EQ(this->Dialog->windowTitle(), "Cepheler Ayarı");
  EXPECT_EQ(this->Get<QLineEdit>("CepheUzunlugu")->text(), "0");
  EXPECT_EQ(this->Get<QLineEdit>("CepheYuksekligi")->text(), "1000");
  EXPECT_FALSE(this->Get<QRadioButton>("CokluCephe")->isEnabled());
  EXPECT_TRUE(this->Get<QRadioButton>("SerbestCizim")->isHidden());
  EXPECT_FALSE(this->Dialog->GetCanvas()->isVisible());

  const GorulenMesaj seen = this->Ok();
  EXPECT_TRUE(seen.Shown);
  EXPECT_EQ(seen.Title, "Uyari");
  EXPECT_EQ(seen.Text, "Cephe genişliği ve/veya uzunluğu 0 olamaz!");
  EXPECT_TRUE(this->Dialog->isVisible()) << "the dialog stays open";
  EXPECT_TRUE(gCepheler()->GetFacades().isEmpty());
}

// OK gives the plan back and writes no facade; written as the command
// writes it, it makes the outline and the four facades.
TEST_F(CephelerAyari, SingleFacadeGivesTheOutlineForItsFacades)
{
  this->Type("CepheUzunlugu", "1000");
  this->Type("CepheYuksekligi", "2000");
  const GorulenMesaj seen = this->Ok();
  EXPECT_FALSE(seen.Shown);
  EXPECT_EQ(this->Dialog->result(), QDialog::Accepted);
  EXPECT_TRUE(gCepheler()->GetOutline().empty()) << "the dialog wrote the facades";
  const CepheTaslagi& taslak = this->Dialog->GetTaslak();
  EXPECT_EQ(taslak.Yukseklik, 2000) << "no grid line mapper counts 0 grids";
  TaslagiYaz(*gCepheler(), taslak.Segmentler, taslak.Yukseklik);
  ASSERT_EQ(gCepheler()->GetOutline().size(), 3u);
  EXPECT_EQ(gCepheler()->GetOutline()[1].Y1, 300);
  EXPECT_EQ(gCepheler()->GetOutline()[1].X2, 1000);
  EXPECT_EQ(gCepheler()->GetBuildingHeight(), 2000);
  EXPECT_EQ(Names(), (QStringList{ "Cephe-1", "Cephe-2", "Cephe-3", "Cephe-4" }));
}

TEST_F(CephelerAyari, AProjectWithGridsGetsABuildingHeightOf100)
{
  vtkSmartPointer<vkfLineMapper> grids = vtkSmartPointer<vkfLineMapper>::New();
  auto* grid = new vkfLineGrid;
  grid->SetSpacingTexts("5x100", "3x200", "=0");
  grids->InsertGrid(grid);
  this->Dialog->SetLineMapper(grids);
  this->Type("CepheUzunlugu", "1000");
  this->Type("CepheYuksekligi", "2000");
  this->Ok();
  EXPECT_EQ(this->Dialog->result(), QDialog::Accepted);
  EXPECT_EQ(this->Dialog->GetTaslak().Yukseklik, 100);
}

/// How the deletion question is answered: its No button, or Return or
/// Escape pressed without reading it.
struct Hayir
{
  const char* Name;
  std::function<void(QObject*, GorulenMesaj*)> Answer;
};

void PrintTo(const Hayir& h, std::ostream* os)
{
  *os << h.Name;
}

class CephelerAyariSilmeSorusu
  : public CephelerAyari
  , public ::testing::WithParamInterface<Hayir>
{
};

TEST_P(CephelerAyariSilmeSorusu, LeavesTheElementsUnlessAnsweredYes)
{
  const auto [facade, e] = this->ElemanliPlan();

  this->Type("CepheUzunlugu", "500");
  const GorulenMesaj seen = this->OkAnswered(GetParam().Answer);
  EXPECT_EQ(seen.Title, "Uyari");
  EXPECT_EQ(seen.Text, "Cephedeki tüm elemanlar silinecek!\n Silmek istediğinizden emin misiniz?");
  EXPECT_EQ(seen.Buttons, QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(this->Dialog->result(), QDialog::Rejected);
  ASSERT_EQ(gCepheler()->GetFacades().size(), 4);
  EXPECT_EQ(gCepheler()->GetFacades().at(1), facade);
  EXPECT_EQ(facade->GetElements(), QVector<vkiElemanTaban*>{ e });
  EXPECT_EQ(gCepheler()->GetOutline()[1].X2, 1000);
}

// Yes lets the dialog go on: it is accepted with the new plan, and the
// facades and their elements stay until the command replaces them.
TEST_F(CephelerAyari, YesAcceptsAndLeavesTheFacadesToTheCommand)
{
  const auto [facade, e] = this->ElemanliPlan();

  this->Type("CepheUzunlugu", "500");
  const GorulenMesaj seen = this->Ok(QMessageBox::Yes);
  EXPECT_EQ(seen.Text, "Cephedeki tüm elemanlar silinecek!\n Silmek istediğinizden emin misiniz?");
  EXPECT_EQ(this->Dialog->result(), QDialog::Accepted);
  ASSERT_EQ(this->Dialog->GetTaslak().Segmentler.size(), 3u);
  EXPECT_EQ(this->Dialog->GetTaslak().Segmentler[1].X2, 500);
  ASSERT_EQ(gCepheler()->GetFacades().size(), 4);
  EXPECT_EQ(gCepheler()->GetFacades().at(1), facade);
  EXPECT_EQ(facade->GetElements(), QVector<vkiElemanTaban*>{ e });
  EXPECT_EQ(gCepheler()->GetOutline()[1].X2, 1000);
}

// The sizes shown for the collection, untouched: OK has no plan to lay,
// asks nothing and closes as Cancel does. Typed over as they were, they
// ask for the plan anew, with the collection's exact height.
TEST_F(CephelerAyari, OkOnTheSizesShownAsksNothingAndTypedOverAsksAgain)
{
  const auto [facade, e] = this->ElemanliPlan();
  gCepheler()->SetBuildingHeight(1234.56789);
  this->Dialog->SetCepheler(gCepheler());
  EXPECT_EQ(this->Text("CepheUzunlugu"), "1000");
  EXPECT_EQ(this->Text("CepheYuksekligi"), "1234.57");
  EXPECT_FALSE(this->Ok().Shown) << "nothing asked";
  EXPECT_EQ(this->Dialog->result(), QDialog::Rejected) << "no plan";
  EXPECT_EQ(facade->GetElements(), QVector<vkiElemanTaban*>{ e });

  this->Show(std::make_unique<vkiCephelerAyari>());
  this->Dialog->SetCepheler(gCepheler());
  this->Type("CepheYuksekligi", "1234.57");
  const GorulenMesaj seen = this->Ok(QMessageBox::Yes);
  EXPECT_EQ(seen.Text, "Cephedeki tüm elemanlar silinecek!\n Silmek istediğinizden emin misiniz?");
  EXPECT_EQ(this->Dialog->result(), QDialog::Accepted);
  EXPECT_EQ(this->Dialog->GetTaslak().Yukseklik, 1234.56789);
  EXPECT_EQ(this->Dialog->GetTaslak().Segmentler[1].X2, 1000);
}

// A plan from a drawing is no single facade: the length field shows no
// length of it but what the plan is, and why OK without a length lays
// nothing, whole; OK then asks nothing and closes as Cancel, the facades as
// they were. A height typed alone is refused with why. A length typed lays
// a single facade in its place.
TEST_F(CephelerAyari, APlanFromADrawingShowsAsSuchAndOkLaysNothing)
{
  gCepheler()->AddOutlineSegment(0, 0, 0, 500, 0);
  gCepheler()->AddOutlineSegment(0, 500, 800, 900, 0);
  gCepheler()->AddOutlineSegment(800, 900, 1200, 0, 0);
  gCepheler()->SetBuildingHeight(1500);
  gCepheler()->GenerateFacades();
  const QVector<vkiZelvorCephe*> cepheler = gCepheler()->GetFacades();
  ASSERT_FALSE(cepheler.isEmpty());
  // Set before the dialog shows, as the program does.
  this->Dialog->hide();
  this->Dialog->SetCepheler(gCepheler());
  this->Dialog->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(this->Dialog.get()));
  EXPECT_EQ(this->Text("CepheUzunlugu"), "");
  EXPECT_EQ(this->Get<QLineEdit>("CepheUzunlugu")->placeholderText(), "Çizimden gelen plan");
  EXPECT_EQ(this->Text("CepheYuksekligi"), "1500");
  {
    // Said whole, in the dialog: the text fits inside the frame and Qt's
    // own 2 px a side, and the field ends within the dialog.
    const QLineEdit* alan = this->Get<QLineEdit>("CepheUzunlugu");
    const int yer = alan->fontMetrics().horizontalAdvance(alan->placeholderText()) +
      2 * alan->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 4;
    EXPECT_GE(alan->width(), yer);
    EXPECT_LE(alan->mapTo(this->Dialog.get(), alan->rect().topRight()).x(), this->Dialog->width());
  }
  EXPECT_EQ(this->Get<QLineEdit>("CepheUzunlugu")->toolTip(),
    "Bu projenin planı bir çizimden gelmektedir; bu pencerede yalnız tekli cephe çizilebilir.\n"
    "Bir uzunluk girilirse plan tekli cepheyle değiştirilir; girilmezse Tamam planı olduğu gibi bırakır.");
  EXPECT_FALSE(this->Ok().Shown) << "nothing asked, nothing refused";
  EXPECT_EQ(this->Dialog->result(), QDialog::Rejected);
  EXPECT_EQ(gCepheler()->GetFacades(), cepheler);
  EXPECT_EQ(gCepheler()->GetOutline().size(), 3u);

  // A height alone: said why it is not laid, and the dialog stays.
  this->Show(std::make_unique<vkiCephelerAyari>());
  this->Dialog->SetCepheler(gCepheler());
  this->Type("CepheYuksekligi", "1800");
  const GorulenMesaj yukseklik = this->Ok();
  EXPECT_EQ(yukseklik.Text,
    "Çizimden gelen planın yüksekliği burada tek başına değiştirilemez: bir cephe uzunluğu girilirse plan bu "
    "yükseklikte tekli cepheyle değiştirilir.");
  EXPECT_TRUE(this->Dialog->isVisible());
  EXPECT_EQ(gCepheler()->GetFacades(), cepheler);

  this->Show(std::make_unique<vkiCephelerAyari>());
  this->Dialog->SetCepheler(gCepheler());
  this->Type("CepheUzunlugu", "500");
  EXPECT_FALSE(this->Ok().Shown);
  EXPECT_EQ(this->Dialog->result(), QDialog::Accepted);
  ASSERT_EQ(this->Dialog->GetTaslak().Segmentler.size(), 3u);
  EXPECT_EQ(this->Dialog->GetTaslak().Segmentler[1].X2, 500);
}

INSTANTIATE_TEST_SUITE_P(Cevap, CephelerAyariSilmeSorusu,
  ::testing::Values(
    Hayir{ "No", [](QObject* c, GorulenMesaj* s) { AnswerMessage(c, s, QMessageBox::No); } },
    Hayir{ "Return", [](QObject* c, GorulenMesaj* s) { AnswerMessageByKey(c, s, Qt::Key_Return); } },
    Hayir{ "Escape", [](QObject* c, GorulenMesaj* s) { AnswerMessageByKey(c, s, Qt::Key_Escape); } }),
  [](const ::testing::TestParamInfo<Hayir>& i) { return std::string(i.param.Name); });

TEST_F(CephelerAyari, CanvasModeRefusesFewerThanThreeLines)
{
  vkf2DCepheCizimi& c = this->CanvasMode();
  EXPECT_EQ(this->Get<QLineEdit>("CizimOlcekLEdit")->text(), "1") << "Santimetre";
  const auto [p, q, r] = this->IkiCizgi(c);
  ASSERT_EQ(c.GetLines().size(), 2u);
  const GorulenMesaj seen = this->Ok();
  EXPECT_EQ(seen.Title, "Uyarı!");
  EXPECT_EQ(seen.Text, "Cizgi Sayısı 3'ten Küçük Olamaz!");
  EXPECT_TRUE(this->Dialog->isVisible());
  EXPECT_EQ(gCepheler()->GetOutline().size(), 1u) << "the collection is untouched";

  this->Cizgi(c, r, p);
  EXPECT_FALSE(this->Ok().Shown);
  EXPECT_EQ(this->Dialog->result(), QDialog::Accepted);
  EXPECT_EQ(this->Dialog->GetTaslak().Segmentler.size(), 3u);
  EXPECT_EQ(gCepheler()->GetOutline().size(), 1u) << "the dialog writes no facade";
}

// The scale typed for the drawn lines reaches the project file through the
// outline: lines 100 drawing units long at 100000 cm a unit lie beyond the
// half of the plan's 1e6 cm that a drawn outline may take, and OK names
// that range; the collection stays as it was. At 1 cm a unit they are taken.
TEST_F(CephelerAyari, ScaledLinesBeyondThePlansRangeAreRefused)
{
  vkf2DCepheCizimi& c = this->CanvasMode();
  const auto [p, q, r] = this->IkiCizgi(c);
  this->Cizgi(c, r, p);
  QComboBox* birim = this->Get<QComboBox>("BirimCBox");
  birim->setCurrentIndex(birim->count() - 1); // a scale of one's own
  this->Type("CizimOlcekLEdit", "100000");
  const GorulenMesaj seen = this->Ok();
  EXPECT_EQ(seen.Title, "Uyari!");
  EXPECT_EQ(seen.Text, "Ölçeklenmiş cephe çizgilerinin koordinatları (cm) -500000 ile 500000 arasında olmalıdır!");
  EXPECT_TRUE(this->Dialog->isVisible());
  EXPECT_EQ(gCepheler()->GetOutline().size(), 1u) << "the collection is untouched";

  this->Type("CizimOlcekLEdit", "1");
  EXPECT_FALSE(this->Ok().Shown);
  EXPECT_EQ(this->Dialog->result(), QDialog::Accepted);
  EXPECT_EQ(this->Dialog->GetTaslak().Segmentler.size(), 3u);
}

TEST_F(CephelerAyari, SelectedPointShowsItsPositionWithYUp)
{
  vkf2DCepheCizimi& c = this->CanvasMode();
  Menu(c, { 10, 10 }, "Orijin Ekle");
  vkf2DCephePoint* p = this->Nokta(c, { 60, -30 });
  Tikla(c, p->pos());
  EXPECT_EQ(this->Dialog->GetCurrentItem(), p);
  const QPointF d = p->pos() - c.GetOrigin();
  EXPECT_EQ(this->Get<QLineEdit>("XLabel")->text(), QString::number(d.x(), 'g', 6));
  EXPECT_EQ(this->Get<QLineEdit>("YLabel")->text(), QString::number(-d.y(), 'g', 6));
  this->Type("XLabel", "12,5");
  EXPECT_EQ(p->pos().x(), c.GetOrigin().x()) << "a decimal comma reads as 0";
  this->Type("XLabel", "25");
  EXPECT_EQ(p->pos().x(), c.GetOrigin().x() + 25);
}

// The cursor's position keeps every digit it has (six significant digits
// would show 0.1234567891 as 0.123457), with y counted upwards.
TEST_F(CephelerAyari, CursorPositionShowsTheShortestExactNumbers)
{
  struct Durum
  {
    QPointF Konum;
    const char* Metin;
  };
  const Durum durumlar[] = {
    { { 0.1234567891, -2.5 }, "X:0.1234567891 - Y:2.5" },
    { { 1234.56789, 40 }, "X:1234.56789 - Y:-40" },
    { { -0.000125, -1e-7 }, "X:-0.000125 - Y:1e-07" },
  };
  vkf2DCepheCizimi& c = this->CanvasMode();
  for (const Durum& d : durumlar)
  {
    emit c.MousePosition(d.Konum);
    EXPECT_EQ(this->Get<QLabel>("PostionLabel")->text().toStdString(), d.Metin);
  }
}

TEST_F(CephelerAyari, SvgReferenceReplacesTheDrawnItems)
{
  QTemporaryDir dir;
  const QString svg = dir.filePath("plan.svg");
  QFile f(svg);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100'>"
          "<rect x='0' y='0' width='200' height='100' fill='blue'/></svg>");
  f.close();
  vkf2DCepheCizimi& c = this->CanvasMode();
  this->Nokta(c, { 20, 20 });
  QGraphicsScene* old = this->Dialog->GetUnderlayScene();
  this->Reference(svg);
  EXPECT_NE(this->Dialog->GetUnderlayScene(), old);
  EXPECT_EQ(c.scene(), this->Dialog->GetUnderlayScene());
  EXPECT_TRUE(c.GetPoints().empty());
  EXPECT_EQ(c.GetOriginMarker(), nullptr);
  // The drawing alone, as one SVG item laid at the scene's origin unscaled.
  ASSERT_EQ(c.scene()->items().size(), 1);
  auto* item = qgraphicsitem_cast<QGraphicsSvgItem*>(c.scene()->items().front());
  ASSERT_NE(item, nullptr) << "the one item is the SVG drawing";
  EXPECT_EQ(item->pos(), QPointF(0, 0));
  EXPECT_EQ(item->scale(), 1.0);
  EXPECT_EQ(item->boundingRect(), QRectF(0, 0, 200, 100)) << "the file's own width and height";
  EXPECT_EQ(Menu(c, { 50, 50 }), (QStringList{ "Nokta Ekle", "Orjin Ekle" }));
}

TEST_F(CephelerAyari, UnreadableReferenceKeepsTheDrawnItems)
{
  QTemporaryDir dir;
  const QString bad = dir.filePath("bozuk.svg");
  QFile f(bad);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("not a drawing");
  f.close();
  vkf2DCepheCizimi& c = this->CanvasMode();
  vkf2DCephePoint* p = this->Nokta(c, { 20, 20 });
  QGraphicsScene* old = this->Dialog->GetUnderlayScene();
  GorulenMesaj seen;
  QObject context;
  AnswerModal<QFileDialog>(&context, [bad, &seen, &context](QFileDialog* d) {
    AnswerMessage(&context, &seen, QMessageBox::Ok);
    d->selectFile(bad);
    static_cast<QDialog*>(d)->accept();
  });
  QTest::mouseClick(this->Get<QPushButton>("pushButton"), Qt::LeftButton);
  YanitiBekle([&]() { return seen.Shown; });
  EXPECT_EQ(seen.Title, "Uyari!");
  EXPECT_EQ(seen.Text, "Referans dosyası okunamadı!");
  EXPECT_EQ(this->Dialog->GetUnderlayScene(), old);
  EXPECT_EQ(c.GetPoints(), std::vector<vkf2DCephePoint*>{ p });
}

namespace
{
// A reader that draws one line and reports a block and a read of Result.
struct BirCizgi : vkfReferansOkuyucu
{
  QGraphicsScene* Scene = nullptr;
  int Result = 1;
  void SetFileName(const QString&) override {}
  void SetScene(QGraphicsScene* scene) override { this->Scene = scene; }
  int ReadFile() override
  {
    this->Scene->addLine(0, 0, 100, -50);
    return this->Result;
  }
  bool HasTransformBlock() const override { return true; }
};
}

TEST_F(CephelerAyari, DxfGoesThroughTheReaderAndWarnsOfBlocks)
{
  QTemporaryDir dir;
  const QString dxf = dir.filePath("plan.DxF");
  QFile f(dxf);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("0\nEOF\n");
  f.close();
  this->Dialog->SetReaderFactory([] { return std::make_unique<BirCizgi>(); });
  vkf2DCepheCizimi& c = this->CanvasMode();
  GorulenMesaj seen;
  QObject context;
  AnswerModal<QFileDialog>(&context, [dxf, &seen, &context](QFileDialog* d) {
    AnswerMessage(&context, &seen, QMessageBox::Ok);
    d->selectFile(dxf);
    static_cast<QDialog*>(d)->accept();
  });
  QTest::mouseClick(this->Get<QPushButton>("pushButton"), Qt::LeftButton);
  YanitiBekle([&]() { return seen.Shown; });
  EXPECT_EQ(seen.Title, "Uyari!");
  EXPECT_TRUE(seen.Text.startsWith("Cizim Dosyası Transform İçeren Block'a Sahiptir"));
  ASSERT_EQ(c.scene()->items().size(), 1);
  EXPECT_NE(qgraphicsitem_cast<QGraphicsLineItem*>(c.scene()->items()[0]), nullptr);
}

TEST_F(CephelerAyari, HelpGoesThroughTheOpener)
{
  QString opened;
  QWidget* over = nullptr;
  this->Dialog->SetHelpOpener([&](QWidget* parent, const QString& page) {
    opened = page;
    over = parent;
  });
  QTest::mouseClick(this->Get<QPushButton>("YardimButton"), Qt::LeftButton);
  EXPECT_EQ(opened, "3.html");
  EXPECT_EQ(over, this->Dialog.get()) << "a failure is said over the dialog";
}

TEST_F(CephelerAyari, ScreenshotOfCanvasModeShowsPointsAndLines)
{
  this->Dialog->resize(745, 787);
  vkf2DCepheCizimi& c = this->CanvasMode();
  c.UpdateSize(3);
  vkf2DCephePoint* p = this->Nokta(c, { 20, 20 });
  vkf2DCephePoint* q = this->Nokta(c, { 200, 20 });
  vkf2DCephePoint* r = this->Nokta(c, { 200, 150 });
  this->Cizgi(c, p, q);
  this->Cizgi(c, q, r);
  Tikla(c, r->pos());
  const QImage shot = this->Dialog->grab().toImage();
  const HataResmi resim(shot, "dialog");
  int green = 0;
  int red = 0;
  for (int y = 0; y < shot.height(); ++y)
  {
    for (int x = 0; x < shot.width(); ++x)
    {
      const QColor px = shot.pixelColor(x, y);
      green += px.green() > 200 && px.red() < 80 && px.blue() < 80;
      red += px.red() > 200 && px.green() < 80 && px.blue() < 80;
    }
  }
  EXPECT_GT(green, 200) << "green points and lines";
  EXPECT_GT(red, 10) << "the selected point is red";
}

TEST_F(CephelerAyari, FailedReadKeepsTheDrawingWhateverTheReaderDrew)
{
  QTemporaryDir dir;
  const QString dxf = dir.filePath("plan.dxf");
  QFile f(dxf);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  this->Dialog->SetReaderFactory([] {
    auto reader = std::make_unique<BirCizgi>();
    reader->Result = -1;
    return reader;
  });
  vkf2DCepheCizimi& c = this->CanvasMode();
  vkf2DCephePoint* p = this->Nokta(c, { 20, 20 });
  QGraphicsScene* old = this->Dialog->GetUnderlayScene();
  const GorulenMesaj seen = this->Reference(dxf);
  EXPECT_EQ(seen.Title, "Uyari!");
  EXPECT_EQ(seen.Text, "Referans dosyası okunamadı!");
  EXPECT_EQ(this->Dialog->GetUnderlayScene(), old);
  EXPECT_EQ(c.scene(), old);
  EXPECT_EQ(c.GetPoints(), std::vector<vkf2DCephePoint*>{ p });
}

TEST_F(CephelerAyari, DwgIsRefusedWithoutAReader)
{
  QTemporaryDir dir;
  const QString dwg = dir.filePath("plan.DWG");
  ASSERT_TRUE(QFile::copy(QDir(ZK_TEST_DATA).filePath("dxf/cizgi.dxf"), dwg));
  int readers = 0;
  this->Dialog->SetReaderFactory([&readers] {
    ++readers;
    return std::make_unique<BirCizgi>();
  });
  vkf2DCepheCizimi& c = this->CanvasMode();
  vkf2DCephePoint* p = this->Nokta(c, { 20, 20 });
  QGraphicsScene* old = this->Dialog->GetUnderlayScene();
  const GorulenMesaj seen = this->Reference(dwg);
  EXPECT_EQ(seen.Title, "Uyari!");
  EXPECT_EQ(seen.Text, "DWG dosyaları desteklenmiyor.\nÇizimi DXF olarak kaydedip tekrar deneyiniz.");
  EXPECT_EQ(readers, 0);
  EXPECT_EQ(this->Dialog->GetUnderlayScene(), old);
  EXPECT_EQ(c.GetPoints(), std::vector<vkf2DCephePoint*>{ p });
}

TEST_F(CephelerAyari, BuiltInReaderDrawsADxfAndWarnsOfItsBlock)
{
  vkf2DCepheCizimi& c = this->CanvasMode();
  this->Nokta(c, { 20, 20 });
  const GorulenMesaj seen = this->Reference(QDir(ZK_TEST_DATA).filePath("dxf/blok.dxf"));
  EXPECT_EQ(seen.Title, "Uyari!");
  EXPECT_TRUE(seen.Text.startsWith("Cizim Dosyası Transform İçeren Block'a Sahiptir"));
  EXPECT_TRUE(c.GetPoints().empty());
  // The block's group (with its line), the block's ellipse and the line of
  // the model space.
  int groups = 0;
  for (QGraphicsItem* item : c.scene()->items())
  {
    groups += qgraphicsitem_cast<QGraphicsItemGroup*>(item) != nullptr;
  }
  EXPECT_EQ(groups, 1);
  EXPECT_EQ(c.scene()->items().size(), 4);
}

// A size that reads as 0 ("-0", an empty box) gets the zero message; one
// that is negative or no finite number ("nan", "inf", an overflowing
// "1e999", each of which once passed for a size) gets the range message of
// its field, in either size field, whether typed or pasted; the plan that
// was there stays.
TEST_F(CephelerAyari, ZeroGetsTheZeroMessageNoFiniteSizeTheRangeAndThePlanStays)
{
  TaslagiYaz(*gCepheler(), TekliCepheTaslagi(1000), 1000);
  const int cepheler = gCepheler()->GetFacades().size();
  ASSERT_GT(cepheler, 0);
  const QString sifir = "Cephe genişliği ve/veya uzunluğu 0 olamaz!";
  struct Alan
  {
    const char* Ad;
    QString Aralik;
  };
  const Alan alanlar[] = { { "CepheUzunlugu", "Cephe Uzunluğu(cm) 2 ile 500000 arasında olmalıdır!" },
    { "CepheYuksekligi", "Bina Yükseklği (cm) 1 ile 1000000 arasında olmalıdır!" } };
  for (const Alan& alan : alanlar)
  {
    for (const char* metin : { "nan", "inf", "1e999", "-5", "-0", "" })
    {
      this->Type("CepheUzunlugu", "1000");
      this->Type("CepheYuksekligi", "1000");
      this->Type(alan.Ad, metin);
      ASSERT_EQ(this->Text(alan.Ad), metin);
      const GorulenMesaj seen = this->Ok();
      const bool okunmaz = std::strcmp(metin, "-0") == 0 || *metin == '\0';
      EXPECT_EQ(seen.Title, okunmaz ? "Uyari" : "Uyari!") << alan.Ad << " " << metin;
      EXPECT_EQ(seen.Text, okunmaz ? sifir : alan.Aralik) << alan.Ad << " " << metin;
      EXPECT_TRUE(this->Dialog->isVisible()) << alan.Ad << " " << metin;
      EXPECT_EQ(gCepheler()->GetFacades().size(), cepheler) << alan.Ad << " " << metin;
      EXPECT_EQ(gCepheler()->GetBuildingHeight(), 1000) << alan.Ad << " " << metin;
    }
  }
  // Pasted: a length beyond the plan's range names the range.
  this->Type("CepheYuksekligi", "1000");
  QApplication::clipboard()->setText("2000000");
  QLineEdit* uzunluk = this->Get<QLineEdit>("CepheUzunlugu");
  uzunluk->setFocus();
  QTest::keyClick(uzunluk, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(uzunluk, Qt::Key_V, Qt::ControlModifier);
  const GorulenMesaj seen = this->Ok();
  EXPECT_EQ(seen.Text, "Cephe Uzunluğu(cm) 2 ile 500000 arasında olmalıdır!");
  EXPECT_EQ(gCepheler()->GetFacades().size(), cepheler);
}
