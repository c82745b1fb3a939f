// A main-view command that records its edits in the undo history and then
// throws (here the record itself throws once it is in, as a failure right
// after it would): the command boundary undoes what the command recorded
// and drops it, so the elements, the bytes a save writes and the history
// (its entries and its position, nothing left to redo) are as before the
// command; the project is marked, since what a command did before it
// recorded cannot be known, and "Hata!" says it may be incomplete. Without
// the boundary's undo the edit stayed in the project after the failure.
#include "DuzenlemeSahnesi.h"

#include "scaffold/Zelvor/Dosya/vkfZelvorProjectSave.h"

#include <algorithm>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

namespace
{
using Komut = AnaEkranKomutu;

QString U(const char* s)
{
  return QString::fromUtf8(s);
}

/// The history as the document wires its own (each change it tells moves
/// the revision), whose record of an edit throws once it is in, on the
/// record `Kalan` counts down to.
class AtanGecmis : public vkfProcessHandler
{
public:
  AtanGecmis()
  {
    QObject::connect(this, &vkfProcessHandler::Changed, this, [] { vkiZelvorProjesi::Current()->Degisti(); });
  }
  void ProcessAddWithValue(ProcessKind kind, vkiElemanTaban* element, int value) override
  {
    this->vkfProcessHandler::ProcessAddWithValue(kind, element, value);
    this->Belki();
  }
  void ProcessAddWithObject(ProcessKind kind, vkiElemanTaban* element, vkiKesit* section) override
  {
    this->vkfProcessHandler::ProcessAddWithObject(kind, element, section);
    this->Belki();
  }
  void ProcessAddList(ProcessKind kind, const QVector<vkiElemanTaban*>& elements) override
  {
    this->vkfProcessHandler::ProcessAddList(kind, elements);
    this->Belki();
  }

