/*
 * Builds the main window's whole interface in code, then gives it its texts. setupUi creates the
 * actions, the splitter holding the two views, the menus, the status bar and the tool bar, and the
 * right-hand dock. The dock holds the facade choice, the display check boxes, three checkable
 * option groups and the stress colour legend, and setupUi keeps the widgets in the form's fields.
 * retranslateUi sets the visible texts, tool tips and shortcuts from those fields, so it must run
 * after they are filled; setupUi calls it itself. The helpers in the unnamed namespace create and
 * name one object each, so each action and widget they make carries the object name that
 * connectSlotsByName looks for.
 */
#include "vkiMainWindowForm.h"

#include "views/vkfZelvorAnaEkrani.h"
#include "views/vkiZelvorCubukModelEkrani.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace
{
// Translates in the fixed context vkiMainWindow, so every text here is looked up under that one
// context, whichever function asks for it.
QString Tr(const char* metin)
{
  return QCoreApplication::translate("vkiMainWindow", metin);
}

// Creates an action owned by w and named ad. The icon is set only when a path is given; isaretli
// makes the action checkable and secili sets its starting check. Example: Eylem(w,
// "actionKoordinat_Gosterici", nullptr, true, true) gives a checkable action with no icon that
// starts checked.
QAction* Eylem(QMainWindow* w, const char* ad, const char* ikon = nullptr, bool isaretli = false, bool secili = false)
{
  auto* a = new QAction(w);
  a->setObjectName(QString::fromLatin1(ad));
  if (ikon)
  {
    a->setIcon(QIcon(QString::fromLatin1(ikon)));
  }
  a->setCheckable(isaretli);
  a->setChecked(secili);
  return a;
}

// Sets the object name and returns the same pointer with its own type, so a widget can be created,
// named and stored in one expression.
template <class T>
T* Adli(T* nesne, const char* ad)
{
  nesne->setObjectName(QString::fromLatin1(ad));
  return nesne;
}

// Puts the label left of the field in a new horizontal layout that has no parent; the caller adds
// it to a parent layout, which then holds it.
QHBoxLayout* Satir(const char* ad, QLabel* etiket, QWidget* alan)
{
  auto* satir = Adli(new QHBoxLayout(), ad);
  satir->addWidget(etiket);
  satir->addWidget(alan);
  return satir;
}

// Scale spin box for the reaction and load groups: two decimals, from 0 to 1000, starting at 2 and
// moving by 2, so one step up from 2 gives 4.
QDoubleSpinBox* Olcek(QWidget* ebeveyn, const char* ad)
{
  auto* s = Adli(new QDoubleSpinBox(ebeveyn), ad);
  s->setDecimals(2);
  s->setMinimum(0);
  s->setMaximum(1000);
  s->setSingleStep(2);
  s->setValue(2);
  return s;
}

// Legend label: the given style sheet sets its background colour, and its text is read as rich
// text and centred.
QLabel* Renk(QWidget* ebeveyn, const char* ad, const char* arkaPlan)
{
  auto* l = Adli(new QLabel(ebeveyn), ad);
  l->setStyleSheet(QString::fromLatin1(arkaPlan));
  l->setTextFormat(Qt::RichText);
  l->setAlignment(Qt::AlignCenter);
  return l;
}

// Wraps the translated text in a centred 10 pt paragraph; %1 gets the black colour rule only when
// siyah is set. Example: RenkMetni("1.00+", true) gives a span styled " font-size:10pt;
// color:#000000;" around the text 1.00+.
QString RenkMetni(const char* metin, bool siyah)
{
  return QString("<html><head/><body><p align=\"center\"><span style=\" font-size:10pt;%1\">%2</span></p></body></html>")
    .arg(siyah ? QString(" color:#000000;") : QString(), Tr(metin));
}
}

