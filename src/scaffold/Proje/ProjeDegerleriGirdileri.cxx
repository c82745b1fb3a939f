#include "Proje/ProjeDegerleriGirdileri.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// Cladding codes of a sheeted scaffold and the offset that marks "wind
// pressure by height".
constexpr int TabakaOrtulu = 2;
constexpr int QYukuYukseklige = 10;

double Number(const QString& text)
{
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok); // C locale: dot decimal
  return ok && std::isfinite(value) ? value : 0.0;
}

int WholeNumber(const QString& text)
{
  const double value = std::trunc(Number(text));
  const double lo = std::numeric_limits<int>::min();
  const double hi = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(value, lo, hi));
}
}

double KonumKatsayisiForPhi(double phi)
{
  // 5/6 as the double 0.8333333333333334: c_s falls from 1 at phi 0.1 to
  // 0.25 at phi 1 (TS EN 12811-1, A.4). Outside that range the line would
  // leave [0.25, 1]; the standard keeps the end values.
  const double cs = 1.0 - (phi - 0.1) * 0.8333333333333334;
  return std::clamp(cs, 0.25, 1.0);
}

bool UpdateCs(ProjeDegerleri& values, bool sheeting, QString* csText)
{
  if (!(values.ABg > 0.0) || !std::isfinite(values.ABg) || !std::isfinite(values.ABn))
  {
    return false;
  }
  const double phi = values.ABn / values.ABg;
  values.Phi = phi;
  values.KonumKatsayisi = sheeting ? 1.0 : KonumKatsayisiForPhi(phi);
  if (csText)
  {
    *csText = QString::number(1.0 - (phi - 0.1) * 0.8333333333333334, 'g', 6);
    if (phi >= 1.0)
    {
      *csText = "0.25";
    }
    if (phi <= 0.1)
    {
      *csText = "1.0";
    }
    if (sheeting)
    {
      *csText = "1";
    }
  }
  return true;
}

ProjeDegerleri AcceptProjeDegerleri(const ProjeDegerleriGirdileri& inputs,
  const ProjeDegerleri& working)
{
  ProjeDegerleri out = working;
  // A name that reads as the record's stays the record's own: a name never
  // given (null) shows as an empty box, and an empty one writes otherwise.
  if (inputs.IsinAdi != working.IsinAdi)
  {
    out.IsinAdi = inputs.IsinAdi;
  }
  if (inputs.AdaParselNo != working.AdaParselNo)
  {
    out.AdaParselNo = inputs.AdaParselNo;
  }
  out.HareketliYuk = Number(inputs.HareketliYuk);
  out.HareketliYukKatYukleme = Number(inputs.HareketliYukKatYukleme);
  out.CfDik = Number(inputs.CfDik);
  out.CfParalel = Number(inputs.CfParalel);
  out.ABg = Number(inputs.ABg);
  out.ABn = Number(inputs.ABn);
  out.RuzgarBasinci = Number(inputs.RuzgarBasinci);
  out.KonumKatsayisi = Number(inputs.Cs);
  out.YukSinifi = inputs.YukSinifiIndex + 1;
  out.OrtuTutturmaStili = inputs.OrtuTutturmaStiliIndex;
  out.Yonetmelik = inputs.YonetmelikIndex;
  out.YuklenecekKatSayisi =
    inputs.TumKatlariYukle ? 0 : WholeNumber(inputs.YuklenecekKatSayisi);
  out.OrtuModu = std::clamp(inputs.Ortu, 0, TabakaOrtulu) +
    (inputs.QYukAuto ? QYukuYukseklige : 0);
  out.OtelemeX = inputs.OtelemeXIndex == 0;
  out.OtelemeY = inputs.OtelemeYIndex == 0;
  return out;
}
