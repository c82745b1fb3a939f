#include "Zelvor/Dosya/vkfZelvorProjectSave.h"

#include "toolkit/Core/Grid/vkfLineGrid.h"
#include "toolkit/Core/Grid/vkfLineMapper.h"
#include "Proje/KesitKaydi.h"
#include "Zelvor/Cephe/vkiZelvorCepheler.h"
#include "Zelvor/Dosya/DenetimliOkuma.h"
#include "Zelvor/Dosya/ModulBloguOkumasi.h"
#include "Zelvor/Dosya/ProjeOkumasi.h"
#include "Zelvor/Dosya/ZelvorDosyaKabi.h"
#include "Zelvor/Dosya/ZelvorModuluKaydi.h"
#include "Zelvor/Modul/ZelvorModulu.h"
#include "Proje/vkiZelvorProjesi.h"

#include <QFile>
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

QString vkfZelvorProjectSave::OtherProjectVersion(const QString& fileVersion)
{
  return VersionText("Proje", fileVersion, ProjectVersion());
}

bool vkfZelvorProjectSave::Fail(const QString& text)
{
  this->ErrorText = text;
  return false;
}

void vkfZelvorProjectSave::Close()
{
  this->IsOpen = false;
  this->Stream.setDevice(nullptr);
  this->Work.close();
  this->Target.reset();
}

bool vkfZelvorProjectSave::Open(const QString& fileName, int mode)
{
  this->Close();
  this->FileName = fileName;
  this->Mode = mode;
  this->ErrorText.clear();
  this->Payload.clear();
  if (mode == WriteMode)
  {
    this->Target = std::make_unique<QSaveFile>(fileName);
    if (!this->Target->open(QIODevice::WriteOnly))
    {
      this->Target.reset();
      return this->Fail(CannotCreate());
    }
  }
  else if (mode == ReadMode && !this->ReadContainer())
  {
    return false;
  }
  this->Work.setBuffer(&this->Payload);
  this->Work.open(mode == WriteMode ? QIODevice::WriteOnly : QIODevice::ReadOnly);
  this->Stream.setDevice(&this->Work);
  this->Stream.setVersion(QDataStream::Qt_5_4);
  this->Stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
  this->Stream.resetStatus();
  this->IsOpen = true;
  return true;
}

bool vkfZelvorProjectSave::ReadContainer()
{
  switch (ZelvorDosyaKabi::ReadFile(this->FileName, this->Payload))
  {
    case ZelvorDosyaKabi::Okuma::Tamam:
      return true;
    case ZelvorDosyaKabi::Okuma::Acilamadi:
      return this->Fail(CannotCreate());
    default:
      return this->Fail(Damaged());
  }
}

bool vkfZelvorProjectSave::WriteContainer()
{
  const QByteArray bytes = ZelvorDosyaKabi::Pack(this->Payload);
  QSaveFile* target = this->Target.get();
  // QSaveFile's commit does not see a failure of the buffer's last flush:
  // flush first and look at the outcome, so a full disk never counts as
  // written (the temporary file is then dropped, the target untouched).
  const bool ok = target && target->write(bytes) == bytes.size() && target->flush() &&
    target->error() == QFileDevice::NoError && target->commit();
  this->Close();
  return ok || this->Fail(CannotCreate());
}

// --- Module block -----------------------------------------------------------------

bool vkfZelvorProjectSave::AcceptRead(vkiZelvorProjesi&)
{
  return true;
}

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

bool vkfZelvorProjectSave::CheckHeader(const QString& expectedMagic,
  const QString& expectedVersion, const QString& notThisFile, QString (*otherVersion)(const QString&))
{
  QString magic;
  QString version;
  this->Stream >> magic;
  if (!Ok(this->Stream) || magic != expectedMagic)
  {
    return this->Fail(notThisFile);
  }
  this->Stream >> version;
  if (!Ok(this->Stream))
  {
    return this->Fail(Damaged());
  }
  return version == expectedVersion || this->Fail(otherVersion(version));
}

namespace
{
// A document to read a file into: it keeps what the file does not store
// from the target (the module's wall distance, the values not in the file)
// and draws with the target's mappers.
std::unique_ptr<vkiZelvorProjesi> NewReadingOf(vkiZelvorProjesi& hedef)
{
  auto yeni = std::make_unique<vkiZelvorProjesi>();
  yeni->Degerler = hedef.Degerler;
  yeni->GetModul()->SetWallDistance(hedef.GetModul()->GetWallDistance());
  yeni->GetCepheler()->SetMapper(hedef.GetCepheler()->GetMapper());
  return yeni;
}
}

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
    return this->WriteContainer();
  }
  if (this->Mode != ReadMode ||
    !this->CheckHeader(ModuleMagic(), ModuleVersion(), NotAModule(), &OtherModuleVersion))
  {
    return false;
  }
  std::unique_ptr<vkiZelvorProjesi> yeni = NewReadingOf(belge);
  ModulBloguOkumasi okuma(this->Stream, *yeni);
  if (!okuma.Read() || !this->Stream.atEnd() || !this->AcceptRead(*yeni))
  {
    return this->Fail(Damaged());
  }
  yeni->GetModul()->SetMapper(belge.GetModul()->GetMapper());
  belge.TakeModule(*yeni);
  belge.SetCatalogueFromFile();
  return true; // the old module and library go with the reading's document
}

// --- Project file -------------------------------------------------------------------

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
    return this->WriteContainer();
  }
  if (this->Mode != ReadMode)
  {
    return false;
  }
  // A module block that is refused leaves no project header to be found.
  if (!this->CheckHeader(ModuleMagic(), ModuleVersion(), NotAModule(), &OtherModuleVersion))
  {
    return this->Fail(NotAProject());
  }
  std::unique_ptr<vkiZelvorProjesi> yeni = NewReadingOf(belge);
  ModulBloguOkumasi modul(this->Stream, *yeni);
  if (!modul.Read())
  {
    return this->Fail(Damaged());
  }
  if (!this->CheckHeader(ProjectMagic(), ProjectVersion(), NotAProject(), &OtherProjectVersion))
  {
    return false;
  }
  ProjeOkumasi proje(this->Stream, *yeni, modul);
  if (!proje.Read() || !this->AcceptRead(*yeni))
  {
    return this->Fail(Damaged());
  }
  yeni->GetModul()->SetMapper(belge.GetModul()->GetMapper());
  yeni->SetCatalogueFromFile();
  belge.Swap(*yeni);
  proje.ApplyGrid(mapper);
  return true; // the old project goes with the reading's document
}
