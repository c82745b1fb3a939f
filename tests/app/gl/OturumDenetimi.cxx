/*
 * Reads the window's and the document's inner state and runs the session checks on it. The
 * `OturumGozu` reads fetch facades, elements, selection, result state, undo history and per-entry
 * section uses, and render the document and module as sorted text or saved bytes. `ElemanTakibi`
 * registers on each element it sees in a facade, so a later deletion moves the pointer from
 * `Canli` to `Olen` and can be judged by address alone. `Denetle` feeds that tracker before it
 * judges undo entries. `TabaniAl` fixes a per-entry baseline that `SayimiDenetle` compares against
 * and `TabaniGuncelle` extends.
 */
#include "OturumDenetimi.h"

#include "app/vkiMainWindow.h"
#include "app/vkiMainWindowForm.h"

#include "analysis/vkiKesit.h"
#include "scaffold/Proje/KesitKaydi.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Proje/vkiZelvorProjesi.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCepheler.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorEgimliCephe.h"
#include "scaffold/Zelvor/Dosya/ZelvorDosyaKabi.h"
#include "scaffold/Zelvor/Dosya/vkfZelvorProjectSave.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorTemel.h"
#include "scaffold/Zelvor/Islem/vkfProcessHandler.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"
#include "scaffold/Zelvor/Modul/ZelvorModulu.h"
#include "views/ElemanKomutlari.h"
#include "toolkit/Core/Grid/vkfLineMapper.h"
#include "views/vkfZelvorAnaEkrani.h"

#include <QComboBox>
#include <QTemporaryDir>

#include <vtkActor.h>
#include <vtkRenderer.h>

#include <algorithm>

// --- The reads of inner state ------------------------------------------------------

