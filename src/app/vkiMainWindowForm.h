/**
 * @file    vkiMainWindowForm.h
 * @brief   The form of the main window: its actions, menus, tool bar,
 *          status bar, the splitter with the two 3D views and the result
 *          dock with the result panel's widgets.
 */
#ifndef vkiMainWindowForm_h
#define vkiMainWindowForm_h

// The form holds only pointers, so forward declarations are enough here; each file that calls a
// member includes that member's Qt header itself.
class QAction;
class QCheckBox;
class QComboBox;
class QDockWidget;
class QDoubleSpinBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QMainWindow;
class QMenu;
class QMenuBar;
class QPushButton;
class QSplitter;
class QStatusBar;
class QToolBar;
class QVBoxLayout;
class QWidget;
class vkfZelvorAnaEkrani;
class vkiZelvorCubukModelEkrani;

// One pointer per action, menu, layout and widget of the main window. All of them are set by
// setupUi, so none may be used before it runs.
class Ui_vkiMainWindow
{
public:
  // The window's ConnectProjectCommands connects these five actions, in this order, to its new,
  // open, save, save-as and exit handlers.
  QAction* actionYeni_Proje;
  QAction* actionProje_Ac;
  // EnableProjectActions turns save and save-as on, together with the tools and window menus. It
  // runs once a project is made or opened.
  QAction* actionProjeyi_Kaydet;
  QAction* actionProjeyi_Farkli_Kaydet;
  QAction* actionCikis;
  QAction* actionGeri_Al;
  QAction* actionIleri_Al;
  QAction* action_Proje_Ayarlar;
  QAction* actionCephe_Ayarlari;
  QAction* action_Modul_Ayarlari;
  QAction* action_Kesit_Ayarlari;
  QAction* action_Analiz_Et;
  QAction* action_Analiz_Bastan;
  QAction* actionAnaliz_Edilecek_Cepheler;
  QAction* action_Kilidi_Ac;
  QAction* actionKombine_Ayarlar;
  QAction* actionYonetmelik_Ayarlar;
  QAction* action_Coklu_Cekirdek_Kullan;
  QAction* actionKoordinat_Gosterici;
  QAction* action_Uygulama_Ekrani;
  QAction* actionMarkeri_Ac;
  QAction* actionBarEkran_Goster;
  QAction* actionBarEkran_Ayarlar;
  QAction* action_Program_Bilgileri;
  QAction* actionBeyaz_Tema;
  QAction* actionSiyah_Tema;
  QAction* actionYardim;

  QWidget* centralwidget;
  QGridLayout* gridLayout;
  QSplitter* splitter;
  // This is the 3D view the project is drawn in. The window shows it, fits its camera, renders
  // through it and restores its selection colours before each save.
  vkfZelvorAnaEkrani* MainWindow;
  vkiZelvorCubukModelEkrani* BarWindow;
  QMenuBar* menubar;
  QMenu* menu_Proje;
  QMenu* menu_Ayarlar;
  // This menu and menu_Pencere are enabled together by EnableProjectActions.
  QMenu* menu_Araclar;
  QMenu* menuAnaliz_Ayarlar;
  QMenu* menu_Pencere;
  QMenu* menu_Cubuk_Model_Ekran;
  QMenu* menu_Hakkinda;
  QMenu* menuTema_Se_imi_2;
  // Shows the project commands' steps, such as the prompts of a new project and the wait while a
  // file opens.
  QStatusBar* statusbar;
  QToolBar* toolBar;

  QDockWidget* dockWidget;
  QWidget* dockWidgetContents;
  QGridLayout* gridLayout_2;
  QVBoxLayout* verticalLayout_2;
  QVBoxLayout* verticalLayout_5;
  QLabel* label_13;
  // The window's slots are named after these dock widgets (on_CephelerCBox_currentIndexChanged and
  // the like) and setupUi connects them by name. A widget whose name changes leaves its slot
  // unconnected.
  QComboBox* CephelerCBox;
  QCheckBox* NumaralandirmaCBox;
  QCheckBox* MesnetGosterCBox;
  QCheckBox* MafsalGosterCBox;
  QCheckBox* KameralariBaglaCBox;
  QGroupBox* ReaksiyonDiagramGBox;
  QVBoxLayout* verticalLayout_6;
  QHBoxLayout* horizontalLayout_3;
  QLabel* label_3;
  QComboBox* ReaksiyonTipiCBox;
  QHBoxLayout* horizontalLayout_2;
  QLabel* label_2;
  QComboBox* YukCesitiReaksiyon;
  QHBoxLayout* horizontalLayout;
  QLabel* label_4;
  QDoubleSpinBox* CarpanSpinBox;
  QGroupBox* YukGbox;
  QGridLayout* gridLayout_3;
  QHBoxLayout* horizontalLayout_4;
  QLabel* label;
  QComboBox* YukTipleriComBox;
  QHBoxLayout* horizontalLayout_5;
  QLabel* label_5;
  QDoubleSpinBox* CarpanSpinBoxY;
  QGroupBox* DeplasmanGBox;
  QGridLayout* gridLayout_5;
  QHBoxLayout* horizontalLayout_7;
  QLabel* label_6;
  QComboBox* DeplasmanYTipiComBox;
  QVBoxLayout* verticalLayout_3;
  QHBoxLayout* horizontalLayout_6;
  QLabel* OlcekDeplasmanLabel;
  QHBoxLayout* horizontalLayout_8;
  // Both buttons call the panel's ScaleStep, this one with +1 and the other with -1.
  QPushButton* OlcekArtiButton;
  QPushButton* OlcekEksiButton;
  QGroupBox* GerilmeTablosuGBox;
  QGridLayout* gridLayout_6;
  QHBoxLayout* horizontalLayout_9;
  QVBoxLayout* verticalLayout_4;
  QLabel* label_7;
  QLabel* label_8;
  QLabel* label_9;
  QLabel* label_10;
  QLabel* label_11;
  QLabel* label_14;
  QLabel* label_12;

  /// Builds the widgets on the window, sets their texts and connects the
  /// window's slots by name.
  void setupUi(QMainWindow* window);
  /// Sets every text of the form.
  void retranslateUi(QMainWindow* window);
};

namespace Ui
{
// The name the window uses for its form; it adds nothing to Ui_vkiMainWindow.
class vkiMainWindow : public Ui_vkiMainWindow
{
};
}

#endif
