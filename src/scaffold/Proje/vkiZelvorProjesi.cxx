#include "Proje/vkiZelvorProjesi.h"

#include "Proje/AcilisIzleyicisi.h"

#include "Kayit/DegerSinirlari.h"
#include "Proje/KesitKaydi.h"
#include "Proje/KombinKaydi.h"
#include "Proje/vkiGenelNesneler.h"
#include "Zelvor/Cephe/vkiZelvorCepheler.h"
#include "Zelvor/Dosya/vkfZelvorProjectSave.h"
#include "Zelvor/Islem/vkfProcessHandler.h"
#include "Zelvor/Modul/VarsayilanKatalog.h"
#include "Zelvor/Modul/ZelvorModulu.h"
#include "analysis/vkiMalzeme.h"
#include "analysis/vkiYukCesiti.h"
#include "toolkit/Core/Vtk/vkfBuildAccount.h"

#include <QDataStream>
#include <QSet>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

using vkiElemanlarZelvor::ZelvorModulu;

namespace
{
// Every document alive, for ListsEntry. GUI thread only.
std::vector<const vkiZelvorProjesi*>& Belgeler()
{
  static std::vector<const vkiZelvorProjesi*> belgeler;
  return belgeler;
}

// Revisions count across documents, so that a document exchanged in never
// takes the value of one written before.
unsigned long long SonRevizyon = 0;

QByteArray WrittenValues(const ProjeDegerleri& degerler)
{
  QByteArray bytes;
  QDataStream s(&bytes, QIODevice::WriteOnly);
  degerler.Write(s);
  degerler.WriteTutturma(s);
  return bytes;
}

bool Report(bool ok, const vkfZelvorProjectSave& dosya, QString* error)
{
  if (error)
  {
    *error = ok ? QString() : dosya.GetErrorText();
  }
  return ok;
}
}

// --- The open's watcher ----------------------------------------------------------------

void AcilisIzleyicisi::Birak(std::unique_ptr<vkiZelvorProjesi> belge)
{
  belge.reset();
}

// --- Load-case pointer ----------------------------------------------------------------

vkiYukCesitiIsaretcisi::~vkiYukCesitiIsaretcisi()
{
  *this = nullptr;
}

vkiYukCesitiIsaretcisi& vkiYukCesitiIsaretcisi::operator=(vkiYukCesiti* liste)
{
  vkiSetCounted(this->Liste, liste);
  return *this;
}

void vkiYukCesitiIsaretcisi::Swap(vkiYukCesitiIsaretcisi& other) noexcept
{
  std::swap(this->Liste, other.Liste);
}

// --- Document ---------------------------------------------------------------------------

vkiZelvorProjesi::vkiZelvorProjesi()
  : Revizyon(++SonRevizyon)
{
  Belgeler().push_back(this);
}

vkiZelvorProjesi::~vkiZelvorProjesi()
{
  this->DropContent();
  delete this->Islemler;
  auto& belgeler = Belgeler();
  belgeler.erase(std::remove(belgeler.begin(), belgeler.end(), this), belgeler.end());
}

vkiZelvorProjesi* vkiZelvorProjesi::Current()
{
  static vkiZelvorProjesi* const belge = new vkiZelvorProjesi;
  return belge;
}

ZelvorModulu* vkiZelvorProjesi::GetModul()
{
  if (!this->Modul)
  {
    this->Modul = ZelvorModulu::New();
    this->Modul->SetProje(this);
    this->AnnounceModule(nullptr);
  }
  return this->Modul;
}

vkiZelvorCepheler* vkiZelvorProjesi::GetCepheler()
{
  if (!this->Cepheler)
  {
    this->Cepheler = vkiZelvorCepheler::New();
    this->Cepheler->SetProje(this);
    this->Dinle(&this->Cepheler->GetIzleyiciler());
  }
  return this->Cepheler;
}

vkfProcessHandler* vkiZelvorProjesi::GetIslemler()
{
  if (!this->Islemler)
  {
    this->Islemler = new vkfProcessHandler;
    // The collection object stays this document's across exchanges.
    this->Islemler->Dinle(&this->GetCepheler()->GetIzleyiciler());
    // Every edit recorded, undone or redone passes here.
    QObject::connect(this->Islemler, &vkfProcessHandler::Changed, this->Islemler, [this] { this->Degisti(); });
  }
  return this->Islemler;
}

// --- Revision -------------------------------------------------------------------------

void vkiZelvorProjesi::Degisti()
{
  if (this->AcikDuzenlemeler > 0)
  {
    return; // the outermost Duzenleme compares what the file would keep
  }
  this->Revizyon = ++SonRevizyon;
  this->BelgeIzleyicileri.Duyur([](vkiBelgeIzleyicisi& i) { i.BelgeDegisti(); });
}

void vkiZelvorProjesi::CepheDegisiyor(const CepheDegisimi&)
{
  this->Degisti();
}

