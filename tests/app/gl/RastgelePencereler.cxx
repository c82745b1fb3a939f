// The random session's commands in windows: the result panel's widgets
// clicked, the module designer, the section library, the project values
// and the load combinations, each driven inside its modal loop.
#include "RastgeleKomutlar.h"

#include "app/vkiMainWindow.h"
#include "app/vkiMainWindowForm.h"

#include "GirdiYardimcisi.h"
#include "PencereYanitlari.h"

#include "dialogs/KesitMalzemeGui.h"
#include "dialogs/vkfKombinDialog.h"
#include "dialogs/vkiGlobalProjeDegerleri.h"
#include "dialogs/vkiModulTasarlaGui.h"
#include "analysis/vkiKesit.h"
#include "scaffold/Proje/KesitKaydi.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorFlans.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorTemel.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "scaffold/Zelvor/Modul/ZelvorModulu.h"
#include "views/vkiZelvorModulEkrani.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QTimer>

#include <vtkCamera.h>
#include <vtkRenderer.h>

#include <cmath>

namespace
{
// Reads the literal as UTF-8, so menu entries with non-ASCII letters match the text the menus
// carry.
QString U(const char* s)
{
  return QString::fromUtf8(s);
}

// --- Clicks on widgets, where a user clicks them -------------------------------------

/// The check box of a checkable group box.
void GrupKutusunaTikla(QGroupBox* g)
{
  // The option is filled the way a group box describes itself to its style, so subControlRect
  // gives the check box's place in whatever style is running.
  QStyleOptionGroupBox o;
  o.initFrom(g);
  o.text = g->title();
  o.lineWidth = 1;
  o.textAlignment = g->alignment();
  o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxCheckBox | QStyle::SC_GroupBoxLabel;
  o.features = g->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
  o.state |= g->isChecked() ? QStyle::State_On : QStyle::State_Off;
  const QRect kutu = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxCheckBox, g);
  // A real mouse click goes through the group box's own handlers, so its clicked and toggled
  // signals fire as they do for a user; setChecked would emit no clicked.
  QTest::mouseClick(g, Qt::LeftButton, Qt::NoModifier, kutu.center());
}

/// A spin box's up or down arrow.
void OkaTikla(QAbstractSpinBox* s, bool yukari)
{
  // As for the group box: the style is asked where it draws the arrow, with the spin box's own
  // button symbols and frame.
  QStyleOptionSpinBox o;
  o.initFrom(s);
  o.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxEditField;
  o.buttonSymbols = s->buttonSymbols();
  o.frame = s->hasFrame();
  // Both directions are declared enabled, so the arrow's rectangle is asked for regardless of
  // where the value stands.
  o.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
  const QRect ok = s->style()->subControlRect(
    QStyle::CC_SpinBox, &o, yukari ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, s);
  QTest::mouseClick(s, Qt::LeftButton, Qt::NoModifier, ok.center());
}

/// Opens a combo box's list with a click and goes to its row with the
/// arrow keys, Return choosing it.
void SatiraTikla(QComboBox* c, int satir)
{
  // The first click opens the popup; the keys below go to its list view.
  QTest::mouseClick(c, Qt::LeftButton);
  QAbstractItemView* liste = c->view();
  // A row of -1, as findText gives for a missing text, or a popup that does not show within 2 s,
  // leaves the combo as it is.
  if (satir < 0 || !QTest::qWaitFor([liste]() { return liste->isVisible(); }, 2000))
  {
    return;
  }
  // Moves relative to the popup's current row: current 1 and target 4 give three Down presses;
  // target 0 from 2 gives two Up presses.
  const int adim = satir - liste->currentIndex().row();
  for (int i = 0; i < std::abs(adim); ++i)
  {
    QTest::keyClick(liste, adim > 0 ? Qt::Key_Down : Qt::Key_Up);
  }
  QTest::keyClick(liste, Qt::Key_Return);
  // If Return did not close the list, it is hidden here so the next step does not start with a
  // popup up.
  if (liste->isVisible())
  {
    c->hidePopup();
  }
}

}

