// The element commands of the main 3D view on screen: chosen from the
// right-click menu or run on a selection, answered through their dialogs,
// then checked on the model, the undo entry, undo and redo.
#include "DuzenlemeSahnesi.h"

#include "scaffold/Zelvor/Cephe/CizimYuku.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace
{
QString U(const char* s)
{
  return QString::fromUtf8(s);
}

using Komut = AnaEkranKomutu;

// --- Columns ----------------------------------------------------------------------

TEST_F(DuzenlemeSahnesi, ColumnBelowAFreeColumnThroughTheMenu)
{
  auto* c = this->Ekle(100, 70, 200, 100, 70, 400);
  const int n = this->Sayisi();
  Gorulen g;
  const QStringList menu = this->SagTikSec(c, U("Alta Kolon Ekle"), { Sayi(150, &g) });
  EXPECT_TRUE(menu.contains(U("Alta Kolon Ekle")));
  EXPECT_EQ(g.Baslik, U("Kolon Özellikleri"));
  EXPECT_EQ(g.Metin, U("Secilen Kolonun Altına Aynı Kesit \n ve Girilen Uzunlukta Kolon Eklenecektir."));
  EXPECT_DOUBLE_EQ(g.Deger, 200); // the column's own length
  ASSERT_EQ(this->Sayisi(), n + 1);
  vkiElemanTaban* yeni = this->Yeniler(n).first();
  EXPECT_TRUE(Ayni(yeni->GetBaslangicNoktasiPtr(), 100, 70, 50));
  EXPECT_TRUE(Ayni(yeni->GetBitisNoktasiPtr(), 100, 70, 200));
  EXPECT_EQ(yeni->GetBaslangicUcElemani(), nullptr);
  EXPECT_TRUE(yeni->GetMesnetKonisi());
  EXPECT_EQ(c->GetBaslangicUcElemani(), yeni);
  EXPECT_TRUE(this->Ekran->GetSelection().IsEmpty());
  const ProcessRecord* r = this->SonGirdi();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Kind, ProcessKind::AddItems);
  EXPECT_EQ(r->Elements, QVector<vkiElemanTaban*>{ yeni });

  this->Gecmis->PreviousSlot();
  EXPECT_EQ(c->GetBaslangicUcElemani(), nullptr);
  EXPECT_FALSE(this->Tutuyor(yeni));
  this->Gecmis->NextSlot();
  EXPECT_EQ(c->GetBaslangicUcElemani(), yeni);
  EXPECT_TRUE(this->Tutuyor(yeni));
}

TEST_F(DuzenlemeSahnesi, ColumnBelowTheGroundIsRefused)
{
  auto* c = this->Ekle(100, 70, 200, 100, 70, 400);
  const int n = this->Sayisi();
  Gorulen uyari;
  this->SagTikSec(c, U("Alta Kolon Ekle"), { Sayi(250), Tus(QMessageBox::Ok, &uyari) });
  EXPECT_EQ(uyari.Baslik, U("Uyari!"));
  EXPECT_EQ(uyari.Metin, U("Kolonun Alt Ucu Negatif Olamaz!"));
  EXPECT_EQ(this->Sayisi(), n);
  EXPECT_EQ(this->Gecmis->GetNumberOfEntries(), 0);
  EXPECT_EQ(this->Ekran->GetSelection().GetCount(), 1);
}

// The project filled on the other facade up to the drawing work `hedef`
// (the sum AllowsMoreWork adds to), within one: tubes of the library each
// of its own length for the bulk (each on its cone, drawn 1 and built 30),
// then copies of one more, which draw 1 each once it is built. Returns the
// work reached.
double DrawingWorkUpTo(double hedef, KesitKaydi* kayit)
{
  vkiZelvorCephe* diger = gCepheler()->GetFacades().value(1);
  if (!diger)
  {
    ADD_FAILURE() << "the project has no second facade";
    return 0;
  }
  const auto is = []() { return FacadesDrawingWork(*gCepheler()); };
  int x = 0;
  const auto ekle = [&](double boy) {
    vkiElemanZelvorBoru* b = vkiElemanZelvorBoru::New();
    b->SetUcNoktalari(10.0 * x, 600, 0, 10.0 * x, 600, boy);
    b->SetBoy(boy);
    b->SetKesit(kayit->GetKesit());
    ++x;
    diger->AddElement(b);
  };
  // Counted once: the count walks every element.
  const int yigin = static_cast<int>((hedef - is()) / 31) - 2;
  for (int i = 0; i < yigin; ++i)
  {
    ekle(100 + (i + 1) / 64.0);
  }
  while (is() + 1 <= hedef)
  {
    ekle(100);
  }
  EXPECT_GT(is(), hedef - 1);
  return is();
}

/// The refusal of a command that would take the project's work to `is`.
QString Agirlasir(double is)
{
  return U("Bu işlemle proje çizilemeyecek kadar ağırlaşır!\nÇizim yükü %1 olur, en çok 100000 açılır (düz bir eleman "
           "1 sayılır).")
    .arg(QString::number(is, 'f', 0));
}

// A command that would take the project beyond the drawing work a file
// may hold (100,000 plain elements) adds nothing and says why, before it
// asks anything: the project must still save and open. With the project
// at 99,988, a new column may ask up to 870.956 (drawn as a slotted tube
// on its cone, its own 0.576 and 720 triangles a 250th each, and built as
// a solid of its own, 30, with a tube's fork slots, 625, and an anchor's
// rod and plate, 212.5).
TEST_F(DuzenlemeSahnesi, ColumnBeyondTheDrawingWorkAFileMayHoldIsRefused)
{
  auto* c = this->Ekle(100, 70, 200, 100, 70, 400);
  ASSERT_NE(gCepheler()->GetFacades().value(1), this->Cephe);
  const double is = DrawingWorkUpTo(99988, this->Boru);
  const int n = this->Sayisi();
  Gorulen uyari;
  this->Calistir(Komut::KolonEkle, { c }, { Tus(QMessageBox::Ok, &uyari) });
  EXPECT_EQ(uyari.Baslik, U("Uyarı!"));
  EXPECT_EQ(uyari.Metin, Agirlasir(is + 870.956));
  EXPECT_EQ(this->Sayisi(), n);
  EXPECT_EQ(this->Gecmis->GetNumberOfEntries(), 0);
}

// Another section makes the element a solid of its own, built apart: at
// most its own build (30), a tube's fork slots (625) and what the slotted
// tube draws beyond what the element drew (710 triangles on its cone where
// it drew 106, a 250th each) more, 657.416 on the project above. Refused
// before anything is asked, as adding is; the element keeps its section
// and the history records nothing.
TEST_F(DuzenlemeSahnesi, SectionChangeBeyondTheDrawingWorkAFileMayHoldIsRefused)
{
  auto* c = this->Ekle(100, 70, 200, 100, 70, 400);
  const double is = DrawingWorkUpTo(99988, this->Boru);
  vkiKesit* kesit = c->GetKesit();
  Gorulen uyari;
  this->Calistir(Komut::ProfilDegistir, { c }, { Tus(QMessageBox::Ok, &uyari) });
  EXPECT_EQ(uyari.Baslik, U("Uyarı!"));
  EXPECT_EQ(uyari.Metin, Agirlasir(is + 657.416));
  EXPECT_EQ(c->GetKesit(), kesit);
  EXPECT_EQ(this->Gecmis->GetNumberOfEntries(), 0);
}

