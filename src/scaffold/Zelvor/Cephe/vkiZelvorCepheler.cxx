#include "Zelvor/Cephe/vkiZelvorCepheler.h"

#include "Proje/vkiZelvorProjesi.h"

#include "Kayit/AkisTamsayilari.h"
#include "CubukModeli/CubukModelGeometrisi.h"
#include "analysis/vkiKayitKimlikleri.h"
#include "Zelvor/Cephe/CepheKaydiBasligi.h"
#include "Zelvor/Cephe/CepheYonlendirme.h"
#include "Zelvor/Cephe/vkiZelvorCephe.h"
#include "Zelvor/Cephe/vkiZelvorEgimliCephe.h"

#include "Kayit/DegerSinirlari.h"
#include "Kayit/OkumaNabzi.h"
#include "Kayit/OkumaPayi.h"
#include "Kayit/OkumaGerekcesi.h"
#include <QCoreApplication>
#include <QDataStream>
#include <vtkCellArray.h>
#include <vtkCellData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkUnsignedCharArray.h>

#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>

namespace
{
// The probe module that decides a straight facade's direction is this wide,
// and the start corner is tried this far from the wall (cm).
constexpr double ProbeGenisligi = 10.0;
constexpr double DenemeDuvarUzakligi = 5.0;
// A stored facade farther than this from every new one finds none (cm).
constexpr double EslesmeSiniri = 1e9;

const unsigned char KenarsizDuvar[3] = { 48, 214, 200 };
const unsigned char KenarliDuvar[3] = { 244, 164, 96 };
const unsigned char TabanTavan[3] = { 127, 255, 0 };

bool AyniTamsayi(const PlanNoktasi& p, const double q[2])
{
  return std::trunc(p[0]) == std::trunc(q[0]) && std::trunc(p[1]) == std::trunc(q[1]);
}

bool AyniKenar(const PlanNoktasi& a, const PlanNoktasi& b, const double p1[2], const double p2[2])
{
  return (AyniTamsayi(a, p1) && AyniTamsayi(b, p2)) || (AyniTamsayi(a, p2) && AyniTamsayi(b, p1));
}
}

vkiZelvorCepheler* vkiZelvorCepheler::New()
{
  return new vkiZelvorCepheler;
}

vkiZelvorCepheler::~vkiZelvorCepheler()
{
  this->Clear();
  if (this->OutlinePolyData)
  {
    this->OutlinePolyData->Delete();
  }
}

// --- Changes ----------------------------------------------------------------------

vkiZelvorCepheler::Degisim::Degisim(vkiZelvorCepheler& cepheler)
  : Cepheler(cepheler)
{
  ++this->Cepheler.AcikDegisimler;
}

vkiZelvorCepheler::Degisim::~Degisim()
{
  this->Cepheler.EndChange();
}

void vkiZelvorCepheler::EndChange()
{
  // The count stays up while the listeners are told and the old facades go:
  // what they do (a facade's elements cleared) is part of this change.
  while (this->AcikDegisimler == 1 && this->CepheleriDegisti)
  {
    this->CepheleriDegisti = false;
    const CepheDegisimi degisim;
    this->Izleyiciler.Duyur([&degisim](vkiCepheIzleyicisi& i) { i.CepheDegisiyor(degisim); });
    QVector<vkiZelvorCephe*> gidenler;
    gidenler.swap(this->Gidenler);
    for (vkiZelvorCephe* cephe : gidenler)
    {
      cephe->ClearElements(true);
      delete cephe;
    }
  }
  --this->AcikDegisimler;
}

void vkiZelvorCepheler::BeginScaffoldChange(vkiZelvorCephe* cephe)
{
  if (this->AcikDegisimler++ == 0)
  {
    CepheDegisimi degisim;
    degisim.Cephe = cephe;
    this->Izleyiciler.Duyur([&degisim](vkiCepheIzleyicisi& i) { i.CepheDegisiyor(degisim); });
  }
}

void vkiZelvorCepheler::EndScaffoldChange()
{
  this->EndChange();
}

void vkiZelvorCepheler::RecordChanged(vkiZelvorCephe*)
{
  // A collection read or made aside tells its own document, or none.
  if (this->Belge)
  {
    this->Belge->Degisti();
  }
}