// Builds an answer for RastgeleYanitlar that takes only windows inheriting the named class and
// returns at once; the work in f runs later from a zero timer, so Yokla has returned before f
// clicks in the window and opens further modal windows.
RastgeleYanitlar::Yanit Icinde(const char* sinif, std::function<void(QWidget*)> f)
{
  return [sinif, f](QWidget* w) {
    if (!w->inherits(sinif))
    {
      return false;
    }
    // If the window is gone before the timer fires, f is skipped.
    QPointer<QWidget> p(w);
    QTimer::singleShot(0, w, [p, f]() {
      if (p)
      {
        f(p);
      }
    });
    return true;
  };
}

// --- The result panel ----------------------------------------------------------------------

QString RastgeleOturum::PanelIzi() const
{
  // Fixed order: four check boxes and three group boxes as 0/1, five combo indexes, two factors,
  // then the scale label, so two traces compare field by field.
  QStringList iz;
  for (QCheckBox* k : { this->Ui->NumaralandirmaCBox, this->Ui->MesnetGosterCBox, this->Ui->MafsalGosterCBox,
         this->Ui->KameralariBaglaCBox })
  {
    iz << QString::number(k->isChecked());
  }
  for (QGroupBox* g : { this->Ui->DeplasmanGBox, this->Ui->ReaksiyonDiagramGBox, this->Ui->YukGbox })
  {
    iz << QString::number(g->isChecked());
  }
  for (QComboBox* c : { this->Ui->CephelerCBox, this->Ui->ReaksiyonTipiCBox, this->Ui->YukCesitiReaksiyon,
         this->Ui->YukTipleriComBox, this->Ui->DeplasmanYTipiComBox })
  {
    iz << QString::number(c->currentIndex());
  }
  for (QDoubleSpinBox* s : { this->Ui->CarpanSpinBox, this->Ui->CarpanSpinBoxY })
  {
    iz << QString::number(s->value());
  }
  iz << this->Ui->OlcekDeplasmanLabel->text();
  return iz.join(' ');
}

// Picks one widget a user could click now, clicks it as a user does and returns its name with the
// state it was left in.
QString RastgeleOturum::SonucDugmesi()
{
  if (!this->Ui->dockWidget->isVisible())
  {
    return QStringLiteral("(no result panel)");
  }
  // Lives for the whole step, so any message box the click raises gets Ok and is noted in Gorulen.
  RastgeleYanitlar y({ QMessageBox::Ok }, QString(), &this->Gorulen);
  // What a user can click now: shown and enabled (a group box's widgets
  // only while it is on), a list with a row to change to.
  std::vector<QWidget*> adaylar;
  for (QWidget* w : std::initializer_list<QWidget*>{ this->Ui->NumaralandirmaCBox, this->Ui->MesnetGosterCBox,
         this->Ui->MafsalGosterCBox, this->Ui->KameralariBaglaCBox, this->Ui->DeplasmanGBox,
         this->Ui->ReaksiyonDiagramGBox, this->Ui->YukGbox, this->Ui->OlcekArtiButton, this->Ui->OlcekEksiButton,
         this->Ui->CephelerCBox, this->Ui->ReaksiyonTipiCBox, this->Ui->YukCesitiReaksiyon,
         this->Ui->YukTipleriComBox, this->Ui->DeplasmanYTipiComBox, this->Ui->CarpanSpinBox,
         this->Ui->CarpanSpinBoxY })
  {
    auto* c = qobject_cast<QComboBox*>(w);
    // A combo needs at least two rows, or no other row can be chosen.
    if (w->isVisible() && w->isEnabled() && (!c || c->count() > 1))
    {
      adaylar.push_back(w);
    }
  }
  QWidget* w = this->Rastgele(adaylar);
  // Rastgele gives null when no widget qualifies.
  if (!w)
  {
    return QStringLiteral("(nothing to click)");
  }
  QString ne = w->objectName();
  if (auto* g = qobject_cast<QGroupBox*>(w))
  {
    GrupKutusunaTikla(g);
    // The state is read after the click, so the note tells the new state.
    ne += g->isChecked() ? QStringLiteral(" on") : QStringLiteral(" off");
  }
  else if (auto* k = qobject_cast<QCheckBox*>(w))
  {
    Isaretle(k);
    ne += k->isChecked() ? QStringLiteral(" on") : QStringLiteral(" off");
  }
  else if (auto* c = qobject_cast<QComboBox*>(w))
  {
    // With a die value from 0 to count-2 the offset runs from 1 to count-1, so the target is
    // another row: count 3, current 2, die 1 gives (2+1+1)%3 = 1.
    const int satir = (c->currentIndex() + 1 + this->Zar(c->count() - 1)) % c->count();
    SatiraTikla(c, satir);
    ne += QStringLiteral(" %1").arg(c->currentText());
  }
  else if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
  {
    OkaTikla(s, this->Zar(2) == 0);
    ne += QStringLiteral(" %1").arg(s->text());
  }
  else
  {
    // Only the two scale buttons reach here, so the cast holds; the note records the scale they
    // leave on the label.
    QTest::mouseClick(static_cast<QAbstractButton*>(w), Qt::LeftButton);
    ne += QStringLiteral(" %1").arg(this->Ui->OlcekDeplasmanLabel->text());
  }
  return ne;
}