// The column above the one deleted stands on its support cone once that
// goes: a solid of its own, 30 more to build (a tube of one length, without
// fork slots). With the project over 99,970, it would not open: refused
// once the deletion is confirmed, both columns kept and nothing recorded.
TEST_F(DuzenlemeSahnesi, ColumnLeftOnItsConeBeyondTheDrawingWorkAFileMayHoldIsRefused)
{
  auto* alt = this->Ekle(300, 70, 0, 300, 70, 200);
  auto* ust = this->Ekle(300, 70, 200, 300, 70, 400, alt);
  ASSERT_TRUE(ust->GetMesnetKonisi());
  const double is = DrawingWorkUpTo(99971, this->Boru);
  Gorulen uyari;
  this->Calistir(Komut::ElemanlariSil, { alt }, { Tus(QMessageBox::Yes), Tus(QMessageBox::Ok, &uyari) });
  EXPECT_EQ(uyari.Baslik, U("Uyarı!"));
  EXPECT_EQ(uyari.Metin, Agirlasir(is + 30));
  EXPECT_TRUE(this->Tutuyor(alt));
  EXPECT_EQ(ust->GetBaslangicUcElemani(), alt);
  EXPECT_EQ(this->Gecmis->GetNumberOfEntries(), 0);
}

TEST_F(DuzenlemeSahnesi, ColumnOnTopTakesTheLibraryRecord)
{
  auto* taban = this->Ekle(460, 70, 0, 540, 70, 0);
  auto* c = this->Ekle(500, 70, 0, 500, 70, 200, taban);
  const int n = this->Sayisi();
  this->Calistir(Komut::KolonEkle, { c }, { Sayi(200) });
  ASSERT_EQ(this->Sayisi(), n + 1);
  vkiElemanTaban* yeni = this->Yeniler(n).first();
  EXPECT_TRUE(Ayni(yeni->GetBaslangicNoktasiPtr(), 500, 70, 200));
  EXPECT_TRUE(Ayni(yeni->GetBitisNoktasiPtr(), 500, 70, 400));
  EXPECT_EQ(yeni->GetBaslangicUcElemani(), c);
  EXPECT_EQ(yeni->GetKesit(), this->Boru->GetKesit());
  EXPECT_EQ(yeni->GetMalzeme(), this->Boru->GetMalzeme());
  EXPECT_DOUBLE_EQ(yeni->GetColor()[0], this->Boru->Renk.red() / 255.0);
  EXPECT_EQ(yeni->GetModul(), static_cast<vkiElemanSahibi*>(this->Cephe));
}

TEST_F(DuzenlemeSahnesi, ColumnOfASectionOutsideTheLibraryTakesItsOwn)
{
  vkiKesit* disari = vkiKesit::New();
  disari->SetAdi("Disari");
  disari->SetKesitCinsi(0);
  const double p[2] = { 6, 0.4 };
  disari->SetParametreDizisi(p, 2);
  auto* c = this->Ekle(100, 70, 200, 100, 70, 400);
  c->SetKesit(disari);
  c->SetColor(0.2, 0.4, 0.6);
  disari->UnRegister();
  const int n = this->Sayisi();
  this->Calistir(Komut::KolonEkle, { c }, { Sayi(100) });
  ASSERT_EQ(this->Sayisi(), n + 1);
  vkiElemanTaban* yeni = this->Yeniler(n).first();
  EXPECT_EQ(yeni->GetKesit(), c->GetKesit());
  EXPECT_EQ(yeni->GetMalzeme(), c->GetMalzeme());
  EXPECT_NEAR(yeni->GetColor()[2], 153 / 255.0, 1e-9); // 0.6 kept in 8 bits
}

// --- Deletion -----------------------------------------------------------------------

TEST_F(DuzenlemeSahnesi, LoneLedgerDeletedThroughTheMenuAndBack)
{
  auto* l = this->Ekle(0, 70, 500, 200, 70, 500);
  Gorulen soru;
  this->SagTikSec(l, U("Elemanı Sil"), { Tus(QMessageBox::Yes, &soru) });
  EXPECT_EQ(soru.Baslik, U("Silme Onayı!"));
  EXPECT_EQ(soru.Metin, U("Secilen 1 Eleman Silinecek\n Emin misiniz?"));
  EXPECT_FALSE(this->Tutuyor(l));
  const ProcessRecord* r = this->SonGirdi();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Kind, ProcessKind::RemoveItems);
  this->Gecmis->PreviousSlot();
  EXPECT_TRUE(this->Tutuyor(l));
  this->Gecmis->NextSlot();
  EXPECT_FALSE(this->Tutuyor(l));
}

TEST_F(DuzenlemeSahnesi, LedgerWithFlangesGoesInOneEntryFlangesFirst)
{
  auto* l = this->Ekle(0, 70, 500, 200, 70, 500);
  auto* f1 = this->Flans(l, 50);
  auto* f2 = this->Flans(l, 150);
  this->Calistir(Komut::ElemanlariSil, { l }, { Tus(QMessageBox::Yes) });
  ASSERT_EQ(this->Gecmis->GetNumberOfEntries(), 1);
  EXPECT_EQ(this->SonGirdi()->Elements, (QVector<vkiElemanTaban*>{ f1, f2, l }));
  EXPECT_FALSE(this->Tutuyor(f1) || this->Tutuyor(f2) || this->Tutuyor(l));
  this->Gecmis->PreviousSlot();
  EXPECT_TRUE(this->Tutuyor(f1) && this->Tutuyor(f2) && this->Tutuyor(l));
  EXPECT_EQ(f1->GetBaslangicUcElemani(), l);
}

TEST_F(DuzenlemeSahnesi, ColumnWithFlangeAndColumnAbove)
{
  auto* c = this->Ekle(300, 70, 0, 300, 70, 200);
  auto* f = this->Flans(c, 100);
  auto* ust = this->Ekle(300, 70, 200, 300, 70, 400, c);
  this->Calistir(Komut::ElemanlariSil, { c }, { Tus(QMessageBox::Yes) });
  EXPECT_FALSE(this->Tutuyor(c) || this->Tutuyor(f));
  EXPECT_EQ(ust->GetBaslangicUcElemani(), nullptr);
}

struct Reddedilen
{
  const char* Ad;
  const char* Metin;
};
class SilmeReddi : public DuzenlemeSahnesi, public ::testing::WithParamInterface<Reddedilen>
{
};

