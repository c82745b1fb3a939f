#include "Zelvor/Dosya/vkfZelvorProjectSave.h"

#include "toolkit/Core/Grid/vkfLineGrid.h"
#include "toolkit/Core/Grid/vkfLineMapper.h"
#include "Kayit/OkumaGerekcesi.h"
#include "Proje/KesitKaydi.h"
#include "Eleman/CizimIsi.h"
#include "Eleman/vkiKatiInsasi.h"
#include "Kayit/DegerSinirlari.h"
#include "Zelvor/Cephe/CizimYuku.h"
#include "Zelvor/Cephe/vkiZelvorCephe.h"
#include "Zelvor/Cephe/vkiZelvorCepheler.h"
#include "Zelvor/Dosya/DenetimliOkuma.h"
#include "Zelvor/Dosya/ModulBloguOkumasi.h"
#include "Zelvor/Dosya/ProjeOkumasi.h"
#include "Zelvor/Dosya/ZelvorDosyaKabi.h"
#include "Zelvor/Dosya/ZelvorModuluKaydi.h"
#include "Zelvor/Modul/ZelvorModulu.h"
#include "Proje/vkiZelvorProjesi.h"
#include "toolkit/Core/Vtk/vkfBuildAccount.h"
#include "analysis/vkiMalzeme.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <vtkActor.h> // vkfLineMapper.h needs both complete
#include <vtkRenderer.h>

namespace
{
const int ReadMode = 1;
const int WriteMode = 2;

QString VersionText(const char* kind, const QString& file, const QString& program)
{
  return QStringLiteral("Farklı Version %1 Dosyası \nDosya Versionu :%2\nProgram Versiyonu :%3")
    .arg(QString::fromUtf8(kind), file, program);
}

// The stream format of both files.
void SetUp(QDataStream& s)
{
  s.setVersion(QDataStream::Qt_5_4);
  s.setFloatingPointPrecision(QDataStream::DoublePrecision);
  s.resetStatus();
}
}

vkfZelvorProjectSave* vkfZelvorProjectSave::New()
{
  return new vkfZelvorProjectSave;
}

vkfZelvorProjectSave::vkfZelvorProjectSave() = default;

vkfZelvorProjectSave::~vkfZelvorProjectSave() = default; // an uncommitted write is dropped

QString vkfZelvorProjectSave::OtherModuleVersion(const QString& fileVersion)
{
  return VersionText("Modül", fileVersion, ProjectVersion());
}

QString vkfZelvorProjectSave::IsAModuleFile()
{
  return QStringLiteral("Bu bir modül dosyası (.zmd), proje değil; \"Ayarlar\" > \"Modül Ayarları\" penceresinde "
                        "\"Modül Aç\" ile açılır.");
}

QString vkfZelvorProjectSave::IsAProjectFile()
{
  return QStringLiteral("Bu bir proje dosyası (.zpd), modül değil; \"Dosya\" > \"Proje Aç\" ile açılır.");
}

QString vkfZelvorProjectSave::TooMuchToDraw(double work)
{
  return QStringLiteral("Dosya çizilemeyecek kadar ağır!\nÇizim yükü %1, en çok %2 açılır (düz bir eleman 1 sayılır).\n"
                        "Eleman, basamak, delik kenarı ya da kertik sayısı çok yüksek.")
    .arg(QString::number(work, 'f', 0), QString::number(DegerSinirlari::EnCokCizimIsi, 'f', 0));
}

QString vkfZelvorProjectSave::TooMuchToDraw(double work, double painted)
{
  if (painted <= 0)
  {
    return TooMuchToDraw(work);
  }
  return QStringLiteral("Dosya çizilemeyecek kadar ağır!\nÇizim yükü %1, en çok %2 açılır (düz bir eleman 1 sayılır); "
                        "bunun %3 kadarı elemanların ekranda üst üste boyadığı alan.\n"
                        "Birçok eleman aynı yerde üst üste duruyor.")
    .arg(QString::number(work, 'f', 0), QString::number(DegerSinirlari::EnCokCizimIsi, 'f', 0),
      QString::number(painted, 'f', 0));
}

QString vkfZelvorProjectSave::TooLongToOpen(const QString& reason)
{
  return QStringLiteral("Dosya açılamayacak kadar ağır!\n%1\n"
                        "Plan çizgisi sayısı çok yüksek ya da çizgiler birbirini kesiyor.")
    .arg(reason);
}

