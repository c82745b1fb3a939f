#include "vkiCozum.h"

#include "vkiBantCholesky.h"
#include "vkiCubuk.h"
#include "vkiDugum.h"
#include "vkiKesit.h"
#include "vkiSerbestlik.h"
#include "vkiYukCesiti.h"

#include <QDebug>
#include <QObject>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <new>
#include <unordered_map>

namespace
{
std::atomic<int> VarsayilanBekleme{ 2000 };

QString Sayi(double value)
{
  return QString::number(value, 'g', 6);
}

// A value as it is stored in a result record.
bool SaklanabilirMi(double value)
{
  return std::isfinite(static_cast<float>(value));
}
}

vkiCozum::vkiCozum()
  : BeklemeSuresi(VarsayilanBekleme)
{
}

void vkiCozum::SetVarsayilanBeklemeSuresi(int ms)
{
  VarsayilanBekleme = ms;
}

int vkiCozum::GetVarsayilanBeklemeSuresi()
{
  return VarsayilanBekleme;
}

void vkiCozum::Ilerleme(int value)
{
  if (this->Progress)
  {
    QMetaObject::invokeMethod(this->Progress, "setValue", Qt::QueuedConnection, Q_ARG(int, value));
  }
}

void vkiCozum::Kaydet(const QString& text, const QString& debugText, bool withTime)
{
  const double seconds = this->Saat.isValid() ? this->Saat.nsecsElapsed() * 1e-9 : 0.0;
  if (!debugText.isEmpty())
  {
    qDebug().noquote() << debugText;
    if (withTime)
    {
      qDebug() << "Gecen süre:" << seconds;
    }
  }
  if (this->Log)
  {
    this->Log->append(text);
    if (withTime)
    {
      this->Log->append("Gecen süre:" + Sayi(seconds));
    }
  }
}

void vkiCozum::PrepareModel()
{
  for (vkiDugum* node : this->Dugumler)
  {
    node->DeleteSonuclar();
    node->CreateSonuclar(this->YukCesitleri);
    node->CollectYukler();
  }
}

bool vkiCozum::PrepareCubuklar()
{
  bool ok = true;
  for (vkiCubuk* bar : this->Cubuklar)
  {
    bar->AllocateMatrisler();
    bar->DeleteSonuclar();
    bar->CreateSonuclar(this->YukCesitleri);
    QString fault;
    if (!bar->PrepareAnaliz())
    {
      fault = "eksik";
    }
    else if (const double area = bar->GetKesit()->GetAlan(); !(area > 0) || !std::isfinite(area))
    {
      // An unknown section type or zero dimensions: the bar would carry
      // nothing and silently drop out of the frame.
      fault = "kesitin rijitliği yok";
    }
    else
    {
      for (int c = 0; this->YukCesitleri && c < this->YukCesitleri->GetSayi() && fault.isEmpty(); ++c)
      {
        const vkiReaksiyonlarCubuk* record = bar->GetSonuc(this->YukCesitleri->GetId(c));
        for (int k = 0; record && k < 12; ++k)
        {
          if (!SaklanabilirMi(record->GetSabitUcKuvveti(k)))
          {
            fault = "ankastre uç kuvvetleri sayı değil";
            break;
          }
        }
      }
    }
    if (!fault.isEmpty())
    {
      const QString line = QString("Çubuk %1: %2").arg(bar->GetNumara()).arg(fault);
      qDebug().noquote() << line;
      if (this->Log)
      {
        this->Log->append(line);
      }
      ok = false;
    }
  }
  return ok;
}

void vkiCozum::AssignKodNumaralari()
{
  int counter = 0;
  for (vkiDugum* node : this->Dugumler)
  {
    const vkiSerbestlik* support = node->GetSerbestlik();
    int* codes = node->GetKodNumaralari();
    for (int k = 0; k < 6; ++k)
    {
      codes[k] = support && support->Flag(k) == 1 ? 0 : ++counter;
    }
  }
  this->DenklemSayisi = counter;
}

