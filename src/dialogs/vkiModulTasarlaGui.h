/**
 * @class   vkiModulTasarlaGui
 * @brief   The modal dialog "Modül Ayarları": the scaffold module gModul's
 *          dimensions, foot-plate mode, connection levels, anchor settings
 *          and stairs on the left, the module view on the right; module
 *          files are saved and opened here.
 *
 * Every edit but the stairs acts on the program-wide objects at once; OK
 * writes the stair values. A field the user left gives back the exact
 * value it was filled with, not its six shown digits, and the colour its
 * exact components (GosterilenDegerler): typing one size changes that size
 * alone, and OK with nothing edited changes nothing. Closing otherwise
 * (Escape, the title bar) with stair values or a colour that differ from
 * the module's asks before they are dropped. While the dialog is open the
 * module's solids belong to its own mapper and the feet show no support
 * cones; both are undone when it closes. A module file that cannot be read
 * changes nothing (module, anchor settings, fields), and a save that fails
 * says so and nothing else.
 */
#ifndef vkiModulTasarlaGui_h
#define vkiModulTasarlaGui_h

#include "views/AralikGirdisi.h"
#include "views/GosterilenDegerler.h"

#include <QColor>
#include <QDialog>

#include <functional>
#include <vector>

class QDoubleValidator;
class vkfSpeedyPolyDataMapper;
class vtkActor;
class vtkCubeSource;
class vtkPolyDataMapper;
class vtkRenderer;

namespace Ui
{
class vkiModulTasarlaGui;
}

class vkiModulTasarlaGui : public QDialog
{
  Q_OBJECT

public:
  /// Opens a help page by its file name ("2.html") over the dialog.
  using HelpOpener = std::function<void(QWidget* parent, const QString& page)>;

  explicit vkiModulTasarlaGui(QWidget* parent = nullptr);
  ~vkiModulTasarlaGui() override;

  void SetHelpOpener(HelpOpener opener) { this->Help = std::move(opener); }

  /// Stores the anchor insertion distance d and moves every anchor of the
  /// main view's solids (the facade collection's mapper) to it, behind a
  /// window-modal progress dialog that advances by one per solid.
  static void ApplyAnchorDistance(QWidget* parent, double d);

  /// The scene the module view draws (for tests and the host).
  vkfSpeedyPolyDataMapper* GetModulMapper() const { return this->ModulMapper; }
  vtkRenderer* GetRenderer() const { return this->Renderer; }
  vtkCubeSource* GetDuvarKaynagi() const { return this->DuvarKaynagi; }

public slots:
  /// Closes without OK; asks first when stair values would be dropped.
  void reject() override;

private slots:
  void ModulDegisti();
  void on_BaglantiSil_clicked();
  void on_BaglantiEkle_clicked();
  void on_KaydetButton_clicked();
  void on_YukleButton_clicked();
  void on_DegistirButton_clicked();
  void on_TamamButton_clicked();
  void on_AnkrajGirmeMesafesiButton_clicked();
  void on_AnkrajKesitiButton_clicked();
  void on_MerdivenRenkButton_clicked();
  void on_AyakAtimModCBox_currentIndexChanged(int index);
  void on_YardimButton_clicked();
  void on_ModulIndirButton_clicked();
  void on_CizimModuCBox_currentIndexChanged(int index);

private:
  void FillBaglantiNoktalari();
  void UpdateModulEkrani();
  bool CheckOlculer();
  /// H, W, G and the seven stair inputs with their labels and ranges.
  std::vector<AralikAlani> RangedInputs() const;
  /// The module's current object takes the dialog's mapper and shows no
  /// support cones (after opening, and after a file gave another module).
  void AttachModule();
  /// H, W and G, the stairs, the anchor settings and the foot-plate mode
  /// from the program-wide objects; the wall follows H and G.
  void FillFields();
  /// Whether the stair fields or colour differ from the module's stairs.
  bool HasUnappliedStairs() const;
  void ResizeWall();
  void SetStairsColour(const QColor& renk);

  bool Yukleniyor = false;
  QDoubleValidator* Dogrulayici = nullptr;
  vtkCubeSource* DuvarKaynagi = nullptr;
  vtkPolyDataMapper* DuvarMapper = nullptr;
  vkfSpeedyPolyDataMapper* ModulMapper = nullptr;
  vtkActor* ModulActor = nullptr;
  vtkActor* DuvarActor = nullptr;
  vtkRenderer* Renderer = nullptr;
  Ui::vkiModulTasarlaGui* ui = nullptr;
  QColor MerdivenRengi;
  /// The stairs' colour as FillFields showed it.
  GosterilenRenk DoldurulanRenk;
  HelpOpener Help;
};

#endif