QString vkfZelvorProjectSave::OtherProjectVersion(const QString& fileVersion)
{
  return VersionText("Proje", fileVersion, ProjectVersion());
}

namespace
{
// A refusal's text with the readers' reason on a line of its own.
QString WithReason(const QString& metin, const QString& reason)
{
  return reason.isEmpty() ? metin : metin + QLatin1Char('\n') + reason;
}
}

QString vkfZelvorProjectSave::Damaged(const QString& reason)
{
  return WithReason(Damaged(), reason);
}

QString vkfZelvorProjectSave::NotSaved(const QString& reason)
{
  return WithReason(QStringLiteral("Kaydedilecek dosya açılamayacağı için kayıt yapılmadı!"), reason);
}

QString vkfZelvorProjectSave::WhyNotWritten(const QString& fileName, const QString& systemText)
{
  const QFileInfo dosya(fileName);
  const QFileInfo klasor(dosya.absolutePath());
  if (dosya.isDir())
  {
    return IsAFolder();
  }
  if (dosya.exists() && !dosya.isFile())
  {
    return NotARegularFile();
  }
  if (!klasor.exists())
  {
    return NoSuchFolder();
  }
  if (!klasor.isDir())
  {
    return FolderIsAFile();
  }
  if (!klasor.isWritable() || (dosya.exists() && !dosya.isWritable()))
  {
    return NoWritePermission();
  }
  return WriteError(systemText);
}

bool vkfZelvorProjectSave::Fail(const QString& text)
{
  this->ErrorText = text;
  return false;
}

bool vkfZelvorProjectSave::FailDamaged(QDataStream& s, const QString& reason)
{
  OkumaGerekcesi::Bozuk(s, reason);
  return this->Fail(Damaged());
}

bool vkfZelvorProjectSave::FailKind(const QString& text, const QString& kind)
{
  this->Reason = kind;
  return this->Fail(WithReason(text, kind));
}

void vkfZelvorProjectSave::Close()
{
  this->IsOpen = false;
  this->Stream.setDevice(nullptr);
  this->Work.close();
  this->Work.SetPayload(nullptr);
  this->Yuk.Sifirla();
  this->Target.reset();
}

void vkfZelvorProjectSave::SetWatcher(AcilisIzleyicisi* izleyici, vkfBuildAccount* hesap)
{
  this->Izleyici = izleyici;
  this->Hesap = hesap;
  this->Work.SetWatcher(izleyici);
}

bool vkfZelvorProjectSave::Open(const QString& fileName, int mode)
{
  this->Close();
  this->Durdu = false;
  this->FileName = fileName;
  this->Mode = mode;
  this->ErrorText.clear();
  this->Reason.clear();
  this->Payload.clear();
  this->Iz.clear();
  if (mode == WriteMode)
  {
    this->Target = std::make_unique<QSaveFile>(fileName);
    if (!this->Target->open(QIODevice::WriteOnly))
    {
      const QString sistem = this->Target->errorString();
      this->Target.reset();
      return this->Fail(CannotCreate(WhyNotWritten(fileName, sistem)));
    }
  }
  else if (mode == ReadMode && !this->ReadContainer())
  {
    return false;
  }
  this->Work.setBuffer(&this->Payload);
  this->Work.open(mode == WriteMode ? QIODevice::WriteOnly : QIODevice::ReadOnly);
  this->Stream.setDevice(&this->Work);
  SetUp(this->Stream);
  this->IsOpen = true;
  return true;
}

bool vkfZelvorProjectSave::ReadContainer()
{
  using Okuma = ZelvorDosyaKabi::Okuma;
  QString sistem;
  // The watcher hears of the bytes read and digested before the readers
  // begin, and may stop them. The payload is inflated as they read it: one
  // they refuse early is never inflated whole.
  AcilisIzleyicisi* izleyici = this->Izleyici;
  const auto surdur = [izleyici]() { return !izleyici || izleyici->Ilerle(AcilisIzleyicisi::Okuma, 0.0); };
  switch (ZelvorDosyaKabi::ReadFile(this->FileName, this->Payload, &sistem, surdur, &this->Yuk,
    this->IzAl ? &this->Iz : nullptr))
  {
    case Okuma::Tamam:
      this->Work.SetPayload(&this->Yuk);
      return true;
    case Okuma::Durdu:
      this->Durdu = true;
      return false;
    case Okuma::Yok:
      return this->Fail(CannotRead(NoSuchFile()));
    case Okuma::Klasor:
      return this->Fail(CannotRead(IsAFolder()));
    case Okuma::DosyaDegil:
      return this->Fail(CannotRead(NotARegularFile()));
    case Okuma::IzinYok:
      return this->Fail(CannotRead(NoReadPermission()));
    case Okuma::OkumaHatasi:
      return this->Fail(CannotRead(ReadError(sistem)));
    case Okuma::Bozuk:
      break;
  }
  this->Reason = sistem;
  return this->Fail(Damaged(sistem));
}