void vkiCozum::CreateMatrisler()
{
  // The half-bandwidth follows from the equation numbers each bar couples;
  // the band is allocated at that width and K is never held dense.
  int width = this->DenklemSayisi > 0 ? 1 : 0;
  for (vkiCubuk* bar : this->Cubuklar)
  {
    int low = this->DenklemSayisi + 1, high = 0;
    for (int end = 0; end < 2; ++end)
    {
      const int* codes = bar->GetDugum(end)->GetKodNumaralari();
      for (int k = 0; k < 6; ++k)
      {
        if (codes[k] > 0)
        {
          low = std::min(low, codes[k]);
          high = std::max(high, codes[k]);
        }
      }
    }
    width = std::max(width, high - low + 1);
  }
  this->BantGenisligi = width;
  const int cases = this->YukCesitleri ? this->YukCesitleri->GetSayi() : 0;
  this->Bant.Resize(this->DenklemSayisi, width);
  this->U.Resize(cases, this->DenklemSayisi);
}

bool vkiCozum::AssembleRijitlikMatrisi()
{
  const int stride = this->Bant.GetSutunSayisi();
  double* band = this->Bant.GetSatir(0);
  for (vkiCubuk* bar : this->Cubuklar)
  {
    int* codes = bar->GetKodNumaralari();
    for (int end = 0; end < 2; ++end)
    {
      std::copy_n(bar->GetDugum(end)->GetKodNumaralari(), 6, codes + 6 * end);
    }
    // A zero length, area or modulus leaves infinite or undefined entries,
    // which would spread through every result: such a bar fails the solve,
    // also where it only touches restrained degrees of freedom.
    for (int a = 0; a < 12; ++a)
    {
      for (int b = 0; b < 12; ++b)
      {
        const double kab = bar->GetGlobalRijitlik(a, b);
        if (!std::isfinite(kab))
        {
          qDebug() << "Cubuk matrisi sayi degil:" << bar->GetNumara();
          return false;
        }
        if (codes[a] > 0 && codes[b] >= codes[a])
        {
          band[static_cast<size_t>(codes[a] - 1) * stride + (codes[b] - codes[a])] += kab;
        }
      }
    }
  }
  return true;
}

void vkiCozum::BuildYukMatrisi()
{
  for (int c = 0; c < this->U.GetSatirSayisi(); ++c)
  {
    const int id = this->YukCesitleri->GetId(c);
    double* f = this->U.GetSatir(c);
    for (vkiDugum* node : this->Dugumler)
    {
      const vkiReaksiyonlarDugum* record = node->GetSonuc(id);
      const int* codes = node->GetKodNumaralari();
      for (int k = 0; k < 6 && record; ++k)
      {
        if (codes[k] > 0)
        {
          f[codes[k] - 1] = record->GetYuklerDizisi()[k];
        }
      }
    }
  }
  // The substitution overwrites U; the residual check needs the loads.
  this->F = this->U;
}

bool vkiCozum::ComputeBantGenisligi()
{
  const int n = this->DenklemSayisi;
  const int stride = this->Bant.GetSutunSayisi();
  int width = n > 0 ? 1 : 0;
  for (int i = 0; i < n; ++i)
  {
    const double* row = this->Bant.GetSatir(i);
    if (!(row[0] > 0) || !std::isfinite(row[0]))
    {
      qDebug() << "Kosegen Sıfır veya negatif" << row[0] << "x=" << i + 1 << "y=" << i + 1;
      this->KararsizDenklem(i + 1);
      return false;
    }
    int last = stride - 1;
    while (last > 0 && row[last] == 0)
    {
      --last;
    }
    width = std::max(width, last + 1);
  }
  // Entries the bars couple structurally but that are exactly zero (a bar
  // along an axis couples less than its code numbers suggest) do not widen
  // the band the factorisation works in.
  this->BantGenisligi = width;
  return true;
}

bool vkiCozum::CholeskyAyristir()
{
  const int row = vkiBantCholesky::Ayristir(
    this->Bant.GetSatir(0), this->DenklemSayisi, this->BantGenisligi, this->Bant.GetSutunSayisi());
  if (row >= 0)
  {
    qDebug() << "Pivot sifir veya negatif, denklem" << row + 1;
    this->KararsizDenklem(row + 1);
    return false;
  }
  return true;
}

