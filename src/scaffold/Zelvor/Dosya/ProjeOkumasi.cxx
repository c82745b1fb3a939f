/*
 * Reads the rest of a project file into the document the module block filled: an optional grid of
 * three texts, the project values, pairs tying section ids to library entries, and the records
 * that hold the facade collection. Once all are in, Relink gives every facade element its section
 * and material, and only then are the facades' elements attached. ApplyGrid puts the grid read
 * onto a mapper, and GridOf and ShowGrid move a grid between a mapper and the Izgara form kept in
 * files.
 */
#include "Zelvor/Dosya/ProjeOkumasi.h"

#include "Kayit/AkisTamsayilari.h"
#include "Kayit/KayitEtiketi.h"
#include "Kayit/OkumaGerekcesi.h"
#include "Kayit/DegerSinirlari.h"
#include "toolkit/Core/Grid/vkfGridSpacingText.h"
#include "toolkit/Core/Grid/vkfLineGrid.h"
#include "toolkit/Core/Grid/vkfLineMapper.h"
#include "Proje/KesitKaydi.h"
#include "Proje/vkiZelvorProjesi.h"
#include "Zelvor/Cephe/vkiZelvorCephe.h"
#include "Zelvor/Cephe/vkiZelvorCepheler.h"
#include "Zelvor/Dosya/DenetimliOkuma.h"
#include "Zelvor/Dosya/ModulBloguOkumasi.h"
#include "Zelvor/Dosya/ZelvorModuluOkuyucu.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorFlans.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"
#include "Zelvor/Modul/ZelvorModulu.h"
#include "Eleman/vkiElemanTaban.h"

#include <QDataStream>
#include <vtkActor.h> // vkfLineMapper.h needs both complete
#include <vtkRenderer.h>

#include <string>
#include <vector>

namespace
{
// An entry id and a section id.
const qint64 PairBytes = 16;

// The class name must match exactly: a derived class with a name of its own does not match.
bool Is(const vkiElemanTaban* e, const char* sinif)
{
  return qstrcmp(e->GetClassName(), sinif) == 0;
}
}

ProjeOkumasi::ProjeOkumasi(
  QDataStream& stream, vkiZelvorProjesi& belge, const ModulBloguOkumasi& modul)
  : Stream(stream)
  , Belge(belge)
  , Modul(modul)
{
}

ProjeOkumasi::~ProjeOkumasi() = default;

bool ProjeOkumasi::Read()
{
  // The three texts are present only when the flag is set; without it they stay empty and the grid
  // checks are skipped.
  this->Stream >> this->Okunan.Var;
  if (this->Okunan.Var)
  {
    this->Stream >> this->Okunan.Metinler[0] >> this->Okunan.Metinler[1] >> this->Okunan.Metinler[2];
  }
  if (!Ok(this->Stream) || !this->GridWithinBounds() || !this->Belge.Degerler.Read(this->Stream) ||
    !this->ReadSectionPairs() || !this->ReadCollection())
  {
    return false;
  }
  const QVector<vkiZelvorCephe*>& cepheler = this->Belge.GetCepheler()->GetFacades();
  for (vkiZelvorCephe* cephe : cepheler)
  {
    const QVector<vkiElemanTaban*>& elemanlar = cephe->GetElements();
    for (int i = 0; i < elemanlar.size(); ++i)
    {
      vkiElemanTaban* e = elemanlar[i];
      if (!this->Relink(e))
      {
        // Bozuk records the missing section with the element's start point, then ElemanYeri and
        // BozukYer are given the element's index and the facade's name.
        OkumaGerekcesi::Bozuk(this->Stream,
          OkumaGerekcesi::Nokta(QStringLiteral("kesiti kesit listesinde yok; başlangıç noktası"),
            e->GetBaslangicNoktasiPtr()));
        vkiZelvorCephe::ElemanYeri(this->Stream, i, e);
        return OkumaGerekcesi::BozukYer(this->Stream, QStringLiteral("\"%1\" cephesi").arg(cephe->GetName()));
      }
      // Built again from what was read, at the next draw.
      e->SetKilitli(false);
      e->GetModelTime().Modified();
    }
  }
  // Attaching waits for this second pass, so it happens only after every element of every facade
  // has its section; a failure above returns before any facade is attached.
  for (vkiZelvorCephe* cephe : cepheler)
  {
    cephe->AttachElements();
  }
  return true;
}

