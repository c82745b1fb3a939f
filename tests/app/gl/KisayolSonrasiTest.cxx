// A right-click on an element of the main view after a shortcut's window
// was cancelled: Ctrl+N over unsaved work (its question) or Ctrl+O (its
// file dialog), then Escape. The keys come through the X server as a
// keyboard's do: Ctrl goes down while the main view has the keys, the
// letter opens the modal window, and Ctrl's release reaches that window,
// which Escape closes. A view that kept Ctrl from its own key events still
// counted it held and only added the element to a selection, with no menu.
// The modal windows speak Qt's Turkish.
#include "AnalizPenceresi.h"
#include "AnaPencereyiBekle.h"
#include "ArdisikYanitlar.h"
#include "XSunucusu.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QTimer>

#include <ostream>

namespace
{
constexpr unsigned CtrlTusu = 0xffe3; // Control_L
constexpr unsigned EscTusu = 0xff1b;  // Escape

struct Kisayol
{
  const char* Ad;
  unsigned Harf;         // the keysym of the letter with Ctrl
  bool Kaydedilmemis;    // unsaved work: Ctrl+N asks first
  const char* Pencere;   // the class of the modal window it opens
  QStringList Dugmeler;  // that window's buttons, in Qt's Turkish
};
void PrintTo(const Kisayol& k, std::ostream* os)
{
  *os << k.Ad;
}

/// The texts of a modal window's standard buttons.
QStringList DugmeMetinleri(QWidget* w)
{
  QStringList metinler;
  if (auto* kutu = w->findChild<QDialogButtonBox*>())
  {
    for (QAbstractButton* b : kutu->buttons())
    {
      metinler << b->text();
    }
  }
  metinler.sort();
  return metinler;
}

class KisayolSonrasi
  : public AnalizPenceresi
  , public ::testing::WithParamInterface<Kisayol>
{
protected:
  void SetUp() override
  {
    this->AnalizPenceresi::SetUp();
    ASSERT_TRUE(this->X.IsOpen());
    this->W->RefreshProjectView();
    this->Caprazli(0, 400, 200);
    this->IlkDirekOrtada();
  }
  vkfZelvorAnaEkrani* Ekran() const { return this->U()->MainWindow; }

  XSunucusu X;
};

TEST_P(KisayolSonrasi, ARightClickOnAnElementOffersItsMenu)
{
  const Kisayol& k = GetParam();
  const QStringList menu = SagTikVeSec(this->Ekran(), this->Orta(), QString(), {});
  ASSERT_FALSE(menu.isEmpty()) << "the view's middle shows an element";
  this->Ekran()->ResetSelection();
  this->W->SetTitleMark(k.Kaydedilmemis ? '*' : ' ');

  // The server's input focus on the window, Qt's keyboard focus in the view
  // (the menu that just closed may take the window's focus once more).
  // KeepActive makes it the application's active window; the server's
  // focus is asked for here (with the current time, which the server
  // always takes) and awaited as long as a loaded machine may need.
  ASSERT_TRUE(KeepActive(this->W.get()));
  this->X.Focus(*this->W);
  ASSERT_TRUE(QTest::qWaitFor([this]() { return this->X.InputFocus() == this->W->winId(); }, 20000));
  this->Ekran()->setFocus(Qt::MouseFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), this->Ekran());

  // Once the modal window is up and has the server's focus: the letter and
  // Ctrl come up there, then Escape.
  QString pencere;
  QStringList dugmeler;
  bool bitti = false;
  QTimer bekci;
  QObject::connect(&bekci, &QTimer::timeout, [&]() {
    QWidget* m = QApplication::activeModalWidget();
    if (!m)
    {
      return;
    }
    bekci.stop();
    pencere = QString::fromLatin1(m->metaObject()->className());
    dugmeler = DugmeMetinleri(m);
    EXPECT_TRUE(QTest::qWaitFor([&]() { return this->X.InputFocus() == m->winId(); }, 20000))
      << "the modal window has the server's focus";
    this->X.SendKey(k.Harf, XCB_MOD_MASK_CONTROL, false);
    this->X.SendKey(CtrlTusu, XCB_MOD_MASK_CONTROL, false);
    this->X.SendKey(EscTusu, 0, true);
    this->X.SendKey(EscTusu, 0, false);
    bitti = true;
  });
  bekci.start(10);
  this->X.SendKey(CtrlTusu, 0, true);
  this->X.SendKey(k.Harf, XCB_MOD_MASK_CONTROL, true);
  ASSERT_TRUE(QTest::qWaitFor([&]() { return bitti && !QApplication::activeModalWidget(); }, 30000))
    << "the shortcut's window came and went";
  EXPECT_EQ(pencere, QString::fromLatin1(k.Pencere));
  EXPECT_EQ(dugmeler, k.Dugmeler);
  EXPECT_EQ(this->W->SetTitleMark('c'), k.Kaydedilmemis) << "nothing was saved, made or opened";

  EXPECT_EQ(SagTikVeSec(this->Ekran(), this->Orta(), QString(), {}), menu);
  EXPECT_EQ(this->Ekran()->GetSelection().GetCount(), 1);
}

// Qt's texts: "Save All", "Discard", "Cancel" and "&Open" in its Turkish.
INSTANTIATE_TEST_SUITE_P(AnaEkran, KisayolSonrasi,
  ::testing::Values(
    Kisayol{ "NewProjectOverUnsavedWork", 0x6e, true, "QMessageBox",
      { QString::fromUtf8("Gözardı Et"), QString::fromUtf8("Tümünü Kaydet"), QString::fromUtf8("İptal") } },
    Kisayol{ "OpenProject", 0x6f, false, "QFileDialog", { QString::fromUtf8("&Aç"), QString::fromUtf8("İptal") } }),
  [](const ::testing::TestParamInfo<Kisayol>& i) { return std::string(i.param.Ad); });
}
