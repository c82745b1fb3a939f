// The render an element command ends in: one render, also once its window
// has closed and the view has been repainted, and only the containers the
// command changed are uploaded again; every other element's solid keeps
// its buffers.
#include "DuzenlemeSahnesi.h"

#include <vtkCallbackCommand.h>
#include <vtkCommand.h>
#include <vtkTimeStamp.h>

#include <QApplication>
#include <QEvent>

#include <ostream>

namespace
{
using Komut = AnaEkranKomutu;

class KomutCizimi;

/// One command with what its render may upload. The counts are the
/// containers the command changes: a new element's vertex and index
/// buffers, and the vertex buffer (the colour) of each selected element
/// that stays; nothing for an element that leaves the view.
struct CizimDurumu
{
  const char* Adi;
  /// Done and rendered before the command; may be empty.
  std::function<void(KomutCizimi&)> Once;
  /// The selection the command works on.
  std::function<QVector<vkiElemanTaban*>(KomutCizimi&)> Secim;
  /// The command with the answers to its windows.
  std::function<void(KomutCizimi&)> Komut;
  long VertexUploads;
  long IndexUploads;
};

void PrintTo(const CizimDurumu& d, std::ostream* os)
{
  *os << d.Adi;
}

/// Whether the view was painted since the last modal window closed.
class KapanisBoyamasi : public QObject
{
public:
  explicit KapanisBoyamasi(QWidget* gorunum)
    : Gorunum(gorunum)
  {
    qApp->installEventFilter(this);
  }
  ~KapanisBoyamasi() override { qApp->removeEventFilter(this); }
  bool Kapandi = false; ///< a modal window closed
  bool Boyandi = false; ///< the view was painted after it

protected:
  bool eventFilter(QObject* o, QEvent* e) override
  {
    auto* w = qobject_cast<QWidget*>(o);
    if (e->type() == QEvent::Hide && w && w->isWindow() && w->isModal())
    {
      this->Kapandi = true;
      this->Boyandi = false;
    }
    else if (e->type() == QEvent::Paint && o == this->Gorunum && this->Kapandi)
    {
      this->Boyandi = true;
    }
    return false;
  }

private:
  QWidget* Gorunum;
};

class KomutCizimi : public DuzenlemeSahnesi, public ::testing::WithParamInterface<CizimDurumu>
{
protected:
  void SetUp() override
  {
    DuzenlemeSahnesi::SetUp();
    if (HasFatalFailure())
    {
      return;
    }
    // Two posts with a flange each, a ledger, a free post, a post on a
    // base and a row of posts no command touches.
    this->Kolon[0] = this->Ekle(0, 70, 0, 0, 70, 200);
    this->Kolon[1] = this->Ekle(200, 70, 0, 200, 70, 200);
    this->Flanslar[0] = this->Flans(this->Kolon[0], 150);
    this->Flanslar[1] = this->Flans(this->Kolon[1], 150);
    this->Kiris = this->Ekle(300, 70, 200, 500, 70, 200);
    this->Serbest = this->Ekle(600, 70, 200, 600, 70, 400);
    this->TabanliKolon = this->Ekle(650, 70, 0, 650, 70, 200, this->Ekle(610, 70, 0, 690, 70, 0));
    for (int i = 0; i < 4; ++i)
    {
      this->Ekle(700 + 50 * i, 70, 0, 700 + 50 * i, 70, 300);
    }
    this->Sayici->SetClientData(&this->Cizimler);
    this->Sayici->SetCallback([](vtkObject*, unsigned long, void* sayi, void*) { ++*static_cast<long*>(sayi); });
    this->Ekran->renderWindow()->AddObserver(vtkCommand::StartEvent, this->Sayici);
  }

  /// Renders and lets the view repaint, so that nothing is left for the
  /// command's render but what the command changes.
  void Yerlestir()
  {
    this->Ekran->RenderView();
    QTest::qWait(50);
  }

public:
  vkiElemanTaban* Kolon[2] = { nullptr, nullptr };
  vkiElemanTaban* Flanslar[2] = { nullptr, nullptr };
  vkiElemanTaban* Kiris = nullptr;
  vkiElemanTaban* Serbest = nullptr;
  vkiElemanTaban* TabanliKolon = nullptr;
  long Cizimler = 0;
  vtkNew<vtkCallbackCommand> Sayici;