// Picks a random row of the named list when there is a choice, then clicks the named button; the
// text is read before the click, which may change the list.
QString RastgeleOturum::SecVeTikla(QWidget* pencere, const char* liste, const char* dugme)
{
  auto* l = Bul<QComboBox>(pencere, liste);
  if (l->count() > 1)
  {
    SatiraTikla(l, this->Zar(l->count()));
  }
  const QString secilen = l->currentText();
  QTest::mouseClick(Bul<QPushButton>(pencere, dugme), Qt::LeftButton);
  return secilen;
}

// --- The module designer ---------------------------------------------------------------------

QString RastgeleOturum::ModulTasarimi()
{
  QString ne;
  // Yes is preferred to Ok, and any file dialog gets the sample module's file; the designer itself
  // is left to TasarimAdimi.
  RastgeleYanitlar y({ QMessageBox::Yes, QMessageBox::Ok }, this->OrnekModulDosyasi, &this->Gorulen,
    Icinde("vkiModulTasarlaGui", [this, &ne](QWidget* w) { ne = this->TasarimAdimi(w); }));
  // The designer runs its modal loop inside trigger(), so the answer has written ne by the time it
  // returns.
  this->Ui->action_Modul_Ayarlari->trigger();
  return ne;
}

namespace
{
/// A right-click in the module view on the element, seen from close by
/// (a member's middle, a flange's rim in front of the post it rings), with
/// Ctrl or not; its menu gets the entry `secim`, or is closed.
QString ModuldeSagTik(vkiModulTasarlaGui* d, vkiElemanTaban* e, bool flans, bool ctrl, const QString& secim)
{
  // The camera looks at the element's midpoint in parallel projection, so the projected point is
  // the element's place on the screen.
  auto* ekran = d->findChild<vkiZelvorModulEkrani*>();
  vtkRenderer* r = d->GetRenderer();
  const double* p = e->GetBaslangicNoktasiPtr();
  const double* q = e->GetBitisNoktasiPtr();
  double m[3] = { (p[0] + q[0]) / 2, (p[1] + q[1]) / 2, (p[2] + q[2]) / 2 };
  vtkCamera* kamera = r->GetActiveCamera();
  kamera->ParallelProjectionOn();
  kamera->SetFocalPoint(m);
  // From the outer side: the designer's wall stands behind the module.
  kamera->SetPosition(m[0] + 2000, m[1] - 1200, m[2] + 900);
  kamera->SetViewUp(0, 0, 1);
  // A smaller scale zooms in on a flange, whose rim is only a few centimetres wide.
  kamera->SetParallelScale(flans ? 15 : 40);
  r->ResetCameraClippingRange();
  if (flans)
  {
    // The flange's radius is 7.68 cm, the post's 2.4 cm.
    const double k = 6.0 / std::hypot(2000.0, 1200.0);
    m[0] += 2000 * k;
    m[1] -= 1200 * k;
  }
  // The view is drawn with the new camera before the point is projected, so the click meets the
  // picture it was computed from.
  CizVeBekle(ekran);
  r->SetWorldPoint(m[0], m[1], m[2], 1.0);
  r->WorldToDisplay();
  const double* g = r->GetDisplayPoint();
  // VTK counts display y up from the bottom, Qt down from the top: display y 0 is widget row
  // height-1; adding 0.5 rounds.
  const QPoint yer(static_cast<int>(g[0] + 0.5), ekran->height() - 1 - static_cast<int>(g[1] + 0.5));
  return SagTikla(ekran, yer, ctrl, secim.isEmpty() ? QStringList() : QStringList{ secim });
}
}

