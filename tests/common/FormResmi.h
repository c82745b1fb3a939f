// A form's picture read by region: what each named input box of a dialog
// shows in the dialog's screenshot, an open white box or a greyed one, with
// or without the dark strokes of its text.
#ifndef FormResmi_h
#define FormResmi_h

#include <QImage>
#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>

/// What a box shows inside its frame.
struct KutuIcerigi
{
  double Beyaz = 0; ///< share of white pixels (an enabled box's base)
  int Koyu = 0;     ///< dark pixels: the strokes of the text an enabled box shows
};

/// What the box should show, by its object name.
struct KutuBeklentisi
{
  const char* Ad;
  bool Acik;  ///< enabled: white inside; disabled: the window's grey
  bool Yazili; ///< dark text in it (a disabled box's text is grey, never dark)
};

inline void PrintTo(const KutuBeklentisi& k, std::ostream* os)
{
  *os << k.Ad;
}

/// The widget's inside (its frame left out) in the picture of its window.
inline KutuIcerigi Icerik(const QImage& resim, const QWidget* pencere, const QWidget* w)
{
  const qreal oran = resim.devicePixelRatio();
  const QRect yer(w->mapTo(pencere, QPoint(0, 0)), w->size());
  const QRect bolge =
    QRect((yer.topLeft() * oran), yer.size() * oran).adjusted(3, 3, -3, -3).intersected(resim.rect());
  KutuIcerigi k;
  int beyaz = 0;
  for (int y = bolge.top(); y <= bolge.bottom(); ++y)
  {
    for (int x = bolge.left(); x <= bolge.right(); ++x)
    {
      const int gri = qGray(resim.pixel(x, y));
      beyaz += gri > 245;
      k.Koyu += gri < 100;
    }
  }
  const int alan = bolge.width() * bolge.height();
  k.Beyaz = alan > 0 ? double(beyaz) / alan : 0;
  return k;
}

/// Checks every box of the table in the dialog's picture.
inline void KutulariDenetle(const QImage& resim, const QWidget* pencere, std::initializer_list<KutuBeklentisi> tablo)
{
  for (const KutuBeklentisi& b : tablo)
  {
    const QWidget* w = pencere->findChild<QWidget*>(b.Ad);
    ASSERT_NE(w, nullptr) << b.Ad;
    const KutuIcerigi k = Icerik(resim, pencere, w);
    if (b.Acik)
    {
      // Text takes a small part of a box: most of it stays white.
      EXPECT_GT(k.Beyaz, 0.6) << b.Ad << ": an open white box";
    }
    else
    {
      EXPECT_LT(k.Beyaz, 0.1) << b.Ad << ": a greyed box";
    }
    if (b.Yazili)
    {
      EXPECT_GT(k.Koyu, 10) << b.Ad << ": its text is drawn";
    }
    else
    {
      EXPECT_EQ(k.Koyu, 0) << b.Ad << ": no dark text in it";
    }
  }
}

#endif
