// The program's windows made again in the test's own process, for a test
// that drives the real program from outside: the same forms in the same
// style and fonts, laid out at the size the program's window has on the
// screen, say where a button of that window is (no pixel is written into
// the test); and a document of the library as comparable text, element by
// element.
#ifndef ProgramFormlari_h
#define ProgramFormlari_h

#include "analysis/vkiKesit.h"
#include "scaffold/Eleman/vkiElemanTaban.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"

#include <QCoreApplication>
#include <QLayout>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <algorithm>

/// The screen point of the middle of `hedef`, a child of `form`, with the
/// form laid out as the program's window at `pencere` (its place and size
/// on the screen). The form is shown off the screen for it, and hidden.
inline QPoint FormdakiYer(QWidget& form, const QRect& pencere, const QWidget* hedef)
{
  form.setAttribute(Qt::WA_DontShowOnScreen);
  form.resize(pencere.size());
  form.show();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  if (form.layout())
  {
    form.layout()->activate();
  }
  const QPoint yer = pencere.topLeft() + hedef->mapTo(&form, hedef->rect().center());
  form.hide();
  return yer;
}

/// The region of `w`, a child of the window `pencere`, in the window's
/// coordinates.
inline QRect PenceredekiBolge(const QWidget* pencere, const QWidget* w)
{
  return QRect(w->mapTo(pencere, QPoint(0, 0)), w->size());
}

/// The facades as text: each facade with its line, size and grid, then
/// its elements sorted, each with its kind, ends (cm, 3 decimals), length,
/// section, joint type and turn about y.
inline QStringList BelgeTarifi(vkiZelvorCepheler& cepheler)
{
  const auto nokta = [](const double* p) {
    return QStringLiteral("(%1 %2 %3)").arg(p[0], 0, 'f', 3).arg(p[1], 0, 'f', 3).arg(p[2], 0, 'f', 3);
  };
  QStringList t;
  for (vkiZelvorCephe* c : cepheler.GetFacades())
  {
    QStringList e;
    for (vkiElemanTaban* x : c->GetElements())
    {
      const int* birlesim = x->GetBirlesimSekli();
      e << QStringLiteral("  %1 %2-%3 L %4 %5 joint %6 turn %7")
             .arg(x->GetClassName(), nokta(x->GetBaslangicNoktasiPtr()), nokta(x->GetBitisNoktasiPtr()))
             .arg(x->GetBoy(), 0, 'f', 3)
             .arg(x->GetKesit() ? x->GetKesit()->GetAdi() : QStringLiteral("-"))
             .arg(birlesim ? QString::number(*birlesim) : QStringLiteral("-"))
             .arg(x->GetTotalRotationY(), 0, 'f', 3);
    }
    std::sort(e.begin(), e.end());
    const auto duzlem = [](const double* p) { return QStringLiteral("(%1 %2)").arg(p[0], 0, 'f', 3).arg(p[1], 0, 'f', 3); };
    t << QStringLiteral("%1 %2 %3 length %4 base %5 grid %6 x %7, %8 elements")
           .arg(c->GetName(), duzlem(c->GetP1()), duzlem(c->GetP2()))
           .arg(c->GetLength(), 0, 'f', 3)
           .arg(c->GetBaseHeight(), 0, 'f', 3)
           .arg(c->GetColumnCount())
           .arg(c->GetRowCount())
           .arg(e.size())
      << e;
  }
  return t;
}

/// The first line where two descriptions differ, as "line n: a / b";
/// empty when they are the same.
inline QString IlkFark(const QStringList& a, const QStringList& b)
{
  for (int i = 0; i < std::max(a.size(), b.size()); ++i)
  {
    if (a.value(i, "(end)") != b.value(i, "(end)"))
    {
      return QStringLiteral("line %1: \"%2\" / \"%3\"").arg(i + 1).arg(a.value(i, "(end)"), b.value(i, "(end)"));
    }
  }
  return QString();
}

#endif