bool vkfZelvorProjectSave::WriteContainer()
{
  const QByteArray bytes =
    this->Packing.valid() ? this->Packing.get() : ZelvorDosyaKabi::Pack(this->Payload);
  QSaveFile* target = this->Target.get();
  // QSaveFile's commit does not see a failure of the buffer's last flush:
  // flush first and look at the outcome, so a full disk never counts as
  // written (the temporary file is then dropped, the target untouched).
  const bool ok = target && target->write(bytes) == bytes.size() && target->flush() &&
    target->error() == QFileDevice::NoError && target->commit();
  const QString sistem = target ? target->errorString() : QString();
  this->Close();
  return ok || this->Fail(CannotCreate(WhyNotWritten(this->FileName, sistem)));
}

// --- Reading --------------------------------------------------------------------------

struct vkfZelvorProjectSave::Okuma
{
  std::unique_ptr<ModulBloguOkumasi> Modul;
  std::unique_ptr<ProjeOkumasi> Proje;
};

bool vkfZelvorProjectSave::AcceptRead(vkiZelvorProjesi&)
{
  return true;
}

bool vkfZelvorProjectSave::CheckDrawingWork(QDataStream& s, vkiZelvorProjesi& okunan, bool project)
{
  for (const double is : { ModuleDrawingWork(*okunan.GetModul()),
         project ? FacadesDrawingWork(*okunan.GetCepheler()) : 0.0 })
  {
    if (!DrawingWorkAllowed(is))
    {
      OkumaGerekcesi::Bozuk(s, TooMuchToDraw(is));
      return this->Fail(TooMuchToDraw(is));
    }
  }
  return true;
}

namespace
{
// Whether the stream goes on with the magic, compared as it is written,
// length and text: another length is another file, refused without reading
// the bytes it states (a crafted one may state a gigabyte).
bool ReadsMagic(QDataStream& s, const QString& magic)
{
  QByteArray beklenen;
  QDataStream yazilan(&beklenen, QIODevice::WriteOnly);
  SetUp(yazilan);
  yazilan << magic;
  if (RemainingBytes(s) < beklenen.size())
  {
    return false; // read, they would fail the stream before its reason is given
  }
  QByteArray okunan(beklenen.size(), Qt::Uninitialized);
  return s.readRawData(okunan.data(), okunan.size()) == okunan.size() && okunan == beklenen;
}
}

bool vkfZelvorProjectSave::CheckHeader(QDataStream& s, const QString& expectedMagic,
  const QString& expectedVersion, const QString& notThisFile, QString (*otherVersion)(const QString&))
{
  if (!ReadsMagic(s, expectedMagic))
  {
    return this->Fail(notThisFile);
  }
  QString version;
  s >> version;
  if (!Ok(s))
  {
    return this->Fail(Damaged());
  }
  return version == expectedVersion || this->Fail(otherVersion(version));
}

bool vkfZelvorProjectSave::ReadPayload(
  QDataStream& s, vkiZelvorProjesi& yeni, bool project, Okuma& okuma)
{
  // In a project a module block that is refused leaves no project header
  // to be found.
  if (!this->CheckHeader(s, ModuleMagic(), ModuleVersion(), project ? NotAProject() : NotAModule(),
        &OtherModuleVersion))
  {
    return project ? this->Fail(NotAProject()) : false;
  }
  okuma.Modul = std::make_unique<ModulBloguOkumasi>(s, yeni);
  if (!okuma.Modul->Read())
  {
    return this->Fail(Damaged());
  }
  // A module file is its module block alone; a project file goes on after
  // it with the project's magic: each told where it opens.
  if (!project)
  {
    if (s.atEnd())
    {
      return this->CheckDrawingWork(s, yeni, false);
    }
    const qint64 fazla = RemainingBytes(s);
    return ReadsMagic(s, ProjectMagic())
      ? this->FailKind(NotAModule(), IsAProjectFile())
      : this->FailDamaged(s, QStringLiteral("modül kaydından sonra %1 bayt fazla").arg(fazla));
  }
  if (s.atEnd())
  {
    return this->FailKind(NotAProject(), IsAModuleFile());
  }
  if (!this->CheckHeader(s, ProjectMagic(), ProjectVersion(), NotAProject(), &OtherProjectVersion))
  {
    return false;
  }
  okuma.Proje = std::make_unique<ProjeOkumasi>(s, yeni, *okuma.Modul);
  return (okuma.Proje->Read() || this->Fail(Damaged())) && this->CheckDrawingWork(s, yeni, true);
}