namespace OturumGozu
{
const QVector<vkiZelvorCephe*>& Cepheler()
{
  return gCepheler()->GetFacades();
}

std::vector<vkiElemanTaban*> Elemanlar()
{
  std::vector<vkiElemanTaban*> v;
  for (vkiZelvorCephe* c : Cepheler())
  {
    const QVector<vkiElemanTaban*> elemanlar = c->GetElements();
    v.insert(v.end(), elemanlar.begin(), elemanlar.end());
  }
  return v;
}

QVector<vkiElemanTaban*> Secim(const vkiMainWindow& w)
{
  return w.GetUi()->MainWindow->GetSelectionOrder();
}

std::vector<vkiZelvorCephe*> AnalizEdilecekler(const vkiMainWindow& w)
{
  return w.GetFacadesToAnalyse();
}

std::vector<vkiZelvorCephe*> AnalizEdilenler(const vkiMainWindow& w)
{
  return w.GetAnalizEdilenCepheler();
}

vkiZelvorCephe* Gosterilen(const vkiMainWindow& w)
{
  return w.GetGosterilenCephe();
}

vkiZelvorCephe* ReferansCephesi(const vkiMainWindow& w)
{
  return w.GetUi()->MainWindow->GetReferenceFacade();
}

std::vector<GecmisGirdisi> Gecmis()
{
  std::vector<GecmisGirdisi> v;
  // The document's own history: the one its commands record in.
  const vkfProcessHandler* h = vkiZelvorProjesi::Current()->GetIslemler();
  // With no process handler the loop does not run and the history is empty.
  for (int k = 0; h && k < h->GetNumberOfEntries(); ++k)
  {
    const ProcessRecord* r = h->GetEntry(k);
    GecmisGirdisi g;
    g.Elemanlar = r->Elements;
    // A column's ledger is held apart from `Elements` in the record, so it is appended to be
    // checked like the others.
    if (r->EndElement)
    {
      g.Elemanlar << r->EndElement;
    }
    // A deletion undone last and an addition beyond the undo point hold
    // their elements out of the scene.
    g.Sahip = (r->Kind == ProcessKind::RemoveItems && k <= h->GetCurrentIndex()) ||
      (r->Kind == ProcessKind::AddItems && k > h->GetCurrentIndex());
    // For example, with the undo point at 2, a `RemoveItems` at 1 and an `AddItems` at 3 both hold
    // their elements, while a `RemoveItems` at 3 does not.
    v.push_back(g);
  }
  return v;
}

const QVector<KesitKaydi*>& Kesitler()
{
  return gKesitler;
}

std::vector<int> DisKullanimlar()
{
  // Keyed by the record each counted element resolves to; entries that no element uses read as 0
  // through `operator[]`.
  std::map<const KesitKaydi*, int> sayilan;
  for (vkiElemanTaban* e : Elemanlar())
  {
    if (CountsSectionUse(e))
    {
      ++sayilan[FindSectionRecord(e->GetKesit())];
    }
  }
  std::vector<int> dis;
  for (const KesitKaydi* k : gKesitler)
  {
    // Use count minus facade uses, e.g. a `KullanimSayisi` of 5 with 3 counted facade elements
    // gives 2. The vector follows `gKesitler` order, which `SayimiDenetle` relies on to index it.
    dis.push_back(k->KullanimSayisi - sayilan[k]);
  }
  return dis;
}

namespace
{
QString Nokta(const double* p)
{
  // Three decimals per coordinate, so texts compare equal only when every coordinate agrees to
  // that precision.
  return QStringLiteral("(%1 %2 %3)").arg(p[0], 0, 'f', 3).arg(p[1], 0, 'f', 3).arg(p[2], 0, 'f', 3);
}

QString ElemanTarifi(vkiElemanTaban* x)
{
  const int* birlesim = x->GetBirlesimSekli();
  // A missing section or join shape prints "-" rather than being read through a null pointer.
  return QStringLiteral("  %1 %2-%3 %4 %5")
    .arg(x->GetClassName(), Nokta(x->GetBaslangicNoktasiPtr()), Nokta(x->GetBitisNoktasiPtr()),
      x->GetKesit() ? x->GetKesit()->GetAdi() : QStringLiteral("-"),
      birlesim ? QString::number(*birlesim) : QStringLiteral("-"));
}

// Every value of the facade's record, and the base height.
QString CepheTarifi(const vkiZelvorCephe& c)
{
  QString t = QStringLiteral("%1 %2 (%3 %4)-(%5 %6) ref %7 wall %8/%9 base %10 %11x%12 anchor %13%14 brace %15 "
                             "[%16] [%17] [%18]")
                .arg(c.GetClassName(), c.GetName())
                .arg(c.GetP1()[0])
                .arg(c.GetP1()[1])
                .arg(c.GetP2()[0])
                .arg(c.GetP2()[1])
                .arg(c.GetReferenceDistance())
                .arg(c.GetWallDistance())
                .arg(c.GetWallDistanceOverride())
                .arg(c.GetBaseHeight())
                .arg(c.GetRowCount())
                .arg(c.GetColumnCount())
                .arg(c.GetAnchorStep())
                .arg(c.GetStaggeredAnchors() ? QStringLiteral(" staggered") : QString())
                .arg(c.GetBracingSystem())
                .arg(c.GetDiagonalMacro(), c.GetLengthExceptions(), c.GetStairsMacro());
  // Only a sloped facade adds its own values, so a plain facade and a sloped one never describe
  // alike.
  if (const auto* egimli = dynamic_cast<const vkiZelvorEgimliCephe*>(&c))
  {
    t += QStringLiteral(" rise %1 gap %2%3 parts %4")
           .arg(egimli->GetRise())
           .arg(egimli->GetModuleGap())
           .arg(egimli->GetOutward() ? QStringLiteral(" outward") : QString())
           .arg(egimli->GetPartCount());
  }
  return t;
}
}

QStringList Tarif()
{
  const vkiZelvorCepheler& plan = *gCepheler();
  QStringList t{ QStringLiteral("plan origin (%1 %2) scale %3 height %4")
                   .arg(plan.GetOrigin()[0])
                   .arg(plan.GetOrigin()[1])
                   .arg(plan.GetScale())
                   .arg(plan.GetBuildingHeight()) };
  for (vkiZelvorCephe* c : Cepheler())
  {
    QStringList e;
    for (vkiElemanTaban* x : c->GetElements())
    {
      e << ElemanTarifi(x);
    }
    // Elements are sorted per facade, so their listing order does not change the text; facades and
    // library entries keep document order.
    e.sort();
    t << CepheTarifi(*c) << QStringLiteral("%1 elements").arg(e.size()) << e;
  }
  for (const KesitKaydi* k : gKesitler)
  {
    t << QStringLiteral("section %1").arg(k->GetKesit()->GetAdi());
  }
  return t;
}

QString ModulTarifi()
{
  QStringList t;
  for (vkiElemanTaban* u : gModul()->GetMembers())
  {
    t << ElemanTarifi(u);
  }
  // Members are sorted, but connection heights follow in their own order, so a reordering of
  // heights shows as a difference.
  t.sort();
  for (double z : gModul()->GetConnectionHeights())
  {
    t << QString::number(z);
  }
  return t.join('\n');
}

QByteArray Baytlar()
{
  return vkfZelvorProjectSave::WrittenBytes(*vkiZelvorProjesi::Current(), nullptr, true);
}
}