void vkiZelvorProjesi::SetDegerler(const ProjeDegerleri& degerler)
{
  const bool farkli = WrittenValues(degerler) != WrittenValues(this->Degerler);
  this->Degerler = degerler;
  if (farkli)
  {
    this->Degisti();
  }
}

vkiZelvorProjesi::Duzenleme::Duzenleme(vkiZelvorProjesi& belge)
  : Belge(belge)
  , Once(belge.AcikDuzenlemeler == 0 ? vkfZelvorProjectSave::WrittenBytes(belge, nullptr, true) : QByteArray())
{
  ++belge.AcikDuzenlemeler;
}

vkiZelvorProjesi::Duzenleme::~Duzenleme()
{
  if (--this->Belge.AcikDuzenlemeler > 0)
  {
    return;
  }
  bool degisti = true;
  try
  {
    degisti = vkfZelvorProjectSave::WrittenBytes(this->Belge, nullptr, true) != this->Once;
  }
  catch (...)
  {
    // Unknown is taken as changed: a change must never go unmarked.
  }
  if (degisti)
  {
    this->Belge.Degisti();
  }
}

KesitKaydi* vkiZelvorProjesi::FindSectionRecord(const vkiKesit* kesit) const
{
  return ::FindSectionRecord(this->Kesitler, kesit);
}

bool vkiZelvorProjesi::ListsEntry(const KesitKaydi* kayit)
{
  const auto& belgeler = Belgeler();
  return std::any_of(belgeler.begin(), belgeler.end(),
    [kayit](const vkiZelvorProjesi* b)
    { return b->Kesitler.contains(const_cast<KesitKaydi*>(kayit)); });
}

void vkiZelvorProjesi::DropContent()
{
  // Facades and module count their uses down while the library lists the
  // entries; then the library goes. The history hears of the facades going
  // (and drops the elements it holds) while they are whole.
  delete this->Cepheler;
  this->Cepheler = nullptr;
  ZelvorModulu* modul = this->Modul;
  this->Modul = nullptr;
  this->AnnounceModule(modul);
  delete modul;
  QVector<KesitKaydi*> kayitlar;
  kayitlar.swap(this->Kesitler); // unlisted first, so the entries may go
  qDeleteAll(kayitlar);
  for (vkiMalzeme* malzeme : this->Malzemeler)
  {
    malzeme->UnRegister();
  }
  this->Malzemeler.clear();
  this->AnkrajKesiti = nullptr;
  this->AnkrajGirmeMesafesi = 0.0;
  this->AyakAtimModu = 0;
  this->YukCesitleri = nullptr;
  // The combinations name the cases of that list by id: they go with it.
  KombinKaydi::DeleteAll(this->Kombinler);
  this->Degerler = ProjeDegerleri();
}

void vkiZelvorProjesi::Reset()
{
  // The collection object stays (windows keep it): an empty document's
  // content takes this one's place, and the old content goes with it.
  vkfSpeedyPolyDataMapper* modulCizici = this->Modul ? this->Modul->GetMapper() : nullptr;
  {
    vkiZelvorProjesi bos;
    if (this->Cepheler)
    {
      bos.GetCepheler();
    }
    this->Swap(bos);
  }
  this->KatalogDolu = false;
  if (modulCizici)
  {
    this->GetModul()->SetMapper(modulCizici);
  }
}

void vkiZelvorProjesi::FillCatalogue()
{
  FillDefaultCatalogue(*this);
  this->KatalogDolu = true;
}

void vkiZelvorProjesi::Swap(vkiZelvorProjesi& other)
{
  if (&other == this)
  {
    return;
  }
  // The collection objects stay where they are (windows and histories
  // listen to them); each side's listeners hear of the exchange once it is
  // whole, while the old facades are still whole on the other side.
  if (this->Cepheler || other.Cepheler)
  {
    this->GetCepheler();
    other.GetCepheler();
  }
  std::optional<vkiZelvorCepheler::Degisim> buradaki;
  std::optional<vkiZelvorCepheler::Degisim> oradaki;
  if (this->Cepheler)
  {
    buradaki.emplace(*this->Cepheler);
    oradaki.emplace(*other.Cepheler);
  }
  ZelvorModulu* eskiModul = this->Modul;
  this->Kesitler.swap(other.Kesitler);
  this->Malzemeler.swap(other.Malzemeler);
  std::swap(this->Degerler, other.Degerler);
  std::swap(this->AnkrajKesiti, other.AnkrajKesiti);
  std::swap(this->AnkrajGirmeMesafesi, other.AnkrajGirmeMesafesi);
  std::swap(this->AyakAtimModu, other.AyakAtimModu);
  this->YukCesitleri.Swap(other.YukCesitleri);
  this->Kombinler.swap(other.Kombinler);
  std::swap(this->Modul, other.Modul);
  if (this->Cepheler)
  {
    // The facades, outline and settings change places, each keeps its mapper.
    this->Cepheler->Swap(*other.Cepheler);
  }
  std::swap(this->KatalogDolu, other.KatalogDolu);
  this->Sahiplen();
  other.Sahiplen();
  this->AnnounceModule(eskiModul);
  other.AnnounceModule(this->Modul);
  this->Degisti();
  other.Degisti();
}