namespace
{
// A document to read a file into: it keeps what the file does not store
// from the target (the module's wall distance, the steel grades the
// section library offers) and draws with the given mapper, if any. The
// project values are all in a project file.
std::unique_ptr<vkiZelvorProjesi> NewReadingOf(vkiZelvorProjesi& hedef, vkfSpeedyPolyDataMapper* mapper)
{
  auto yeni = std::make_unique<vkiZelvorProjesi>();
  for (const vkiMalzeme* derece : hedef.Malzemeler)
  {
    vkiMalzeme* kopya = vkiMalzeme::New();
    kopya->CopyFrom(*derece);
    yeni->Malzemeler.append(kopya);
  }
  yeni->GetModul()->SetWallDistance(hedef.GetModul()->GetWallDistance());
  yeni->GetCepheler()->SetMapper(mapper);
  return yeni;
}
}

std::unique_ptr<vkiZelvorProjesi> vkfZelvorProjectSave::ReadDocument(
  vkiZelvorProjesi& belge, bool project, Okuma& okuma)
{
  // Unmapped: the facades read go to the target's mapper with the swap, so
  // nothing drawn knows them before they are whole, solids included.
  std::unique_ptr<vkiZelvorProjesi> yeni = NewReadingOf(belge, nullptr);
  OkumaGerekcesi gerekce(this->Stream);
  // Read whole, the payload must be all the file holds, as it states.
  const bool okundu = this->ReadPayload(this->Stream, *yeni, project, okuma) &&
    (this->Work.InflateRest() ||
      this->FailDamaged(this->Stream,
        QStringLiteral("sıkıştırılmış veri, başında yazan %1 baytta bitmiyor").arg(this->Payload.size())));
  if (!okundu)
  {
    if (this->Reason.isEmpty())
    {
      this->Reason = gerekce.GetMetin(); // else what the file is, said already
    }
    if (gerekce.IsSiniriAsildi())
    {
      // Nothing is wrong in the file: only how long it would take to open.
      this->Fail(TooLongToOpen(this->Reason));
    }
    else if (this->ErrorText == Damaged())
    {
      // The readers' reason under the plain refusal; another refusal
      // (another file, another version) has a text of its own.
      this->Fail(Damaged(this->Reason));
    }
    if (this->Work.IsStopped())
    {
      this->Durdu = true;
      this->ErrorText.clear();
    }
    this->LetGo(std::move(yeni));
    return nullptr;
  }
  if (!this->AcceptRead(*yeni))
  {
    this->Fail(Damaged());
    this->LetGo(std::move(yeni));
    return nullptr;
  }
  yeni->GetModul()->SetMapper(belge.GetModul()->GetMapper());
  return yeni;
}

void vkfZelvorProjectSave::LetGo(std::unique_ptr<vkiZelvorProjesi> belge)
{
  if (this->Izleyici)
  {
    this->Izleyici->Birak(std::move(belge));
  }
}

