/*
 * Turns selected elements, typed answers and the global section library into plans and texts that
 * the main view applies; no function here writes to an element. Elements are read only through
 * their end point pointers, start and end elements and connected list, with tests such as
 * IsFlange, IsColumn, the axis letters and IsRoughlyEqual taken from ElemanYuklemleri. Plane
 * geometry for flanges and anchors goes through PointAlongLine and PerpendicularPointPair. The
 * section functions read gKesitler and PlanAutomaticAnchor reads gAnkrajGirmeMesafesi, so results
 * follow what those globals hold at the call.
 */
#include "ElemanKomutlari.h"

#include "ElemanYuklemleri.h"

#include "analysis/vkiKesit.h"
#include "scaffold/Eleman/vkiElemanTaban.h"
#include "scaffold/Proje/KesitKaydi.h"
#include "scaffold/Proje/vkiGenelNesneler.h"
#include "scaffold/Geometri/PlanGeometrisi.h"
#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"
#include "scaffold/Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"
#include "scaffold/Zelvor/Modul/VarsayilanKatalog.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// The section type handled as a U sheet here; ElemanYuklemleri.cxx defines the same value, so
// IsColumn and these tests agree only while both stay equal.
constexpr int SacKesitCinsi = 8;

double YuvarlaUzaga(double v)
{
  // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
  return v >= 0 ? std::floor(v + 0.5) : std::ceil(v - 0.5);
}

bool IsAnchor(vkiElemanTaban* e)
{
  // Exact class names are compared, so only an element reporting the anchor class's own name
  // counts.
  return std::strcmp(e->GetClassName(), vkiElemanZelvorAnkraj::StaticClassName()) == 0;
}

bool DuseyTam(vkiElemanTaban* e)
{
  const double* p = e->GetBaslangicNoktasiPtr();
  const double* q = e->GetBitisNoktasiPtr();
  // Exact comparison: ends differing by 0.001 in x are not vertical here, though
  // IsVerticalWhenRounded would accept them.
  return p[0] == q[0] && p[1] == q[1] && p[2] != q[2];
}

QString Sayi(double v)
{
  // Six significant digits, shortest form: 123.4567 prints as "123.457", 1234567 as "1.23457e+06".
  return QString::number(v, 'g', 6);
}
}

// --- Deletion -------------------------------------------------------------------

bool IsVerticalWhenRounded(vkiElemanTaban* e)
{
  const double* p = e->GetBaslangicNoktasiPtr();
  const double* q = e->GetBitisNoktasiPtr();
  // Ends (10.4, 20, 0) and (9.6, 20, 200) both round to x 10, so the element counts as vertical.
  return YuvarlaUzaga(p[0]) == YuvarlaUzaga(q[0]) && YuvarlaUzaga(p[1]) == YuvarlaUzaga(q[1]) &&
    YuvarlaUzaga(p[2]) != YuvarlaUzaga(q[2]);
}

SilmePlani PlanDeletion(const QVector<vkiElemanTaban*>& secili)
{
  SilmePlani plan;
  if (secili.size() == 1)
  {
    vkiElemanTaban* e = secili.first();
    const std::vector<vkiElemanTaban*>& bagli = e->GetBagliElemanlar();
    // Flanges are not counted because they leave together with the element.
    const auto n = std::count_if(bagli.begin(), bagli.end(), [](vkiElemanTaban* b) { return !IsFlange(b); });
    vkiElemanTaban* alt = e->GetBaslangicUcElemani();
    // e stands on a vertical element at its start and has nothing at its end, so the lower element
    // must go first.
    if (IsVerticalWhenRounded(e) && alt && !e->GetBitisUcElemani() && IsVerticalWhenRounded(alt))
    {
      plan.Karar = SilmeKarari::AltKolonuOnceSil;
      return plan;
    }
    // One non-flange link is accepted only when e and the last entry of its list are both columns.
    if (n == 0 || (n == 1 && IsColumn(e) && IsColumn(bagli.back())))
    {
      // Flanges come first, in list order, so they are detached before e.
      for (vkiElemanTaban* b : bagli)
      {
        if (IsFlange(b))
        {
          plan.Elemanlar << b;
        }
      }
      plan.Elemanlar << e;
      return plan;
    }
  }
  // A single element reaching this loop has at least one non-flange link and always gets
  // BagliElemanlariOnceSil, with an empty list; an empty selection gives Sil with nothing to
  // delete.
  for (vkiElemanTaban* e : secili)
  {
    if (!e->GetBagliElemanlar().empty())
    {
      plan.Karar = SilmeKarari::BagliElemanlariOnceSil;
      return plan;
    }
  }
  plan.Elemanlar = secili;
  return plan;
}