bool ProjeOkumasi::GridWithinBounds()
{
  static const char* const eksenler[3] = { "ızgaranın X metni", "ızgaranın Y metni", "ızgaranın Z metni" };
  std::vector<double> cizgiler;
  // Each axis text is first bounded in length, then parsed only to count its lines, and that count
  // is held to EnCokIzgaraCizgisi.
  for (int k = 0; this->Okunan.Var && k < 3; ++k)
  {
    if (!OkumaGerekcesi::MetinIcinde(this->Stream, eksenler[k], this->Okunan.Metinler[k]))
    {
      return false;
    }
    // Each line gets a caption of its own when the grid is shown.
    ParseGridSpacingText(this->Okunan.Metinler[k], cizgiler, nullptr);
    const std::string alan = std::string(eksenler[k]) + "nin çizgi sayısı";
    if (!OkumaGerekcesi::SayiIcinde(this->Stream, alan.c_str(), static_cast<qint64>(cizgiler.size()),
          DegerSinirlari::EnCokIzgaraCizgisi))
    {
      return false;
    }
  }
  return true;
}

bool ProjeOkumasi::ReadSectionPairs()
{
  // One pair for each library entry with a section, as the writer writes.
  qint64 n = 0;
  // The most allowed is the smaller of the library's entry count and what the bytes left hold at
  // 16 bytes a pair: 5 entries with 48 bytes left allow 3 pairs.
  if (!ReadCount(this->Stream, "kesit eşlemesi sayısı", PairBytes,
        static_cast<qint64>(this->Modul.GetEntries().size()), n))
  {
    return false;
  }
  for (qint64 i = 0; i < n; ++i)
  {
    qint64 kayitId = 0;
    qint64 kesitId = 0;
    this->Stream >> kayitId >> kesitId;
    KesitKaydi* kayit = nullptr;
    const quint32 anahtar = static_cast<quint32>(Low32(kesitId));
    if (!Ok(this->Stream))
    {
      return false;
    }
    // A pair must name an existing entry by a nonzero id, and no two pairs may share a section
    // key; ids equal in their low 32 bits are the same key.
    if (kayitId == 0 || !ZelvorModuluOkuyucu::FindEntry(this->Modul.GetEntries(), kayitId, kayit) ||
      this->Kesitler.count(anahtar) != 0)
    {
      return OkumaGerekcesi::Bozuk(
        this->Stream, QStringLiteral("%1. kesit eşlemesi kesit listesindeki bir kaydı göstermiyor").arg(i + 1));
    }
    this->Kesitler[anahtar] = kayit;
  }
  return true;
}