bool vkfZelvorProjectSave::BuildSolids(vkiZelvorProjesi& okunan)
{
  const std::vector<vkiElemanTaban*> elemanlar = FacadeElements(*okunan.GetCepheler());
  const int sayi = static_cast<int>(elemanlar.size());
  AcilisIzleyicisi* izleyici = this->Izleyici;
  const auto ilerle = [izleyici, sayi](double oran) { return izleyici->Ilerle(AcilisIzleyicisi::Katilar, oran, sayi); };
  // What the cuts really spend is measured, whatever they were counted,
  // with what the open spent before them: the read's CPU is charged now.
  vkfBuildAccount kendi(DegerSinirlari::AcilisKatiSuresi);
  vkfBuildAccount& hesap = this->Hesap ? *this->Hesap : kendi;
  vkfBuildAccount::Check();
  // Before the copies are placed, most of an open of many: what the
  // picture will ask at least once they are. Copies drawn over one
  // another are refused then, without placing a hundred thousand.
  bool agir = false;
  const auto kopyalardanOnce = [this, &okunan, &agir](const std::vector<vkiKatiInsasi::Kopya>& kopyalar) {
    const vkiResimIsi enAz = FacadesPictureWork(*okunan.GetCepheler(), kopyalar);
    agir = !DrawingWorkAllowed(enAz.Toplam());
    return !agir || this->Fail(TooMuchToDraw(enAz.Toplam(), enAz.Boyama));
  };
  // Asked once more when the build is done: a stop asked while the last
  // solids were built comes before the exchange, not after it.
  const bool yapildi = vkiKatiInsasi::UpdateSolids(elemanlar, ilerle, &hesap, kopyalardanOnce);
  if (agir)
  {
    return false;
  }
  this->Durdu = !yapildi || !ilerle(1.0);
  const vkfUncut birakilan = hesap.GetUncut();
  if (!this->Durdu && birakilan.Total() > 0)
  {
    izleyici->KesimlerBirakildi(birakilan);
  }
  return !this->Durdu;
}

bool vkfZelvorProjectSave::CheckPicture(vkiZelvorProjesi& okunan, double& cizilen)
{
  // The triangles are known now, and where they stand: what the open
  // will have cost once the picture is drawn is checked by the count
  // before it starts, never by the clock.
  const vkiResimIsi is = FacadesPictureWork(*okunan.GetCepheler());
  cizilen = DrawnWork(is);
  return DrawingWorkAllowed(is.Toplam()) || this->Fail(TooMuchToDraw(is.Toplam(), is.Boyama));
}

// --- Writing ----------------------------------------------------------------------------

void vkfZelvorProjectSave::WriteModuleBlock(vkiZelvorProjesi& belge)
{
  QDataStream& s = this->Stream;
  s << ModuleMagic() << ModuleVersion() << belge.AnkrajGirmeMesafesi
    << ZelvorModuluKaydi::EntryId(belge.AnkrajKesiti, this->Ids, belge.Kesitler);
  for (const KesitKaydi* kayit : belge.Kesitler)
  {
    kayit->Write(s, this->Ids);
  }
  ZelvorModuluKaydi::Write(*belge.GetModul(), s, this->Ids);
}

void vkfZelvorProjectSave::WriteProject(vkiZelvorProjesi& belge, vkfLineMapper* mapper)
{
  QDataStream& s = this->Stream;
  s << ProjectMagic() << ProjectVersion();
  const vkfLineGrid* grid =
    mapper && mapper->GetNumberOfGrids() > 0 ? mapper->GetGrid(0) : nullptr;
  s << (grid != nullptr);
  if (grid)
  {
    s << grid->GetXText() << grid->GetYText() << grid->GetZText();
  }
  belge.Degerler.Write(s);
  // Only entries with a section and a material have a record in the file.
  QVector<const KesitKaydi*> kayitlar;
  for (const KesitKaydi* kayit : belge.Kesitler)
  {
    if (kayit->GetKesit() && kayit->GetMalzeme())
    {
      kayitlar.append(kayit);
    }
  }
  s << static_cast<qint64>(kayitlar.size());
  for (const KesitKaydi* kayit : kayitlar)
  {
    s << this->Ids.Kimlik(kayit) << this->Ids.Kimlik(kayit->GetKesit());
  }
  belge.GetCepheler()->Save(s, this->Ids);
  belge.Degerler.WriteTutturma(s);
}

QByteArray vkfZelvorProjectSave::WrittenBytes(vkiZelvorProjesi& belge, vkfLineMapper* mapper, bool project)
{
  vkfZelvorProjectSave yazim;
  yazim.Work.setBuffer(&yazim.Payload);
  yazim.Work.open(QIODevice::WriteOnly);
  yazim.Stream.setDevice(&yazim.Work);
  SetUp(yazim.Stream);
  yazim.WriteModuleBlock(belge);
  if (project)
  {
    yazim.WriteProject(belge, mapper);
  }
  yazim.Close();
  return yazim.Payload;
}