// --- Columns ----------------------------------------------------------------------

bool ColumnGoesOnTop(vkiElemanTaban* c)
{
  // Only the start element counts; an element at the end alone does not put the new column on top.
  return c->GetBaslangicUcElemani() != nullptr;
}

bool PlanNewColumn(vkiElemanTaban* c, double L, double alt[3], double ust[3])
{
  const double* s = c->GetBaslangicNoktasiPtr();
  const double* e = c->GetBitisNoktasiPtr();
  const double* b = s[2] <= e[2] ? s : e;
  const double* t = s[2] <= e[2] ? e : s;
  double altZ = 0;
  double ustZ = 0;
  // A column from z 0 to 200 with a start element and L 150 gives alt z 200 and ust z 350; without
  // one, ust z 0 and alt z -150, so the call returns false.
  if (ColumnGoesOnTop(c))
  {
    altZ = t[2];
    ustZ = t[2] + L;
  }
  else
  {
    ustZ = b[2];
    altZ = b[2] - L;
  }
  // x and y come from c's lower and upper ends respectively, so a leaning c gives a new column
  // with the same plan offset.
  alt[0] = b[0];
  alt[1] = b[1];
  alt[2] = altZ;
  ust[0] = t[0];
  ust[1] = t[1];
  ust[2] = ustZ;
  return altZ >= 0 && ustZ >= 0;
}

// --- Flanges and members ---------------------------------------------------------

double Distance(const double a[3], const double b[3])
{
  return std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) + (b[2] - a[2]) * (b[2] - a[2]));
}

bool IsVerticalPair(const double a[3], const double b[3])
{
  return a[0] == b[0] && a[1] == b[1] && a[2] != b[2];
}

void PlanFlangeEnds(vkiElemanTaban* e, const double p[3], double d, double bas[3], double son[3],
  double yakin[3])
{
  const double* s = e->GetBaslangicNoktasiPtr();
  const double* t = e->GetBitisNoktasiPtr();
  const bool basYakin = Distance(s, p) <= Distance(t, p);
  const double* g = basYakin ? s : t;
  const double* h = basYakin ? t : s;
  std::copy(g, g + 3, yakin);
  // The plane coordinates: the two axes other than the shared one.
  int i = 0;
  int j = 1;
  int dusen = 2;
  // z is tested first, then y: a vertical element (50,0,0)-(50,0,200) gives 'y' and is handled in
  // the x-z plane with y fixed; 'n' falls back to the x-y plane.
  switch (SharedAxisLetter(s, t))
  {
    case 'x':
      i = 1, j = 2, dusen = 0;
      break;
    case 'y':
      i = 0, j = 2, dusen = 1;
      break;
    default:
      break;
  }
  const double g2[3] = { g[i], g[j], 0.0 };
  const double h2[3] = { h[i], h[j], 0.0 };
  double u[3] = { 0.0, 0.0, 0.0 };
  double v[3] = { 0.0, 0.0, 0.0 };
  // Only the two plane coordinates are walked; the points at d - 0.5 and d + 0.5 make a flange 1
  // cm long centred at d, with the fixed coordinate copied from h.
  PointAlongLine(g2, h2, d - 0.5, u);
  PointAlongLine(g2, h2, d + 0.5, v);
  bas[i] = u[0];
  bas[j] = u[1];
  bas[dusen] = h[dusen];
  son[i] = v[0];
  son[j] = v[1];
  son[dusen] = h[dusen];
}

// --- Anchors -----------------------------------------------------------------------

