/**
 * @class   AcilisOncesi
 * @brief   The main window as it was before an open drew its first
 *          picture, given back whole unless the open is taken.
 *
 * The first picture of an open is drawn in the current project's place
 * before the project read takes it: the view is shown, the solids on show
 * are set aside and the new ones drawn, the outline, the grid with its
 * labels and the camera are the new project's, the caption is off. Taken
 * when the open begins, this object holds everything the window shows and
 * allows: every action's and menu's enabled state, the views and the dock
 * shown or not, the result mode with its locks (the view's and the undo
 * history's), the selection, the title, the camera, the outline, the grid
 * and the caption. Unless Ustlen is called (the open was taken), its
 * destruction gives all of it back from here, drops the new solids from
 * the mapper at once (the document that holds them is freed later, by
 * whoever the open gave it to) and draws the old picture again, labels and
 * all, when the view rendered in the meantime: a picture stopped before
 * its render left the old one on the view and in its buffers (the depth a
 * pick reads among them). GUI thread only.
 */
#ifndef AcilisOncesi_h
#define AcilisOncesi_h

#include "SonucDurumu.h"

#include "scaffold/Zelvor/Dosya/ProjeOkumasi.h"

#include <QPointer>
#include <QString>
#include <QVector>

#include <vtkCallbackCommand.h>
#include <vtkNew.h>
#include <vtkSmartPointer.h>
#include <vtkType.h>

#include <utility>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;
class QWidget;
class SonucPaneli;
class vkfLineMapper;
class vkfProcessHandler;
class vkfSpeedyPolyData;
class vkfSpeedyPolyDataMapper;
class vkfZelvorAnaEkrani;
class vkiElemanTaban;
class vtkCamera;
class vtkDataObject;
class vtkPolyDataMapper;
class vtkRenderer;

/// What the main window shows a project with.
struct AcilisSahnesi
{
  QMainWindow* Pencere;
  vkfZelvorAnaEkrani* Ekran;
  SonucPaneli* Panel;
  vkfProcessHandler* Gecmis;
  vtkRenderer* Renderer;
  vkfSpeedyPolyDataMapper* Elemanlar;
  vtkPolyDataMapper* Plan;
  vkfLineMapper* Izgara;
};

class AcilisOncesi
{
public:
  /// Takes the window's state now.
  explicit AcilisOncesi(const AcilisSahnesi& sahne);
  /// Gives it back, unless the open was taken.
  ~AcilisOncesi();
  AcilisOncesi(const AcilisOncesi&) = delete;
  AcilisOncesi& operator=(const AcilisOncesi&) = delete;

  /// The picture is about to show `yeni` in the place of `eski`: the old
  /// solids are set aside (their buffers kept), the new ones added last.
  void KatilariDegistir(const std::vector<vkfSpeedyPolyData*>& eski, const std::vector<vkfSpeedyPolyData*>& yeni);
  /// The open was taken: nothing is given back.
  void Ustlen() { this->Ustlenildi = true; }

private:
  void GeriVer();

  AcilisSahnesi S;
  bool Ustlenildi = false;
  bool Cizildi = false; // the view rendered since
  vtkNew<vtkCallbackCommand> CizimGozcusu;
  unsigned long CizimEtiketi = 0;
  std::vector<std::pair<QPointer<QAction>, bool>> Eylemler;
  std::vector<std::pair<QPointer<QMenu>, bool>> Menuler;
  /// Widgets shown and enabled: the main view, the bar-model view, the dock.
  struct Gorunurluk
  {
    QPointer<QWidget> W;
    bool Gorunur;
    bool Etkin;
  };
  std::vector<Gorunurluk> Gorunenler;
  SonucDurumu Durum;
  bool EkranKilidi = false;
  bool GecmisKilidi = false;
  QVector<vkiElemanTaban*> Secim;
  QString Baslik;
  vtkNew<vtkCamera> Kamera;
  vtkSmartPointer<vtkDataObject> Plan;
  ProjeOkumasi::Izgara Izgara;
  bool Altyazi = false;
  std::vector<vkfSpeedyPolyData*> EskiKatilar;
  vtkIdType IlkYeniKati = -1; // the mapper's first input of the new solids
};

#endif
