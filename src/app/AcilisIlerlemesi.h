/**
 * @class   AcilisIlerlemesi
 * @brief   The progress dialog of opening a project: the file read, the
 *          elements' solids made, the first picture drawn.
 *
 * The open runs on the GUI thread (reading and drawing belong to it; the
 * solids are made on the thread pool while it waits) and tells the dialog
 * how far it has come (AcilisIzleyicisi). A clock decides: once the open
 * has lasted a second (Gecikme) the dialog comes, whatever the file's size
 * or the stage, and from then on its bar follows each stage. The first
 * picture, of the project read before it takes the old one's place, is
 * drawn by whoever the open was given (SetResimCizici); it is one render
 * that holds the thread, where no clock can bring the dialog: it comes
 * before the picture when the open will have lasted the second by the
 * picture's end, as the work of all the picture draws foretells, and its
 * bar follows the chunks sent and the batches drawn. While it is up the
 * user's input goes to it alone, inside the render too: "İptal" (or
 * Escape, or the window's close) stops the open at its next report, at
 * every stage, and the old project stays as it was. What the open lets go
 * of (the document read when it stops, the one replaced when it ends) is
 * freed only once the window is given back. The dialog goes only when the open has ended
 * (Bitir), never by itself. The main window's repaints wait while the
 * dialog's events are handled (it would draw a project half taken in). Its
 * window and box titles and its label tell what is going on.
 */
#ifndef AcilisIlerlemesi_h
#define AcilisIlerlemesi_h

#include "scaffold/Proje/AcilisIzleyicisi.h"

#include <QElapsedTimer>
#include <QString>

#include <vtkSmartPointer.h>

#include <functional>
#include <memory>
#include <vector>

class CizimBeklemesi;
class QObject;
class QPushButton;
class QWidget;
class vkfProcessDialog;
class vtkObject;
class vtkRenderWindow;

class AcilisIlerlemesi : public AcilisIzleyicisi
{
public:
  /// For an open over the window; the clock starts now.
  explicit AcilisIlerlemesi(QWidget* pencere);
  /// Closes the dialog; the window's repaints come back.
  ~AcilisIlerlemesi() override;
  AcilisIlerlemesi(const AcilisIlerlemesi&) = delete;
  AcilisIlerlemesi& operator=(const AcilisIlerlemesi&) = delete;

  /// Shows the dialog once the open has lasted Gecikme, then moves its bar
  /// and its text with the stage and lets its events through (at most
  /// every few tens of milliseconds, and at each new stage). False once
  /// "İptal" was pressed.
  bool Ilerle(Asama asama, double oran, int elemanSayisi = 0) override;
  /// The first picture is about to be drawn, of `cizilecek` units of
  /// drawing work (DrawnWork's units: the elements', the outline's
  /// and the grid's, IlkResimIsi.h). No clock can bring the dialog while
  /// the one render holds the thread, so it comes now if the open has
  /// lasted Gecikme, or will have by the picture's end as the work
  /// foretells. False once "İptal" was pressed.
  bool Ciziliyor(double cizilecek);
  /// Follows `cizici`'s progress (the event `olay`, with a double from 0
  /// to 1) with the bar until Bitir. It comes from within the render of
  /// `pencere`: the dialog's own input goes through there, its window
  /// made current again after, and "İptal" asks the render to stop
  /// (vtkRenderWindow::SetAbortRender).
  void CizimiIzle(vtkObject* cizici, unsigned long olay, vtkRenderWindow* pencere);
  /// The picture is drawn or stopped: its progress is followed no more, so
  /// that no later render (the old picture given back) is taken for it.
  void CizimiBirak();
  /// Who draws the first picture of the project read, before it takes the
  /// old one's place (AcilisIzleyicisi::Cizdir, with the grid to give):
  /// false when it was stopped.
  using ResimCizici = std::function<bool(vkiZelvorProjesi&, double, const std::function<void()>&)>;
  void SetResimCizici(ResimCizici cizici) { this->Cizici = std::move(cizici); }
  bool Cizdir(vkiZelvorProjesi& okunan, double cizimIsi, const std::function<void()>& izgara) override;
  /// Keeps what the open lets go of until this object goes, then hands it
  /// to the event loop: it is freed once the window is given back to the
  /// user, not while the user waits for the open to end.
  void Birak(std::unique_ptr<vkiZelvorProjesi> belge) override;
  /// Closes the dialog now (before a message about a failed open).
  void Bitir();
  /// Keeps the places of the cuts the solids were made without, by kind.
  void KesimlerBirakildi(const vkfUncut& yerler) override { this->BirakilanKesimler = yerler; }
  /// When this open left cuts uncut, says how many of each kind in one
  /// "Bilgi" box over `pencere` (BirakilanKesimMetni), once the open has
  /// ended.
  void BirakilanKesimleriSoyle(QWidget* pencere) const;
  /// The box's text for `yerler`: the notches, holes and slots left for
  /// the open's time, those left for their element's bound (the same on
  /// every machine), then those whose cut failed, each reason named only
  /// when some were, with each kind's count; empty when none was.
  static QString BirakilanKesimMetni(const vkfUncut& yerler);
  /// Whether the dialog was shown during this open.
  bool Gosterildi() const { return this->Gosterilen; }
  /// Whether "İptal" (Escape, the close) asked the open to stop while it
  /// could.
  bool IptalEdildi() const { return this->Iptal; }

  /// How long an open runs before the dialog comes, in ms: a second, or
  /// what was set (tests set 0 to see it on any open, or a long one to see
  /// that nothing else brings it).
  static qint64 Gecikme();
  static void SetGecikme(qint64 ms);

private:
  /// The dialog with its titles and its button, the window's repaints
  /// held; not shown.
  void Kur();
  /// Shows the dialog and waits until the window system has put it on the
  /// screen.
  void Goster();
  /// The bar at `oran` of the picture, painted at once when it has moved a
  /// step (at most every tenth of a second).
  void Cizdikce(double oran);
  static void CizimIlerledi(vtkObject*, unsigned long, void* bu, void* oran);
  /// "İptal", Escape or the close: the open stops at its next report when
  /// "İptal" is enabled; nothing otherwise.
  void IptalEt();

  QWidget* Pencere;
  QElapsedTimer Sure;
  qint64 SonGosterim = -1; // when the dialog's events went through last, in ms of Sure
  qint64 CubukBoyandi = -1; // when the bar was painted last inside the picture, in ms of Sure
  int SonAsama = 0;
  std::unique_ptr<vkfProcessDialog> Dialog;
  QPushButton* IptalDugmesi = nullptr; // the dialog's
  std::unique_ptr<CizimBeklemesi> Bekleme;
  std::unique_ptr<QObject> Girdi; // lets the user's input through to the dialog alone
  bool Gosterilen = false;
  bool Iptal = false;
  vkfUncut BirakilanKesimler;
  vtkSmartPointer<vtkObject> Izlenen; // followed until Bitir
  unsigned long CizimGozcusu = 0;
  vtkRenderWindow* CizimPenceresi = nullptr; // whose render the progress comes from
  ResimCizici Cizici;
  std::vector<std::unique_ptr<vkiZelvorProjesi>> Birakilanlar;
};

#endif
