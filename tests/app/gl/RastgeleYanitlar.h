// Answers every modal window that comes up during a step of a random
// command session, as its user does.
#ifndef RastgeleYanitlar_h
#define RastgeleYanitlar_h

#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QTimer;
class QWidget;

/// While it lives: a message box gets the first of the preferred buttons
/// it has, a file dialog the file, the project values and the facade layout
/// are filled in and accepted, the facade scaffold dialog computed (the
/// scaffold 30 cm off the wall) and accepted, an input dialog accepted as offered; a window the step's own
/// answer takes (Ozel) is left to it. Every answer is queued, so that a
/// window opened by the answer is answered too. The progress dialog is
/// left alone: it closes when its job ends. A window still up 30 s after
/// its answer is closed as Escape would.
class RastgeleYanitlar
{
public:
  /// The step's own answer: true when it took the window (and answers it).
  using Yanit = std::function<bool(QWidget*)>;

  RastgeleYanitlar(QList<int> tuslar, QString dosya, QStringList* gorulen, Yanit ozel = nullptr);
  ~RastgeleYanitlar();
  RastgeleYanitlar(const RastgeleYanitlar&) = delete;
  RastgeleYanitlar& operator=(const RastgeleYanitlar&) = delete;

  /// The facade layout every project of the sessions gets (cm).
  static const char* const Uzunluk;
  static const char* const Yukseklik;

private:
  void Yokla();
  void Yanitla(QWidget* w);

  QList<int> Tuslar; ///< QMessageBox::StandardButton, the first one a box has is pressed
  QString Dosya;
  QStringList* Gorulen;
  Yanit Ozel;
  QPointer<QTimer> Zamanlayici;
  QList<QPointer<QWidget>> Yanitlanan; ///< each window is answered once
  QPointer<QWidget> Son;              ///< the window up at the last look
  QElapsedTimer Suresi;               ///< since it came up
};

#endif