void vkiZelvorCepheler::DeleteFacades()
{
  // Unlisted first: a facade's elements may still ask the collection. They
  // stay whole until the listeners have heard of the change.
  this->Gidenler += this->Cepheler;
  this->Cepheler.clear();
  this->CepheNoktalari.clear();
  this->CepheleriDegisti = true;
}

void vkiZelvorCepheler::Clear()
{
  const Degisim degisim(*this);
  this->Outline.clear();
  this->Zincir.Clear();
  this->DeleteFacades();
}

void vkiZelvorCepheler::AddOutlineSegment(double x1, double y1, double x2, double y2, double value)
{
  this->Outline.push_back({ YuvarlakSantim(x1), YuvarlakSantim(y1), YuvarlakSantim(x2), YuvarlakSantim(y2), value });
  this->RecordChanged(nullptr);
}

void vkiZelvorCepheler::SetBuildingHeight(double h)
{
  // Compared by the bits the record writes.
  if (std::memcmp(&h, &this->BinaYuksekligi, sizeof h) != 0)
  {
    this->BinaYuksekligi = h;
    this->RecordChanged(nullptr);
  }
}

void vkiZelvorCepheler::SetOrigin(double x, double y)
{
  const double yeni[2] = { x, y };
  if (std::memcmp(yeni, this->Orijin, sizeof yeni) != 0)
  {
    this->Orijin[0] = x;
    this->Orijin[1] = y;
    this->RecordChanged(nullptr);
  }
}

QVector<vkiZelvorCephe*> vkiZelvorCepheler::MakeFacades(
  const std::vector<CepheNoktaListesi>& listeler, std::vector<std::vector<PlanNoktasi>>& noktalar) const
{
  QVector<vkiZelvorCephe*> yeniler;
  const std::vector<PlanNoktasi>& zincir = this->Zincir.GetNoktalar();
  for (const CepheNoktaListesi& liste : listeler)
  {
    std::vector<PlanNoktasi> p;
    for (int i : liste.Noktalar)
    {
      p.push_back(zincir[i]);
    }
    if (liste.Segment < 0)
    {
      yeniler.push_back(vkiZelvorCephe::New());
    }
    else
    {
      const CepheSegmenti& s = this->Outline[liste.Segment];
      vkiZelvorEgimliCephe* egimli = vkiZelvorEgimliCephe::New();
      egimli->SetRise(s.Deger * this->Olcek);
      const auto olcekli = [this](double v, int eksen) { return YuvarlakSantim(v * this->Olcek + this->Orijin[eksen]); };
      egimli->SetLine(olcekli(s.X1, 0), olcekli(s.Y1, 1), olcekli(s.X2, 0), olcekli(s.Y2, 1));
      // The chord's middle inside the building: the arc bulges out of it.
      const PlanNoktasi& ilk = p.front();
      const PlanNoktasi& son = p[p.size() - (liste.IlkNoktayaKapanir ? 2 : 1)];
      egimli->SetOutward(this->ContainsPoint((ilk[0] + son[0]) / 2.0, (ilk[1] + son[1]) / 2.0));
      yeniler.push_back(egimli);
    }
    noktalar.push_back(p);
  }
  return yeniler;
}

void vkiZelvorCepheler::FinishFacades(const QVector<vkiZelvorCephe*>& yeniler)
{
  const BinaIciMi icinde = [this](double x, double y) { return this->ContainsPoint(x, y); };
  int sayac = 1;
  for (int k = 0; k < yeniler.size(); ++k)
  {
    vkiZelvorCephe* cephe = yeniler[k];
    cephe->SetMapper(this->Mapper);
    cephe->SetSahip(this);
    if (std::strcmp(cephe->GetClassName(), vkiZelvorCephe::StaticClassName()) == 0)
    {
      const PlanNoktasi& f = this->CepheNoktalari[k].front();
      const PlanNoktasi& e = this->CepheNoktalari[k].back();
      const double boy = std::hypot(e[0] - f[0], e[1] - f[1]);
      OrientOutward(*cephe, f, e, ProbeGenisligi, boy / 2.0, DenemeDuvarUzakligi, icinde);
      cephe->SetReferenceDistance(0.0);
      cephe->SetWallDistance(0.0);
    }
    cephe->SetName(QCoreApplication::translate("vkiZelvorCepheler", "Cephe-%1").arg(sayac++));
    this->Cepheler.push_back(cephe);
  }
}

