// Input as the user gives it in window tests: replacing a box's text by
// typing, and clicking a check box or radio button on its indicator (a
// click in the middle of a wide one lands beside its label and does nothing).
#ifndef GirdiYardimcisi_h
#define GirdiYardimcisi_h

#include <QAbstractButton>
#include <QLineEdit>
#include <QtTest/QTest>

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

#endif