TEST_P(SilmeReddi, RefusedAndNothingChanges)
{
  auto* c = this->Ekle(300, 70, 0, 300, 70, 200);
  QVector<vkiElemanTaban*> secili;
  const std::string ad = GetParam().Ad;
  if (ad == "FlangeAfterTheColumnAbove")
  {
    this->Ekle(300, 70, 200, 300, 70, 400, c);
    this->Flans(c, 100);
    secili = { c };
  }
  else if (ad == "UpperOfTwoStackedColumns")
  {
    secili = { this->Ekle(300, 70, 200, 300, 70, 400, c) };
  }
  else
  {
    auto* l = this->Ekle(0, 70, 500, 200, 70, 500);
    this->Flans(l, 50);
    secili = { c, l };
  }
  const int n = this->Sayisi();
  Gorulen hata;
  this->Calistir(Komut::ElemanlariSil, secili, { Tus(QMessageBox::Yes), Tus(QMessageBox::Ok, &hata) });
  EXPECT_EQ(hata.Baslik, U("Hata!"));
  EXPECT_EQ(hata.Metin, U(GetParam().Metin));
  EXPECT_EQ(this->Sayisi(), n);
  EXPECT_EQ(this->Gecmis->GetNumberOfEntries(), 0);
  EXPECT_TRUE(this->Ekran->GetSelection().IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Durumlar, SilmeReddi,
  ::testing::Values(Reddedilen{ "FlangeAfterTheColumnAbove", "Bir Elemanı Silmeden Önce Ona Bağlı\n Elemanları Siliniz!" },
    Reddedilen{ "UpperOfTwoStackedColumns", "Kolonu Silmeden Önce Altındaki Kolonu Siliniz!" },
    Reddedilen{ "TwoElementsOneWithFlange", "Bir Elemanı Silmeden Önce Ona Bağlı\n Elemanları Siliniz!" }),
  [](const auto& info) { return std::string(info.param.Ad); });

TEST_F(DuzenlemeSahnesi, DeletionAnsweredNoReturnOrEscapeOnlyClearsTheSelection)
{
  auto* l = this->Ekle(0, 70, 500, 200, 70, 500);
  const double renk = l->GetColor()[0];
  // Return and Escape, pressed without reading, answer No.
  const std::pair<const char*, Yanit> yanitlar[] = { { "No", Tus(QMessageBox::No) },
    { "Return", Klavye(Qt::Key_Return) }, { "Escape", Klavye(Qt::Key_Escape) } };
  for (const auto& [ad, yanit] : yanitlar)
  {
    SCOPED_TRACE(ad);
    this->Calistir(Komut::ElemanlariSil, { l }, { yanit });
    EXPECT_TRUE(this->Tutuyor(l));
    EXPECT_TRUE(this->Ekran->GetSelection().IsEmpty());
    EXPECT_DOUBLE_EQ(l->GetColor()[0], renk);
    EXPECT_EQ(this->Gecmis->GetNumberOfEntries(), 0);
  }
}

/// Hears which elements are destroyed.
struct YokOlanlar : vkiElemanIzleyicisi
{
  std::vector<vkiElemanTaban*> Liste;
  void ElemanSiliniyor(vkiElemanTaban* e) override { this->Liste.push_back(e); }
};

TEST_F(DuzenlemeSahnesi, DeletedElementDestroyedWhenItsEntryFallsOut)
{
  // A post with a flange, and a post standing on it: the upper post's
  // start names the lower one.
  auto* c = this->Ekle(300, 70, 0, 300, 70, 200);
  auto* f = this->Flans(c, 100);
  auto* ust = this->Ekle(300, 70, 200, 300, 70, 400, c);
  ASSERT_EQ(ust->GetBaslangicUcElemani(), c);
  // As element pointers while they live: the base is virtual.
  const std::vector<vkiElemanTaban*> silinecek = { f, c };
  YokOlanlar yokOlanlar;
  for (vkiElemanTaban* e : silinecek)
  {
    e->AddIzleyici(&yokOlanlar);
  }
  this->Calistir(Komut::ElemanlariSil, { c }, { Tus(QMessageBox::Yes) });
  ASSERT_FALSE(this->Tutuyor(c) || this->Tutuyor(f));
  EXPECT_EQ(ust->GetBaslangicUcElemani(), nullptr) << "the upper post no longer rests on the deleted one";
  EXPECT_TRUE(yokOlanlar.Liste.empty()) << "the undo entry keeps the deleted elements";
  for (int i = 0; i < 10; ++i)
  {
    ust->SetBirlesimSekli(0);
    this->Calistir(Komut::MafsalDegisimi, { ust }, { Metin(U("Mafsallı-R3")) });
  }
  // Ten later entries pushed the deletion out: both elements are destroyed
  // and the upper post, the one element left, points to neither.
  EXPECT_EQ(this->Gecmis->GetNumberOfEntries(), 10);
  EXPECT_EQ(yokOlanlar.Liste, silinecek) << "flange first, as deleted";
  ASSERT_EQ(this->Cephe->GetElements().size(), 1);
  EXPECT_EQ(ust->GetBaslangicUcElemani(), nullptr);
  EXPECT_EQ(ust->GetBitisUcElemani(), nullptr);
  EXPECT_TRUE(ust->GetBagliElemanlar().empty());
  for (vkiElemanTaban* e : silinecek)
  {
    if (std::find(yokOlanlar.Liste.begin(), yokOlanlar.Liste.end(), e) == yokOlanlar.Liste.end())
    {
      e->RemoveIzleyici(&yokOlanlar); // still alive: the failure above says so
    }
  }
  this->Ciz();
}

// --- Connection points and members ---------------------------------------------------

TEST_F(DuzenlemeSahnesi, FlangeOnALedgerThroughTheMenu)
{
  auto* l = this->Ekle(200, 70, 500, 0, 70, 500); // lying the other way
  const int n = this->Sayisi();
  Gorulen g;
  this->SagTikSec(l, U("Bağlatı Noktasi Ekle"), { Sayi(50, &g) });
  EXPECT_EQ(g.Baslik, U("Bağlantı Elemanı Ekle"));
  EXPECT_EQ(g.Metin, U("Referans Noktasına Olan Uzaklıgı Giriniz:\n(0 - 200 Arasında)"));
  EXPECT_DOUBLE_EQ(g.Deger, 100);
  EXPECT_DOUBLE_EQ(g.En, 0);
  EXPECT_DOUBLE_EQ(g.Cok, 200);
  ASSERT_EQ(this->Sayisi(), n + 1);
  vkiElemanTaban* f = this->Yeniler(n).first();
  EXPECT_STREQ(f->GetClassName(), "vkiElemanZelvorFlans");
  EXPECT_TRUE(Ayni(f->GetBaslangicNoktasiPtr(), 49.5, 70, 500));
  EXPECT_TRUE(Ayni(f->GetBitisNoktasiPtr(), 50.5, 70, 500));
  EXPECT_EQ(f->GetBaslangicUcElemani(), l);
  EXPECT_EQ(l->GetBagliElemanlar(), std::vector<vkiElemanTaban*>{ f });
  EXPECT_FALSE(this->Ekran->GetCaptionShown());
  EXPECT_EQ(this->SonGirdi()->Kind, ProcessKind::AddItems);
}

TEST_F(DuzenlemeSahnesi, MemberBetweenTwoFlanges)
{
  auto* a = this->Ekle(0, 70, 0, 0, 70, 400);
  auto* b = this->Ekle(200, 70, 0, 200, 70, 400);
  auto* fa = this->Flans(a, 200);
  auto* fb = this->Flans(b, 200);
  const int n = this->Sayisi();
  Gorulen g;
  this->Calistir(Komut::IkiFlansSecili, { fa, fb }, { Metin(U("Ø48X3"), &g) });
  EXPECT_EQ(g.Baslik, U("Profili Değiştir"));
  EXPECT_EQ(g.Metin, U("Mevcut Profiller:"));
  ASSERT_EQ(this->Sayisi(), n + 1);
  vkiElemanTaban* m = this->Yeniler(n).first();
  EXPECT_TRUE(Ayni(m->GetBaslangicNoktasiPtr(), 0, 70, 200));
  EXPECT_TRUE(Ayni(m->GetBitisNoktasiPtr(), 200, 70, 200));
  EXPECT_DOUBLE_EQ(m->GetBoy(), 200);
  ASSERT_NE(m->GetBirlesimSekli(), nullptr);
  EXPECT_EQ(*m->GetBirlesimSekli(), 1);
  EXPECT_EQ(m->GetBaslangicUcElemani(), a);
  EXPECT_EQ(m->GetBitisUcElemani(), b);
  this->Gecmis->PreviousSlot();
  EXPECT_FALSE(this->Tutuyor(m));
  EXPECT_EQ(a->GetBagliElemanlar().size(), 1u);
  this->Gecmis->NextSlot();
  EXPECT_TRUE(this->Tutuyor(m));
}

TEST_F(DuzenlemeSahnesi, MemberCountsItsEntryThroughProfileChangeClearingAndUndo)
{
  // A tube entry nothing uses yet; the member then changes to the sheet.
  KesitKaydi* ilk = nullptr;
  for (KesitKaydi* k : gKesitler)
  {
    ilk = !ilk && k->KullanimSayisi == 0 && k->GetKesit()->GetKesitCinsi() != 8 ? k : ilk;
  }
  ASSERT_NE(ilk, nullptr);
  KesitKaydi* ikinci = this->Sac;
  const int sac = ikinci->KullanimSayisi;
  auto* a = this->Ekle(0, 70, 0, 0, 70, 400);
  auto* b = this->Ekle(200, 70, 0, 200, 70, 400);
  auto* fa = this->Flans(a, 200);
  auto* fb = this->Flans(b, 200);
  const int n = this->Sayisi();
  this->Calistir(Komut::IkiFlansSecili, { fa, fb }, { Metin(ilk->GetKesit()->GetAdi()) });
  ASSERT_EQ(this->Sayisi(), n + 1);
  vkiElemanTaban* m = this->Yeniler(n).first();
  EXPECT_EQ(ilk->KullanimSayisi, 1);

  this->Calistir(Komut::ProfilDegistir, { m }, { Metin(ikinci->GetKesit()->GetAdi()) });
  ASSERT_EQ(m->GetKesit(), ikinci->GetKesit());
  EXPECT_EQ(ilk->KullanimSayisi, 0);
  EXPECT_EQ(ikinci->KullanimSayisi, sac + 1);
  this->Gecmis->PreviousSlot();
  EXPECT_EQ(ilk->KullanimSayisi, 1);
  EXPECT_EQ(ikinci->KullanimSayisi, sac);
  this->Gecmis->NextSlot();
  EXPECT_EQ(ilk->KullanimSayisi, 0);
  EXPECT_EQ(ikinci->KullanimSayisi, sac + 1);

  this->Cephe->ClearElements(false);
  while (this->Gecmis->CanUndo())
  {
    this->Gecmis->PreviousSlot();
  }
  this->Ciz();
  EXPECT_TRUE(gKesitler.contains(ilk));
  EXPECT_TRUE(gKesitler.contains(ikinci));
  EXPECT_EQ(ilk->KullanimSayisi, 0);
  EXPECT_EQ(ikinci->KullanimSayisi, sac);
}

TEST_F(DuzenlemeSahnesi, ADeletedMemberGivesItsUseBackUntilTheDeletionIsUndone)
{
  // The only member on an entry nothing else uses: once it is deleted the
  // section library may delete the entry.
  KesitKaydi* kayit = nullptr;
  for (KesitKaydi* k : gKesitler)
  {
    kayit = !kayit && k->KullanimSayisi == 0 && k->GetKesit()->GetKesitCinsi() != 8 ? k : kayit;
  }
  ASSERT_NE(kayit, nullptr);
  auto* a = this->Ekle(0, 70, 0, 0, 70, 400);
  auto* b = this->Ekle(200, 70, 0, 200, 70, 400);
  const int n = this->Sayisi();
  this->Calistir(Komut::IkiFlansSecili, { this->Flans(a, 200), this->Flans(b, 200) },
    { Metin(kayit->GetKesit()->GetAdi()) });
  ASSERT_EQ(this->Sayisi(), n + 3);
  vkiElemanTaban* uye = this->Yeniler(n + 2).first();
  ASSERT_EQ(uye->GetKesit(), kayit->GetKesit());
  ASSERT_EQ(kayit->KullanimSayisi, 1);

  this->Calistir(Komut::ElemanlariSil, { uye }, { Tus(QMessageBox::Yes) });
  ASSERT_FALSE(this->Tutuyor(uye));
  EXPECT_EQ(kayit->KullanimSayisi, 0) << "a deleted element keeps no use";
  this->Gecmis->PreviousSlot();
  ASSERT_TRUE(this->Tutuyor(uye));
  EXPECT_EQ(kayit->KullanimSayisi, 1) << "the undone deletion takes it again";
  this->Gecmis->NextSlot();
  EXPECT_EQ(kayit->KullanimSayisi, 0);
  this->Gecmis->PreviousSlot();
  this->Gecmis->PreviousSlot(); // the member was never added
  EXPECT_FALSE(this->Tutuyor(uye));
  EXPECT_EQ(kayit->KullanimSayisi, 0);
  this->Gecmis->NextSlot();
  EXPECT_EQ(kayit->KullanimSayisi, 1);
}

TEST_F(DuzenlemeSahnesi, AnAnchorsProfileChangeMovesNoUse)
{
  // Anchors count no use: changing one, undoing and redoing it leaves the
  // count of the member on the anchor's old entry alone.
  KesitKaydi* cubuk = nullptr;
  for (KesitKaydi* k : gKesitler)
  {
    cubuk = k->GetKesit()->GetAdi() == U("Ø12") ? k : cubuk;
  }
  ASSERT_NE(cubuk, nullptr);
  auto* a = this->Ekle(0, 70, 0, 0, 70, 400);
  auto* b = this->Ekle(200, 70, 0, 200, 70, 400);
  const int n = this->Sayisi();
  this->Calistir(Komut::IkiFlansSecili, { this->Flans(a, 200), this->Flans(b, 200) }, { Metin(U("Ø48X3")) });
  ASSERT_EQ(this->Sayisi(), n + 3);
  auto* ankraj = this->Ekle<vkiElemanZelvorAnkraj>(-30, 70, 300, 0, 70, 300, a);
  const int boru = this->Boru->KullanimSayisi;
  const int ince = cubuk->KullanimSayisi;
  for (int tur = 0; tur < 3; ++tur)
  {
    this->Calistir(Komut::ProfilDegistir, { ankraj }, { Metin(U("Ø12")) });
    ASSERT_EQ(ankraj->GetKesit(), cubuk->GetKesit());
    EXPECT_EQ(this->Boru->KullanimSayisi, boru);
    this->Gecmis->PreviousSlot();
    this->Gecmis->NextSlot();
    this->Gecmis->PreviousSlot();
    ASSERT_EQ(ankraj->GetKesit(), this->Boru->GetKesit());
    EXPECT_EQ(this->Boru->KullanimSayisi, boru) << "round " << tur;
    EXPECT_EQ(cubuk->KullanimSayisi, ince);
  }
}

TEST_F(DuzenlemeSahnesi, ThreeFlangesGiveTwoMembersWithAnEntryEach)
{
  QVector<vkiElemanTaban*> f;
  for (double x : { 0.0, 200.0, 400.0 })
  {
    f << this->Flans(this->Ekle(x, 70, 0, x, 70, 400), 200);
  }
  const int n = this->Sayisi();
  this->Calistir(Komut::CokluFlans, f, { Metin(U("Ø48X3")) });
  const QVector<vkiElemanTaban*> yeni = this->Yeniler(n);
  ASSERT_EQ(yeni.size(), 2);
  EXPECT_DOUBLE_EQ(yeni[0]->GetBitisNoktasiPtr()[0], 200);
  EXPECT_DOUBLE_EQ(yeni[1]->GetBaslangicNoktasiPtr()[0], 200);
  EXPECT_DOUBLE_EQ(yeni[1]->GetBitisNoktasiPtr()[0], 400);
  EXPECT_EQ(this->Gecmis->GetNumberOfEntries(), 2);
}

TEST_F(DuzenlemeSahnesi, MembersRefused)
{
  auto* a = this->Ekle(0, 70, 0, 0, 70, 400);
  auto* b = this->Ekle(200, 70, 0, 200, 70, 400);
  auto* alt = this->Flans(a, 100);
  auto* ust = this->Flans(a, 300);
  auto* yan = this->Flans(b, 300);
  const int n = this->Sayisi();
  const QString duseyMetni =
    U("Sadece kolon elemanları z de uzanabilir.\n Kolon ayarları modül üzerinden yapılmalıdır!");
  Gorulen g;
  // Two flanges: after the profile choice.
  Gorulen profil;
  this->Calistir(Komut::IkiFlansSecili, { alt, ust }, { Metin(U("Ø48X3"), &profil), Tus(QMessageBox::Ok, &g) });
  EXPECT_EQ(profil.Baslik, U("Profili Değiştir"));
  EXPECT_EQ(g.Metin, duseyMetni);
  // Several: before it.
  g = {};
  this->Calistir(Komut::CokluFlans, { yan, alt, ust }, { Tus(QMessageBox::Ok, &g) });
  EXPECT_EQ(g.Baslik, U("Uyari!"));
  EXPECT_EQ(g.Metin, duseyMetni);
  // One point twice: no length.
  auto* ikiz = this->Flans(a, 100);
  g = {};
  this->Calistir(Komut::IkiFlansSecili, { alt, ikiz }, { Metin(U("Ø48X3")), Tus(QMessageBox::Ok, &g) });
  EXPECT_EQ(g.Metin, U("Sıfır uzunlukta eleman eklenemez!"));
  EXPECT_EQ(this->Sayisi(), n + 1); // only the twin flange
  EXPECT_EQ(this->Gecmis->GetNumberOfEntries(), 0);
}

TEST_F(DuzenlemeSahnesi, MembersBetweenFacadesRefused)
{
  const double a[2] = { 1000, 0 }, b[2] = { 1000, 600 };
  vkiZelvorCephe* yan = gCepheler()->FindFacade(a, b);
  ASSERT_NE(yan, nullptr);
  auto* p1 = this->Ekle(0, 70, 0, 0, 70, 400);
  auto* p2 = this->Ekle(1070, 100, 0, 1070, 100, 400);
  yan->AddElement(p2);
  this->Cephe->RemoveElement(p2);
  auto* f1 = this->Flans(p1, 200);
  auto* f2 = this->Flans(p2, 200);
  f2->SetModul(yan);
  Gorulen g;
  this->Calistir(Komut::IkiFlansSecili, { f1, f2 }, { Tus(QMessageBox::Ok, &g) });
  EXPECT_EQ(g.Baslik, U("Uyari!"));
  EXPECT_EQ(g.Metin, U("Eğimi Farklı 2 Cephe Arasına Eleman Eklenemez!"));
  EXPECT_EQ(this->Gecmis->GetNumberOfEntries(), 0);
  f2->SetModul(this->Cephe);
  yan->RemoveElement(p2);
  this->Cephe->AddElement(p2);
}

// --- Anchors ------------------------------------------------------------------------

TEST_F(DuzenlemeSahnesi, AnchorPlacedThenAsked)
{
  this->Cephe->SetWallDistance(70);
  gAnkrajGirmeMesafesi = 10;
  auto* p = this->Ekle(300, 70, 200, 300, 70, 600);
  auto* f = this->Flans(p, 400);
  const int n = this->Sayisi();
  this->Calistir(Komut::AnkrajEkle, { f }); // no window
  ASSERT_EQ(this->Sayisi(), n + 1);
  vkiElemanTaban* a = this->Yeniler(n).first();
  EXPECT_STREQ(a->GetClassName(), "vkiElemanZelvorAnkraj");
  EXPECT_TRUE(Ayni(a->GetBaslangicNoktasiPtr(), 300, -10, 400));
  EXPECT_TRUE(Ayni(a->GetBitisNoktasiPtr(), 300, 70, 400));
  EXPECT_DOUBLE_EQ(a->GetBoy(), 80);
  EXPECT_EQ(a->GetBaslangicUcElemani(), p);
  EXPECT_EQ(a->GetKesit(), gAnkrajKesiti->GetKesit());

  struct Yazilan
  {
    const char* Metin;
    bool Eklenir;
  };
  for (const Yazilan& y : { Yazilan{ "300-0-400", true }, Yazilan{ "300--400", true }, Yazilan{ "300-0", false } })
  {
    const int once = this->Sayisi();
    Gorulen g;
    this->Calistir(Komut::AnkrajEkle, { f }, { Metin(U(y.Metin), &g) });
    EXPECT_EQ(g.Baslik, U("Anraj'ın öteki ucunu giriniz!")) << y.Metin;
    EXPECT_EQ(g.Metin, U("Flans ucu (x-y-z): 300-70-400")) << y.Metin;
    ASSERT_EQ(this->Sayisi(), once + (y.Eklenir ? 1 : 0)) << y.Metin;
    if (y.Eklenir)
    {
      vkiElemanTaban* b = this->Yeniler(once).first();
      EXPECT_TRUE(Ayni(b->GetBaslangicNoktasiPtr(), 300, 0, 400)) << y.Metin;
      EXPECT_DOUBLE_EQ(b->GetBoy(), 70) << y.Metin;
    }
  }
}

TEST_F(DuzenlemeSahnesi, AnchorBeforeTheFacadeStartNotMirrored)
{
  this->Cephe->SetWallDistance(70);
  gAnkrajGirmeMesafesi = 10;
  auto* f = this->Flans(this->Ekle(-100, 70, 200, -100, 70, 600), 400);
  const int n = this->Sayisi();
  this->Calistir(Komut::AnkrajEkle, { f });
  ASSERT_EQ(this->Sayisi(), n + 1);
  EXPECT_TRUE(Ayni(this->Yeniler(n).first()->GetBaslangicNoktasiPtr(), -100, -10, 400));
}

TEST_F(DuzenlemeSahnesi, SeveralAnchorsByPattern)
{
  QVector<vkiElemanTaban*> f;
  for (double x : { 0.0, 200.0, 400.0 })
  {
    f << this->Flans(this->Ekle(x, 70, 0, x, 70, 400), 300);
  }
  const int n = this->Sayisi();
  Gorulen g;
  this->Calistir(Komut::CokluAnkraj, f, { Metin(U("- 0 -"), &g) });
  EXPECT_EQ(g.Baslik, U("Ankraj değerlerini giriniz!"));
  const QVector<vkiElemanTaban*> yeni = this->Yeniler(n);
  ASSERT_EQ(yeni.size(), 3);
  for (int i = 0; i < 3; ++i)
  {
    EXPECT_TRUE(Ayni(yeni[i]->GetBaslangicNoktasiPtr(), 200.0 * i, 0, 300)) << i;
  }
  EXPECT_EQ(this->Gecmis->GetNumberOfEntries(), 3);

  // A far end on each flange's own midpoint has no length: refused.
  Gorulen uyari;
  this->Calistir(Komut::CokluAnkraj, f, { Metin(U("- - -")), Tus(QMessageBox::Ok, &uyari) });
  EXPECT_EQ(uyari.Metin, U("Sıfır uzunlukta eleman eklenemez!"));
  EXPECT_EQ(this->Sayisi(), n + 3);
}

// --- Profile and joint -------------------------------------------------------------------

TEST_F(DuzenlemeSahnesi, ProfileToSheetAndBackTurnsTheElement)
{
  auto* l = this->Ekle(0, 70, 500, 200, 70, 500);
  Gorulen g;
  this->SagTikSec(l, U("Profili Değiştir"), { Metin(U("U300X50X30x3"), &g) });
  EXPECT_EQ(g.Metin, U("Eleman İçin Profiller:"));
  EXPECT_TRUE(g.Ogeler.contains(U("U300X50X30x3")));
  EXPECT_EQ(l->GetKesit(), this->Sac->GetKesit());
  EXPECT_DOUBLE_EQ(l->GetTotalRotationY(), -90.0); // applied by the render
  EXPECT_DOUBLE_EQ(l->GetColor()[0], this->Sac->Renk.red() / 255.0);
  EXPECT_EQ(this->SonGirdi()->Kind, ProcessKind::SwapSection);

  double sacSinirlari[6];
  l->GetBounds(sacSinirlari);

  this->Gecmis->PreviousSlot();
  this->Ciz();
  EXPECT_EQ(l->GetKesit(), this->Boru->GetKesit());
  this->Gecmis->NextSlot();
  this->Ciz();
  EXPECT_EQ(l->GetKesit(), this->Sac->GetKesit());
  EXPECT_DOUBLE_EQ(l->GetTotalRotationY(), -90.0);
  double yeniden[6];
  l->GetBounds(yeniden);
  for (int i = 0; i < 6; ++i)
  {
    EXPECT_NEAR(yeniden[i], sacSinirlari[i], 1e-6) << i; // lies as it did
  }

  this->Calistir(Komut::ProfilDegistir, { l }, { Metin(U("Ø48X3")) });
  this->Ciz();
  EXPECT_DOUBLE_EQ(l->GetTotalRotationY(), 90.0); // turned back from the sheet
  this->Calistir(Komut::ProfilDegistir, { l }, { Metin(U("Ø12")) });
  this->Ciz();
  EXPECT_DOUBLE_EQ(l->GetTotalRotationY(), 0.0); // tube to tube: rebuilt, no turn
}

TEST_F(DuzenlemeSahnesi, ProfileCandidatesOfAColumn)
{
  auto* c = this->Ekle(100, 70, 200, 100, 70, 400);
  Gorulen g;
  this->Calistir(Komut::ProfilDegistir, { c }, { Vazgec() });
  this->Calistir(Komut::ProfilDegistir, { c }, { Metin(U("Ø12"), &g) });
  EXPECT_EQ(g.Metin, U("Kolon İçin Profiller:"));
  EXPECT_FALSE(g.Ogeler.contains(U("U300X50X30x3")));
  EXPECT_EQ(this->Gecmis->GetNumberOfEntries(), 1);
}

TEST_F(DuzenlemeSahnesi, JointChangeMarksTheFacade)
{
  auto* l = this->Ekle(0, 70, 500, 200, 70, 500);
  l->SetBirlesimSekli(2);
  const vtkMTimeType once = this->Cephe->GetModifiedTime();
  Gorulen g;
  this->Calistir(Komut::MafsalDegisimi, { l }, { Metin(U("Ankastre"), &g) });
  EXPECT_EQ(g.Baslik, U("Birleşim Şeklini Değiştir"));
  EXPECT_EQ(g.Metin, U("Birleşim Şeklini Seçiniz:\n(Mevcut Olan:Mafsallı-R2)"));
  EXPECT_EQ(g.Ogeler,
    (QStringList{ U("Mafsallı-R2"), U("Ankastre"), U("Mafsallı-R3"), U("Mafsallı-R2 ve R3") }));
  EXPECT_EQ(*l->GetBirlesimSekli(), 0);
  EXPECT_GT(this->Cephe->GetModifiedTime(), once);
  EXPECT_EQ(this->SonGirdi()->Kind, ProcessKind::SwapRecord);
  EXPECT_EQ(this->Ekran->GetSelection().GetCount(), 1); // kept
  this->Gecmis->PreviousSlot();
  EXPECT_EQ(*l->GetBirlesimSekli(), 2);
}

// --- Sheets and position names -------------------------------------------------------------

TEST_F(DuzenlemeSahnesi, SheetsBetweenTwoLedgersInOneEntry)
{
  auto* a = this->Ekle(0, 0, 200, 200, 0, 200);
  auto* b = this->Ekle(200, 70, 200, 0, 70, 200);
  const int n = this->Sayisi();
  this->Calistir(Komut::IkiYatayElemanSecili, { a, b }, { Metin(U("U300X50X30x3")) }); // asks no size
  const QVector<vkiElemanTaban*> saclar = this->Yeniler(n);
  ASSERT_FALSE(saclar.isEmpty());
  EXPECT_EQ(this->Gecmis->GetNumberOfEntries(), 1);
  EXPECT_EQ(this->SonGirdi()->Elements, saclar);
  for (vkiElemanTaban* s : saclar)
  {
    EXPECT_EQ(s->GetBaslangicUcElemani(), a);
    EXPECT_EQ(s->GetBitisUcElemani(), b);
  }
  this->Gecmis->PreviousSlot();
  EXPECT_EQ(this->Sayisi(), n);
  EXPECT_TRUE(a->GetBagliElemanlar().empty());
}

TEST_F(DuzenlemeSahnesi, SheetsOfATubeSectionAskTheirSize)
{
  auto* a = this->Ekle(0, 0, 200, 200, 0, 200);
  auto* b = this->Ekle(200, 70, 200, 0, 70, 200);
  const int n = this->Sayisi();
  Gorulen g1, g2, g3;
  this->Calistir(Komut::IkiYatayElemanSecili, { a, b },
    { Metin(U("Ø48X3")), Sayi(30, &g1), Sayi(5, &g2), Sayi(0.2, &g3) });
  EXPECT_EQ(g1.Baslik, U("Ayak Paneli Genisliği"));
  EXPECT_DOUBLE_EQ(g1.Deger, 30);
  EXPECT_EQ(g2.Baslik, U("Ayak Paneli Yüksekliği"));
  EXPECT_DOUBLE_EQ(g2.Deger, 5);
  EXPECT_EQ(g3.Baslik, U("Ayak Paneli Saç Et Kalınlığı"));
  EXPECT_DOUBLE_EQ(g3.Deger, 0.2);
  EXPECT_GT(this->Sayisi(), n);
  // Height 0: no sheet and no entry (a width of 0 is refused with its
  // range, AyakPaneliOlculeri.h).
  const int entries = this->Gecmis->GetNumberOfEntries();
  const int once = this->Sayisi();
  auto* c = this->Ekle(0, 0, 400, 200, 0, 400);
  auto* d = this->Ekle(200, 70, 400, 0, 70, 400);
  this->Calistir(Komut::IkiYatayElemanSecili, { c, d }, { Metin(U("Ø48X3")), Sayi(30), Sayi(0), Sayi(0.2) });
  EXPECT_EQ(this->Sayisi(), once + 2);
  EXPECT_EQ(this->Gecmis->GetNumberOfEntries(), entries);
}

// Plates 0.1 cm wide over 200 cm would be 2,000 on one panel: more than a
// panel may have (1,000). None is laid, and the command says why.
TEST_F(DuzenlemeSahnesi, SheetsTooNarrowAreRefused)
{
  auto* a = this->Ekle(0, 0, 200, 200, 0, 200);
  auto* b = this->Ekle(200, 70, 200, 0, 70, 200);
  const int n = this->Sayisi();
  const int entries = this->Gecmis->GetNumberOfEntries();
  Gorulen g;
  this->Calistir(Komut::IkiYatayElemanSecili, { a, b },
    { Metin(U("Ø48X3")), Sayi(0.1), Sayi(5), Sayi(0.2), Tus(QMessageBox::Ok, &g) });
  EXPECT_EQ(g.Baslik, U("Uyarı!"));
  EXPECT_EQ(g.Metin, U("Bu saç genişliğiyle bir panele 1000 saçtan fazlası düşer!\nDaha geniş bir saç giriniz."));
  EXPECT_EQ(this->Sayisi(), n);
  EXPECT_EQ(this->Gecmis->GetNumberOfEntries(), entries);
  EXPECT_TRUE(a->GetBagliElemanlar().empty());
}

TEST_F(DuzenlemeSahnesi, SheetsRefusedOverACrossMember)
{
  auto* a = this->Ekle(0, 0, 200, 200, 0, 200);
  auto* b = this->Ekle(200, 70, 200, 0, 70, 200);
  auto* x = this->Ekle(100, 0, 200, 100, 70, 200, a);
  x->SetUcElemanlari(a, b);
  b->AddBagliEleman(x);
  const int n = this->Sayisi();
  Gorulen g;
  this->Calistir(Komut::IkiYatayElemanSecili, { a, b }, { Tus(QMessageBox::Ok, &g) });
  EXPECT_EQ(g.Baslik, U("Uyarı!"));
  EXPECT_EQ(g.Metin, U("Saç Atılacak Elemanların Arası Boş Olmalı\n Önce Aradaki Elemanları Siliniz!"));
  EXPECT_EQ(this->Sayisi(), n);
}

TEST_F(DuzenlemeSahnesi, PositionNameStoresNothing)
{
  auto* a = this->Ekle(0, 0, 200, 200, 0, 200);
  auto* b = this->Ekle(0, 0, 400, 200, 0, 400);
  Gorulen g;
  this->Calistir(Komut::IkiKolonSecili, { a, b }, { Metin(U("P1"), &g) });
  EXPECT_EQ(g.Baslik, U("Poz Adı Ayarı"));
  EXPECT_EQ(this->Gecmis->GetNumberOfEntries(), 0);
  EXPECT_TRUE(this->Ekran->GetSelection().IsEmpty());
}

// --- Joins --------------------------------------------------------------------------------

TEST_F(DuzenlemeSahnesi, ColumnJoinedToALedgerAndSeparated)
{
  auto* g = this->Ekle(0, 70, 200, 200, 70, 200);
  auto* c = this->Ekle(100, 70, 195, 100, 70, 395);
  this->Ekle(100, 70, 395, 100, 70, 595, c);
  this->Calistir(Komut::KolonOrmeSecili, { g, c }, { Metin(U("Ankastre")) });
  EXPECT_TRUE(Ayni(c->GetBaslangicNoktasiPtr(), 100, 70, 200));
  EXPECT_DOUBLE_EQ(c->GetBoy(), 195);
  EXPECT_EQ(c->GetBaslangicUcElemani(), g);
  ASSERT_NE(c->GetBirlesimSekli(), nullptr);
  EXPECT_EQ(*c->GetBirlesimSekli(), 0);
  EXPECT_EQ(this->SonGirdi()->Kind, ProcessKind::ChangeGeometry);

  // No, Return and Escape keep everything.
  for (const Yanit& hayir : { Tus(QMessageBox::No), Klavye(Qt::Key_Return), Klavye(Qt::Key_Escape) })
  {
    this->Calistir(Komut::OrmeKolonBirlesimiAyir, { c }, { hayir });
    EXPECT_EQ(c->GetBaslangicUcElemani(), g);
  }

  Gorulen soru;
  this->Calistir(Komut::OrmeKolonBirlesimiAyir, { c }, { Tus(QMessageBox::Yes, &soru) });
  EXPECT_EQ(soru.Baslik, U("Ayırma Onayı!"));
  EXPECT_DOUBLE_EQ(c->GetBoy(), 200);
  EXPECT_DOUBLE_EQ(c->GetBaslangicNoktasiPtr()[2], 195);
  EXPECT_EQ(c->GetBaslangicUcElemani(), nullptr);
  EXPECT_EQ(c->GetBirlesimSekli(), nullptr);
  EXPECT_TRUE(g->GetBagliElemanlar().empty());

  this->Gecmis->PreviousSlot(); // joined again
  EXPECT_EQ(c->GetBaslangicUcElemani(), g);
  EXPECT_DOUBLE_EQ(c->GetBaslangicNoktasiPtr()[2], 200);
}

TEST_F(DuzenlemeSahnesi, SeparatingWithoutAColumnAboveWarns)
{
  auto* g = this->Ekle(0, 70, 200, 200, 70, 200);
  auto* c = this->Ekle(100, 70, 200, 100, 70, 395, g);
  c->SetBirlesimSekli(0);
  Gorulen uyari;
  this->Calistir(Komut::OrmeKolonBirlesimiAyir, { c }, { Tus(QMessageBox::Yes), Tus(QMessageBox::Ok, &uyari) });
  EXPECT_EQ(uyari.Baslik, U("Uyari!"));
  EXPECT_EQ(uyari.Metin, U("Seçilen kolonun üstünde bağlı kolon yok!"));
  EXPECT_EQ(c->GetBaslangicUcElemani(), g);
  EXPECT_DOUBLE_EQ(c->GetBoy(), 195);
  EXPECT_EQ(this->Gecmis->GetNumberOfEntries(), 0);

  // Joining two elements without roles does nothing.
  auto* capraz = this->Ekle(0, 70, 0, 200, 70, 200);
  this->Calistir(Komut::KolonOrmeSecili, { capraz, g });
  EXPECT_EQ(this->Gecmis->GetNumberOfEntries(), 0);
}

TEST_F(DuzenlemeSahnesi, AColumnWithoutAJointTypeIsSeparatedInItsOwnEntry)
{
  auto* g = this->Ekle(0, 70, 200, 200, 70, 200);
  auto* c = this->Ekle(100, 70, 200, 100, 70, 395, g); // rests on g, no joint type
  this->Ekle(100, 70, 395, 100, 70, 595, c);
  ASSERT_EQ(c->GetBirlesimSekli(), nullptr);
  // An edit before the separation: the ledger's joint type.
  g->SetBirlesimSekli(0);
  this->Calistir(Komut::MafsalDegisimi, { g }, { Metin(U("Mafsallı-R3")) });
  ASSERT_NE(*g->GetBirlesimSekli(), 0);
  const int mafsal = *g->GetBirlesimSekli();

  this->Calistir(Komut::OrmeKolonBirlesimiAyir, { c }, { Tus(QMessageBox::Yes) });
  EXPECT_EQ(c->GetBaslangicUcElemani(), nullptr);
  EXPECT_DOUBLE_EQ(c->GetBaslangicNoktasiPtr()[2], 195);
  EXPECT_EQ(this->Gecmis->GetNumberOfEntries(), 2);

  this->Gecmis->PreviousSlot(); // the separation, not the edit before it
  EXPECT_EQ(c->GetBaslangicUcElemani(), g);
  EXPECT_DOUBLE_EQ(c->GetBaslangicNoktasiPtr()[2], 200);
  EXPECT_EQ(c->GetBirlesimSekli(), nullptr);
  EXPECT_EQ(*g->GetBirlesimSekli(), mafsal);
  this->Gecmis->NextSlot();
  EXPECT_EQ(c->GetBaslangicUcElemani(), nullptr);
  EXPECT_DOUBLE_EQ(c->GetBaslangicNoktasiPtr()[2], 195);
}


// Joining a column to a ledger gives it another length, and separating it
// again too: its solid becomes one of its own, 30 more to build (a tube
// without fork slots). With the project over 99,970 it would not open:
// refused before anything is asked, the column as it was and nothing
// recorded. (Undoing and redoing such a step are checked alike, StepWork.)
struct KolonBirlesimi
{
  const char* Ad;
  bool Ayir;  // separate a joined column, else join a free one
  double Boy; // the column's length, kept
};

void PrintTo(const KolonBirlesimi& k, std::ostream* os)
{
  *os << k.Ad;
}

class KolonBirlesimiIsi
  : public DuzenlemeSahnesi
  , public ::testing::WithParamInterface<KolonBirlesimi>
{
};

TEST_P(KolonBirlesimiIsi, BeyondTheDrawingWorkAFileMayHoldIsRefused)
{
  const KolonBirlesimi& k = GetParam();
  auto* g = this->Ekle(0, 70, 200, 200, 70, 200);
  // Up to 395: a free column reaches 5 below the ledger at 200, a joined
  // one stands on it.
  auto* c = this->Ekle(100, 70, 395 - k.Boy, 100, 70, 395, k.Ayir ? g : nullptr);
  if (k.Ayir)
  {
    c->SetBirlesimSekli(0);
  }
  this->Ekle(100, 70, 395, 100, 70, 595, c);
  const double is = DrawingWorkUpTo(99971, this->Boru);
  Gorulen uyari;
  this->Calistir(k.Ayir ? Komut::OrmeKolonBirlesimiAyir : Komut::KolonOrmeSecili,
    k.Ayir ? QVector<vkiElemanTaban*>{ c } : QVector<vkiElemanTaban*>{ g, c }, { Tus(QMessageBox::Ok, &uyari) });
  EXPECT_EQ(uyari.Baslik, U("Uyarı!"));
  EXPECT_EQ(uyari.Metin, Agirlasir(is + 30));
  EXPECT_EQ(c->GetBaslangicUcElemani(), k.Ayir ? g : nullptr);
  EXPECT_DOUBLE_EQ(c->GetBoy(), k.Boy);
  EXPECT_EQ(this->Gecmis->GetNumberOfEntries(), 0);
}

INSTANTIATE_TEST_SUITE_P(ElemanKomutlari, KolonBirlesimiIsi,
  ::testing::Values(KolonBirlesimi{ "JoiningAFreeColumn", false, 200 },
    KolonBirlesimi{ "SeparatingAJoinedColumn", true, 195 }),
  [](const auto& info) { return std::string(info.param.Ad); });

// --- Information -----------------------------------------------------------------------------

TEST_F(DuzenlemeSahnesi, InformationShowsAndChangesNothing)
{
  auto* c = this->Ekle(100, 70, 200, 100, 70, 400);
  Gorulen g;
  this->SagTikSec(c, U("Bilgiler Göster"), { Tus(QMessageBox::Ok, &g) });
  EXPECT_EQ(g.Baslik, U("Eleman Bilgileri"));
  EXPECT_TRUE(g.Metin.startsWith(U("Pozisyon Bilgileri:\nP1-> X:100 Y:70 Z:200\n")));
  EXPECT_TRUE(g.Metin.endsWith(U("\nKolon Ucu: Mesnetli")));
  EXPECT_EQ(this->Ekran->GetSelection().GetCount(), 1);
  EXPECT_EQ(this->Gecmis->GetNumberOfEntries(), 0);
}
}