double PlanDistanceFromLine(const double a[3], const double b[3], const double p[3])
{
  const double l = std::hypot(b[0] - a[0], b[1] - a[1]);
  // Example: a (0,0), b (10,0), p (3,4) gives l 10 and |0*3 - 10*4| / 10 = 4.
  return std::fabs((b[1] - a[1]) * p[0] - (b[0] - a[0]) * p[1] + b[0] * a[1] - b[1] * a[0]) / l;
}

void OffsetPointsOnLine(const double a[3], const double b[3], const double p[3], double dist,
  double out[3])
{
  const double dA = std::hypot(p[0] - a[0], p[1] - a[1]);
  const double h = PlanDistanceFromLine(a, b, p);
  // s is the foot's distance from A along the line, by Pythagoras; fabs keeps rounding from giving
  // a root of a negative. With the example above, dA 5, h 4, s 3.
  double s = std::sqrt(std::fabs(dA * dA - h * h));
  // A foot before A lies at a negative distance along the line.
  if ((p[0] - a[0]) * (b[0] - a[0]) + (p[1] - a[1]) * (b[1] - a[1]) < 0)
  {
    s = -s;
  }
  double c1[3] = { 0.0, 0.0, 0.0 };
  double c2[3] = { 0.0, 0.0, 0.0 };
  // With dist 30 the two points lie 26 either side; the farther one is across the line from P and
  // 30 from it, so out lies at dist from P when dist exceeds h. z of out is left to the caller.
  PerpendicularPointPair(a, b, s, dist - h, c1, c2, 0.0);
  const double d1 = std::hypot(c1[0] - p[0], c1[1] - p[1]);
  const double d2 = std::hypot(c2[0] - p[0], c2[1] - p[1]);
  const double* secilen = d1 > d2 ? c1 : c2;
  out[0] = secilen[0];
  out[1] = secilen[1];
}

namespace
{
/// Exactly three parts, each read as a number (0 for no number).
bool UcSayi(const QStringList& parcalar, double p[3])
{
  if (parcalar.size() != 3)
  {
    return false;
  }
  for (int i = 0; i < 3; ++i)
  {
    p[i] = parcalar[i].toDouble();
  }
  return true;
}
}

bool ParseDashedPoint(const QString& metin, double p[3])
{
  // Every "-" splits, so "-5-3-2" has four parts and is refused, while "1--2" reads as (1, 0, 2).
  return UcSayi(metin.split(QLatin1Char('-')), p);
}

bool ParseTypedPoint(const QString& metin, double p[3])
{
  // Runs of blanks count as one, so "1  2 3" reads as (1, 2, 3).
  return UcSayi(metin.split(QLatin1Char(' '), Qt::SkipEmptyParts), p);
}

bool ParseAnchorPattern(const QString& metin, std::array<QString, 3>& parcalar)
{
  if (metin.isEmpty())
  {
    return false;
  }
  // Empty parts are kept, so a double blank makes four parts and the answer is refused.
  const QStringList p = metin.split(QLatin1Char(' '));
  if (p.size() != 3)
  {
    return false;
  }
  for (int i = 0; i < 3; ++i)
  {
    parcalar[i] = p[i];
  }
  return true;
}

void ApplyAnchorPattern(const std::array<QString, 3>& parcalar, const double m[3], double w[3])
{
  for (int i = 0; i < 3; ++i)
  {
    // "- - 250" with m (10, 20, 30) gives (10, 20, 250); a part that is neither "-" nor a number
    // gives 0.
    w[i] = parcalar[i] == QLatin1String("-") ? m[i] : parcalar[i].toDouble();
  }
}

