// Answers for the modal windows a window test's command opens one after
// another: each window gets its own answer in turn, a window an answer
// leaves open is closed, so that a test never hangs on a window.
#ifndef ArdisikYanitlar_h
#define ArdisikYanitlar_h

#include "ModalYanit.h"
#include "PencereYanitlari.h"

#include <QAbstractButton>
#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using Yanit = std::function<void(QWidget*)>;

/// How the answers of a watch went: answers left, and windows that came
/// after the last answer (each closed).
struct YanitSayaci
{
  int Kalan = 0;
  int Fazla = 0;
};

/// Answers the next modal windows in turn, each with its own answer; a
/// window an answer leaves open is closed. The modal window already up (a
/// dialog whose own controls open the next ones) is none of them, and
/// neither is a progress dialog, which its work closes. Gives up
/// after 5 s without one. With a counter the watch goes on after the last
/// answer, closing and counting every further window, until the returned
/// timer is deleted.
inline QPointer<QTimer> SiraylaYanitla(QList<Yanit> yanitlar, std::shared_ptr<YanitSayaci> sayac = nullptr)
{
  auto kalan = std::make_shared<QList<Yanit>>(std::move(yanitlar));
  auto son = std::make_shared<QPointer<QWidget>>(QApplication::activeModalWidget());
  auto deneme = std::make_shared<int>(0);
  auto* zamanlayici = new QTimer(qApp);
  const auto bitir = [=]() {
    if (!sayac)
    {
      zamanlayici->stop();
      zamanlayici->deleteLater();
    }
  };
  if (sayac)
  {
    sayac->Kalan = kalan->size();
  }
  QObject::connect(zamanlayici, &QTimer::timeout, [=]() {
    QWidget* w = QApplication::activeModalWidget();
    // A progress dialog asks nothing: its work closes it.
    if (!w || w == son->data() || qobject_cast<QProgressDialog*>(w))
    {
      if (++*deneme > 500 || kalan->isEmpty())
      {
        bitir();
      }
      return;
    }
    *deneme = 0;
    *son = w;
    if (kalan->isEmpty())
    {
      ++sayac->Fazla; // only a watch with a counter is still here
      w->close();
      return;
    }
    const Yanit y = kalan->takeFirst();
    if (sayac)
    {
      sayac->Kalan = kalan->size();
    }
    y(w);
    if (w->isVisible())
    {
      w->close();
    }
    if (kalan->isEmpty())
    {
      bitir();
    }
  });
  zamanlayici->start(10);
  return zamanlayici;
}

/// Answers in turn the windows that open while it lives (a click's input
/// dialogs and message boxes), and closes and counts any window beyond the
/// answers, so that a test sees both a missing and an extra window.
class SiraliYanitlar
{
public:
  explicit SiraliYanitlar(QList<Yanit> yanitlar)
    : Sayac(std::make_shared<YanitSayaci>())
    , Izci(SiraylaYanitla(std::move(yanitlar), this->Sayac))
  {
  }
  ~SiraliYanitlar() { delete this->Izci.data(); }
  SiraliYanitlar(const SiraliYanitlar&) = delete;
  SiraliYanitlar& operator=(const SiraliYanitlar&) = delete;

  /// Whether every answer was given and no window came beyond them.
  bool Bitti() const { return this->Sayac->Kalan == 0 && this->Sayac->Fazla == 0; }
  /// Whether every answer was given.
  bool Yanitlandi() const { return this->Sayac->Kalan == 0; }

private:
  std::shared_ptr<YanitSayaci> Sayac;
  QPointer<QTimer> Izci;
};

/// What an answered window showed.
struct Gorulen
{
  QString Baslik;
  QString Metin;
  QStringList Ogeler;
  double Deger = 0, En = 0, Cok = 0;
  QString Secili;   ///< the entry current when the dialog opened
  int Ondalik = -1; ///< the decimals of a number dialog
  QMessageBox::StandardButtons Tuslar; ///< the buttons of a message box
};