QString RastgeleOturum::TasarimAdimi(QWidget* w)
{
  // Icinde passes only widgets inheriting vkiModulTasarlaGui, so the cast holds.
  auto* d = static_cast<vkiModulTasarlaGui*>(w);
  vkiElemanlarZelvor::ZelvorModulu* m = gModul();
  QString ne;
  // A module changed here before is as often as not taken back to the
  // sample bay from its file, as a user keeps a good module.
  if (OturumGozu::ModulTarifi() != this->OrnekModulTarifi && this->Zar(2) == 0)
  {
    // The load button opens a file dialog, which the answerer fills with the sample module's file.
    QTest::mouseClick(Bul<QPushButton>(d, "YukleButton"), Qt::LeftButton);
    QTest::mouseClick(Bul<QPushButton>(d, "TamamButton"), Qt::LeftButton);
    return QStringLiteral("open the sample module, OK");
  }
  // The module view is clicked once it is on the screen at its size.
  QWidget* ekran = d->findChild<vkiZelvorModulEkrani*>();
  // A view that never gets its size is only noted; the step goes on.
  if (!QTest::qWaitForWindowExposed(d) ||
    !QTest::qWaitFor([ekran]() { return ekran->width() > 100 && ekran->height() > 100; }, 2000))
  {
    this->Gorulen << QStringLiteral("the module view has no size");
  }
  switch (this->Zar(4))
  {
    case 0:
    {
      std::vector<vkiElemanTaban*> uyeler(m->GetMembers().begin(), m->GetMembers().end());
      vkiElemanTaban* u = this->Rastgele(uyeler);
      ne = u ? QStringLiteral("delete a member: %1").arg(ModuldeSagTik(d, u, false, false, U("Elemanı Sil")))
             : QStringLiteral("(no member)");
      break;
    }
    case 1:
      ne = QStringLiteral("delete the level %1").arg(this->SecVeTikla(d, "BaglantiComboBox", "BaglantiSil"));
      break;
    case 2:
    {
      // A height the module has no level at yet.
      std::vector<int> bos;
      // Candidate heights run 10, 20, … 190; when all nineteen are taken, 100 is used.
      for (int z = 10; z < 200; z += 10)
      {
        if (!m->GetConnectionHeights().contains(z))
        {
          bos.push_back(z);
        }
      }
      const QString z = QString::number(bos.empty() ? 100 : bos[static_cast<size_t>(this->Zar(static_cast<int>(bos.size())))]);
      Yaz(Bul<QLineEdit>(d, "BaglantiLine"), z);
      QTest::mouseClick(Bul<QPushButton>(d, "BaglantiEkle"), Qt::LeftButton);
      ne = QStringLiteral("add the level %1").arg(z);
      break;
    }
    default:
    {
      // A ledger or a transom: two feet of one level that share x or y.
      const auto& flanslar = m->GetConnectionFlanges();
      // Connection flanges are taken in groups of four per level: flange 4*s+a is foot a of level
      // s.
      const int seviyeler = static_cast<int>(flanslar.size()) / 4;
      if (seviyeler == 0)
      {
        ne = QStringLiteral("(no level to add a member on)");
        break;
      }
      const int s = this->Zar(seviyeler), a = this->Zar(4);
      vkiElemanTaban* f1 = flanslar[static_cast<size_t>(4 * s + a)];
      // The next foot round the level, foot 3 going back to foot 0.
      vkiElemanTaban* f2 = flanslar[static_cast<size_t>(4 * s + (a + 1) % 4)];
      // Left-click selects the first foot, Ctrl-click adds the second, both with their menus
      // closed; the third right-click picks the add entry.
      ModuldeSagTik(d, f1, true, false, QString());
      ModuldeSagTik(d, f2, true, true, QString());
      ne = QStringLiteral("add a member at %1: %2")
             .arg(f1->GetBaslangicNoktasiPtr()[2])
             .arg(ModuldeSagTik(d, f1, true, false, U("Eleman Ekle")));
      break;
    }
  }
  if (this->Zar(2) == 0)
  {
    QTest::mouseClick(Bul<QPushButton>(d, "TamamButton"), Qt::LeftButton);
    return ne + QStringLiteral(", OK");
  }
  // Half the time the dialog is left with Escape instead of OK.
  QTest::keyClick(d, Qt::Key_Escape);
  return ne + QStringLiteral(", Escape");
}

