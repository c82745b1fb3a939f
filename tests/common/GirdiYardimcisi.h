// Input as the user gives it in window tests: replacing a box's text by
// typing, and clicking a check box or radio button on its indicator (a
// click in the middle of a wide one lands beside its label and does nothing).
#ifndef GirdiYardimcisi_h
#define GirdiYardimcisi_h

#include <QAbstractButton>
#include <QLineEdit>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

/// The child widget of that type and name; a failure when there is none.
template <class W>
W* Bul(const QWidget* parent, const char* name)
{
  W* w = parent->findChild<W*>(name);
  EXPECT_NE(w, nullptr) << name;
  return w;
}

inline void Yaz(QLineEdit* e, const QString& text)
{
  e->setFocus();
  QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(e, Qt::Key_Delete);
  QTest::keyClicks(e, text);
}

inline void Isaretle(QAbstractButton* b)
{
  QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(8, b->height() / 2));
}

/// A window test around one dialog of type D: shows it and finds, reads
/// and types into its inputs by object name.
template <class D>
class PencereTesti : public ::testing::Test
{
protected:
  /// Shows the dialog and waits until it is on screen.
  void Show(std::unique_ptr<D> dialog)
  {
    this->Dialog = std::move(dialog);
    this->Dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(this->Dialog.get()));
  }
  template <class W>
  W* Get(const char* name) const
  {
    return Bul<W>(this->Dialog.get(), name);
  }
  QString Text(const char* name) const { return this->template Get<QLineEdit>(name)->text(); }
  void Type(const char* name, const QString& text) { Yaz(this->template Get<QLineEdit>(name), text); }

  std::unique_ptr<D> Dialog;
};

#endif
