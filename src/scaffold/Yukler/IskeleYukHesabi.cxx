/*
 * Turns the project's wind values and the members' geometry into live-load counts and wind line
 * loads. CiplakUyeRuzgari sizes the X and Y loads of one bare member from the section face that
 * meets each direction. KaplamaliKolonRuzgari first takes the plan extent of all columns. It then
 * gives X to the columns at the smallest or largest x, and Y to the front columns by the gaps to
 * their storey neighbours. Each load turns a cm width into metres by dividing by 100, and
 * multiplies by F, which is 1 unless the pressure goes by height.
 */
#include "Yukler/IskeleYukHesabi.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

int YuklenmeyenKatSayisi(int katSayisi, int yuklenecekKatSayisi)
{
  // Zero stands for all levels. E.g. with 10 levels, k = 3 leaves 7 unloaded, k = 12 gives 0
  // through the max, and k = -2 gives 12.
  const int k = yuklenecekKatSayisi == 0 ? katSayisi : yuklenecekKatSayisi;
  return std::max(katSayisi - k, 0);
}

double YukseklikBandi(double z)
{
  if (z < 0)
  {
    return 0;
  }
  if (z <= 800)
  {
    return 0.05;
  }
  // The bounds are inclusive: z = 800 gives 0.05 and z = 2000 gives 0.08.
  return z <= 2000 ? 0.08 : 0.11;
}

double vkiRuzgarDegerleri::Q() const
{
  return this->YukseklikleBasinc() ? 1.0 : this->RuzgarBasinci;
}

double vkiRuzgarDegerleri::F(double zOrta) const
{
  return this->YukseklikleBasinc() ? YukseklikBandi(zOrta) : 1.0;
}

vkiRuzgarCizgiYuku CiplakUyeRuzgari(
  const double bas[3], const double son[3], double p0, double genislik, double donmeY, const vkiRuzgarDegerleri& r)
{
  // At ±90 degrees the section is turned, so depth and width swap which face meets each wind
  // direction.
  const bool donuk = donmeY == 90 || donmeY == -90;
  const double birinci = donuk ? genislik : p0;
  const double ikinci = donuk ? p0 : genislik;
  const bool yatay = bas[2] == son[2];
  const double F = r.F((bas[2] + son[2]) / 2);
  vkiRuzgarCizgiYuku y;
  if (!(yatay && bas[0] != son[0]))
  {
    // A_X with c_s taken out again: the along-facade wind of a bare member.
    y.X = (yatay ? birinci : ikinci) * r.Q() * r.CfParalel * F / 100;
  }
  if (!(yatay && bas[1] != son[1]))
  {
    // E.g. a level member with a first width of 5, AY 0.1 and F 1 gets 5·0.1/100 = 0.005.
    const double w = yatay || bas[1] == son[1] ? birinci : ikinci;
    y.Y = w * r.AY() * F / 100;
  }
  return y;
}

std::vector<vkiKolonRuzgari> KaplamaliKolonRuzgari(
  const std::vector<vkiKolonUclari>& kolonlar, const vkiRuzgarDegerleri& r)
{
  std::vector<vkiKolonRuzgari> sonuc(kolonlar.size());
  double enKucuk[2] = { 1e7, 1e7 }, enBuyuk[2] = { -1e7, -1e7 };
  for (const vkiKolonUclari& k : kolonlar)
  {
    for (const auto* p : { &k.Bas, &k.Son })
    {
      for (int a = 0; a < 2; ++a)
      {
        enKucuk[a] = std::min(enKucuk[a], (*p)[a]);
        enBuyuk[a] = std::max(enBuyuk[a], (*p)[a]);
      }
    }
  }
  const double derinlik = enBuyuk[1] - enKucuk[1];

  // Front columns grouped by storey (their truncated end heights in either
  // order), each group sorted by x: the nearest neighbour on either side is
  // then a search instead of a comparison with every other column.
  std::map<std::pair<double, double>, std::vector<std::pair<double, std::size_t>>> katlar;
  for (std::size_t i = 0; i < kolonlar.size(); ++i)
  {
    const vkiKolonUclari& k = kolonlar[i];
    const double F = r.F((k.Bas[2] + k.Son[2]) / 2);
    // Only the start point's x is compared, exactly, with the extent. E.g. depth 200, AX 0.1 and F
    // 1 give 200·0.1/100·0.5 = 0.1.
    if (k.Bas[0] == enKucuk[0] || k.Bas[0] == enBuyuk[0])
    {
      sonuc[i].X = derinlik * r.AX() * F / 100 * 0.5;
    }
    if (k.Bas[1] == enKucuk[1])
    {
      const double z1 = std::trunc(k.Bas[2]), z2 = std::trunc(k.Son[2]);
      katlar[{ std::min(z1, z2), std::max(z1, z2) }].push_back({ k.Bas[0], i });
    }
  }
  for (auto& kat : katlar)
  {
    auto& xler = kat.second;
    std::sort(xler.begin(), xler.end());
    for (const auto& kolon : xler)
    {
      const double x = kolon.first;
      // The search matches on x only. A column alone at its x takes its gaps from the nearest x on
      // each side, so columns at 0, 150 and 300 give the middle one gaps of 150 and 150.
      const auto esit = std::equal_range(xler.begin(), xler.end(), std::make_pair(x, std::size_t(0)),
        [](const auto& a, const auto& b) { return a.first < b.first; });
      std::vector<double> bosluklar;
      if (esit.first != xler.begin())
      {
        bosluklar.push_back(x - std::prev(esit.first)->first); // left: the nearest smaller x
      }
      if (esit.second - esit.first > 1)
      {
        bosluklar.push_back(0); // right: another column at the same x
      }
      else if (esit.second != xler.end())
      {
        bosluklar.push_back(esit.second->first - x);
      }
      const vkiKolonUclari& k = kolonlar[kolon.second];
      const double F = r.F((k.Bas[2] + k.Son[2]) / 2);
      for (double g : bosluklar)
      {
        // Each gap gives its own Y load of half the gap, so an end column of its storey gets one
        // load and an inner column two.
        sonuc[kolon.second].Y.push_back(r.AY() * g * F / 100 * 0.5);
      }
    }
  }
  return sonuc;
}