void Ui_vkiMainWindow::setupUi(QMainWindow* w)
{
  // An object name the window already has is kept; only an empty one is replaced.
  if (w->objectName().isEmpty())
  {
    w->setObjectName(QStringLiteral("vkiMainWindow"));
  }
  w->resize(1011, 907);
  w->setWindowIcon(QIcon(QStringLiteral(":/Icons/Main_Project.ico")));

  actionYeni_Proje = Eylem(w, "actionYeni_Proje", ":/Icons/New_Project.png");
  actionProje_Ac = Eylem(w, "actionProje_Ac", ":/Icons/Open_Project.png");
  actionProjeyi_Kaydet = Eylem(w, "actionProjeyi_Kaydet", ":/Icons/Save_Project.png");
  actionProjeyi_Farkli_Kaydet = Eylem(w, "actionProjeyi_Farkli_Kaydet");
  actionCikis = Eylem(w, "actionCikis");
  actionGeri_Al = Eylem(w, "actionGeri_Al", ":/Icons/Undo_Project.png");
  actionIleri_Al = Eylem(w, "actionIleri_Al", ":/Icons/Edit_Project.png");
  action_Proje_Ayarlar = Eylem(w, "action_Proje_Ayarlar");
  actionCephe_Ayarlari = Eylem(w, "actionCephe_Ayarlari");
  action_Modul_Ayarlari = Eylem(w, "action_Modul_Ayarlari");
  action_Kesit_Ayarlari = Eylem(w, "action_Kesit_Ayarlari");
  action_Analiz_Et = Eylem(w, "action_Analiz_Et", ":/Icons/Analysis_Project.png");
  action_Analiz_Bastan = Eylem(w, "action_Analiz_Bastan");
  actionAnaliz_Edilecek_Cepheler = Eylem(w, "actionAnaliz_Edilecek_Cepheler");
  action_Kilidi_Ac = Eylem(w, "action_Kilidi_Ac", ":/Icons/Unlock_Project.png");
  actionKombine_Ayarlar = Eylem(w, "actionKombine_Ayarlar");
  actionYonetmelik_Ayarlar = Eylem(w, "actionYonetmelik_Ayarlar");
  // The option actions and the five view switches are checkable; the view switches start checked,
  // while multi-core use and the two themes start unchecked.
  action_Coklu_Cekirdek_Kullan = Eylem(w, "action_Coklu_Cekirdek_Kullan", nullptr, true, false);
  actionKoordinat_Gosterici = Eylem(w, "actionKoordinat_Gosterici", nullptr, true, true);
  action_Uygulama_Ekrani = Eylem(w, "action_Uygulama_Ekrani", nullptr, true, true);
  actionMarkeri_Ac = Eylem(w, "actionMarkeri_Ac", nullptr, true, true);
  actionBarEkran_Goster = Eylem(w, "actionBarEkran_Goster", nullptr, true, true);
  actionBarEkran_Ayarlar = Eylem(w, "actionBarEkran_Ayarlar", nullptr, true, true);
  action_Program_Bilgileri = Eylem(w, "action_Program_Bilgileri", ":/Icons/Info_Project.png");
  actionBeyaz_Tema = Eylem(w, "actionBeyaz_Tema", nullptr, true, false);
  actionSiyah_Tema = Eylem(w, "actionSiyah_Tema", nullptr, true, false);
  actionYardim = Eylem(w, "actionYardim");

  // The central widget's grid holds one splitter, with the main view on the left and the bar view
  // on the right, in the order they are added.
  centralwidget = Adli(new QWidget(w), "centralwidget");
  gridLayout = Adli(new QGridLayout(centralwidget), "gridLayout");
  splitter = Adli(new QSplitter(centralwidget), "splitter");
  splitter->setOrientation(Qt::Horizontal);
  // One expanding policy with zero stretch is copied into both views, so both grow with the window
  // in either direction.
  QSizePolicy genis(QSizePolicy::Expanding, QSizePolicy::Expanding);
  genis.setHorizontalStretch(0);
  genis.setVerticalStretch(0);
  MainWindow = Adli(new vkfZelvorAnaEkrani(splitter), "MainWindow");
  MainWindow->setSizePolicy(genis);
  splitter->addWidget(MainWindow);
  BarWindow = Adli(new vkiZelvorCubukModelEkrani(splitter), "BarWindow");
  BarWindow->setSizePolicy(genis);
  splitter->addWidget(BarWindow);
  gridLayout->addWidget(splitter, 0, 0, 1, 1);
  w->setCentralWidget(centralwidget);

  menubar = Adli(new QMenuBar(w), "menubar");
  menu_Proje = Adli(new QMenu(menubar), "menu_Proje");
  menu_Ayarlar = Adli(new QMenu(menubar), "menu_Ayarlar");
  menu_Araclar = Adli(new QMenu(menubar), "menu_Araclar");
  // Submenus take their parent menu as parent, but they appear in it only once their menu actions
  // are added further down.
  menuAnaliz_Ayarlar = Adli(new QMenu(menu_Araclar), "menuAnaliz_Ayarlar");
  menu_Pencere = Adli(new QMenu(menubar), "menu_Pencere");
  menu_Cubuk_Model_Ekran = Adli(new QMenu(menu_Pencere), "menu_Cubuk_Model_Ekran");
  menu_Hakkinda = Adli(new QMenu(menubar), "menu_Hakkinda");
  menuTema_Se_imi_2 = Adli(new QMenu(menu_Hakkinda), "menuTema_Se_imi_2");
  w->setMenuBar(menubar);
  // This status bar is the one the settings commands write their messages to.
  statusbar = Adli(new QStatusBar(w), "statusbar");
  w->setStatusBar(statusbar);
  toolBar = Adli(new QToolBar(w), "toolBar");
  w->addToolBar(Qt::TopToolBarArea, toolBar);

  // The dock's content widget starts without a parent; setWidget further down hands it to the
  // dock.
  dockWidget = Adli(new QDockWidget(w), "dockWidget");
  dockWidgetContents = Adli(new QWidget(), "dockWidgetContents");
  gridLayout_2 = Adli(new QGridLayout(dockWidgetContents), "gridLayout_2");
  // verticalLayout_2 stacks every row of the dock from top to bottom and goes into the dock's grid
  // only once it is filled.
  verticalLayout_2 = Adli(new QVBoxLayout(), "verticalLayout_2");

  verticalLayout_5 = Adli(new QVBoxLayout(), "verticalLayout_5");
  label_13 = Adli(new QLabel(dockWidgetContents), "label_13");
  CephelerCBox = Adli(new QComboBox(dockWidgetContents), "CephelerCBox");
  verticalLayout_5->addWidget(label_13);
  verticalLayout_5->addWidget(CephelerCBox);
  verticalLayout_2->addLayout(verticalLayout_5);
  NumaralandirmaCBox = Adli(new QCheckBox(dockWidgetContents), "NumaralandirmaCBox");
  MesnetGosterCBox = Adli(new QCheckBox(dockWidgetContents), "MesnetGosterCBox");
  MafsalGosterCBox = Adli(new QCheckBox(dockWidgetContents), "MafsalGosterCBox");
  KameralariBaglaCBox = Adli(new QCheckBox(dockWidgetContents), "KameralariBaglaCBox");
  // The check boxes appear in the dock in this list's order.
  for (QCheckBox* k : { NumaralandirmaCBox, MesnetGosterCBox, MafsalGosterCBox, KameralariBaglaCBox })
  {
    verticalLayout_2->addWidget(k);
  }

  // Each of the three option groups is checkable and starts unchecked; an unchecked checkable
  // group box keeps its child widgets disabled until it is checked.
  ReaksiyonDiagramGBox = Adli(new QGroupBox(dockWidgetContents), "ReaksiyonDiagramGBox");
  ReaksiyonDiagramGBox->setCheckable(true);
  ReaksiyonDiagramGBox->setChecked(false);
  verticalLayout_6 = Adli(new QVBoxLayout(ReaksiyonDiagramGBox), "verticalLayout_6");
  label_3 = Adli(new QLabel(ReaksiyonDiagramGBox), "label_3");
  ReaksiyonTipiCBox = Adli(new QComboBox(ReaksiyonDiagramGBox), "ReaksiyonTipiCBox");
  horizontalLayout_3 = Satir("horizontalLayout_3", label_3, ReaksiyonTipiCBox);
  verticalLayout_6->addLayout(horizontalLayout_3);
  label_2 = Adli(new QLabel(ReaksiyonDiagramGBox), "label_2");
  YukCesitiReaksiyon = Adli(new QComboBox(ReaksiyonDiagramGBox), "YukCesitiReaksiyon");
  horizontalLayout_2 = Satir("horizontalLayout_2", label_2, YukCesitiReaksiyon);
  verticalLayout_6->addLayout(horizontalLayout_2);
  label_4 = Adli(new QLabel(ReaksiyonDiagramGBox), "label_4");
  CarpanSpinBox = Olcek(ReaksiyonDiagramGBox, "CarpanSpinBox");
  horizontalLayout = Satir("horizontalLayout", label_4, CarpanSpinBox);
  verticalLayout_6->addLayout(horizontalLayout);
  verticalLayout_2->addWidget(ReaksiyonDiagramGBox);

  YukGbox = Adli(new QGroupBox(dockWidgetContents), "YukGbox");
  YukGbox->setCheckable(true);
  YukGbox->setChecked(false);
  // The load group's grid has one row per setting: load type in row 0, scale in row 1.
  gridLayout_3 = Adli(new QGridLayout(YukGbox), "gridLayout_3");
  label = Adli(new QLabel(YukGbox), "label");
  YukTipleriComBox = Adli(new QComboBox(YukGbox), "YukTipleriComBox");
  horizontalLayout_4 = Satir("horizontalLayout_4", label, YukTipleriComBox);
  gridLayout_3->addLayout(horizontalLayout_4, 0, 0, 1, 1);
  label_5 = Adli(new QLabel(YukGbox), "label_5");
  CarpanSpinBoxY = Olcek(YukGbox, "CarpanSpinBoxY");
  horizontalLayout_5 = Satir("horizontalLayout_5", label_5, CarpanSpinBoxY);
  gridLayout_3->addLayout(horizontalLayout_5, 1, 0, 1, 1);
  verticalLayout_2->addWidget(YukGbox);

  DeplasmanGBox = Adli(new QGroupBox(dockWidgetContents), "DeplasmanGBox");
  DeplasmanGBox->setCheckable(true);
  DeplasmanGBox->setChecked(false);
  // The displacement group puts its load type in grid row 0, and in row 1 the scale label above
  // the plus and minus buttons.
  gridLayout_5 = Adli(new QGridLayout(DeplasmanGBox), "gridLayout_5");
  label_6 = Adli(new QLabel(DeplasmanGBox), "label_6");
  DeplasmanYTipiComBox = Adli(new QComboBox(DeplasmanGBox), "DeplasmanYTipiComBox");
  horizontalLayout_7 = Satir("horizontalLayout_7", label_6, DeplasmanYTipiComBox);
  gridLayout_5->addLayout(horizontalLayout_7, 0, 0, 1, 1);
  verticalLayout_3 = Adli(new QVBoxLayout(), "verticalLayout_3");
  horizontalLayout_6 = Adli(new QHBoxLayout(), "horizontalLayout_6");
  OlcekDeplasmanLabel = Adli(new QLabel(DeplasmanGBox), "OlcekDeplasmanLabel");
  // The scale's text changes with every step: the label has one fixed size
  // that holds the longest scale, so a step lays out neither the dock nor
  // the window again (a label whose size may change asks its layout, and
  // every layout above it up to the window's, to lay out anew, and the
  // window then repaints whole, its views drawn again).
  OlcekDeplasmanLabel->setFixedSize(
    OlcekDeplasmanLabel->fontMetrics().horizontalAdvance(QStringLiteral("Ölçek (0.000123457x):")),
    OlcekDeplasmanLabel->sizeHint().height());
  horizontalLayout_6->addWidget(OlcekDeplasmanLabel);
  // The expanding spacer takes the room beside the fixed-size label and keeps the label at the
  // left.
  horizontalLayout_6->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
  verticalLayout_3->addLayout(horizontalLayout_6);
  horizontalLayout_8 = Adli(new QHBoxLayout(), "horizontalLayout_8");
  OlcekArtiButton = Adli(new QPushButton(DeplasmanGBox), "OlcekArtiButton");
  OlcekEksiButton = Adli(new QPushButton(DeplasmanGBox), "OlcekEksiButton");
  horizontalLayout_8->addWidget(OlcekArtiButton);
  horizontalLayout_8->addWidget(OlcekEksiButton);
  verticalLayout_3->addLayout(horizontalLayout_8);
  gridLayout_5->addLayout(verticalLayout_3, 1, 0, 1, 1);
  verticalLayout_2->addWidget(DeplasmanGBox);

  // The stress legend is not checkable, unlike the three groups above it.
  GerilmeTablosuGBox = Adli(new QGroupBox(dockWidgetContents), "GerilmeTablosuGBox");
  gridLayout_6 = Adli(new QGridLayout(GerilmeTablosuGBox), "gridLayout_6");
  horizontalLayout_9 = Adli(new QHBoxLayout(), "horizontalLayout_9");
  verticalLayout_4 = Adli(new QVBoxLayout(), "verticalLayout_4");
  // Each legend row pairs a background here with a range text from retranslateUi: sky blue 0.00 -
  // 0.50, green 0.50 - 0.70, yellow 0.70 - 0.90, orange 0.90 - 1.00, red 1.00+, violet "Lamda
  // Sınırdan Büyük" and grey N/C.
  label_7 = Renk(GerilmeTablosuGBox, "label_7", "background-color: rgb(135, 206, 235);");
  label_8 = Renk(GerilmeTablosuGBox, "label_8", "background-color: rgb(0, 255, 0);");
  label_9 = Renk(GerilmeTablosuGBox, "label_9", "background-color: rgb(255, 255, 0);");
  label_10 = Renk(GerilmeTablosuGBox, "label_10", "background-color: rgb(255, 85, 0);");
  label_11 = Renk(GerilmeTablosuGBox, "label_11", "background-color: rgb(255, 0, 0);");
  label_14 = Renk(GerilmeTablosuGBox, "label_14", "background-color: rgb(143, 0, 255);");
  label_12 = Renk(GerilmeTablosuGBox, "label_12", "background-color: rgb(120, 120, 120);");
  // The rows follow this list, not the names, so label_14 sits above label_12.
  for (QLabel* l : { label_7, label_8, label_9, label_10, label_11, label_14, label_12 })
  {
    verticalLayout_4->addWidget(l);
  }
  horizontalLayout_9->addLayout(verticalLayout_4);
  gridLayout_6->addLayout(horizontalLayout_9, 0, 0, 1, 1);
  verticalLayout_2->addWidget(GerilmeTablosuGBox);
  // The expanding spacer at the bottom keeps the dock's rows packed at the top.
  verticalLayout_2->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
  gridLayout_2->addLayout(verticalLayout_2, 0, 0, 1, 1);
  dockWidget->setWidget(dockWidgetContents);
  w->addDockWidget(Qt::RightDockWidgetArea, dockWidget);

  // Top-level menus are added in menu-bar order, left to right; each menu lists its actions in the
  // order added, with separators between groups.
  menubar->addAction(menu_Proje->menuAction());
  menubar->addAction(menu_Ayarlar->menuAction());
  menubar->addAction(menu_Araclar->menuAction());
  menubar->addAction(menu_Pencere->menuAction());
  menubar->addAction(menu_Hakkinda->menuAction());
  menu_Proje->addAction(actionYeni_Proje);
  menu_Proje->addSeparator();
  menu_Proje->addAction(actionProje_Ac);
  menu_Proje->addAction(actionProjeyi_Kaydet);
  menu_Proje->addAction(actionProjeyi_Farkli_Kaydet);
  menu_Proje->addAction(actionCikis);
  menu_Ayarlar->addAction(actionGeri_Al);
  menu_Ayarlar->addAction(actionIleri_Al);
  menu_Ayarlar->addSeparator();
  menu_Ayarlar->addAction(action_Proje_Ayarlar);
  menu_Ayarlar->addSeparator();
  menu_Ayarlar->addAction(actionCephe_Ayarlari);
  menu_Ayarlar->addAction(action_Modul_Ayarlari);
  menu_Ayarlar->addAction(action_Kesit_Ayarlari);
  menu_Araclar->addAction(action_Analiz_Et);
  menu_Araclar->addAction(menuAnaliz_Ayarlar->menuAction());
  menu_Araclar->addAction(action_Kilidi_Ac);
  menu_Araclar->addSeparator();
  menu_Araclar->addAction(actionKombine_Ayarlar);
  menu_Araclar->addAction(actionYonetmelik_Ayarlar);
  menu_Araclar->addSeparator();
  menu_Araclar->addAction(action_Coklu_Cekirdek_Kullan);
  menuAnaliz_Ayarlar->addAction(action_Analiz_Bastan);
  menuAnaliz_Ayarlar->addAction(actionAnaliz_Edilecek_Cepheler);
  menu_Pencere->addAction(actionKoordinat_Gosterici);
  menu_Pencere->addSeparator();
  menu_Pencere->addAction(action_Uygulama_Ekrani);
  menu_Pencere->addAction(actionMarkeri_Ac);
  menu_Pencere->addAction(menu_Cubuk_Model_Ekran->menuAction());
  menu_Cubuk_Model_Ekran->addAction(actionBarEkran_Goster);
  menu_Cubuk_Model_Ekran->addAction(actionBarEkran_Ayarlar);
  menu_Hakkinda->addAction(action_Program_Bilgileri);
  menu_Hakkinda->addSeparator();
  menu_Hakkinda->addAction(menuTema_Se_imi_2->menuAction());
  menu_Hakkinda->addSeparator();
  menu_Hakkinda->addAction(actionYardim);
  menuTema_Se_imi_2->addAction(actionBeyaz_Tema);
  menuTema_Se_imi_2->addAction(actionSiyah_Tema);
  // The tool bar shows the same action objects as the menus, so a trigger, a shortcut or an
  // enabled state is shared by both places.
  toolBar->addAction(actionYeni_Proje);
  toolBar->addAction(actionProje_Ac);
  toolBar->addAction(actionProjeyi_Kaydet);
  toolBar->addSeparator();
  toolBar->addAction(actionGeri_Al);
  toolBar->addAction(actionIleri_Al);
  toolBar->addSeparator();
  toolBar->addAction(action_Analiz_Et);
  toolBar->addAction(action_Kilidi_Ac);

  // Texts are set before connectSlotsByName, which links slots of w named on_<objectName>_<signal>
  // to the matching child's signal, so the object names given above matter.
  retranslateUi(w);
  QMetaObject::connectSlotsByName(w);
}