bool vkiCozum::CholeskyCoz()
{
  vkiBantCholesky::Coz(this->Bant.GetSatir(0), this->DenklemSayisi, this->BantGenisligi,
    this->Bant.GetSutunSayisi(), this->U.GetSatir(0), this->U.GetSatirSayisi(), this->DenklemSayisi);
  for (int c = 0; c < this->U.GetSatirSayisi(); ++c)
  {
    const double* u = this->U.GetSatir(c);
    if (!std::all_of(u, u + this->DenklemSayisi, [](double v) { return std::isfinite(v); }))
    {
      qDebug() << "Deplasman sayi degil, yukleme" << c;
      return false;
    }
  }
  return true;
}

bool vkiCozum::ComputeArtiklar()
{
  const int n = this->DenklemSayisi;
  std::vector<double> r(n);
  this->EnBuyukArtik = 0;
  bool ok = true;
  for (int c = 0; c < this->U.GetSatirSayisi(); ++c)
  {
    const double* u = this->U.GetSatir(c);
    const double* f = this->F.GetSatir(c);
    double largestLoad = 0;
    for (int e = 0; e < n; ++e)
    {
      r[e] = -f[e];
      largestLoad = std::max(largestLoad, std::abs(f[e]));
    }
    for (const vkiCubuk* bar : this->Cubuklar)
    {
      const int* codes = const_cast<vkiCubuk*>(bar)->GetKodNumaralari();
      const double* k = bar->GetGlobalRijitlikDizisi();
      double d[12];
      for (int m = 0; m < 12; ++m)
      {
        d[m] = codes[m] > 0 ? u[codes[m] - 1] : 0.0;
      }
      for (int a = 0; a < 12; ++a)
      {
        if (codes[a] > 0)
        {
          double sum = 0;
          for (int m = 0; m < 12; ++m)
          {
            sum += k[12 * a + m] * d[m];
          }
          r[codes[a] - 1] += sum;
        }
      }
    }
    double largest = 0;
    for (int e = 0; e < n; ++e)
    {
      // Written so that a NaN is kept, not skipped.
      if (!(std::abs(r[e]) <= largest))
      {
        largest = std::abs(r[e]);
      }
    }
    // No load and no displacement is an exact solution; any remainder
    // against no load at all is not.
    double relative = largest == 0 ? 0.0 : largest / largestLoad;
    if (!std::isfinite(relative))
    {
      relative = std::numeric_limits<double>::infinity();
    }
    qDebug() << "Bagil artik, yukleme" << this->YukCesitleri->GetId(c) << ":" << relative;
    this->EnBuyukArtik = std::max(this->EnBuyukArtik, relative);
    ok = ok && relative <= ArtikToleransi;
  }
  this->Kaydet("Bağıl Artık :" + Sayi(this->EnBuyukArtik), QString(), false);
  return ok;
}