bool PlanAutomaticAnchor(vkiElemanTaban* f, vkiZelvorCephe* c, const double m[3], double w[3],
  double& len)
{
  if (!c)
  {
    return false;
  }
  const double p1[3] = { c->GetP1()[0], c->GetP1()[1], 0.0 };
  const double p2[3] = { c->GetP2()[0], c->GetP2()[1], 0.0 };
  const double h = PlanDistanceFromLine(p1, p2, m);
  // The midpoint must lie at the wall distance (within 2 % or equal once rounded, so 30.5 passes
  // for 30) and the flange itself must run along z.
  if (!IsRoughlyEqual(h, c->GetWallDistance(), 2) ||
    RunAxisLetter(f->GetBaslangicNoktasiPtr(), f->GetBitisNoktasiPtr()) != 'z')
  {
    return false;
  }
  // An anchor already starting on the carrier at exactly m's height blocks a second one; a flange
  // without a start element skips this check.
  if (vkiElemanTaban* tasiyan = f->GetBaslangicUcElemani())
  {
    for (vkiElemanTaban* b : tasiyan->GetBagliElemanlar())
    {
      if (IsAnchor(b) && b->GetBaslangicKoordinati(2) == m[2])
      {
        return false;
      }
    }
  }
  len = gAnkrajGirmeMesafesi + c->GetEffectiveWallDistance();
  OffsetPointsOnLine(p1, p2, m, len, w);
  w[2] = m[2];
  return true;
}

// --- Profile and joint ---------------------------------------------------------------

ProfilAdaylari ProfileCandidates(vkiElemanTaban* e)
{
  // The exact vertical test comes first, so a vertical anchor, flange or sheet element gets the
  // column list.
  return ProfileCandidatesOf(DuseyTam(e) ? ProfilTuru::Kolon : (IsAnchor(e) ? ProfilTuru::Ankraj : ProfilTuru::Diger));
}

ProfilAdaylari ProfileCandidatesOf(ProfilTuru tur)
{
  ProfilAdaylari a;
  switch (tur)
  {
    case ProfilTuru::Kolon:
      a.Etiket = QString::fromUtf8("Kolon İçin Profiller:");
      break;
    case ProfilTuru::Ankraj:
      a.Etiket = QString::fromUtf8("Ankraj İçin Profiller:");
      break;
    case ProfilTuru::TabanSaci:
      a.Etiket = QString::fromUtf8("Taban Sacı İçin Profiller:");
      break;
    case ProfilTuru::Diger:
      a.Etiket = QString::fromUtf8("Eleman İçin Profiller:");
      break;
  }
  for (KesitKaydi* k : gKesitler)
  {
    const int cins = k->GetKesit()->GetKesitCinsi();
    if ((tur == ProfilTuru::Kolon && cins == SacKesitCinsi) || (tur == ProfilTuru::Ankraj && cins != 0))
    {
      continue;
    }
    // QMap keeps keys in QString order and insert replaces an equal key, so the dialog does not
    // follow library order.
    a.Kayitlar.insert(k->GetKesit()->GetAdi(), k);
  }
  return a;
}

QStringList SectionNames()
{
  QStringList adlar;
  for (KesitKaydi* k : gKesitler)
  {
    // Unlike ProfileCandidatesOf, duplicate names are all kept.
    adlar << k->GetKesit()->GetAdi();
  }
  return adlar;
}

KesitKaydi* SectionRecordByName(const QString& ad)
{
  for (KesitKaydi* k : gKesitler)
  {
    if (k->GetKesit()->GetAdi() == ad)
    {
      return k;
    }
  }
  return nullptr;
}

double SheetTurn(const vkiKesit* eski, const vkiKesit* yeni)
{
  // A null section counts as not a sheet.
  const bool eskiSac = eski && eski->GetKesitCinsi() == SacKesitCinsi;
  const bool yeniSac = yeni && yeni->GetKesitCinsi() == SacKesitCinsi;
  if (yeniSac && !eskiSac)
  {
    return -90.0;
  }
  if (!yeniSac && eskiSac)
  {
    return 90.0;
  }
  return 0.0;
}

QString JointText(int sekil)
{
  static const char* const metinler[4] = { "Ankastre", "Mafsallı-R3", "Mafsallı-R2", "Mafsallı-R2 ve R3" };
  // Any value outside 0..3 gives an empty text.
  return sekil >= 0 && sekil < 4 ? QString::fromUtf8(metinler[sekil]) : QString();
}

int JointValue(const QString& metin)
{
  for (int i = 0; i < 4; ++i)
  {
    // An empty or unknown text matches none of the four and gives -1.
    if (JointText(i) == metin)
    {
      return i;
    }
  }
  return -1;
}

