// The 3D views draw nothing differently under the pointer, so a pointer
// that enters and leaves one (as when a dialog over it closes) must not
// repaint it: every repaint of a GL view recomposes the whole window, which
// costs a frame's worth of time without a graphics card.
#include "views/vkfZelvorAnaEkrani.h"
#include "views/vkiZelvorCubukModelEkrani.h"
#include "views/vkiZelvorModulEkrani.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTest>
#include <QWidget>


#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace
{
struct Sayac : QObject
{
  int Boyama = 0;
  int Giris = 0;
  int Cikis = 0;
  bool eventFilter(QObject*, QEvent* e) override
  {
    Boyama += e->type() == QEvent::Paint ? 1 : 0;
    Giris += e->type() == QEvent::Enter ? 1 : 0;
    Cikis += e->type() == QEvent::Leave ? 1 : 0;
    return false;
  }
};

struct Gorunum
{
  const char* Ad;
  std::function<QWidget*()> Yap;
};

void PrintTo(const Gorunum& g, std::ostream* os)
{
  *os << g.Ad;
}

class ImlecGecisi : public ::testing::TestWithParam<Gorunum>
{
};

void Bekle()
{
  for (int i = 0; i < 5; ++i)
  {
    QTest::qWait(20);
    QApplication::processEvents();
  }
}
}

TEST_P(ImlecGecisi, APointerCrossingTheViewRepaintsNothing)
{
  QWidget pencere;
  auto* yerlesim = new QHBoxLayout(&pencere);
  auto* dugme = new QPushButton(QStringLiteral("dışarı"));
  QWidget* gorunum = GetParam().Yap();
  yerlesim->addWidget(dugme);
  yerlesim->addWidget(gorunum, 1);
  pencere.resize(700, 400);
  QCursor::setPos(pencere.mapToGlobal(QPoint(5, 5)) - QPoint(50, 50));
  // The window's first paint draws the view with it: however late it comes
  // on a busy machine, it is the showing, not a crossing. It is waited for,
  // then the count starts.
  Sayac gosterim;
  pencere.installEventFilter(&gosterim);
  pencere.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));
  ASSERT_TRUE(QTest::qWaitFor([&]() { return gosterim.Boyama > 0; }, 20000)) << "the window was painted once shown";
  pencere.removeEventFilter(&gosterim);

  Sayac sayac;
  gorunum->installEventFilter(&sayac);
  // Each move waits for the X server's crossing event it causes (however
  // busy the machine) and for the events after it.
  for (int tur = 1; tur <= 2; ++tur)
  {
    QCursor::setPos(gorunum->mapToGlobal(gorunum->rect().center()));
    EXPECT_TRUE(QTest::qWaitFor([&]() { return sayac.Giris >= tur; }, 20000)) << "the pointer entered the view";
    Bekle();
    QCursor::setPos(dugme->mapToGlobal(dugme->rect().center()));
    EXPECT_TRUE(QTest::qWaitFor([&]() { return sayac.Cikis >= tur; }, 20000)) << "the pointer left the view";
    Bekle();
  }
  // The pointer did cross the view, twice each way.
  EXPECT_EQ(sayac.Giris, 2);
  EXPECT_EQ(sayac.Cikis, 2);
  EXPECT_EQ(sayac.Boyama, 0);
}

INSTANTIATE_TEST_SUITE_P(Gorunumler, ImlecGecisi,
  ::testing::Values(Gorunum{ "MainView", [] { return static_cast<QWidget*>(new vkfZelvorAnaEkrani); } },
    Gorunum{ "BarModelView", [] { return static_cast<QWidget*>(new vkiZelvorCubukModelEkrani); } },
    Gorunum{ "ModuleView", [] { return static_cast<QWidget*>(new vkiZelvorModulEkrani); } }),
  [](const ::testing::TestParamInfo<Gorunum>& i) { return std::string(i.param.Ad); });
