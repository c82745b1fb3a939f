/*
 * Turns a window's widgets into steps for a round-trip test, changes each step's value the way a
 * user would, and reads back what the window shows. Adimlar sorts the widgets: it skips
 * containers, parts of other inputs, hidden widgets and excluded ones. For the rest it makes one
 * step per matching row, or one step per input of a known kind, and records a failure for anything
 * else. Ayarla and Goster then act on each step, either through the row's functions or through
 * Degistir and Gosterilen. Before an input changes, Degistir opens it if it is disabled: it checks
 * the closed group around it and clears its enabling check box.
 */
#include "GirdiYuruyusu.h"

#include "GirdiYardimcisi.h"
#include "PencereYanitlari.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QKeySequenceEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBox>

#include <gtest/gtest.h>

namespace
{
/// A widget that holds inputs rather than being one.
bool Kap(const QWidget* g)
{
  return qobject_cast<const QGroupBox*>(g) || qobject_cast<const QTabWidget*>(g) ||
    qobject_cast<const QToolBox*>(g) || qobject_cast<const QScrollArea*>(g);
}

/// Whether the widget takes input: one of Qt's input classes, a checkable
/// group, or any other widget that takes the keyboard focus (a view of the
/// program's own).
bool GirdiAlir(const QWidget* g)
{
  // A group box is tested before Kap, because Kap also matches group boxes and would otherwise
  // rule out a checkable group.
  if (auto* grup = qobject_cast<const QGroupBox*>(g))
  {
    return grup->isCheckable();
  }
  if (Kap(g))
  {
    return false;
  }
  // The last clause catches the program's own views, which are none of the listed classes but take
  // focus.
  return qobject_cast<const QAbstractButton*>(g) || qobject_cast<const QAbstractSpinBox*>(g) ||
    qobject_cast<const QLineEdit*>(g) || qobject_cast<const QTextEdit*>(g) ||
    qobject_cast<const QPlainTextEdit*>(g) || qobject_cast<const QComboBox*>(g) ||
    qobject_cast<const QAbstractSlider*>(g) || qobject_cast<const QAbstractItemView*>(g) ||
    qobject_cast<const QTabBar*>(g) || qobject_cast<const QKeySequenceEdit*>(g) ||
    g->focusPolicy() != Qt::NoFocus;
}

/// Whether the widget is a part of another input of the window: a spin
/// box's or a list's own box, a view's scroll bars or menu.
bool Parca(const QWidget* g, const QWidget* pencere)
{
  // The walk stops below the window. Containers are passed over, even a checkable group, so an
  // input inside such a group is not counted as part of it.
  for (const QWidget* ust = g->parentWidget(); ust && ust != pencere; ust = ust->parentWidget())
  {
    if (!Kap(ust) && GirdiAlir(ust))
    {
      return true;
    }
  }
  return false;
}

/// A kind of input the walk sets by itself: typed, stepped, chosen from a
/// list, checked, a colour chosen in the colour dialog.
bool BilinenTur(const QWidget* g)
{
  if (auto* e = qobject_cast<const QLineEdit*>(g))
  {
    return !e->isReadOnly();
  }
  if (auto* p = qobject_cast<const QPushButton*>(g))
  {
    // Of the push buttons, only those whose name contains "Renk" are set, through the colour
    // dialog.
    return p->objectName().contains(QLatin1String("Renk")); // a colour button
  }
  return qobject_cast<const QAbstractSpinBox*>(g) || qobject_cast<const QComboBox*>(g) ||
    qobject_cast<const QCheckBox*>(g) || qobject_cast<const QRadioButton*>(g) ||
    qobject_cast<const QGroupBox*>(g);
}

/// The checkable group that holds the input disabled while it is off.
QGroupBox* KapaliGrup(QWidget* g, QWidget* pencere)
{
  for (QWidget* ust = g->parentWidget(); ust && ust != pencere; ust = ust->parentWidget())
  {
    auto* grup = qobject_cast<QGroupBox*>(ust);
    // Returns the nearest closed group above the input. A checked or non-checkable group does not
    // stop the walk upwards.
    if (grup && grup->isCheckable() && !grup->isChecked())
    {
      return grup;
    }
  }
  return nullptr;
}

/// What the input shows, as text.
QString Gosterilen(QWidget* g)
{
  if (auto* e = qobject_cast<QLineEdit*>(g))
  {
    return e->text();
  }
  if (auto* s = qobject_cast<QAbstractSpinBox*>(g))
  {
    return s->text();
  }
  if (auto* c = qobject_cast<QComboBox*>(g))
  {
    return c->currentText();
  }
  if (auto* grup = qobject_cast<QGroupBox*>(g))
  {
    return grup->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
  }
  if (auto* p = qobject_cast<QPushButton*>(g))
  {
    // A colour button shows its colour only through its style sheet, so that text stands for the
    // value.
    return p->styleSheet();
  }
  auto* b = qobject_cast<QAbstractButton*>(g);
  // Check boxes, radio buttons and any other button read as their check state.
  return b && b->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
}
}