bool vkiZelvorCepheler::GenerateFacades(PlanIsi& is)
{
  const Degisim degisim(*this);
  this->DeleteFacades();
  if (!this->Zincir.Build(this->Outline, this->Olcek, this->Orijin[0], this->Orijin[1], is))
  {
    return false;
  }
  // Each inside test goes through every chain edge: one for a sloped
  // facade's bulge, two to turn a straight one.
  const std::vector<CepheNoktaListesi> listeler = this->Zincir.SplitFacades();
  double testler = 0;
  for (const CepheNoktaListesi& liste : listeler)
  {
    testler += liste.Segment < 0 ? 2 : 1;
  }
  if (!is.Say(testler * static_cast<double>(this->Zincir.GetNoktalar().size()) * PlanIsi::Kenar))
  {
    this->Zincir.Clear();
    return false;
  }
  const QVector<vkiZelvorCephe*> yeniler = this->MakeFacades(listeler, this->CepheNoktalari);
  this->FinishFacades(yeniler);
  return true;
}

std::vector<PlanNoktasi> vkiZelvorCepheler::GetFacadePoints(const vkiZelvorCephe* cephe) const
{
  const int k = this->Cepheler.indexOf(const_cast<vkiZelvorCephe*>(cephe));
  return k < 0 ? std::vector<PlanNoktasi>() : this->CepheNoktalari[k];
}

vtkPolyData* vkiZelvorCepheler::BuildOutlineActor()
{
  if (!this->OutlinePolyData)
  {
    this->OutlinePolyData = vtkPolyData::New();
  }
  const std::vector<PlanNoktasi>& zincir = this->Zincir.GetNoktalar();
  const std::vector<bool>& kenarlar = this->Zincir.GetKenarBayraklari();
  const vtkIdType n = static_cast<vtkIdType>(zincir.size());
  auto noktalar = vtkSmartPointer<vtkPoints>::New();
  auto hucreler = vtkSmartPointer<vtkCellArray>::New();
  auto renkler = vtkSmartPointer<vtkUnsignedCharArray>::New();
  renkler->SetName("Colors");
  renkler->SetNumberOfComponents(3);
  for (const PlanNoktasi& p : zincir)
  {
    noktalar->InsertNextPoint(p[0], p[1], 0.0);
    noktalar->InsertNextPoint(p[0], p[1], this->BinaYuksekligi);
  }
  for (vtkIdType k = 0; k < n; ++k)
  {
    const vtkIdType duvar[4] = { 2 * k, (2 * k + 2) % (2 * n), (2 * k + 3) % (2 * n), 2 * k + 1 };
    hucreler->InsertNextCell(4, duvar);
    renkler->InsertNextTypedTuple(kenarlar[k] ? KenarliDuvar : KenarsizDuvar);
  }
  if (n > 0)
  {
    for (int yuz = 0; yuz < 2; ++yuz) // floor on the even ids, roof on the odd ones
    {
      hucreler->InsertNextCell(n);
      for (vtkIdType k = 0; k < n; ++k)
      {
        hucreler->InsertCellPoint(2 * k + yuz);
      }
      renkler->InsertNextTypedTuple(TabanTavan);
    }
  }
  this->OutlinePolyData->Initialize();
  this->OutlinePolyData->SetPoints(noktalar);
  this->OutlinePolyData->SetPolys(hucreler);
  this->OutlinePolyData->GetCellData()->SetScalars(renkler);
  return this->OutlinePolyData;
}

