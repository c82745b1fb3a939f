// The main view's selection on screen follows undo: an element the undo
// takes out leaves the selection at once, so that no menu offers, and no
// command reaches, an element the next recorded edit destroys.
#include "DuzenlemeSahnesi.h"

namespace
{
QString U(const char* s)
{
  return QString::fromUtf8(s);
}

using Komut = AnaEkranKomutu;

class SecimTakibi : public DuzenlemeSahnesi
{
protected:
  /// Ctrl + right-click on each element: all of them selected, no menu.
  void CtrlIleSec(std::initializer_list<vkiElemanTaban*> elemanlar)
  {
    QTest::keyPress(this->Ekran, Qt::Key_Control);
    for (vkiElemanTaban* e : elemanlar)
    {
      this->SagTikSec(e, QString(), {}, true);
    }
    QTest::keyRelease(this->Ekran, Qt::Key_Control, Qt::ControlModifier);
  }
  bool Kirmizi(vkiElemanTaban* e) const
  {
    return e->GetColor()[0] == 1.0 && e->GetColor()[1] == 0.0 && e->GetColor()[2] == 0.0;
  }
};

// Two columns added, both selected with Ctrl, Ctrl+Z, then a right-click on
// the one still shown and its deletion.
TEST_F(SecimTakibi, AnUndoneMemberLeavesTheSelectionBeforeTheDeletion)
{
  auto* c1 = this->Ekle(100, 70, 200, 100, 70, 400);
  auto* c2 = this->Ekle(300, 70, 200, 300, 70, 400);
  const int n = this->Sayisi();
  this->Calistir(Komut::KolonEkle, { c1 }, { Sayi(150) });
  this->Calistir(Komut::KolonEkle, { c2 }, { Sayi(150) });
  ASSERT_EQ(this->Sayisi(), n + 2);
  vkiElemanTaban* n1 = this->Yeniler(n)[0];
  vkiElemanTaban* n2 = this->Yeniler(n)[1];
  this->CtrlIleSec({ n1, n2 });
  ASSERT_EQ(this->Ekran->GetSelectionOrder(), (QVector<vkiElemanTaban*>{ n1, n2 }));

  this->Gecmis->PreviousSlot(); // Ctrl+Z: the second column goes
  EXPECT_EQ(this->Ekran->GetSelectionOrder(), QVector<vkiElemanTaban*>{ n1 });
  EXPECT_FALSE(this->Kirmizi(n2)) << "the column taken out keeps no red";

  Gorulen soru;
  const QStringList menu = this->SagTikSec(n1, U("Elemanı Sil"), { Tus(QMessageBox::Yes, &soru) });
  EXPECT_FALSE(menu.contains(U("Elemanları Sil"))) << menu.join('|').toStdString();
  EXPECT_EQ(soru.Metin, U("Secilen 1 Eleman Silinecek\n Emin misiniz?"));
  const ProcessRecord* silme = this->Gecmis->GetEntry(this->Gecmis->GetCurrentIndex());
  ASSERT_NE(silme, nullptr);
  EXPECT_EQ(silme->Kind, ProcessKind::RemoveItems);
  EXPECT_EQ(silme->Elements, QVector<vkiElemanTaban*>{ n1 });
  EXPECT_FALSE(this->Gecmis->CanRedo()) << "the deletion ended the redo side";
  EXPECT_EQ(this->Sayisi(), n);

  this->Gecmis->PreviousSlot();
  EXPECT_EQ(this->Cephe->GetElements().count(n1), 1);
  this->Ciz();
}

// Two flanges added and both selected, Ctrl+Z: the two-flange commands
// that the selection still reaches find the one flange left, never the
// flange the edit they record destroys with the redo side.
TEST_F(SecimTakibi, AnUndoneFlangeIsNotReachedByTheFlangeCommands)
{
  auto* l = this->Ekle(0, 70, 500, 400, 70, 500);
  const int n = this->Sayisi();
  this->Calistir(Komut::FlansEkle, { l }, { Sayi(100) });
  this->Calistir(Komut::FlansEkle, { l }, { Sayi(300) });
  ASSERT_EQ(this->Sayisi(), n + 2);
  vkiElemanTaban* f1 = this->Yeniler(n)[0];
  vkiElemanTaban* f2 = this->Yeniler(n)[1];
  this->Ekran->SelectElement(f1); // as Ctrl + right-clicks do
  this->Ekran->SelectElement(f2);

  this->Gecmis->PreviousSlot();
  EXPECT_EQ(this->Ekran->GetSelectionOrder(), QVector<vkiElemanTaban*>{ f1 });
  EXPECT_FALSE(this->Kirmizi(f2));
  {
    SiraliYanitlar yok({}); // "Eleman Ekle" on one flange asks nothing
    this->Ekran->GetAction(Komut::IkiFlansSecili)->trigger();
    EXPECT_TRUE(yok.Bitti());
  }
  EXPECT_EQ(this->Sayisi(), n + 1);
  {
    SiraliYanitlar desen({ Metin(U("- 0 -")) });
    this->Ekran->GetAction(Komut::CokluAnkraj)->trigger();
    EXPECT_TRUE(desen.Bitti());
  }
  const QVector<vkiElemanTaban*> yeni = this->Yeniler(n + 1);
  ASSERT_EQ(yeni.size(), 1) << "one anchor, on the flange left";
  EXPECT_EQ(yeni[0]->GetBaslangicUcElemani(), l);
  EXPECT_FALSE(this->Gecmis->CanRedo());
  this->Ciz();
}
}
