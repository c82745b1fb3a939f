// The keyboard after a progress dialog, on an X server without a window
// manager (the tests' Xvfb). The dialog takes the server's input focus when
// it is shown; unmapped, it leaves the focus to the root window. When
// something moves the focus to the main window while the dialog is up, the
// server keeps it there, and no focus event follows the dialog's close.
// Either way Qt counts no window active and the main window's shortcuts
// reach nothing, unless RunJob gives the main window the keys back.
#include "XSunucusu.h"

#include "app/vkfProcessDialog.h"

#include <QAbstractNativeEventFilter>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace
{
constexpr unsigned HarfO = 0x6f; // the keysym of "o"

// Sees the server's focus event for a window as Qt receives it.
class OdakOlayi : public QAbstractNativeEventFilter
{
public:
  explicit OdakOlayi(const QWidget& w)
    : Pencere(static_cast<xcb_window_t>(w.winId()))
  {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  ~OdakOlayi() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

  bool nativeEventFilter(const QByteArray& tur, void* mesaj, long*) override
  {
    const auto* e = static_cast<const xcb_generic_event_t*>(mesaj);
    if (tur == "xcb_generic_event_t" && (e->response_type & 0x7f) == XCB_FOCUS_IN &&
      reinterpret_cast<const xcb_focus_in_event_t*>(e)->event == this->Pencere)
    {
      this->Geldi = true;
    }
    return false;
  }

  bool Geldi = false;

private:
  xcb_window_t Pencere;
};

// A main window with a Ctrl+O command, active and holding the server's
// input focus.
class OdakPenceresi : public ::testing::TestWithParam<bool>
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(this->X.IsOpen());
    this->Ac = new QAction(QStringLiteral("Aç"), &this->Pencere);
    this->Ac->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    this->Pencere.addAction(this->Ac);
    QObject::connect(this->Ac, &QAction::triggered, [this]() { ++this->Acilis; });
    this->Pencere.resize(400, 300);
    this->Pencere.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&this->Pencere));
    this->Pencere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&this->Pencere));
    ASSERT_TRUE(QTest::qWaitFor([this]() { return this->X.InputFocus() == this->Pencere.winId(); }));
  }

  // While the dialog is up (and the server has given it the focus), moves
  // the focus to the main window when asked to, as a test driver does;
  // then ends the dialog's job.
  void DialogAcikken(QDialog& dialog, bool odagiTasi, const std::function<void()>& bitir)
  {
    QTimer::singleShot(0, &dialog, [this, &dialog, odagiTasi, bitir]() {
      EXPECT_TRUE(QTest::qWaitFor([&]() { return this->X.InputFocus() == dialog.winId(); }))
        << "the shown modal dialog has the server's input focus";
      if (odagiTasi)
      {
        OdakOlayi olay(this->Pencere);
        this->X.Focus(this->Pencere);
        // Qt has had the main window's focus event (it asks the server to
        // hand the focus to the modal dialog, with no effect).
        EXPECT_TRUE(QTest::qWaitFor([&olay]() { return olay.Geldi; }));
        QCoreApplication::processEvents();
      }
      bitir();
    });
  }

  XSunucusu X;
  QMainWindow Pencere;
  QAction* Ac = nullptr;
  int Acilis = 0;
};

TEST_P(OdakPenceresi, RunJobGivesTheKeysBackToTheMainWindow)
{
  vkfProcessDialog dialog(&this->Pencere);
  std::mutex kilit;
  std::condition_variable sinyal;
  bool bitebilir = false;
  this->DialogAcikken(dialog, GetParam(), [&]() {
    {
      const std::lock_guard<std::mutex> k(kilit);
      bitebilir = true;
    }
    sinyal.notify_all();
  });
  ASSERT_TRUE(dialog.RunJob([&]() {
    std::unique_lock<std::mutex> k(kilit);
    sinyal.wait_for(k, std::chrono::seconds(10), [&]() { return bitebilir; });
  }));

  EXPECT_TRUE(QTest::qWaitFor([this]() { return this->X.InputFocus() == this->Pencere.winId(); }))
    << "the server's input focus is back on the main window";
  EXPECT_EQ(QApplication::activeWindow(), &this->Pencere);
  this->X.PressKey(HarfO, XCB_MOD_MASK_CONTROL);
  EXPECT_TRUE(QTest::qWaitFor([this]() { return this->Acilis == 1; })) << "Ctrl+O reached the main window";
}

// The part that lies outside the program, with the X server and no window
// manager: a plain modal dialog over the same window leaves the focus on
// the root window when it closes. When the focus was moved to the main
// window meanwhile, it stays there, and the main window gets no focus event;
// or, when Qt's hand-over to the modal dialog reached the server after the
// move (it does on a busy machine), the dialog leaves it on the root window
// as before. Either way Qt counts no window active afterwards.
TEST_P(OdakPenceresi, APlainModalDialogLeavesNoWindowActive)
{
  QDialog dialog(&this->Pencere);
  dialog.resize(200, 80);
  this->DialogAcikken(dialog, GetParam(), [&dialog]() { dialog.reject(); });
  dialog.exec();

  const auto ana = static_cast<xcb_window_t>(this->Pencere.winId());
  EXPECT_TRUE(QTest::qWaitFor([&]() {
    const xcb_window_t odak = this->X.InputFocus();
    return odak == this->X.Root() || (GetParam() && odak == ana);
  })) << "the dialog has left the focus where it may";
  EXPECT_TRUE(QTest::qWaitFor([]() { return QApplication::activeWindow() == nullptr; }));
}

INSTANTIATE_TEST_SUITE_P(IslemDialogOdak, OdakPenceresi, ::testing::Bool(),
  [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "FocusMovedToTheMainWindow" : "FocusLeftAlone"; });
}
