// A main window over a project with the default catalogue whose facades a
// test fills (Doldur), saved to p.zpd without a mark, for the tests of what
// the project file keeps.
#ifndef KayitliProje_h
#define KayitliProje_h

#include "AnalizPenceresi.h"

#include "ArdisikYanitlar.h"
#include "ProjeYanitlari.h"

#include <QFile>
#include <QTemporaryDir>

/// The bytes of the file at the path; empty when it cannot be read.
inline QByteArray DosyaIcerigi(const QString& yol)
{
  QFile f(yol);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/// Whether the file at the path now holds the bytes, as another program
/// would write it.
inline bool IcerikYaz(const QString& yol, const QByteArray& icerik)
{
  QFile f(yol);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(icerik) == icerik.size();
}

class KayitliProje : public AnalizPenceresi
{
protected:
  void SetUp() override
  {
    this->AnalizPenceresi::SetUp();
    InitGlobalProjectDefaults();
    this->Doldur();
    this->W->RefreshProjectView();
    this->Yol = this->Klasor.filePath(QStringLiteral("p.zpd"));
    this->Calistir(this->U()->actionProjeyi_Farkli_Kaydet, { Dosya(this->Yol) });
    ASSERT_TRUE(QFile::exists(this->Yol));
  }
  void TearDown() override
  {
    ReleaseGlobalProjectDefaults();
    this->AnalizPenceresi::TearDown();
  }
  /// Fills the facades before the first save.
  virtual void Doldur() = 0;

public:
  using AnalizPenceresi::Cephe;
  using AnalizPenceresi::U;
  /// Triggers the action with the answers for the windows it opens; every
  /// answer is given and no other window comes.
  void Calistir(QAction* eylem, QList<Yanit> yanitlar)
  {
    SiraliYanitlar sirali(std::move(yanitlar));
    eylem->trigger();
    EXPECT_TRUE(sirali.Bitti()) << eylem->objectName().toStdString();
  }
  vkiMainWindow* Pencere() const { return this->W.get(); }
  bool Isaretli() const { return this->W->windowTitle().startsWith(QLatin1Char('*')); }

  QTemporaryDir Klasor;
  QString Yol;
};

#endif