/// Input dialog: keeps what it showed (when g is given), lets `gir` enter
/// the answer and accepts.
inline Yanit GirdiYaniti(Gorulen* g, std::function<void(QInputDialog*)> gir)
{
  return [=](QWidget* w) {
    auto* d = qobject_cast<QInputDialog*>(w);
    ASSERT_NE(d, nullptr);
    if (g)
    {
      *g = { d->windowTitle(), d->labelText(), d->comboBoxItems(), d->doubleValue(), d->doubleMinimum(),
        d->doubleMaximum(), d->textValue(), d->doubleDecimals(), {} };
    }
    gir(d);
    d->accept();
  };
}
/// Number dialog: keeps what it showed, enters v and accepts.
inline Yanit Sayi(double v, Gorulen* g = nullptr)
{
  return GirdiYaniti(g, [v](QInputDialog* d) { d->setDoubleValue(v); });
}
/// Item or text dialog: keeps what it showed, enters t and accepts.
inline Yanit Metin(const QString& t, Gorulen* g = nullptr)
{
  return GirdiYaniti(g, [t](QInputDialog* d) { d->setTextValue(t); });
}
/// Input dialog: keeps what it showed and accepts it as it is.
inline Yanit Tamam(Gorulen* g = nullptr)
{
  return GirdiYaniti(g, [](QInputDialog*) {});
}
/// The message box w, its title and text kept in g (when given); null,
/// with a failure, when w is no message box.
inline QMessageBox* Kutu(QWidget* w, Gorulen* g)
{
  auto* k = qobject_cast<QMessageBox*>(w);
  EXPECT_NE(k, nullptr);
  if (k && g)
  {
    g->Baslik = k->windowTitle();
    g->Metin = k->text();
    g->Tuslar = k->standardButtons();
  }
  return k;
}
/// Message box: keeps title and text, presses the button.
inline Yanit Tus(QMessageBox::StandardButton tus, Gorulen* g = nullptr)
{
  return [=](QWidget* w) {
    QMessageBox* k = Kutu(w, g);
    QAbstractButton* b = k ? k->button(tus) : nullptr;
    if (b)
    {
      b->click();
    }
    else if (k)
    {
      ADD_FAILURE() << "no such button in \"" << k->windowTitle().toStdString() << "\"";
    }
  };
}
/// Message box: keeps title and text, presses the key (PressKeyInBox).
inline Yanit Klavye(Qt::Key tus, Gorulen* g = nullptr)
{
  return [=](QWidget* w) {
    if (QMessageBox* k = Kutu(w, g))
    {
      PressKeyInBox(k, tus);
    }
  };
}
/// Message box with buttons of its own texts: keeps title and text, clicks
/// the button that reads `dugme`.
inline Yanit Dugme(const QString& dugme, Gorulen* g = nullptr)
{
  return [=](QWidget* w) {
    QMessageBox* k = Kutu(w, g);
    if (!k)
    {
      return;
    }
    for (QAbstractButton* b : k->buttons())
    {
      if (b->text() == dugme)
      {
        b->click();
        return;
      }
    }
    ADD_FAILURE() << "no button " << dugme.toStdString();
  };
}
/// A right-click at the widget position of the view that chooses the menu
/// entry with the text (by keyboard, as a user would; none for an empty
/// text); the windows the click or the command opens get the answers in
/// turn. The keys held (tus) go with the click and its menu event, as Qt
/// gives them. Returns the menu's texts.
inline QStringList SagTikVeSec(QWidget* ekran, QPoint konum, const QString& secim, QList<Yanit> yanitlar,
  Qt::KeyboardModifiers tus = Qt::NoModifier)
{
  QTest::mousePress(ekran, Qt::RightButton, tus, konum);
  QTest::mouseRelease(ekran, Qt::RightButton, tus, konum);
  QStringList metinler;
  QPointer<QTimer> pencereler = yanitlar.isEmpty() ? nullptr : SiraylaYanitla(yanitlar);
  QPointer<QTimer> izci = PencereyiYanitla(
    [&metinler, secim](QWidget* w) {
      auto* menu = qobject_cast<QMenu*>(w);
      if (!menu)
      {
        return;
      }
      for (QAction* a : menu->actions())
      {
        metinler << a->text();
        if (!secim.isEmpty() && a->text() == secim)
        {
          menu->setActiveAction(a);
        }
      }
      if (menu->activeAction() && menu->activeAction()->text() == secim)
      {
        QTest::keyClick(menu, Qt::Key_Return);
      }
    },
    true);
  QContextMenuEvent olay(QContextMenuEvent::Mouse, konum, ekran->mapToGlobal(konum), tus);
  QApplication::sendEvent(ekran, &olay);
  delete izci.data();
  delete pencereler.data();
  return metinler;
}

/// Any window: cancels it.
inline Yanit Vazgec()
{
  return [](QWidget* w) {
    if (auto* d = qobject_cast<QDialog*>(w))
    {
      d->reject();
    }
  };
}

#endif