bool vkiCozum::ComputeUcKuvvetleri()
{
  // Each node's record of the current case is looked up once per case,
  // not once per bar end.
  std::unordered_map<const vkiDugum*, int> index;
  index.reserve(this->Dugumler.size());
  for (std::size_t i = 0; i < this->Dugumler.size(); ++i)
  {
    index.emplace(this->Dugumler[i], static_cast<int>(i));
  }
  std::vector<vkiReaksiyonlarDugum*> records(this->Dugumler.size());
  bool finite = true;
  const int cases = this->YukCesitleri ? this->YukCesitleri->GetSayi() : 0;
  for (int c = 0; c < cases; ++c)
  {
    const int id = this->YukCesitleri->GetId(c);
    const double* u = this->U.GetSatir(c);
    for (std::size_t i = 0; i < this->Dugumler.size(); ++i)
    {
      records[i] = this->Dugumler[i]->GetOrCreateSonuc(id);
    }
    for (vkiCubuk* bar : this->Cubuklar)
    {
      const int* codes = bar->GetKodNumaralari();
      vkiReaksiyonlarDugum* ends[2];
      for (int end = 0; end < 2; ++end)
      {
        const auto found = index.find(bar->GetDugum(end));
        ends[end] = found != index.end() ? records[found->second] : bar->GetDugum(end)->GetOrCreateSonuc(id);
      }
      double d[12];
      for (int k = 0; k < 12; ++k)
      {
        d[k] = codes[k] > 0 ? u[codes[k] - 1] : 0.0;
        ends[k / 6]->SetDeplasman(k % 6, d[k]);
        finite = finite && SaklanabilirMi(d[k]);
      }
      vkiReaksiyonlarCubuk* record = bar->GetOrCreateSonuc(id);
      const double* K = bar->GetGlobalRijitlikDizisi();
      const double* R = bar->GetEksenDizisi();
      double g[12];
      for (int k = 0; k < 12; ++k)
      {
        double sum = 0;
        for (int m = 0; m < 12; ++m)
        {
          sum += K[12 * k + m] * d[m];
        }
        g[k] = sum - record->GetSabitUcKuvveti(k);
        ends[k / 6]->SetKuvvet(k % 6, g[k]);
        finite = finite && SaklanabilirMi(g[k]);
      }
      for (int k = 0; k < 12; ++k)
      {
        const int block = 3 * (k / 3);
        double local = 0;
        for (int m = 0; m < 3; ++m)
        {
          local += R[3 * (k % 3) + m] * g[block + m];
        }
        // End i's V33, N, V22, M33, T and end j's M22 are stored with the
        // opposite sign, so that both ends show internal forces alike.
        const bool flip = k <= 4 || k == 11;
        record->SetUcKuvveti(k, flip ? -local : local);
        finite = finite && SaklanabilirMi(local);
      }
    }
  }
  if (!finite)
  {
    qDebug() << "Sonuc 32 bitte sayi degil";
    this->SonuclariSifirla();
  }
  return finite;
}

void vkiCozum::SonuclariSifirla()
{
  for (int c = 0; this->YukCesitleri && c < this->YukCesitleri->GetSayi(); ++c)
  {
    const int id = this->YukCesitleri->GetId(c);
    for (vkiDugum* node : this->Dugumler)
    {
      if (vkiReaksiyonlarDugum* record = node->GetSonuc(id))
      {
        for (int k = 0; k < 6; ++k)
        {
          record->SetDeplasman(k, 0);
          record->SetKuvvet(k, 0);
        }
      }
    }
    for (vkiCubuk* bar : this->Cubuklar)
    {
      if (vkiReaksiyonlarCubuk* record = bar->GetSonuc(id))
      {
        for (int k = 0; k < 12; ++k)
        {
          record->SetUcKuvveti(k, 0);
        }
      }
    }
  }
}

QString vkiCozum::DenklemAdi(int equation) const
{
  static const char* const names[6] = { "ux", "uy", "uz", "rx", "ry", "rz" };
  for (const vkiDugum* node : this->Dugumler)
  {
    const int* codes = node->GetKodNumaralari();
    for (int k = 0; k < 6; ++k)
    {
      if (codes[k] == equation)
      {
        return QString("Düğüm %1 %2").arg(node->GetNumara()).arg(names[k]);
      }
    }
  }
  return QString("Denklem %1").arg(equation);
}

void vkiCozum::KararsizDenklem(int equation)
{
  const QString line = "Stabil olmayan serbestlik : " + this->DenklemAdi(equation);
  this->Kaydet(line, line, false);
}

void vkiCozum::FreeMatrisler()
{
  this->Bant.Free();
  this->U.Free();
  this->F.Free();
}

void vkiCozum::Basarisiz()
{
  qDebug().noquote() << "Sistem Stabil Değil..";
  qDebug().noquote() << "Sistem mafsallarını ve/veya ayak adedini kontrol ediniz.";
  qDebug().noquote() << "Hesaplama Durduruldu";
  if (this->Log)
  {
    this->Log->append("Sistem Stabil Değil..");
    this->Log->append("Sistem mafsallarını ve/veya ayak adedini kontrol ediniz.");
    this->Log->append("Analiz Durduruldu.");
  }
  this->Bitir();
}