void vkiZelvorCepheler::SetFacadeColor(const vkiZelvorCephe* cephe, unsigned char r, unsigned char g, unsigned char b)
{
  if (!this->OutlinePolyData)
  {
    return;
  }
  auto* renkler = vtkUnsignedCharArray::SafeDownCast(this->OutlinePolyData->GetCellData()->GetScalars());
  const std::vector<PlanNoktasi>& zincir = this->Zincir.GetNoktalar();
  const std::size_t n = zincir.size();
  if (!renkler || renkler->GetNumberOfTuples() < static_cast<vtkIdType>(n))
  {
    return;
  }
  const std::vector<PlanNoktasi> noktalar = this->GetFacadePoints(cephe);
  const unsigned char renk[3] = { r, g, b };
  for (std::size_t i = 0; i + 1 < noktalar.size(); ++i)
  {
    const double p1[2] = { noktalar[i][0], noktalar[i][1] };
    const double p2[2] = { noktalar[i + 1][0], noktalar[i + 1][1] };
    for (std::size_t k = 0; k < n; ++k) // wall k stands on chain points k and k + 1
    {
      if (AyniKenar(zincir[k], zincir[(k + 1) % n], p1, p2))
      {
        renkler->SetTypedTuple(static_cast<vtkIdType>(k), renk);
      }
    }
  }
  renkler->Modified();
  this->OutlinePolyData->Modified();
}

vkiZelvorCephe* vkiZelvorCepheler::FindFacade(const double p1[2], const double p2[2]) const
{
  for (int k = 0; k < this->Cepheler.size(); ++k)
  {
    const std::vector<PlanNoktasi>& noktalar = this->CepheNoktalari[k];
    for (std::size_t i = 0; i + 1 < noktalar.size(); ++i)
    {
      if (AyniKenar(noktalar[i], noktalar[i + 1], p1, p2))
      {
        return this->Cepheler[k];
      }
    }
  }
  return nullptr;
}

vkiZelvorCephe* vkiZelvorCepheler::GetFirstFacadeWithElements() const
{
  for (vkiZelvorCephe* cephe : this->Cepheler)
  {
    if (!cephe->GetElements().isEmpty())
    {
      return cephe;
    }
  }
  return this->Cepheler.isEmpty() ? nullptr : this->Cepheler.front();
}

void vkiZelvorCepheler::Save(QDataStream& stream, vkiKayitKimlikleri& ids) const
{
  stream << QString::fromLatin1(StaticClassName()) << ids.Kimlik(this);
  stream << this->BinaYuksekligi << this->Olcek << this->Orijin[0] << this->Orijin[1];
  WriteSignExtended(stream, static_cast<int>(this->Outline.size()));
  for (const CepheSegmenti& s : this->Outline)
  {
    stream << s.X1 << s.Y1 << s.X2 << s.Y2 << s.Deger;
  }
  WriteSignExtended(stream, this->Cepheler.size());
  for (vkiZelvorCephe* cephe : this->Cepheler)
  {
    cephe->Save(stream, ids);
  }
}

// Each new facade takes at most one stored facade: the nearest by midpoint,
// the first one on a tie. A file as the writer writes it stores each facade
// at its own line, found at once among the facades of that midpoint; any
// other record is compared with every facade, that work counted.
class vkiZelvorCepheler::KayitEslemesi
{
public:
  KayitEslemesi(const QVector<vkiZelvorCephe*>& cepheler, PlanIsi& is)
    : Cepheler(cepheler)
    , Alindi(static_cast<std::size_t>(cepheler.size()), false)
    , Is(is)
  {
    for (int k = 0; k < cepheler.size(); ++k)
    {
      this->Ortalar[Orta(cepheler[k])].push_back(k);
    }
  }

  /// The unclaimed facade nearest to the midpoint, now claimed; -1 when
  /// none is left or the work stopped.
  int Al(double mx, double my)
  {
    int enYakin = this->Ayni(mx, my);
    if (enYakin < 0 && this->Is.Say(this->Cepheler.size() * PlanIsi::Eslesme))
    {
      double enIyi = EslesmeSiniri;
      for (int k = 0; k < this->Cepheler.size(); ++k)
      {
        const std::array<double, 2> o = Orta(this->Cepheler[k]);
        const double d = std::hypot(o[0] - mx, o[1] - my);
        if (!this->Alindi[k] && d < enIyi)
        {
          enIyi = d;
          enYakin = k;
        }
      }
    }
    if (enYakin >= 0)
    {
      this->Alindi[enYakin] = true;
    }
    return enYakin;
  }

private:
  static std::array<double, 2> Orta(const vkiZelvorCephe* cephe)
  {
    const double* p1 = cephe->GetP1();
    const double* p2 = cephe->GetP2();
    return { (p1[0] + p2[0]) / 2.0, (p1[1] + p2[1]) / 2.0 };
  }

