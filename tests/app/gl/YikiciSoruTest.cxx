// The questions over the main window whose answer destroys: deleting an
// element from the main view's menu ("Silme Onayı!") and a new project over
// unsaved work ("Çıkış Onayı!"). Their buttons read as the program speaks,
// and no key of the main window's menus answers them: a message box takes
// a button's accelerator with Alt and without, and Qt's "&Yes" made Alt+Y,
// the key of "A&yarlar", delete the elements.
#include "AnalizPenceresi.h"
#include "ArdisikYanitlar.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QMenuBar>
#include <QPointer>

#include <algorithm>
#include <ostream>

namespace
{
struct YikiciSoru
{
  const char* Ad;
  QString Baslik;
  QStringList Dugmeler; // sorted
};
void PrintTo(const YikiciSoru& s, std::ostream* os)
{
  *os << s.Ad;
}

class YikiciSorular
  : public AnalizPenceresi
  , public ::testing::WithParamInterface<YikiciSoru>
{
protected:
  void SetUp() override
  {
    this->AnalizPenceresi::SetUp();
    this->W->RefreshProjectView();
    this->Caprazli(0, 400, 200);
    this->IlkDirekOrtada();
  }
  bool Silme() const { return GetParam().Baslik == QString::fromUtf8("Silme Onayı!"); }
  /// Starts the command that asks; returns when the question was answered.
  void Sor(const Yanit& yanit)
  {
    if (this->Silme())
    {
      // A wrong Yes deletes, or refuses the post that others rest on with
      // a message, which the second answer closes.
      SagTikVeSec(
        this->U()->MainWindow, this->Orta(), QString::fromUtf8("Elemanı Sil"), { yanit, Tus(QMessageBox::Ok) });
    }
    else
    {
      SiraliYanitlar sirali({ yanit });
      this->U()->actionYeni_Proje->trigger();
      EXPECT_TRUE(sirali.Bitti());
    }
  }
  int Elemanlar() const { return this->Cephe(0)->GetElements().size(); }
};

TEST_P(YikiciSorular, ReadInTurkishAndNoMenuKeyAnswers)
{
  // The keys of the main window's menus, from its form: "&Dosya",
  // "A&yarlar", "A&raçlar", "&Pencere", "&Hakkında".
  QList<int> tuslar;
  for (QAction* menu : this->W->menuBar()->actions())
  {
    tuslar << QKeySequence::mnemonic(menu->text())[0];
  }
  const int alt = Qt::ALT;
  ASSERT_EQ(
    tuslar, (QList<int>{ alt | Qt::Key_D, alt | Qt::Key_Y, alt | Qt::Key_R, alt | Qt::Key_P, alt | Qt::Key_H }));

  // Unsaved work, which a new project asks about.
  this->W->SetTitleMark(this->Silme() ? ' ' : '*');
  const int once = this->Elemanlar();
  const QString baslik = this->W->windowTitle();
  QString gorulenBaslik;
  QStringList dugmeler;
  QStringList cevaplayan;
  this->Sor([&](QWidget* w) {
    QPointer<QMessageBox> kutu = qobject_cast<QMessageBox*>(w);
    ASSERT_TRUE(kutu);
    gorulenBaslik = kutu->windowTitle();
    for (QAbstractButton* b : kutu->buttons())
    {
      dugmeler << b->text();
    }
    dugmeler.sort();
    for (int t : tuslar)
    {
      for (const Qt::KeyboardModifiers m : { Qt::AltModifier, Qt::NoModifier })
      {
        QTest::keyClick(kutu->focusWidget() ? kutu->focusWidget() : kutu.data(), Qt::Key(t & ~Qt::ALT), m);
        // A button answers an accelerator after its animated press: its
        // end is waited for, however busy the machine.
        EXPECT_TRUE(QTest::qWaitFor(
          [&kutu]() {
            const QList<QAbstractButton*> basili = kutu ? kutu->buttons() : QList<QAbstractButton*>();
            return std::none_of(basili.begin(), basili.end(), [](QAbstractButton* b) { return b->isDown(); });
          },
          20000));
        if (!kutu || !kutu->isVisible())
        {
          cevaplayan << QKeySequence(m == Qt::AltModifier ? t : t & ~Qt::ALT).toString();
          return;
        }
      }
    }
    kutu->button(QMessageBox::Cancel) ? kutu->button(QMessageBox::Cancel)->click()
                                      : kutu->button(QMessageBox::No)->click();
  });
  EXPECT_EQ(gorulenBaslik, GetParam().Baslik);
  EXPECT_EQ(dugmeler, GetParam().Dugmeler);
  EXPECT_TRUE(cevaplayan.isEmpty()) << cevaplayan.join(' ').toStdString() << " answered the question";
  EXPECT_EQ(this->Elemanlar(), once) << "nothing deleted or replaced";
  EXPECT_EQ(this->W->windowTitle(), baslik);
}

INSTANTIATE_TEST_SUITE_P(AnaPencere, YikiciSorular,
  ::testing::Values(YikiciSoru{ "DeletingAnElement", QString::fromUtf8("Silme Onayı!"),
                      { QStringLiteral("Evet"), QString::fromUtf8("Hayır") } },
    YikiciSoru{ "NewProjectOverUnsavedWork", QString::fromUtf8("Çıkış Onayı!"),
      { QString::fromUtf8("Gözardı Et"), QString::fromUtf8("Tümünü Kaydet"), QString::fromUtf8("İptal") } }),
  [](const ::testing::TestParamInfo<YikiciSoru>& i) { return std::string(i.param.Ad); });
}