void vkiCozum::Bitir()
{
  if (this->BeklemeSuresi > 0)
  {
    QThread::msleep(static_cast<unsigned long>(this->BeklemeSuresi));
  }
  this->FreeMatrisler();
}

int vkiCozum::Solve(QObject* progress, QStringList* log)
{
  this->Progress = progress;
  this->Log = log;
  this->Saat.invalidate();
  if (progress)
  {
    QMetaObject::invokeMethod(progress, "setRange", Qt::QueuedConnection, Q_ARG(int, 0), Q_ARG(int, 6));
  }
  this->SetDebug(false);
  try
  {
    return this->Coz();
  }
  catch (const std::bad_alloc&)
  {
    // The matrices of a large frame may not fit; that is a failed solve,
    // not a crash of the worker.
    this->FreeMatrisler();
    this->Kaydet("Bellek yetersiz.", "Bellek yetersiz", false);
    this->Basarisiz();
    return -1;
  }
}

int vkiCozum::Coz()
{
  this->PrepareModel();
  const bool barsReady = this->PrepareCubuklar();
  this->Ilerleme(1);
  this->Saat.start();
  if (!barsReady)
  {
    this->Basarisiz();
    return -1;
  }

  this->AssignKodNumaralari();
  if (this->Log)
  {
    this->Log->clear();
  }
  this->Kaydet("Kod Numaraları verildi.", "Kod Numaraları verildi.", true);
  this->CreateMatrisler();
  this->Kaydet("Matrisler Oluşturuldu.", "Matrisler Oluşturuldu", true);
  if (!this->AssembleRijitlikMatrisi())
  {
    this->Basarisiz();
    return -1;
  }
  this->Kaydet("Çubuk Kod Numaraları oluşturuldu", QString(), true);
  this->BuildYukMatrisi();
  this->Kaydet("Yük Matrisi oluşturuldu.", "Yük Matrisi oluşturuldu", true);
  if (!this->ComputeBantGenisligi())
  {
    this->Basarisiz();
    return -1;
  }
  const QString cases = QString::number(this->YukCesitleri ? this->YukCesitleri->GetSayi() : 0);
  const QString bars = QString::number(this->Cubuklar.size());
  const QString nodes = QString::number(this->Dugumler.size());
  const QString neq = QString::number(this->DenklemSayisi + 1);
  this->Kaydet("Bant Genisliği :" + QString::number(this->BantGenisligi), QString(), false);
  this->Kaydet("Bant geniliği hesaplandı.", "Bant geniliği hesaplandı", true);
  this->Kaydet("Yukleme Adedi :" + cases, "Yukleme Adedi=" + cases, false);
  this->Kaydet("Toplam Cubuk Sayısı :" + bars, "Toplam Cubuk Sayısı=" + bars, false);
  this->Kaydet("Toplam Dügüm Sayısı :" + nodes, "Toplam Dügüm Sayısı=" + nodes, false);
  this->Kaydet("Yapi Sitifnes Matrisi :" + neq + "x" + neq, QString(), false);
  this->Ilerleme(2);

  if (!this->CholeskyAyristir() || !this->CholeskyCoz() || !this->ComputeArtiklar())
  {
    this->Basarisiz();
    return -1;
  }
  this->Kaydet("Matris Heaspları bitti", "Matris Heaspları bitti", true);
  this->Ilerleme(3);

  this->Ilerleme(4);
  if (!this->ComputeUcKuvvetleri())
  {
    this->Basarisiz();
    return -1;
  }
  this->Kaydet("Cubuk uç kuvetleri hesaplandı.", "Cubuk uç kuvetleri hesaplandı", true);
  this->Ilerleme(5);

  this->Kaydet("Hesaplama Bitti.", "Hesaplama Bitti", true);
  this->Bitir();
  this->Ilerleme(6);
  return 1;
}
