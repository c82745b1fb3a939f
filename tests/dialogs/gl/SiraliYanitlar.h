// Answers the modal windows that a click opens one after another (an input
// dialog, then a warning, then the next input dialog ...): each answer gets
// the first modal window that shows after the one answered before it. A
// window that no answer is left for, or an answer whose window never comes
// within 500 polls of 10 ms, ends the watch (the window is closed), so a
// test never hangs.
#ifndef SiraliYanitlar_h
#define SiraliYanitlar_h

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <functional>

/// What an answered window showed.
struct GorulenPencere
{
  QString Baslik;
  QString Metin;        // label of an input dialog, text of a message box
  QString Deger;        // text or chosen item of an input dialog when it came up
  QStringList Ogeler;   // items of an item input dialog
  double Sayi = 0.0;    // value of a number input dialog when it came up
  double EnKucuk = 0.0;
  double EnBuyuk = 0.0;
  int Basamak = -1;
  QMessageBox::StandardButtons Tuslar;
};

class SiraliYanitlar
{
public:
  using Yanit = std::function<void(QWidget*)>;

  explicit SiraliYanitlar(std::initializer_list<Yanit> yanitlar)
    : Kalan(yanitlar)
  {
    QObject::connect(&this->Zamanlayici, &QTimer::timeout, [this]() { this->Yokla(); });
    this->Zamanlayici.start(10);
  }

  /// Whether every answer was given.
  bool Bitti() const { return this->Kalan.empty(); }
  /// Windows that came when no answer was left (each was closed).
  int Fazlalar() const { return this->Fazla; }

  // --- Answers -----------------------------------------------------------------------
  /// Types a text into a text input dialog and presses OK.
  static Yanit Metin(const QString& metin, GorulenPencere* gorulen = nullptr)
  {
    return Girdi(gorulen, [metin](QInputDialog* d) {
      d->setTextValue(metin);
      d->accept();
    });
  }
  /// Chooses an item of an item input dialog and presses OK.
  static Yanit Sec(const QString& oge, GorulenPencere* gorulen = nullptr) { return Metin(oge, gorulen); }
  /// Enters a number into a number input dialog and presses OK.
  static Yanit Sayi(double sayi, GorulenPencere* gorulen = nullptr)
  {
    return Girdi(gorulen, [sayi](QInputDialog* d) {
      d->setDoubleValue(sayi);
      d->accept();
    });
  }
  /// Presses OK on an input dialog without changing it.
  static Yanit Tamam(GorulenPencere* gorulen = nullptr)
  {
    return Girdi(gorulen, [](QInputDialog* d) { d->accept(); });
  }
  /// Cancels an input dialog.
  static Yanit Iptal(GorulenPencere* gorulen = nullptr)
  {
    return Girdi(gorulen, [](QInputDialog* d) { d->reject(); });
  }
  /// Presses a button of a message box.
  static Yanit Mesaj(QMessageBox::StandardButton tus, GorulenPencere* gorulen = nullptr)
  {
    return [tus, gorulen](QWidget* w) {
      auto* kutu = qobject_cast<QMessageBox*>(w);
      if (!kutu)
      {
        return;
      }
      if (gorulen)
      {
        gorulen->Baslik = kutu->windowTitle();
        gorulen->Metin = kutu->text();
        gorulen->Tuslar = kutu->standardButtons();
      }
      if (QAbstractButton* b = kutu->button(tus))
      {
        b->click();
      }
    };
  }

private:
  static Yanit Girdi(GorulenPencere* gorulen, std::function<void(QInputDialog*)> yap)
  {
    return [gorulen, yap](QWidget* w) {
      auto* d = qobject_cast<QInputDialog*>(w);
      if (!d)
      {
        return;
      }
      if (gorulen)
      {
        gorulen->Baslik = d->windowTitle();
        gorulen->Metin = d->labelText();
        gorulen->Deger = d->textValue();
        gorulen->Ogeler = d->comboBoxItems();
        gorulen->Sayi = d->doubleValue();
        gorulen->EnKucuk = d->doubleMinimum();
        gorulen->EnBuyuk = d->doubleMaximum();
        gorulen->Basamak = d->doubleDecimals();
      }
      yap(d);
    };
  }

  void Yokla()
  {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || w == this->Son)
    {
      if (++this->Deneme > 500)
      {
        this->Zamanlayici.stop();
      }
      return;
    }
    this->Son = w;
    this->Deneme = 0;
    if (this->Kalan.empty())
    {
      ++this->Fazla;
      w->close();
      return;
    }
    Yanit yanit = this->Kalan.front();
    this->Kalan.pop_front();
    yanit(w);
    if (w == this->Son && this->Son && w->isVisible())
    {
      w->close(); // an answer that did not fit its window
    }
  }

  std::deque<Yanit> Kalan;
  QTimer Zamanlayici;
  QPointer<QWidget> Son;
  int Deneme = 0;
  int Fazla = 0;
};

#endif