// --- The section library ----------------------------------------------------------------------

QString RastgeleOturum::KesitKutuphanesi()
{
  QString ne;
  RastgeleYanitlar y({ QMessageBox::Yes, QMessageBox::Ok }, QString(), &this->Gorulen,
    Icinde("KesitMalzemeGui", [this, &ne](QWidget* w) { ne = this->KutuphaneAdimi(w); }));
  this->Ui->action_Kesit_Ayarlari->trigger();
  return ne;
}

QString RastgeleOturum::KutuphaneAdimi(QWidget* d)
{
  QStringList var;
  // Drops names the library no longer holds, so a delete never picks a section already gone.
  for (const KesitKaydi* k : OturumGozu::Kesitler())
  {
    if (this->OturumKesitleri.contains(k->GetKesit()->GetAdi()))
    {
      var << k->GetKesit()->GetAdi();
    }
  }
  this->OturumKesitleri = var;
  QString ne;
  // Adds when there is nothing to delete, and otherwise two times in three.
  if (var.isEmpty() || this->Zar(3) > 0)
  {
    // A tube of a radius the library does not have yet.
    const QString ad = QStringLiteral("R%1-%2").arg(this->Tohum).arg(++this->KesitNo);
    Yaz(Bul<QLineEdit>(d, "KesitIsmi"), ad);
    Yaz(Bul<QLineEdit>(d, "YukseklikRText"), QString::number(20 + this->KesitNo % 10));
    Yaz(Bul<QLineEdit>(d, "ProfilKalinligiText"), QStringLiteral("3"));
    QTest::mouseClick(Bul<QPushButton>(d, "EkleDegistirButton"), Qt::LeftButton);
    // The new name is kept only if the library now holds it; other entries append empty strings,
    // removed just below.
    for (const KesitKaydi* k : OturumGozu::Kesitler())
    {
      this->OturumKesitleri << (k->GetKesit()->GetAdi() == ad ? ad : QString());
    }
    this->OturumKesitleri.removeAll(QString());
    ne = QStringLiteral("add %1").arg(ad);
  }
  else
  {
    const QString ad = var[this->Zar(var.size())];
    // The radio button switches the dialog to changing or deleting an existing section.
    Isaretle(Bul<QRadioButton>(d, "KesitDegistirSil"));
    auto* liste = Bul<QComboBox>(d, "MevcutKesitler");
    SatiraTikla(liste, liste->findText(ad));
    QTest::mouseClick(Bul<QPushButton>(d, "SilButton"), Qt::LeftButton);
    // Reports the deleted name and the list's text after the delete.
    ne = QStringLiteral("delete %1 (%2)").arg(ad, liste->currentText());
  }
  QTest::mouseClick(Bul<QPushButton>(d, "pushButton"), Qt::LeftButton);
  return ne;
}

