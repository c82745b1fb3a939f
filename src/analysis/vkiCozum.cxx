#include "vkiCozum.h"

#include "vkiBantCholesky.h"
#include "vkiCubuk.h"
#include "vkiDugum.h"
#include "vkiSerbestlik.h"
#include "vkiYukCesiti.h"

#include <QDebug>
#include <QObject>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace
{
std::atomic<int> VarsayilanBekleme{ 2000 };

QString Sayi(double value)
{
  return QString::number(value, 'g', 6);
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
    if (!bar->PrepareAnaliz())
    {
      qDebug() << "Cubuk eksik:" << bar->GetNumara();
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

void vkiCozum::ComputeUcKuvvetleri()
{
  const int cases = this->YukCesitleri ? this->YukCesitleri->GetSayi() : 0;
  for (int c = 0; c < cases; ++c)
  {
    const int id = this->YukCesitleri->GetId(c);
    const double* u = this->U.GetSatir(c);
    for (vkiCubuk* bar : this->Cubuklar)
    {
      const int* codes = bar->GetKodNumaralari();
      vkiDugum* ends[2] = { bar->GetDugum(0), bar->GetDugum(1) };
      double d[12];
      for (int k = 0; k < 12; ++k)
      {
        d[k] = codes[k] > 0 ? u[codes[k] - 1] : 0.0;
        ends[k / 6]->GetOrCreateSonuc(id)->SetDeplasman(k % 6, d[k]);
      }
      vkiReaksiyonlarCubuk* record = bar->GetOrCreateSonuc(id);
      double g[12];
      for (int k = 0; k < 12; ++k)
      {
        double sum = 0;
        for (int m = 0; m < 12; ++m)
        {
          sum += bar->GetGlobalRijitlik(k, m) * d[m];
        }
        g[k] = sum - record->GetSabitUcKuvveti(k);
        ends[k / 6]->GetOrCreateSonuc(id)->SetKuvvet(k % 6, g[k]);
      }
      for (int k = 0; k < 12; ++k)
      {
        double local = 0;
        for (int m = 3 * (k / 3); m < 3 * (k / 3) + 3; ++m)
        {
          local += bar->GetDonusum(k, m) * g[m];
        }
        // End i's V33, N, V22, M33, T and end j's M22 are stored with the
        // opposite sign, so that both ends show internal forces alike.
        const bool flip = k <= 4 || k == 11;
        record->SetUcKuvveti(k, flip ? -local : local);
      }
    }
  }
}

void vkiCozum::FreeMatrisler()
{
  this->Bant.Free();
  this->U.Free();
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
  if (log)
  {
    log->clear();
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

  if (!this->CholeskyAyristir() || !this->CholeskyCoz())
  {
    this->Basarisiz();
    return -1;
  }
  this->Kaydet("Matris Heaspları bitti", "Matris Heaspları bitti", true);
  this->Ilerleme(3);

  this->Ilerleme(4);
  this->ComputeUcKuvvetleri();
  this->Kaydet("Cubuk uç kuvetleri hesaplandı.", "Cubuk uç kuvetleri hesaplandı", true);
  this->Ilerleme(5);

  this->Kaydet("Hesaplama Bitti.", "Hesaplama Bitti", true);
  this->Bitir();
  this->Ilerleme(6);
  return 1;
}