  // The first unclaimed facade whose midpoint is this one: at distance 0,
  // none can be nearer. Keys compare as the distance does (0 and -0 alike).
  int Ayni(double mx, double my)
  {
    const auto bulunan = this->Ortalar.find({ mx, my });
    if (bulunan == this->Ortalar.end())
    {
      return -1;
    }
    for (int k : bulunan->second)
    {
      if (!this->Alindi[k])
      {
        return k;
      }
    }
    return -1;
  }

  const QVector<vkiZelvorCephe*>& Cepheler;
  std::vector<bool> Alindi;
  std::map<std::array<double, 2>, std::vector<int>> Ortalar;
  PlanIsi& Is;
};

bool vkiZelvorCepheler::Load(QDataStream& stream)
{
  double h = 0;
  double olcek = 0;
  double x = 0;
  double y = 0;
  qint64 segmentSayisi = 0;
  stream >> h >> olcek >> x >> y >> segmentSayisi;
  using namespace DegerSinirlari;
  using G = OkumaGerekcesi;
  if (stream.status() != QDataStream::Ok)
  {
    return false;
  }
  if (!Olcu(h))
  {
    return G::Bozuk(stream, G::Aralik(QStringLiteral("bina yüksekliği"), h, 0, Uzunluk));
  }
  if (!Sinirli(olcek) || !Sinirli(x) || !Sinirli(y))
  {
    const double p[3] = { olcek, x, y };
    return G::Bozuk(stream, G::Nokta(QStringLiteral("plan ölçeği ve başlangıç noktası"), p));
  }
  if (segmentSayisi < 0 || segmentSayisi > EnCokSegment)
  {
    return G::Bozuk(stream, G::Aralik(QStringLiteral("plan çizgisi sayısı"),
      static_cast<double>(segmentSayisi), 0, EnCokSegment));
  }
  // One replacement, told once the stored facades are read.
  const Degisim degisim(*this);
  this->Clear();
  this->BinaYuksekligi = h;
  this->Olcek = olcek;
  this->SetOrigin(x, y);
  for (qint64 i = 0; i < segmentSayisi && stream.status() == QDataStream::Ok; ++i)
  {
    CepheSegmenti s;
    stream >> s.X1 >> s.Y1 >> s.X2 >> s.Y2 >> s.Deger;
    // Every chain point, scaled and shifted, must lie in the plan's range.
    const double degerler[9] = { s.X1, s.Y1, s.X2, s.Y2, s.Deger, s.X1 * olcek + x,
      s.Y1 * olcek + y, s.X2 * olcek + x, s.Y2 * olcek + y };
    if (stream.status() == QDataStream::Ok && (!HepsiSinirli(degerler, 9) || !Sinirli(s.Deger * olcek)))
    {
      G::Bozuk(stream, QStringLiteral("%1. plan çizgisi (%2, %3) - (%4, %5), değeri %6")
          .arg(i + 1)
          .arg(G::Sayi(s.X1), G::Sayi(s.Y1), G::Sayi(s.X2), G::Sayi(s.Y2), G::Sayi(s.Deger)));
    }
    this->Outline.push_back(s);
  }
  qint64 cepheSayisi = 0;
  stream >> cepheSayisi;
  if (stream.status() != QDataStream::Ok)
  {
    this->Outline.clear();
    return false;
  }
  // The read's watcher hears of the facades being made and may stop them.
  PlanIsi is(EnCokPlanIsi, [&stream]() { return OkumaNabzi::Atim(stream); });
  if (!this->GenerateFacades(is))
  {
    return PlanIsiniBildir(stream, is);
  }
  // The writer writes one record for each facade the outline makes: a
  // record more would find no facade to read it (nor is a count below 0
  // one).
  if (!G::SayiIcinde(stream, "cephe kaydı sayısı", cepheSayisi, this->Cepheler.size()))
  {
    return false;
  }
  KayitEslemesi eslesme(this->Cepheler, is);
  const OkumaPayi pay(stream, EnCokCizimIsi);
  for (qint64 j = 0; j < cepheSayisi; ++j)
  {
    if (!this->LoadFacade(stream, eslesme))
    {
      return PlanIsiniBildir(stream, is);
    }
  }
  return stream.status() == QDataStream::Ok;
}