bool vkfZelvorProjectSave::CheckWritten(vkiZelvorProjesi& belge, bool project)
{
  QBuffer okunan(&this->Payload);
  okunan.open(QIODevice::ReadOnly);
  QDataStream s(&okunan);
  SetUp(s);
  OkumaGerekcesi gerekce(s);
  // No mapper: nothing is drawn, no solid is built.
  std::unique_ptr<vkiZelvorProjesi> deneme = NewReadingOf(belge, nullptr);
  Okuma okuma;
  return (this->ReadPayload(s, *deneme, project, okuma) || this->Fail(NotSaved(gerekce.GetMetin()))) &&
    (!project || this->CheckPainted(belge));
}

bool vkfZelvorProjectSave::CheckPainted(vkiZelvorProjesi& belge)
{
  // What the open counts once the solids are built (CheckPicture) is no
  // more than the count foretold with what the solids paint.
  vkiZelvorCepheler& cepheler = *belge.GetCepheler();
  const double boyama = PaintWork(FacadesPaint(cepheler));
  const double is = FacadesDrawingWork(cepheler) + boyama;
  return DrawingWorkAllowed(is) || this->Fail(NotSaved(TooMuchToDraw(is, boyama)));
}

bool vkfZelvorProjectSave::Commit(vkiZelvorProjesi& belge, bool project)
{
  // Packing takes most of a save's time and needs nothing but the bytes
  // written, which nothing changes any more: it runs on a thread of its own
  // beside the check, which reads the same bytes.
  const QByteArray payload = this->Payload;
  this->Packing = std::async(std::launch::async, [payload] { return ZelvorDosyaKabi::Pack(payload); });
  if (!this->CheckWritten(belge, project))
  {
    this->Packing.wait();
    this->Packing = {};
    this->Close(); // the target's temporary file goes, the target stays
    return false;
  }
  return this->WriteContainer();
}

// --- Block operations -----------------------------------------------------------------

bool vkfZelvorProjectSave::ModuleBlock()
{
  return this->ModuleBlock(*vkiZelvorProjesi::Current());
}

bool vkfZelvorProjectSave::ModuleBlock(vkiZelvorProjesi& belge)
{
  if (!this->IsOpen)
  {
    return false;
  }
  if (this->Mode == WriteMode)
  {
    this->WriteModuleBlock(belge);
    return this->Commit(belge, false);
  }
  if (this->Mode != ReadMode)
  {
    return false;
  }
  Okuma okuma;
  const std::unique_ptr<vkiZelvorProjesi> yeni = this->ReadDocument(belge, false, okuma);
  if (!yeni)
  {
    return false;
  }
  belge.TakeModule(*yeni);
  belge.SetCatalogueFromFile();
  return true; // the old module and library go with the reading's document
}

bool vkfZelvorProjectSave::ProjectFile(vkfLineMapper* mapper)
{
  return this->ProjectFile(*vkiZelvorProjesi::Current(), mapper);
}

bool vkfZelvorProjectSave::ProjectFile(vkiZelvorProjesi& belge, vkfLineMapper* mapper)
{
  if (!this->IsOpen)
  {
    return false;
  }
  if (this->Mode == WriteMode)
  {
    this->WriteModuleBlock(belge);
    this->WriteProject(belge, mapper);
    return this->Commit(belge, true);
  }
  if (this->Mode != ReadMode)
  {
    return false;
  }
  Okuma okuma;
  std::unique_ptr<vkiZelvorProjesi> yeni = this->ReadDocument(belge, true, okuma);
  if (!yeni)
  {
    return false;
  }
  double cizilen = 0;
  if (this->Izleyici && (!this->BuildSolids(*yeni) || !this->CheckPicture(*yeni, cizilen)))
  {
    this->LetGo(std::move(yeni));
    return false;
  }
  // The first picture shows the file's grid, given once: by the watcher,
  // which puts back the grid on show when the picture is stopped, or here.
  bool izgaraVerildi = false;
  const auto izgara = [&okuma, mapper, &izgaraVerildi]() {
    if (!izgaraVerildi)
    {
      okuma.Proje->ApplyGrid(mapper);
      izgaraVerildi = true;
    }
  };
  if (this->Izleyici && !this->Izleyici->Cizdir(*yeni, cizilen, izgara))
  {
    this->Durdu = true;
    this->LetGo(std::move(yeni));
    return false;
  }
  izgara();
  yeni->SetCatalogueFromFile();
  belge.Swap(*yeni);
  // The old project is in the reading's document now.
  this->LetGo(std::move(yeni));
  return true;
}
