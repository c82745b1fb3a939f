/**
 * @class   vkiZelvorModulEkrani
 * @brief   The 3D editing view of the current scaffold module gModul inside
 *          the module designer: right-click selection (a second element
 *          with Ctrl), the right-click menus and the module's editing
 *          commands.
 *
 * The host gives the view the many-mesh mapper that draws the module (the
 * module's solids must be its inputs) and a renderer in its render window;
 * picking goes through that mapper in the first renderer. The rules (what
 * a click selects, which menu it opens) live in ModulEkraniKurallari, the
 * commands' decisions in ModulKomutlari; this class picks, asks, changes
 * the module and renders. The module is the current document's: the view
 * listens to the document and follows it to every module that takes its
 * place (a module read, an exchange), giving the selection back first.
 * Drawing mode 0 opens the menu of the element's kind at once; mode 1
 * first only selects. Escape in the view gives the selection back and goes
 * no further: it never closes the window the view sits in. The view emits no signals and works on the GUI
 * thread only.
 */
#ifndef vkiZelvorModulEkrani_h
#define vkiZelvorModulEkrani_h

#include "ModulEkraniKurallari.h"

#include "scaffold/Proje/vkiZelvorProjesi.h"

#include <QVTKOpenGLNativeWidget.h>

#include <array>

class QAction;
class QMenu;
class vkfSpeedyPolyDataMapper;
class vtkRenderer;

namespace vkiElemanlarZelvor
{
class ZelvorModulu;
}

class vkiZelvorModulEkrani
  : public QVTKOpenGLNativeWidget
  , private vkiModulIzleyicisi
{
  Q_OBJECT

public:
  /// Takes the program-wide catalogue (gModul, gKesitler) for its lifetime,
  /// makes the menu and its fourteen actions and installs the program's
  /// trackball style. Starts in drawing mode 0 with nothing selected.
  explicit vkiZelvorModulEkrani(QWidget* parent = nullptr);
  /// Gives the selected elements their colours back (without rendering).
  ~vkiZelvorModulEkrani() override;

  /// The mapper that draws the module, used for picking; not owned.
  void SetSpeedyMapper(vkfSpeedyPolyDataMapper* mapper) { this->SpeedyMapper = mapper; }
  vkfSpeedyPolyDataMapper* GetSpeedyMapper() const { return this->SpeedyMapper; }

  /// The module the view edits: the current document's.
  vkiElemanlarZelvor::ZelvorModulu* GetModul() const { return this->Modulu; }
  unsigned GetCizimModu() const { return this->CizimModu; }
  const ModulSecimi& GetSelection() const { return this->Secim; }
  QMenu* GetContextMenu() const { return this->ContextMenu; }
  QAction* GetAction(ModulEkranKomutu komut) const { return this->Actions[static_cast<int>(komut) - 1]; }

  /// Selects an element as a right-click would: as the first selection (in
  /// drawing mode 0 the four feet or all plates for a foot or a plate), or
  /// as the second.
  void SelectElement(vkiElemanTaban* e, bool second = false);
  /// Renders the view's render window.
  void RenderView();

public slots:
  /// Gives every selected element its colour back, empties the selection
  /// and renders; nothing (no render) when nothing is selected.
  void ElemanlariSecEskiyeAl();
  /// Stores the drawing mode (0 or 1); nothing is redrawn.
  void SetCizimModu(uint i) { this->CizimModu = i; }

private slots:
  void ProfilDegistir();
  void ElemanSil();
  void ElemanEkle();
  void AyakPaneliEkle();
  void BirlesimSekliniDegistir();
  void ElemanOzellikleriniGoster();
  void AnkrajEkle();
  void TabanElemaniSil();
  void AnkrajSil();
  void MakroDuzenle();
  void BaglantiNoktasiEkle();
  void ElemanFlansSil();
  void IstisnaElemanEkle();
  void YuklemeModuAyarla();

protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  /// The right-click of contextMenuEvent, with Ctrl as the event carries it.
  void RightClick(QContextMenuEvent& event);
  /// Another module is the document's: the old one's selection is given
  /// back (it is still whole) and the view works on the new one.
  void ModulDegisti(vkiElemanlarZelvor::ZelvorModulu* modul) override;
  vtkRenderer* FirstRenderer() const;
  vkiElemanlarZelvor::ZelvorModulu* Modul() const { return this->Modulu; }
  /// The closing step of a command: with restore every selected element
  /// gets its colour back; the view renders.
  void FinishCommand(bool restore);
  /// Connects each action to its command.
  void ConnectCommands();
  /// The deletion question; true when answered "Evet".
  bool ConfirmDeletion();
  /// ElemanSil and ElemanFlansSil: the element goes when nothing hangs on it.
  void DeleteSelected(bool flans);

  std::array<QAction*, ModulEkranKomutSayisi> Actions{};
  QMenu* ContextMenu = nullptr;
  vkfSpeedyPolyDataMapper* SpeedyMapper = nullptr;
  vkiElemanlarZelvor::ZelvorModulu* Modulu = nullptr;
  ModulSecimi Secim;
  unsigned CizimModu = 0;
};

#endif