bool vkiZelvorCepheler::PlanIsiniBildir(QDataStream& stream, const PlanIsi& is)
{
  if (is.Asti())
  {
    using G = OkumaGerekcesi;
    return G::IsSiniri(stream, G::Aralik(QStringLiteral("plan çizgilerinden cephe çıkarma işi"),
      std::floor(is.GetBirimler()), 0, DegerSinirlari::EnCokPlanIsi));
  }
  // Stopped by the open's watcher, or refused with its reason.
  return false;
}

bool vkiZelvorCepheler::LoadFacade(QDataStream& stream, KayitEslemesi& eslesme)
{
  CepheKaydiBasligi baslik;
  if (!baslik.Read(stream))
  {
    return false;
  }
  const bool egimli = baslik.Is(vkiZelvorEgimliCephe::StaticClassName());
  if (!egimli && !baslik.Is(vkiZelvorCephe::StaticClassName()))
  {
    // Its body's length is unknown to any other reader: nothing after it can be read.
    return OkumaGerekcesi::Bozuk(stream, QStringLiteral("bilinmeyen cephe türü %1").arg(baslik.Etiket.Tarif()));
  }

  // No more records than facades, all within the plan's range: one is
  // always left to take it, unless the matching's work stopped (the caller
  // tells of it).
  const int enYakin = eslesme.Al((baslik.X1 + baslik.X2) / 2.0, (baslik.Y1 + baslik.Y2) / 2.0);
  if (enYakin < 0)
  {
    return false;
  }
  vkiZelvorCephe* cephe = this->Cepheler[enYakin];
  if (!baslik.Is(cephe->GetClassName()))
  {
    return OkumaGerekcesi::Bozuk(stream, QStringLiteral("\"%1\" cephesi %2, kaydı ise %3 kaydı")
      .arg(cephe->GetName(), CepheTuruMetni(cephe->GetClassName()), baslik.Tur()));
  }
  if (!cephe->Load(stream))
  {
    return OkumaGerekcesi::BozukYer(stream, QStringLiteral("\"%1\" cephesi").arg(cephe->GetName()));
  }
  return true;
}

void vkiZelvorCepheler::Swap(vkiZelvorCepheler& other)
{
  // Each side's listeners hear of it once both sides are done; each keeps
  // its listeners and its open changes.
  const Degisim buradaki(*this);
  const Degisim oradaki(other);
  this->CepheleriDegisti = true;
  other.CepheleriDegisti = true;
  std::swap(this->Outline, other.Outline);
  std::swap(this->Zincir, other.Zincir);
  this->Cepheler.swap(other.Cepheler);
  std::swap(this->CepheNoktalari, other.CepheNoktalari);
  std::swap(this->OutlinePolyData, other.OutlinePolyData);
  std::swap(this->BinaYuksekligi, other.BinaYuksekligi);
  std::swap(this->Olcek, other.Olcek);
  std::swap(this->Orijin, other.Orijin);
  this->Adopt();
  other.Adopt();
}

void vkiZelvorCepheler::SetMapper(vkfSpeedyPolyDataMapper* mapper)
{
  this->Mapper = mapper;
  this->Adopt();
}

void vkiZelvorCepheler::Adopt()
{
  for (vkiZelvorCephe* cephe : this->Cepheler)
  {
    cephe->SetSahip(this);
    cephe->SetMapper(this->Mapper); // a sloped facade's parts as well
    if (auto* egimli = dynamic_cast<vkiZelvorEgimliCephe*>(cephe))
    {
      for (vkiZelvorCephe* parca : egimli->GetParts())
      {
        parca->SetSahip(this);
      }
    }
  }
}

void vkiZelvorCepheler::CollectCountedEntries(QSet<KesitKaydi*>& kayitlar) const
{
  for (const vkiZelvorCephe* cephe : this->Cepheler)
  {
    cephe->CollectCountedEntries(kayitlar);
  }
}

vkiZelvorCepheler* gCepheler()
{
  return vkiZelvorProjesi::Current()->GetCepheler();
}