// --- Elements destroyed --------------------------------------------------------------

ElemanTakibi::~ElemanTakibi()
{
  // Unregisters from every element still alive, so no deletion notice reaches a destroyed tracker.
  for (vkiElemanTaban* e : this->Canli)
  {
    e->RemoveIzleyici(this);
  }
}

void ElemanTakibi::Gor(vkiElemanTaban* e)
{
  // Registers only once per element however often it is seen.
  if (!this->Canli.contains(e))
  {
    e->AddIzleyici(this);
    this->Canli.insert(e);
  }
  // An address reused by a new element, or seen alive again, stops counting as destroyed.
  this->Olen.remove(e);
}

void ElemanTakibi::ElemanSiliniyor(vkiElemanTaban* e)
{
  // Reached when a watched element reports its deletion: from then on the pointer is only
  // compared, never read.
  this->Canli.remove(e);
  this->Olen.insert(e);
}

// --- Checks ----------------------------------------------------------------------------

namespace
{
QString Adres(const void* p)
{
  // Prints the pointer as hex without dereferencing it, safe for a freed address.
  return QString::number(reinterpret_cast<quintptr>(p), 16);
}
}

QString OturumDenetimi::Denetle(const vkiMainWindow& w)
{
  const QVector<vkiZelvorCephe*>& cepheler = OturumGozu::Cepheler();
  const auto canli = [&cepheler](vkiZelvorCephe* c) { return cepheler.contains(c); };
  // Pointers are compared, never followed: a freed element or facade must
  // not be read to be found.
  for (vkiElemanTaban* e : OturumGozu::Secim(w))
  {
    // `count` compares pointers, so a freed selected element is found as listed 0 times without
    // being read.
    int n = 0;
    for (vkiZelvorCephe* c : cepheler)
    {
      n += c->GetElements().count(e);
    }
    if (n != 1)
    {
      return QStringLiteral("a selected element (%1) is listed %2 times in the facades, not once").arg(Adres(e)).arg(n);
    }
  }
  QSet<vkiElemanTaban*> cephede;
  for (vkiZelvorCephe* c : cepheler)
  {
    QVector<vkiElemanTaban*> v = c->GetElements();
    // Sorting by address brings duplicates next to each other for `adjacent_find`; both entries
    // are alive, so reading the class name is sound.
    std::sort(v.begin(), v.end());
    const auto ikinci = std::adjacent_find(v.begin(), v.end());
    if (ikinci != v.end())
    {
      return QStringLiteral("%1 lists an element (%2) twice").arg(c->GetName(), (*ikinci)->GetClassName());
    }
    for (vkiElemanTaban* e : v)
    {
      // Every facade element is marked alive before the undo history is judged, so `Olu` reflects
      // deletions since the last step.
      this->Takip.Gor(e);
      cephede.insert(e);
    }
  }

  // The result state and the facade choice.
  for (vkiZelvorCephe* c : OturumGozu::AnalizEdilenler(w))
  {
    if (!canli(c))
    {
      return QStringLiteral("the result state names an analysed facade (%1) that is gone").arg(Adres(c));
    }
  }
  if (vkiZelvorCephe* c = OturumGozu::Gosterilen(w); c && !canli(c))
  {
    return QStringLiteral("the result state shows a facade (%1) that is gone").arg(Adres(c));
  }
  QStringList adlar;
  for (vkiZelvorCephe* c : cepheler)
  {
    adlar << c->GetName();
  }
  const QComboBox* secim = w.GetUi()->CephelerCBox;
  QStringList secenekler;
  for (int i = 0; i < secim->count(); ++i)
  {
    secenekler << secim->itemText(i);
    // Every entry of the facade combo box must be the name of an existing facade.
    if (!adlar.contains(secim->itemText(i)))
    {
      return QStringLiteral("the facade choice offers \"%1\", which no facade is called").arg(secim->itemText(i));
    }
  }
  // With results ready, the combo box must list exactly the analysed facades, in the same order.
  if (w.GetSonuclarHazir())
  {
    QStringList analiz;
    for (vkiZelvorCephe* c : OturumGozu::AnalizEdilenler(w))
    {
      analiz << c->GetName();
    }
    if (analiz != secenekler)
    {
      return QStringLiteral("the facade choice offers \"%1\", the analysed facades are \"%2\"")
        .arg(secenekler.join(", "), analiz.join(", "));
    }
  }
  if (vkiZelvorCephe* c = OturumGozu::ReferansCephesi(w); c && !canli(c))
  {
    return QStringLiteral("the reference point names a facade (%1) that is gone").arg(Adres(c));
  }

  // The undo history.
  const std::vector<OturumGozu::GecmisGirdisi> gecmis = OturumGozu::Gecmis();
  for (size_t k = 0; k < gecmis.size(); ++k)
  {
    for (vkiElemanTaban* e : gecmis[k].Elemanlar)
    {
      // A destroyed element is reported before the ownership test, which would otherwise compare a
      // dangling pointer.
      if (this->Takip.Olu(e))
      {
        return QStringLiteral("undo entry %1 names an element (%2) that was destroyed").arg(k).arg(Adres(e));
      }
      if (gecmis[k].Sahip && cephede.contains(e))
      {
        return QStringLiteral("undo entry %1 holds an element (%2) out of the scene that a facade lists")
          .arg(k)
          .arg(Adres(e));
      }
    }
  }
  return QString();
}