void vkiZelvorProjesi::AnnounceModule(ZelvorModulu* eski)
{
  if (this->Modul != eski)
  {
    ZelvorModulu* modul = this->Modul;
    this->ModulIzleyicileri.Duyur([modul](vkiModulIzleyicisi& i) { i.ModulDegisti(modul); });
  }
}

void vkiZelvorProjesi::Sahiplen()
{
  if (this->Modul)
  {
    this->Modul->SetProje(this);
  }
  if (this->Cepheler)
  {
    this->Cepheler->SetProje(this);
  }
}

void vkiZelvorProjesi::TakeModule(vkiZelvorProjesi& other)
{
  // The entries the facades still use, looked up before anything changes,
  // and those an element of the undo history holds: undo brings them back
  // (the library's own deletion keeps them for the same reason).
  QSet<KesitKaydi*> kullanilan;
  if (this->Cepheler)
  {
    this->Cepheler->CollectCountedEntries(kullanilan);
  }
  QVector<KesitKaydi*> kalanlar;
  for (KesitKaydi* kayit : this->Kesitler)
  {
    if (kullanilan.contains(kayit) || (this->Islemler && this->Islemler->HoldsSection(kayit->GetKesit())))
    {
      kalanlar.append(kayit);
    }
  }
  other.Kesitler.reserve(other.Kesitler.size() + kalanlar.size());

  std::swap(this->Modul, other.Modul);
  this->Kesitler.swap(other.Kesitler);
  std::swap(this->AnkrajKesiti, other.AnkrajKesiti);
  std::swap(this->AnkrajGirmeMesafesi, other.AnkrajGirmeMesafesi);
  std::swap(this->AyakAtimModu, other.AyakAtimModu);
  this->Sahiplen();
  other.Sahiplen();
  this->AnnounceModule(other.Modul);
  other.AnnounceModule(this->Modul);
  // Entries in use stay listed here, so that what is saved can be read.
  for (KesitKaydi* kayit : kalanlar)
  {
    other.Kesitler.removeOne(kayit);
    this->Kesitler.append(kayit);
  }
  this->Degisti();
}

// --- What the windows call -------------------------------------------------------------

void vkiZelvorProjesi::NewProject()
{
  auto yeni = std::make_unique<vkiZelvorProjesi>();
  yeni->GetCepheler()->SetMapper(this->GetCepheler()->GetMapper());
  yeni->GetModul()->SetMapper(this->GetModul()->GetMapper());
  yeni->FillCatalogue();
  this->Swap(*yeni);
  // The old content goes with the other document.
}

bool vkiZelvorProjesi::OpenProject(
  const QString& path, vkfLineMapper* grid, QString* error, AcilisIzleyicisi* izleyici, QByteArray* iz)
{
  // What a watched open really spends from its first byte on, on every
  // thread that works for it: the read with the outline's facades and the
  // sloped facades' parts it lays, the solids and the first picture. The
  // cuts not yet made once it is spent are left uncut; nothing else may be
  // left, and the count bounds it all.
  vkfBuildAccount hesap(DegerSinirlari::AcilisKatiSuresi);
  const vkfBuildAccount::Scope olculur(izleyici ? &hesap : nullptr);
  std::unique_ptr<vkfZelvorProjectSave> dosya(vkfZelvorProjectSave::New());
  dosya->SetWatcher(izleyici, &hesap);
  if (izleyici && !izleyici->Ilerle(AcilisIzleyicisi::Okuma, 0.0))
  {
    if (error)
    {
      error->clear();
    }
    return false;
  }
  dosya->SetTracing(iz != nullptr);
  dosya->Open(path, 1);
  const bool acildi = Report(dosya->ProjectFile(*this, grid), *dosya, error);
  if (acildi && iz)
  {
    *iz = dosya->GetReadTrace();
  }
  return acildi;
}

bool vkiZelvorProjesi::SaveProject(const QString& path, vkfLineMapper* grid, QString* error) const
{
  std::unique_ptr<vkfZelvorProjectSave> dosya(vkfZelvorProjectSave::New());
  dosya->Open(path, 2);
  return Report(dosya->ProjectFile(const_cast<vkiZelvorProjesi&>(*this), grid), *dosya, error);
}

bool vkiZelvorProjesi::OpenModule(const QString& path, QString* error)
{
  std::unique_ptr<vkfZelvorProjectSave> dosya(vkfZelvorProjectSave::New());
  dosya->Open(path, 1);
  return Report(dosya->ModuleBlock(*this), *dosya, error);
}

bool vkiZelvorProjesi::SaveModule(const QString& path, QString* error) const
{
  std::unique_ptr<vkfZelvorProjectSave> dosya(vkfZelvorProjectSave::New());
  dosya->Open(path, 2);
  return Report(dosya->ModuleBlock(const_cast<vkiZelvorProjesi&>(*this)), *dosya, error);
}
