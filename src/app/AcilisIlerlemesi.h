/**
 * @class   AcilisIlerlemesi
 * @brief   The progress dialog of opening a project: the file read, the
 *          elements' solids made, the first picture drawn.
 *
 * All three run on the GUI thread (reading and drawing belong to it; the
 * solids are made on the thread pool while it waits), so there is no event
 * loop during the open for a dialog of its own: the dialog is shown between
 * the stages, each stage's text drawn before the stage starts, and events
 * other than the user's are handled only then, while the main window's
 * repaints wait (it would draw a project half taken in). The dialog comes
 * when an open promises to take more than a moment: a large file, much
 * drawing work (CizimIsi.h), or a stage that began late; a quick open never
 * shows it. Its window and box titles and its label tell what is going on.
 */
#ifndef AcilisIlerlemesi_h
#define AcilisIlerlemesi_h

#include <QElapsedTimer>
#include <QString>

#include <memory>

class CizimBeklemesi;
class QWidget;
class vkfProcessDialog;

class AcilisIlerlemesi
{
public:
  /// Stages of an open, as the bar counts them.
  enum Asama
  {
    Okuma = 1,  ///< the file is read
    Katilar,    ///< the elements' solids are made
    Cizim       ///< the first picture is drawn
  };

  /// For an open of a file of the given size over the window.
  AcilisIlerlemesi(QWidget* pencere, qint64 dosyaBoyutu);
  /// Closes the dialog; the window's repaints come back.
  ~AcilisIlerlemesi();
  AcilisIlerlemesi(const AcilisIlerlemesi&) = delete;
  AcilisIlerlemesi& operator=(const AcilisIlerlemesi&) = delete;

  /// A stage starts; for Katilar the drawing work of the project read
  /// (and the elements' count, for the text). Shows the dialog when the
  /// open promises to be long, and draws it with the stage.
  void Basla(Asama asama, double cizimIsi = 0, int elemanSayisi = 0);
  /// Closes the dialog now (before a message about a failed open).
  void Bitir();
  /// Whether the dialog was shown during this open.
  bool Gosterildi() const { return this->Gosterilen; }

  ///@{
  /// When the dialog comes: a file of at least this many bytes (read in
  /// about 0.4 s: a file of 90,000 members, 1.5 MB, took 0.6 s), this much
  /// drawing work (a tenth of a second to a second to build and draw), or
  /// a stage that starts this many milliseconds into the open.
  static constexpr qint64 BuyukDosya = qint64(1) << 20;
  static constexpr double BuyukIs = 5000;
  static constexpr qint64 GecAsama = 250;
  ///@}

private:
  /// The dialog with its titles and the window's repaints held; not shown.
  void Kur();
  /// Shows the dialog and waits until it is on the screen.
  void Goster();

  QWidget* Pencere;
  qint64 DosyaBoyutu;
  QElapsedTimer Sure;
  std::unique_ptr<vkfProcessDialog> Dialog;
  std::unique_ptr<CizimBeklemesi> Bekleme;
  bool Gosterilen = false;
};

#endif