QString OturumDenetimi::SayimiDenetle() const
{
  const std::vector<int> dis = OturumGozu::DisKullanimlar();
  const QVector<KesitKaydi*>& kesitler = OturumGozu::Kesitler();
  for (int i = 0; i < kesitler.size(); ++i)
  {
    // Entries the baseline does not know, added since without `TabaniGuncelle`, are skipped.
    const auto once = this->Taban.find(kesitler[i]);
    if (once != this->Taban.end() && once->second != dis[static_cast<size_t>(i)])
    {
      return QStringLiteral("section entry %1 (%2): its use count less the facade elements counted on it "
                            "is %3, %4 before (uses outside the facades)")
        .arg(i)
        .arg(kesitler[i]->GetKesit()->GetAdi())
        .arg(dis[static_cast<size_t>(i)])
        .arg(once->second);
    }
  }
  return QString();
}

void OturumDenetimi::TabaniAl()
{
  // Clearing first makes every entry take its current outside uses, instead of keeping earlier
  // values.
  this->Taban.clear();
  this->TabaniGuncelle();
}

void OturumDenetimi::TabaniGuncelle()
{
  const std::vector<int> dis = OturumGozu::DisKullanimlar();
  const QVector<KesitKaydi*>& kesitler = OturumGozu::Kesitler();
  // Rebuilt from the current library, so entries it lost drop out and kept ones keep their earlier
  // baseline value.
  std::map<const KesitKaydi*, int> yeni;
  for (int i = 0; i < kesitler.size(); ++i)
  {
    const auto once = this->Taban.find(kesitler[i]);
    yeni[kesitler[i]] = once != this->Taban.end() ? once->second : dis[static_cast<size_t>(i)];
  }
  this->Taban = std::move(yeni);
}

QString OturumDenetimi::IsaretiDenetle(const vkiMainWindow& w) const
{
  QByteArray dosyada;
  const QString dosya = w.GetProjectFile();
  // Returns empty (no failure) when the title has a mark, something is selected, or the file
  // cannot be read.
  if (w.HasUnsavedChanges() || !OturumGozu::Secim(w).isEmpty() ||
    ZelvorDosyaKabi::ReadFile(dosya, dosyada) != ZelvorDosyaKabi::Okuma::Tamam)
  {
    return QString();
  }
  vkiZelvorProjesi* belge = vkiZelvorProjesi::Current();
  // The grid mapper is passed so the bytes are written as the real save would write them.
  auto* izgara = dynamic_cast<vkfLineMapper*>(w.GetGridActor()->GetMapper());
  if (vkfZelvorProjectSave::WrittenBytes(*belge, izgara, true) == dosyada)
  {
    return QString(); // the file was written from the document as it is
  }
  // A project read from a file may write entries it shares in another
  // order than the document it was saved from: both read back, the file
  // and the document must then write alike.
  QTemporaryDir klasor;
  // The copy lives in a temporary folder removed when `klasor` leaves scope.
  const QString kopya = klasor.filePath(QStringLiteral("kopya.zpd"));
  vkiZelvorProjesi dosyadan;
  vkiZelvorProjesi bellekten;
  // Both files are read back into fresh projects and written again. A failure to save or open
  // either one ends in the mismatch message.
  if (belge->SaveProject(kopya, izgara) && dosyadan.OpenProject(dosya, nullptr) &&
    bellekten.OpenProject(kopya, nullptr) &&
    vkfZelvorProjectSave::WrittenBytes(dosyadan, nullptr, true) ==
      vkfZelvorProjectSave::WrittenBytes(bellekten, nullptr, true))
  {
    return QString();
  }
  return QStringLiteral("the title has no unsaved mark, but the document differs from its file %1").arg(dosya);
}