// Clears the window title, sets each action's text, tool tip and shortcut from one table, then
// sets the menu, group and label texts.
void Ui_vkiMainWindow::retranslateUi(QMainWindow* w)
{
  w->setWindowTitle(QString());
  // One row per action: a null tip or shortcut leaves that property as it was, and an ampersand in
  // the text marks the mnemonic letter.
  struct EylemMetni
  {
    QAction* Eylem;
    const char* Metin;
    const char* Ipucu;
    const char* Kisayol;
  };
  const EylemMetni eylemler[] = {
    { actionYeni_Proje, "&Yeni Proje", "Yeni bir proje açmak için tıklayınız.", "Ctrl+N" },
    { actionProje_Ac, "Proje &Aç", "Mevcut bir projeyi açmak için tıklayınız.", "Ctrl+O" },
    { actionProjeyi_Kaydet, "Projeyi &Kaydet", "Şu anki çalışmanızı kaydetmet için tıklayınız.", "Ctrl+S" },
    { actionProjeyi_Farkli_Kaydet, "Projeyi &Farklı Kaydet", nullptr, "Ctrl+Shift+S" },
    { actionCikis, "Çıkış", nullptr, "Ctrl+Q" },
    { actionGeri_Al, "Geri Al", nullptr, "Ctrl+Z" },
    { actionIleri_Al, "İleri Al", nullptr, "Ctrl+Y" },
    { action_Proje_Ayarlar, "&Proje Ayarları", nullptr, nullptr },
    { actionCephe_Ayarlari, "&Cephe Ayarları", "Cephe Ayarları", nullptr },
    { action_Modul_Ayarlari, "&Modül Ayarları", nullptr, nullptr },
    { action_Kesit_Ayarlari, "&Kesit Ayarları", nullptr, nullptr },
    { action_Analiz_Et, "&Analiz Et", "Mevcut Sistemi Analiz Et.", "F4" },
    { action_Analiz_Bastan, "Tüm Sistemi Baştan Çöz", "Tüm sistemi baştan çözer", nullptr },
    { actionAnaliz_Edilecek_Cepheler, "Analiz Edilecek Cepheler", nullptr, nullptr },
    { action_Kilidi_Ac, "&Kilidi Aç", "Analiz sonrası değişiklik yapmak için kilidi açar.", "F6" },
    { actionKombine_Ayarlar, "Kombine Ayarları", nullptr, nullptr },
    { actionYonetmelik_Ayarlar, "Yönetmelik Ayarları", nullptr, nullptr },
    { action_Coklu_Cekirdek_Kullan, "Çoklu Çekirdek Kullan", nullptr, nullptr },
    { actionKoordinat_Gosterici, "Koordinat Gösterici", nullptr, nullptr },
    { action_Uygulama_Ekrani, "&Uygulama Ekranı", "Üç boyutlu sistemin oluşturulduğu ana ekran", nullptr },
    { actionMarkeri_Ac, "Markerı Aç", "Grid Markerını Aç/Kapa", "P" },
    { actionBarEkran_Goster, "Ekranı Göster", nullptr, nullptr },
    { actionBarEkran_Ayarlar, "Ekran Ayarlarını Göster", nullptr, nullptr },
    { action_Program_Bilgileri, "&Program Bilgileri", nullptr, nullptr },
    { actionBeyaz_Tema, "Beyaz Tema", "Beyaz Temayı Seç", nullptr },
    { actionSiyah_Tema, "Siyah Tema", "Siyah Temayı Seç", nullptr },
    { actionYardim, "Yardım", nullptr, "F1" },
  };
  for (const EylemMetni& e : eylemler)
  {
    e.Eylem->setText(Tr(e.Metin));
    if (e.Ipucu)
    {
      e.Eylem->setToolTip(Tr(e.Ipucu));
    }
    if (e.Kisayol)
    {
      // Shortcuts are parsed from text such as Ctrl+Shift+S; a bare key such as F4 or P works as
      // well.
      e.Eylem->setShortcut(QKeySequence(QString::fromLatin1(e.Kisayol)));
    }
  }
  menu_Proje->setTitle(Tr("&Dosya"));
  menu_Ayarlar->setTitle(Tr("A&yarlar"));
  menu_Araclar->setTitle(Tr("A&raçlar"));
  menuAnaliz_Ayarlar->setTitle(Tr("Analiz Ayarları"));
  menu_Pencere->setTitle(Tr("&Pencere"));
  menu_Cubuk_Model_Ekran->setTitle(Tr("&Çubuk Model Ekranı"));
  menu_Hakkinda->setTitle(Tr("&Hakkında"));
  menuTema_Se_imi_2->setTitle(Tr("Tema Seçimi"));
  toolBar->setWindowTitle(Tr("toolBar"));
  dockWidget->setWindowTitle(Tr("Analiz Ekrani Ayarlari"));
  label_13->setText(Tr("Cepheler:"));
  NumaralandirmaCBox->setText(Tr("Numaralandırmayı Aç"));
  MesnetGosterCBox->setText(Tr("Mesnetleri Göster"));
  MafsalGosterCBox->setText(Tr("Mafsalları Göster"));
  KameralariBaglaCBox->setText(Tr("Kameraları Bağla"));
  ReaksiyonDiagramGBox->setTitle(Tr("Reaksiyon Diagramı Çiz"));
  label_3->setText(Tr("Reaksiyon Tipi:"));
  label_2->setText(Tr("Yük Tipi:"));
  label_4->setText(Tr("Ölçek"));
  YukGbox->setTitle(Tr("Yukleri Göster"));
  label->setText(Tr("Yük Tipi:"));
  label_5->setText(Tr("Ölçek :"));
  DeplasmanGBox->setTitle(Tr("Deplasmanlari Göster"));
  label_6->setText(Tr("Yük Tipi:"));
  // The scale label starts with this short text; its fixed width was measured in setupUi on a
  // longer scale text.
  OlcekDeplasmanLabel->setText(Tr("Ölçek :"));
  OlcekArtiButton->setText(Tr("(+)"));
  OlcekEksiButton->setText(Tr("(-)"));
  GerilmeTablosuGBox->setTitle(Tr("Gerilme Tablosu"));
  // The second argument decides whether a black text colour is written in; rows given false keep
  // the label's own text colour.
  label_7->setText(RenkMetni("0.00 - 0.50", true));
  label_8->setText(RenkMetni("0.50 - 0.70", true));
  label_9->setText(RenkMetni("0.70 - 0.90", false));
  label_10->setText(RenkMetni("0.90 - 1.00", false));
  label_11->setText(RenkMetni("1.00+", true));
  label_14->setText(RenkMetni("Lamda Sınırdan Büyük", true));
  label_12->setText(RenkMetni("N/C", true));
}
