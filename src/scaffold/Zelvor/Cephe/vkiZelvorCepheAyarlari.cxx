// The settings of a facade and of a sloped facade that their records keep:
// each setter tells the holder when the value kept became another, so that
// the project's revision follows every change its file would keep, whoever
// made it.
#include "Zelvor/Cephe/vkiZelvorCephe.h"

#include "Zelvor/Cephe/vkiCepheSahibi.h"
#include "Zelvor/Cephe/vkiZelvorEgimliCephe.h"

#include <cstring>

namespace
{
// A record writes a double as its bits: -0 over 0 changes the file, and a
// value equal to the kept one by its bits changes nothing.
bool AyniYazilir(double a, double b)
{
  return std::memcmp(&a, &b, sizeof a) == 0;
}

template <class T>
bool AyniYazilir(const T& a, const T& b)
{
  return a == b;
}
}

void vkiZelvorCephe::KayitDegisti()
{
  if (this->Sahip)
  {
    this->Sahip->RecordChanged(this);
  }
}

template <class T>
void vkiZelvorCephe::Degistir(T& alan, const T& deger)
{
  if (!AyniYazilir(alan, deger))
  {
    alan = deger;
    this->KayitDegisti();
  }
}

void vkiZelvorCephe::SetName(const QString& ad)
{
  this->Degistir(this->Adi, ad);
}

void vkiZelvorCephe::SetLine(double x1, double y1, double x2, double y2)
{
  const double yeni[4] = { x1, y1, x2, y2 };
  const double eski[4] = { this->P1[0], this->P1[1], this->P2[0], this->P2[1] };
  if (std::memcmp(yeni, eski, sizeof yeni) == 0)
  {
    return;
  }
  this->P1[0] = x1;
  this->P1[1] = y1;
  this->P2[0] = x2;
  this->P2[1] = y2;
  this->KayitDegisti();
}

void vkiZelvorCephe::SetReferenceDistance(double d)
{
  this->Degistir(this->ReferansUzaklik, d);
}

void vkiZelvorCephe::SetWallDistance(double d)
{
  this->Degistir(this->DuvarUzakligi, d);
}

void vkiZelvorCephe::SetBaseHeight(double h)
{
  this->Degistir(this->YerdenYukseklik, h);
}

void vkiZelvorCephe::SetWallDistanceOverride(double d)
{
  this->Degistir(this->DuvarUzakligiYerine, d);
}

void vkiZelvorCephe::SetRowCount(int n)
{
  this->Degistir(this->SatirSayisi, n);
}

void vkiZelvorCephe::SetColumnCount(int n)
{
  this->Degistir(this->SutunSayisi, n);
}

void vkiZelvorCephe::SetAnchorStep(int n)
{
  this->Degistir(this->AnkrajAtimi, n);
}

void vkiZelvorCephe::SetStaggeredAnchors(bool s)
{
  this->Degistir(this->SasirtmaliAnkraj, s);
}

void vkiZelvorCephe::SetBracingSystem(int s)
{
  this->Degistir(this->CaprazSistemi, s);
}

void vkiZelvorCephe::SetDiagonalMacro(const QString& m)
{
  this->Degistir(this->CaprazMakrosu, m);
}

void vkiZelvorCephe::SetLengthExceptions(const QString& m)
{
  this->Degistir(this->BoyIstisnalari, m);
}

void vkiZelvorCephe::SetStairsMacro(const QString& m)
{
  this->Degistir(this->MerdivenMakrosu, m);
}

// --- Sloped facade ------------------------------------------------------------

void vkiZelvorEgimliCephe::SetRise(double rise)
{
  this->Degistir(this->Yukselti, rise);
}

void vkiZelvorEgimliCephe::SetModuleGap(double gap)
{
  this->Degistir(this->ModulAraligi, gap);
}

void vkiZelvorEgimliCephe::SetOutward(bool outward)
{
  this->Degistir(this->Disari, outward);
}