  int Kalan = -1; ///< records left before the one that throws; -1: none throws

private:
  void Belki()
  {
    if (this->Kalan >= 0 && this->Kalan-- == 0)
    {
      throw std::runtime_error("Kayıttan sonra bozuldu");
    }
  }
};

/// The elements a row works on, the command and the answers to its windows
/// before "Hata!".
struct Kurulum
{
  QVector<vkiElemanTaban*> Secili;
  QList<Yanit> Yanitlar;
};

class KayitliKomutHatasi : public DuzenlemeSahnesi
{
protected:
  void SetUp() override
  {
    this->DuzenlemeSahnesi::SetUp();
    this->Gecmisi = std::make_unique<AtanGecmis>();
    this->Gecmisi->SetSpeedyMapper(this->Mapper);
    this->Gecmisi->Dinle(&gCepheler()->GetIzleyiciler());
    this->Ekran->SetProcessHandler(this->Gecmisi.get());
  }
  void TearDown() override
  {
    this->Ekran->SetProcessHandler(nullptr);
    this->Gecmisi.reset(); // drops what it holds while the facade is whole
    this->DuzenlemeSahnesi::TearDown();
  }

public:
  using DuzenlemeSahnesi::Ekle;
  using DuzenlemeSahnesi::Flans;
  std::unique_ptr<AtanGecmis> Gecmisi;
};

struct KomutDurumu
{
  std::string Ad;
  Komut K;
  int Kalan; ///< the record that throws: 0 the first
  std::function<Kurulum(KayitliKomutHatasi&)> Kur;
};
void PrintTo(const KomutDurumu& d, std::ostream* os)
{
  *os << d.Ad;
}

class AtanKomut
  : public KayitliKomutHatasi
  , public ::testing::WithParamInterface<KomutDurumu>
{
};

QVector<vkiElemanTaban*> Sirali(QVector<vkiElemanTaban*> v)
{
  std::sort(v.begin(), v.end());
  return v;
}

TEST_P(AtanKomut, LeavesTheDocumentAsBeforeAndMarked)
{
  const KomutDurumu& d = GetParam();
  const Kurulum kurulum = d.Kur(*this);
  // One edit before, so that the history has a past to keep.
  auto* onceki = this->Ekle(0, 70, 100, 200, 70, 100);
  onceki->SetBirlesimSekli(2);
  this->Calistir(Komut::MafsalDegisimi, { onceki }, { Metin(U("Mafsallı-R3")) });
  ASSERT_EQ(this->Gecmisi->GetNumberOfEntries(), 1);
  this->Ekran->ResetSelection();

  vkiZelvorProjesi* belge = vkiZelvorProjesi::Current();
  const QByteArray baytlar = vkfZelvorProjectSave::WrittenBytes(*belge, nullptr, true);
  const QVector<vkiElemanTaban*> elemanlar = Sirali(this->Cephe->GetElements());
  const unsigned long long revizyon = belge->GetRevizyon();

  this->Gecmisi->Kalan = d.Kalan;
  Gorulen hata;
  QList<Yanit> yanitlar = kurulum.Yanitlar;
  yanitlar << Tus(QMessageBox::Ok, &hata);
  this->Calistir(d.K, kurulum.Secili, yanitlar);

  EXPECT_EQ(this->Gecmisi->Kalan, -1) << "the record threw";
  EXPECT_EQ(hata.Baslik, U("Hata!"));
  EXPECT_TRUE(hata.Metin.startsWith(U("İşlem tamamlanamadı!\nKayıttan sonra bozuldu"))) << hata.Metin.toStdString();
  EXPECT_TRUE(hata.Metin.contains(U("proje eksik kalmış olabilir"))) << hata.Metin.toStdString();
  EXPECT_EQ(Sirali(this->Cephe->GetElements()), elemanlar);
  EXPECT_TRUE(vkfZelvorProjectSave::WrittenBytes(*belge, nullptr, true) == baytlar) << "what a save writes";
  EXPECT_EQ(this->Gecmisi->GetNumberOfEntries(), 1);
  EXPECT_EQ(this->Gecmisi->GetCurrentIndex(), 0);
  EXPECT_FALSE(this->Gecmisi->CanRedo()) << "the failed edit cannot come back";
  EXPECT_NE(belge->GetRevizyon(), revizyon) << "marked: what it did before recording is unknown";
  EXPECT_TRUE(this->Ekran->GetSelection().IsEmpty());
}

// Commands whose edits undo gives back to the byte. A deletion and a change
// to a deck section are not among them, whoever undoes them: an element put
// back joins the end of its facade's list, and the turn a deck section asks
// stays pending on the element given its tube back.
INSTANTIATE_TEST_SUITE_P(KayitliKomutHatasi, AtanKomut,
  ::testing::Values(
    KomutDurumu{ "JointType", Komut::MafsalDegisimi, 0,
      [](KayitliKomutHatasi& t) {
        auto* l = t.Ekle(0, 70, 500, 200, 70, 500);
        l->SetBirlesimSekli(2);
        return Kurulum{ { l }, { Metin(U("Ankastre")) } };
      } },
    KomutDurumu{ "ColumnOnTop", Komut::KolonEkle, 0,
      [](KayitliKomutHatasi& t) {
        auto* taban = t.Ekle(460, 70, 0, 540, 70, 0);
        return Kurulum{ { t.Ekle(500, 70, 0, 500, 70, 200, taban) }, { Sayi(200) } };
      } },
    // Three anchors, one record each: the second throws, the first is
    // undone with it and the third is never laid.
    KomutDurumu{ "SecondOfThreeAnchors", Komut::CokluAnkraj, 1,
      [](KayitliKomutHatasi& t) {
        QVector<vkiElemanTaban*> f;
        for (double x : { 0.0, 200.0, 400.0 })
        {
          f << t.Flans(t.Ekle(x, 70, 0, x, 70, 400), 300);
        }
        return Kurulum{ f, { Metin(U("- 0 -")) } };
      } }),
  [](const auto& info) { return info.param.Ad; });
}