QStringList JointChoices(int mevcut)
{
  QStringList liste;
  // For 2 the list is "Mafsallı-R2", "Ankastre", "Mafsallı-R3", "Mafsallı-R2 ve R3"; a value
  // outside 0..3 puts an empty text first, then all four.
  liste << JointText(mevcut);
  for (int i = 0; i < 4; ++i)
  {
    if (i != mevcut)
    {
      liste << JointText(i);
    }
  }
  return liste;
}

bool CountsSectionUse(vkiElemanTaban* e)
{
  // Stairs are recognised by their exact class name, as anchors are.
  return !IsFlange(e) && !IsAnchor(e) &&
    std::strcmp(e->GetClassName(), vkiElemanZelvorMerdiven::StaticClassName()) != 0;
}

// --- Sheets ------------------------------------------------------------------------------

bool ShareConnectedElement(vkiElemanTaban* a, vkiElemanTaban* b)
{
  const std::vector<vkiElemanTaban*>& bb = b->GetBagliElemanlar();
  // Stops at the first common element; a pair with no links on either side gives false.
  for (vkiElemanTaban* x : a->GetBagliElemanlar())
  {
    if (std::find(bb.begin(), bb.end(), x) != bb.end())
    {
      return true;
    }
  }
  return false;
}

// --- Information -------------------------------------------------------------------------

QString SectionInfoText(const vkiKesit* k)
{
  if (!k)
  {
    return QString();
  }
  const QString et = QString::fromUtf8("Et Kalınlığı: %1\n").arg(Sayi(k->GetEtKalinligi()));
  // Any type other than 0, 1 and the sheet type returns empty text, without even the thickness
  // line.
  switch (k->GetKesitCinsi())
  {
    case 0:
      return QStringLiteral("Profil: Silindir\n") + et + QString::fromUtf8("Yariçap: %1\n").arg(Sayi(k->GetYariCap()));
    case 1:
      return QStringLiteral("Profil: Kutu\n") + et +
        QString::fromUtf8("Yükseklik: %1\n").arg(Sayi(k->GetParametre0())) +
        QString::fromUtf8("Genişlik: %1\n").arg(Sayi(k->GetGenislik()));
    case SacKesitCinsi:
      return QStringLiteral("Profil: U Kesit\n") + et +
        QString::fromUtf8("Yükseklik: %1\n").arg(Sayi(k->GetParametre0())) +
        QString::fromUtf8("Genişlik: %1\n").arg(Sayi(k->GetGenislik())) +
        QStringLiteral("U1: %1\n").arg(Sayi(k->GetParametre2())) +
        QStringLiteral("U2: %1\n").arg(Sayi(k->GetParametre3()));
    default:
      return QString();
  }
}

QString JointInfoText(vkiElemanTaban* e)
{
  const int* b = e->GetBirlesimSekli();
  // Only 0 and non-0 are told apart, so every R2/R3 variant of JointText prints as "Mafsallı".
  return b ? QString::fromUtf8("\n Birleşim Şekli: %1").arg(QString::fromUtf8(*b == 0 ? "Ankastre" : "Mafsallı"))
           : QString();
}

QString ElementInfoText(vkiElemanTaban* e)
{
  const double* p = e->GetBaslangicNoktasiPtr();
  const double* q = e->GetBitisNoktasiPtr();
  QString t = QStringLiteral("Pozisyon Bilgileri:\n");
  t += QStringLiteral("P1-> X:%1 Y:%2 Z:%3\n").arg(Sayi(p[0]), Sayi(p[1]), Sayi(p[2]));
  t += QStringLiteral("P2-> X:%1 Y:%2 Z:%3\n\n").arg(Sayi(q[0]), Sayi(q[1]), Sayi(q[2]));
  t += SectionInfoText(e->GetKesit());
  t += QStringLiteral("Eleman Uzunlugu:%1\n").arg(Sayi(e->GetBoy()));
  t += JointInfoText(e);
  // Exactly vertical, not a flange and standing on nothing: the lower end is reported as
  // supported.
  if (DuseyTam(e) && !IsFlange(e) && !e->GetBaslangicUcElemani())
  {
    t += QStringLiteral("\nKolon Ucu: Mesnetli");
  }
  return t;
}