const char* Yuruyus::HaricNedeni(const QWidget* pencere, const QWidget* g) const
{
  // A button of the button box is judged only by its role. Other roles return null without
  // consulting the table, so those buttons are walked or reported.
  auto* kutu = qobject_cast<const QDialogButtonBox*>(g->parentWidget());
  auto* dugme = qobject_cast<QAbstractButton*>(const_cast<QWidget*>(g));
  if (kutu && dugme)
  {
    switch (kutu->buttonRole(dugme))
    {
      case QDialogButtonBox::AcceptRole: return "the window's OK, which the walk clicks";
      case QDialogButtonBox::RejectRole: return "closes the window and keeps nothing";
      default: return nullptr;
    }
  }
  for (const Haric& h : this->Haricler)
  {
    // An entry matches only when both the window's name and the input's name agree.
    if (pencere->objectName() == QLatin1String(h.Pencere) && g->objectName() == QLatin1String(h.Girdi))
    {
      return h.Neden;
    }
  }
  return nullptr;
}

QCheckBox* Yuruyus::Acan(QWidget* g, QWidget* pencere) const
{
  const auto acan = this->Acanlar.find(g->objectName());
  // Acanlar maps an input's name to the name of its check box. The box is returned only while it
  // is checked, which is the state that holds the input disabled.
  auto* kutu = acan == this->Acanlar.end() ? nullptr : pencere->findChild<QCheckBox*>(acan->second);
  return kutu && kutu->isChecked() ? kutu : nullptr;
}

/// A number one more (its decimals kept), a name with a digit more.
QString Yuruyus::BaskaMetin(const QString& ad, const QString& metin) const
{
  // An empty field takes its value from BosAlanDegerleri, or "1" when the field is not listed.
  if (metin.isEmpty())
  {
    const auto bos = this->BosAlanDegerleri.find(ad);
    return bos == this->BosAlanDegerleri.end() ? QStringLiteral("1") : bos->second;
  }
  bool sayi = false;
  const double v = metin.toDouble(&sayi);
  if (!sayi)
  {
    // Text that is not a number gets a digit appended, e.g. "Kat" becomes "Kat2".
    return metin + QLatin1Char('2');
  }
  const int nokta = metin.indexOf(QLatin1Char('.'));
  // The number of decimals is taken from the text itself. For "2.50", nokta is 1 and the size is
  // 4, so two decimals give "3.50"; "7" gives "8".
  return QString::number(v + 1, 'f', nokta < 0 ? 0 : metin.size() - nokta - 1);
}

/// The group or check box that holds the input disabled cleared first,
/// then: typing, a key on a list, a space on a check, a colour chosen in
/// the colour dialog.
void Yuruyus::Degistir(QWidget* pencere, QWidget* g) const
{
  // The input must be opened before the enabled check below. Otherwise a disabled input fails even
  // though the window can open it.
  if (QGroupBox* grup = KapaliGrup(g, pencere))
  {
    QTest::keyClick(grup, Qt::Key_Space);
  }
  if (QCheckBox* acan = this->Acan(g, pencere))
  {
    Isaretle(acan);
  }
  // ASSERT_TRUE returns only from Degistir, leaving the input unchanged.
  ASSERT_TRUE(g->isEnabled()) << "nothing in the window opens it";
  if (auto* e = qobject_cast<QLineEdit*>(g))
  {
    Yaz(e, this->BaskaMetin(g->objectName(), e->text()));
  }
  else if (auto* s = qobject_cast<QAbstractSpinBox*>(g))
  {
    // The spin box takes the focus so that the Up key steps it.
    s->setFocus();
    QTest::keyClick(s, Qt::Key_Up);
  }
  else if (auto* c = qobject_cast<QComboBox*>(g))
  {
    // The key is Down unless the current item is the last one, so the index always moves. With
    // three items and index 2, Up gives index 1.
    QTest::keyClick(c, c->currentIndex() + 1 < c->count() ? Qt::Key_Down : Qt::Key_Up);
  }
  else if (auto* p = qobject_cast<QPushButton*>(g))
  {
    // The responder is set up before the click that opens the dialog. Deleting through the
    // QPointer does nothing if the timer has already gone.
    QPointer<QTimer> renk = PencereyiYanitla([](QWidget* w) {
      auto* d = qobject_cast<QColorDialog*>(w);
      ASSERT_NE(d, nullptr) << w->metaObject()->className();
      // The dialog picks whichever of two colours differs from the current one, so the value
      // always changes.
      d->setCurrentColor(d->currentColor() == QColor(10, 200, 30) ? QColor(30, 10, 200) : QColor(10, 200, 30));
      d->accept();
    });
    QTest::mouseClick(p, Qt::LeftButton);
    delete renk.data();
  }
  else
  {
    // Check boxes, radio buttons and group boxes toggle with Space.
    QTest::keyClick(g, Qt::Key_Space);
  }
}