// --- Project values and combinations -------------------------------------------------------------

QString RastgeleOturum::ProjeDegerleri()
{
  // Drawn before the window opens, so the returned note matches what was typed.
  const QString ad = QStringLiteral("Rastgele %1").arg(this->Zar(1000));
  const int sinif = this->Zar(6);
  RastgeleYanitlar y({ QMessageBox::Ok }, QString(), &this->Gorulen, [ad, sinif](QWidget* w) {
    auto* d = qobject_cast<vkiGlobalProjeDegerleri*>(w);
    if (!d)
    {
      return false;
    }
    Yaz(Bul<QLineEdit>(d, "IsinAdi"), ad);
    // Rows are counted from 0 here and reported from 1.
    SatiraTikla(Bul<QComboBox>(d, "comboBox"), sinif);
    // Queued, so the answer returns before the dialog closes.
    QMetaObject::invokeMethod(
      Bul<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok), "click", Qt::QueuedConnection);
    return true;
  });
  this->Ui->action_Proje_Ayarlar->trigger();
  return QStringLiteral("\"%1\", load class %2").arg(ad).arg(sinif + 1);
}

QString RastgeleOturum::Kombinler()
{
  QString ne;
  // Captured by reference: each name prompt gets the next number, e.g. 41 gives K42, then K43.
  int adNo = this->Zar(100000);
  RastgeleYanitlar::Yanit kombinler = Icinde("vkfKombinDialog", [this, &ne](QWidget* d) {
    switch (this->Zar(3))
    {
      case 0:
        ne = QStringLiteral("add a combination");
        QTest::mouseClick(Bul<QPushButton>(d, "KombinEkleButton"), Qt::LeftButton);
        break;
      case 1:
        ne = QStringLiteral("delete a combination");
        QTest::mouseClick(Bul<QPushButton>(d, "KombinSilButton"), Qt::LeftButton);
        break;
      default:
        ne = QStringLiteral("add the load %1").arg(this->SecVeTikla(d, "YukCesitiComboBox", "YukEkleButton"));
        break;
    }
    QTest::mouseClick(Bul<QPushButton>(d, "pushButton_4"), Qt::LeftButton);
  });
  // A new combination's name, a new one each time it is asked (a name in
  // use is refused and asked again); its set as offered.
  RastgeleYanitlar y({ QMessageBox::Yes, QMessageBox::Ok }, QString(), &this->Gorulen,
    [kombinler, &adNo](QWidget* w) {
      auto* girdi = qobject_cast<QInputDialog*>(w);
      // An input dialog with no combo items is the name prompt; one offering a set falls through,
      // kombinler declines it, and the default answer accepts it as offered.
      if (girdi && girdi->comboBoxItems().isEmpty())
      {
        girdi->setTextValue(QStringLiteral("K%1").arg(++adNo));
        QMetaObject::invokeMethod(girdi, "accept", Qt::QueuedConnection);
        return true;
      }
      return kombinler(w);
    });
  // The combinations dialog's modal loop, with every answer above, runs inside trigger().
  this->Ui->actionKombine_Ayarlar->trigger();
  return ne;
}