  void Sil(vkiElemanTaban* e)
  {
    this->Calistir(Komut::ElemanlariSil, { e }, { Tus(QMessageBox::Yes) });
  }
  vkfSpeedyPolyDataMapper* GetMapper() const { return this->Mapper; }
  vkfProcessHandler* GetGecmis() const { return this->Gecmis; }
  vkfZelvorAnaEkrani* GetEkran() const { return this->Ekran; }
  void Calistir(AnaEkranKomutu komut, QVector<vkiElemanTaban*> secili, QList<Yanit> yanitlar = {})
  {
    DuzenlemeSahnesi::Calistir(komut, std::move(secili), std::move(yanitlar));
  }
};

TEST_P(KomutCizimi, OneRenderUploadingOnlyWhatChanged)
{
  const CizimDurumu& d = GetParam();
  if (d.Once)
  {
    d.Once(*this);
  }
  const QVector<vkiElemanTaban*> secili = d.Secim ? d.Secim(*this) : QVector<vkiElemanTaban*>{};
  this->Ekran->ResetSelection();
  for (vkiElemanTaban* e : secili)
  {
    this->Ekran->SelectElement(e);
  }
  this->Yerlestir();
  // Every element the command leaves as it was.
  QVector<vkfSpeedyPolyData*> degismeyen;
  for (vkiElemanTaban* e : this->Cephe->GetElements())
  {
    if (!secili.contains(e))
    {
      degismeyen << e->GetSolid();
    }
  }
  ASSERT_GT(degismeyen.size(), 6);
  vtkTimeStamp once;
  once.Modified();
  const vtkIdType vb = this->Mapper->GetNumberOfVertexBufferUploads();
  const vtkIdType ib = this->Mapper->GetNumberOfIndexBufferUploads();
  this->Cizimler = 0;

  KapanisBoyamasi boyama(this->Ekran);
  d.Komut(*this);
  if (boyama.Kapandi)
  {
    ASSERT_TRUE(QTest::qWaitFor([&] { return boyama.Boyandi; })) << "the closed window's repaint of the view";
  }

  EXPECT_EQ(this->Cizimler, 1);
  EXPECT_EQ(this->Mapper->GetNumberOfVertexBufferUploads() - vb, d.VertexUploads);
  EXPECT_EQ(this->Mapper->GetNumberOfIndexBufferUploads() - ib, d.IndexUploads);
  for (vkfSpeedyPolyData* s : degismeyen)
  {
    if (this->Mapper->IsInput(s))
    {
      EXPECT_EQ(vkfSpeedyPolyDataMapper::GetBuffersToRebuild(s, once.GetMTime()), 0);
    }
  }
  EXPECT_TRUE(this->Ekran->GetSelection().IsEmpty());
}

const QString Boru = QString::fromUtf8("Ø48X3");

INSTANTIATE_TEST_SUITE_P(Komutlar, KomutCizimi,
  ::testing::Values(
    CizimDurumu{ "ColumnOnTop", nullptr, [](KomutCizimi& k) { return QVector<vkiElemanTaban*>{ k.TabanliKolon }; },
      [](KomutCizimi& k) { k.Calistir(Komut::KolonEkle, { k.TabanliKolon }, { Sayi(200) }); }, 2, 1 },
    // The free post now stands on the new one: its support cone goes, a
    // new index buffer of its own.
    CizimDurumu{ "ColumnBelow", nullptr, [](KomutCizimi& k) { return QVector<vkiElemanTaban*>{ k.Serbest }; },
      [](KomutCizimi& k) { k.Calistir(Komut::KolonEkle, { k.Serbest }, { Sayi(150) }); }, 2, 2 },
    CizimDurumu{ "MemberBetweenFlanges", nullptr,
      [](KomutCizimi& k) { return QVector<vkiElemanTaban*>{ k.Flanslar[0], k.Flanslar[1] }; },
      [](KomutCizimi& k) {
        k.Calistir(Komut::IkiFlansSecili, { k.Flanslar[0], k.Flanslar[1] }, { Metin(Boru) });
      },
      3, 1 },
    CizimDurumu{ "Deletion", nullptr, [](KomutCizimi& k) { return QVector<vkiElemanTaban*>{ k.Kiris }; },
      [](KomutCizimi& k) { k.Sil(k.Kiris); }, 0, 0 },
    CizimDurumu{ "UndoOfADeletion", [](KomutCizimi& k) { k.Sil(k.Kiris); }, nullptr,
      [](KomutCizimi& k) {
        k.GetGecmis()->PreviousSlot();
        k.GetEkran()->RenderView();
      },
      1, 1 },
    CizimDurumu{ "RedoOfADeletion",
      [](KomutCizimi& k) {
        k.Sil(k.Kiris);
        k.GetGecmis()->PreviousSlot();
      },
      nullptr,
      [](KomutCizimi& k) {
        k.GetGecmis()->NextSlot();
        k.GetEkran()->RenderView();
      },
      0, 0 }),
  [](const ::testing::TestParamInfo<CizimDurumu>& i) { return std::string(i.param.Adi); });
}