void Yuruyus::Ayarla(QWidget* pencere, const Adim& adim) const
{
  if (adim.Satiri)
  {
    adim.Satiri->Ayarla(pencere);
    return;
  }
  QWidget* g = pencere->findChild<QWidget*>(adim.Girdi);
  ASSERT_NE(g, nullptr);
  this->Degistir(pencere, g);
}

QString Yuruyus::Goster(QWidget* pencere, const Adim& adim) const
{
  if (adim.Satiri)
  {
    return adim.Satiri->Goster(pencere);
  }
  QWidget* g = pencere->findChild<QWidget*>(adim.Girdi);
  EXPECT_NE(g, nullptr) << adim.Ad();
  // When the input is missing, the failure is recorded and an empty text is returned.
  return g ? Gosterilen(g) : QString();
}

std::vector<Adim> Yuruyus::Adimlar(QWidget* pencere) const
{
  const QString ad = pencere->objectName();
  std::vector<Adim> adimlar;
  std::vector<Adim> sonra;
  QStringList yurunen;
  for (QWidget* g : pencere->findChildren<QWidget*>())
  {
    // Hidden widgets, parts of other inputs and excluded inputs make no step and are never
    // reported.
    if (!GirdiAlir(g) || Parca(g, pencere) || !g->isVisibleTo(pencere) || this->HaricNedeni(pencere, g))
    {
      continue;
    }
    // Comparing the size before and after the rows shows whether any row claimed this input.
    const size_t once = adimlar.size();
    for (const Satir& s : this->Satirlar)
    {
      if (ad == QLatin1String(s.Pencere) && g->objectName() == QLatin1String(s.Girdi))
      {
        // One step is made for each matching row, since an input may have several.
        adimlar.push_back({ g->objectName(), &s });
      }
    }
    auto* radyo = qobject_cast<QRadioButton*>(g);
    // An input of a known kind needs a name, and it must be enabled or be openable by a closed
    // group or a set check box.
    if (adimlar.size() == once && !g->objectName().isEmpty() && BilinenTur(g) &&
      (g->isEnabled() || KapaliGrup(g, pencere) || this->Acan(g, pencere)))
    {
      (radyo && radyo->isChecked() ? sonra : adimlar).push_back({ g->objectName(), nullptr });
    }
    else if (adimlar.size() == once)
    {
      ADD_FAILURE() << ad.toStdString() << ": the " << g->metaObject()->className() << " \""
                    << g->objectName().toStdString() << "\" takes input" << (g->isEnabled() ? "" : " (disabled)")
                    << " that the walk neither sets nor leaves out with a reason";
    }
    // Every input that was not skipped is recorded, even one that failed, so the row check below
    // sees what the window shows.
    yurunen << g->objectName();
  }
  for (const Satir& s : this->Satirlar)
  {
    EXPECT_TRUE(ad != QLatin1String(s.Pencere) || yurunen.contains(QLatin1String(s.Girdi)))
      << ad.toStdString() << " shows no input \"" << s.Girdi << "\" for the row " << s.Ad;
  }
  for (const Haric& h : this->Haricler)
  {
    // An exclusion is checked only for existence, so a hidden input still counts.
    EXPECT_TRUE(ad != QLatin1String(h.Pencere) || pencere->findChild<QWidget*>(QLatin1String(h.Girdi)))
      << ad.toStdString() << " has no input \"" << h.Girdi << "\" to leave out";
  }
  // Checked radio buttons come last. Choosing them earlier would leave nothing to change, since
  // another button of their group has not been chosen yet.
  adimlar.insert(adimlar.end(), sonra.begin(), sonra.end());
  return adimlar;
}
