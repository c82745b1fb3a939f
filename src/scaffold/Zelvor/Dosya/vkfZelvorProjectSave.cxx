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
#include "Zelvor/Modul/VarsayilanKatalog.h"
#include "Proje/vkiGenelNesneler.h"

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

void vkfZelvorProjectSave::WriteModuleBlock()
{
  QDataStream& s = this->Stream;
  s << ModuleMagic() << ModuleVersion() << gAnkrajGirmeMesafesi
    << ZelvorModuluKaydi::EntryId(gAnkrajKesiti, this->Ids);
  for (const KesitKaydi* kayit : gKesitler)
  {
    kayit->Write(s, this->Ids);
  }
  ZelvorModuluKaydi::Write(*gModul(), s, this->Ids);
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

bool vkfZelvorProjectSave::ModuleBlock()
{
  if (!this->IsOpen)
  {
    return false;
  }
  if (this->Mode == WriteMode)
  {
    this->WriteModuleBlock();
    return this->WriteContainer();
  }
  if (this->Mode != ReadMode ||
    !this->CheckHeader(ModuleMagic(), ModuleVersion(), NotAModule(), &OtherModuleVersion))
  {
    return false;
  }
  ModulBloguOkumasi okuma(this->Stream);
  if (!okuma.Read() || !this->Stream.atEnd())
  {
    return this->Fail(Damaged());
  }
  return okuma.Commit() || this->Fail(Damaged());
}

// --- Project file -------------------------------------------------------------------

void vkfZelvorProjectSave::WriteProject(vkfLineMapper* mapper)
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
  gProjeDegerleri.Write(s);
  // Only entries with a section and a material have a record in the file.
  QVector<const KesitKaydi*> kayitlar;
  for (const KesitKaydi* kayit : gKesitler)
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
  gCepheler()->Save(s, this->Ids);
}

bool vkfZelvorProjectSave::ProjectFile(vkfLineMapper* mapper)
{
  if (!this->IsOpen)
  {
    return false;
  }
  if (this->Mode == WriteMode)
  {
    this->WriteModuleBlock();
    this->WriteProject(mapper);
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
  ModulBloguOkumasi modul(this->Stream);
  if (!modul.Read())
  {
    return this->Fail(Damaged());
  }
  if (!this->CheckHeader(ProjectMagic(), ProjectVersion(), NotAProject(), &OtherProjectVersion))
  {
    return false;
  }
  ProjeOkumasi proje(this->Stream, modul);
  if (!proje.Read())
  {
    return this->Fail(Damaged());
  }
  return proje.Commit(mapper) || this->Fail(Damaged());
}