// --- Typed points within the coordinates a project file takes (1e6 cm) ----------

// A column on top of one ending at 200 cm may be at most 1e6 - 200 cm long.
TEST_F(DuzenlemeSahnesi, ColumnOnTopEndsWithinTheFilesCoordinates)
{
  auto* taban = this->Ekle(460, 70, 0, 540, 70, 0);
  auto* c = this->Ekle(500, 70, 0, 500, 70, 200, taban);
  Gorulen g;
  this->Calistir(Komut::KolonEkle, { c }, { Sayi(100, &g) });
  EXPECT_DOUBLE_EQ(g.Cok, 999800);
}

// A typed far end beyond 1e6 cm, or no number ("1e999"), adds no anchor.
TEST_F(DuzenlemeSahnesi, AnchorFarEndsBeyondTheFilesCoordinatesAreRefused)
{
  this->Cephe->SetWallDistance(70);
  auto* p = this->Ekle(300, 70, 200, 300, 70, 600);
  auto* f = this->Flans(p, 400);
  this->Calistir(Komut::AnkrajEkle, { f }); // the automatic one at this height
  const int n = this->Sayisi();
  const QString mesaj = U("Ankraj ucunun koordinatları (cm) -1000000 ile 1000000 arasında olmalıdır!");
  for (const char* metin : { "1e999-0-400", "300-2000000-400" })
  {
    Gorulen uyari;
    this->Calistir(Komut::AnkrajEkle, { f }, { Metin(U(metin)), Tus(QMessageBox::Ok, &uyari) });
    EXPECT_EQ(uyari.Metin, mesaj) << metin;
    EXPECT_EQ(this->Sayisi(), n) << metin;
  }
  Gorulen uyari;
  this->Calistir(Komut::CokluAnkraj, { f }, { Metin(U("- 1e7 -")), Tus(QMessageBox::Ok, &uyari) });
  EXPECT_EQ(uyari.Metin, mesaj);
  EXPECT_EQ(this->Sayisi(), n);
}