bool ProjeOkumasi::ReadCollection()
{
  // Other tags pass as tag and id; exactly one collection record, at most
  // one of the wind-transfer style (its value in the id's place).
  const QString koleksiyon = QString::fromLatin1(vkiZelvorCepheler::StaticClassName());
  bool tutturma = false;
  for (qint64 kayitlar = 1; !this->Stream.atEnd(); ++kayitlar)
  {
    KayitEtiketi tag;
    qint64 id = 0;
    if (!tag.Read(this->Stream))
    {
      return false;
    }
    this->Stream >> id;
    if (!Ok(this->Stream) ||
      !OkumaGerekcesi::SayiIcinde(this->Stream, "proje kayıt sayısı", kayitlar, DegerSinirlari::EnCokKayit))
    {
      return false;
    }
    // The wind-transfer record is tested before the collection and may appear anywhere among the
    // records, but a second one is refused.
    if (tag.Is(ProjeDegerleri::TutturmaEtiketi()))
    {
      if (tutturma)
      {
        return OkumaGerekcesi::Bozuk(this->Stream,
          QStringLiteral("ikinci bir \"%1\" kaydı").arg(QLatin1String(ProjeDegerleri::TutturmaEtiketi())));
      }
      if (!this->Belge.Degerler.ReadTutturma(this->Stream, id))
      {
        return false;
      }
      tutturma = true;
      continue;
    }
    if (!tag.Is(vkiZelvorCepheler::StaticClassName()))
    {
      continue;
    }
    // A second collection record is refused rather than loaded over the first.
    if (this->KoleksiyonOkundu)
    {
      return OkumaGerekcesi::Bozuk(this->Stream, QStringLiteral("ikinci bir \"%1\" kaydı").arg(koleksiyon));
    }
    this->KoleksiyonOkundu = true;
    // Facades and their parts get the collection's mapper when they are made.
    if (!this->Belge.GetCepheler()->Load(this->Stream))
    {
      return false;
    }
  }
  return this->KoleksiyonOkundu ||
    OkumaGerekcesi::Bozuk(this->Stream, QStringLiteral("\"%1\" kaydı yok").arg(koleksiyon));
}

bool ProjeOkumasi::Relink(vkiElemanTaban* e) const
{
  if (Is(e, vkiElemanZelvorMerdiven::StaticClassName()))
  {
    return true; // it read its own material and needs no section
  }
  if (Is(e, vkiElemanZelvorFlans::StaticClassName()))
  {
    // A flange takes the module's flange section, sized from the main section when the block was
    // read; its material is not set here.
    e->SetKesitRaw(this->Belge.GetModul()->GetFlangeSectionRecord()->GetKesit());
    return true;
  }
  // An anchor takes the document's anchor section, which may be null; every other element looks up
  // its stored section id, with 0 meaning none.
  const KesitKaydi* kayit = this->Belge.AnkrajKesiti;
  if (!Is(e, vkiElemanZelvorAnkraj::StaticClassName()))
  {
    const qint64 id = e->GetKayitliKesitKimligi();
    const auto it = this->Kesitler.find(static_cast<quint32>(Low32(id)));
    if (id != 0 && it == this->Kesitler.end())
    {
      return false; // a section the file does not define
    }
    kayit = id != 0 ? it->second : nullptr;
  }
  e->SetMalzemeRaw(kayit ? kayit->GetMalzeme() : nullptr);
  e->SetKesitRaw(kayit ? kayit->GetKesit() : nullptr);
  return true;
}

void ProjeOkumasi::ApplyGrid(vkfLineMapper* mapper) const
{
  ShowGrid(mapper, this->Okunan);
}

ProjeOkumasi::Izgara ProjeOkumasi::GridOf(const vkfLineMapper* mapper)
{
  Izgara izgara;
  // Only the mapper's first grid is taken; with no mapper or no grid, the result has Var false and
  // empty texts.
  const vkfLineGrid* g = mapper && mapper->GetNumberOfGrids() > 0 ? mapper->GetGrid(0) : nullptr;
  if (g)
  {
    izgara = { true, { g->GetXText(), g->GetYText(), g->GetZText() } };
  }
  return izgara;
}

void ProjeOkumasi::ShowGrid(vkfLineMapper* mapper, const Izgara& izgara)
{
  if (!mapper)
  {
    return;
  }
  // Any grid already on the mapper is removed first, so an Izgara with Var false leaves the mapper
  // with no grid.
  mapper->ClearGrids();
  if (izgara.Var)
  {
    auto* g = new vkfLineGrid;
    mapper->InsertGrid(g);
    g->SetSpacingTexts(izgara.Metinler[0], izgara.Metinler[1], izgara.Metinler[2]);
    g->SetColor(0, 0, 0, 1);
  }
}
