#include "vkiCozum.h"

#include "toolkit/Core/vkiBuyukBlok.h"
#include "vkiCubuk.h"
#include "vkiDugum.h"
#include "vkiKesit.h"
#include "vkiSerbestlik.h"
#include "vkiYukCesiti.h"

#include <QDebug>
#include <QObject>
#include <QThread>

#include <cholmod.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdlib>
#include <cmath>
#include <limits>
#include <list>
#include <memory>
#include <mutex>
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

vkiCozum::~vkiCozum() = default;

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
  // Every node's records in one block.
  for (vkiDugum* node : this->Dugumler)
  {
    node->DeleteSonuclar();
  }
  vkiDugum::CreateSonuclar(this->Dugumler, this->YukCesitleri);
  for (vkiDugum* node : this->Dugumler)
  {
    node->CollectYukler();
  }
}

bool vkiCozum::PrepareCubuklar()
{
  // Every bar's records in one block.
  for (vkiCubuk* bar : this->Cubuklar)
  {
    bar->DeleteSonuclar();
  }
  vkiCubuk::CreateSonuclar(this->Cubuklar, this->YukCesitleri);
  bool ok = true;
  for (vkiCubuk* bar : this->Cubuklar)
  {
    bar->AllocateMatrisler();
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

namespace
{
// Fill-reducing orderings of the node graphs solved lately: a facade
// analysed again with an unchanged structure is not ordered again.
class SiralamaOnbellegi
{
public:
  bool Bul(const std::vector<int>& p, const std::vector<int>& i, std::vector<int>& perm)
  {
    std::lock_guard<std::mutex> lock(this->Kilit);
    for (auto it = this->Kayitlar.begin(); it != this->Kayitlar.end(); ++it)
    {
      if (it->P == p && it->I == i)
      {
        perm = it->Perm;
        this->Kayitlar.splice(this->Kayitlar.begin(), this->Kayitlar, it);
        return true;
      }
    }
    return false;
  }
  void Ekle(const std::vector<int>& p, const std::vector<int>& i, const std::vector<int>& perm)
  {
    std::lock_guard<std::mutex> lock(this->Kilit);
    this->Kayitlar.push_front(Kayit{ p, i, perm });
    if (this->Kayitlar.size() > 4)
    {
      this->Kayitlar.pop_back();
    }
  }

private:
  struct Kayit
  {
    std::vector<int> P, I, Perm;
  };
  std::mutex Kilit;
  std::list<Kayit> Kayitlar;
};

SiralamaOnbellegi& Siralamalar()
{
  static SiralamaOnbellegi cache;
  return cache;
}

// The solve runs on a worker thread beside others: OpenBLAS's threads and
// CHOLMOD's OpenMP teams only compete with them and spin while they wait
// (measured many times slower on a busy machine). Both libraries work on
// the calling thread alone: OpenMP regions stay inactive (a team of one);
// the setting is the process's, and nothing else here uses OpenMP.
void EnIsParcacigi()
{
  using Ayar = void (*)(int);
  static const Ayar blas = reinterpret_cast<Ayar>(dlsym(RTLD_DEFAULT, "openblas_set_num_threads"));
  static const Ayar openmp = reinterpret_cast<Ayar>(dlsym(RTLD_DEFAULT, "omp_set_max_active_levels"));
  if (blas)
  {
    blas(1);
  }
  if (openmp)
  {
    openmp(0);
  }
}
}

namespace
{
// CHOLMOD's large blocks (the factor above all) in huge pages: the factor of
// a large facade touched page by page costs more in page faults than its
// numeric factorisation. The allocator is SuiteSparse's, set for the
// process once; nothing else here uses SuiteSparse.
void CholmodBellegi()
{
  static const bool kuruldu = [] {
    SuiteSparse_config.malloc_func = vkiBuyukBlokAyir;
    return true;
  }();
  (void)kuruldu;
}
}

namespace
{
// A zeroed array of doubles in a large block (huge pages from 4 MB): fresh
// memory costs a page fault per 4 kB otherwise, more than the work on it.
struct BlokBirak
{
  void operator()(double* p) const { std::free(p); }
};
using BuyukDizi = std::unique_ptr<double[], BlokBirak>;

BuyukDizi Sifirlar(std::size_t count)
{
  BuyukDizi dizi(static_cast<double*>(vkiBuyukBlokAyir(std::max<std::size_t>(count, 1) * sizeof(double))));
  if (!dizi)
  {
    throw std::bad_alloc();
  }
  std::fill_n(dizi.get(), count, 0.0);
  return dizi;
}
}

// The stiffness in CHOLMOD's compressed columns, upper triangle (row <= column,
// rows sorted), its factor and CHOLMOD's workspace.
struct vkiCozum::Seyrek
{
  cholmod_common Ortak;
  cholmod_sparse* K = nullptr;
  cholmod_factor* L = nullptr;
  std::vector<double> Kosegen; // K(i, i) before the factorisation
  // The graph of the nodes that have equations (upper triangle by columns,
  // as K's own pattern) and each such node's first equation (from 0, one
  // more entry at the end): a node's equations are numbered together.
  std::vector<int> GrafP, GrafI, IlkDenklem;

  Seyrek()
  {
    CholmodBellegi();
    cholmod_start(&this->Ortak);
    this->Ortak.print = 0; // a library writes nothing to the console
    this->Ortak.supernodal = CHOLMOD_SUPERNODAL;
    this->Ortak.final_ll = 1;
  }
  ~Seyrek()
  {
    cholmod_free_factor(&this->L, &this->Ortak);
    cholmod_free_sparse(&this->K, &this->Ortak);
    cholmod_finish(&this->Ortak);
  }
  Seyrek(const Seyrek&) = delete;
  Seyrek& operator=(const Seyrek&) = delete;

  void BellekKontrol() const
  {
    if (this->Ortak.status == CHOLMOD_OUT_OF_MEMORY || this->Ortak.status == CHOLMOD_TOO_LARGE)
    {
      throw std::bad_alloc();
    }
  }
  const int* P() const { return static_cast<const int*>(this->K->p); }
  const int* I() const { return static_cast<const int*>(this->K->i); }
  double* X() const { return static_cast<double*>(this->K->x); }
};

void vkiCozum::CreateMatrisler()
{
  // The pattern follows from which nodes the bars join: column e of node a
  // holds every equation up to e of a and of the nodes a shares a bar with.
  const int n = this->DenklemSayisi;
  std::unordered_map<const vkiDugum*, int> index;
  index.reserve(this->Dugumler.size());
  for (std::size_t k = 0; k < this->Dugumler.size(); ++k)
  {
    index.emplace(this->Dugumler[k], static_cast<int>(k));
  }
  std::vector<std::vector<int>> neighbours(this->Dugumler.size());
  for (std::size_t k = 0; k < this->Dugumler.size(); ++k)
  {
    neighbours[k].push_back(static_cast<int>(k));
  }
  for (vkiCubuk* bar : this->Cubuklar)
  {
    const auto a = index.find(bar->GetDugum(0)), b = index.find(bar->GetDugum(1));
    if (a != index.end() && b != index.end() && a->second != b->second)
    {
      neighbours[a->second].push_back(b->second);
      neighbours[b->second].push_back(a->second);
    }
  }
  std::vector<int> p(n + 1, 0), rows;
  for (std::size_t k = 0; k < this->Dugumler.size(); ++k)
  {
    std::vector<int>& list = neighbours[k];
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
    const int* codes = this->Dugumler[k]->GetKodNumaralari();
    for (int dof = 0; dof < 6; ++dof)
    {
      const int column = codes[dof];
      if (column <= 0)
      {
        continue;
      }
      for (int other : list)
      {
        const int* oc = this->Dugumler[other]->GetKodNumaralari();
        for (int m = 0; m < 6; ++m)
        {
          if (oc[m] > 0 && oc[m] <= column)
          {
            rows.push_back(oc[m] - 1);
          }
        }
      }
      p[column] = static_cast<int>(rows.size());
    }
  }
  // Equations are numbered node after node, so the columns came in order.
  this->Matris.reset(new Seyrek);
  Seyrek& m = *this->Matris;
  // The node graph the ordering works on: six times fewer vertices than
  // equations and 36 times fewer edges.
  std::vector<int> active(this->Dugumler.size(), -1);
  for (std::size_t k = 0; k < this->Dugumler.size(); ++k)
  {
    const int* codes = this->Dugumler[k]->GetKodNumaralari();
    int first = INT_MAX;
    for (int dof = 0; dof < 6; ++dof)
    {
      if (codes[dof] > 0)
      {
        first = std::min(first, codes[dof]);
      }
    }
    if (first != INT_MAX)
    {
      active[k] = static_cast<int>(m.IlkDenklem.size());
      m.IlkDenklem.push_back(first - 1);
    }
  }
  m.IlkDenklem.push_back(n);
  m.GrafP.assign(1, 0);
  for (std::size_t k = 0; k < this->Dugumler.size(); ++k)
  {
    if (active[k] < 0)
    {
      continue;
    }
    for (int other : neighbours[k])
    {
      if (active[other] >= 0 && active[other] <= active[k])
      {
        m.GrafI.push_back(active[other]);
      }
    }
    m.GrafP.push_back(static_cast<int>(m.GrafI.size()));
  }
  m.K = cholmod_allocate_sparse(n, n, rows.size(), 1, 1, 1, CHOLMOD_REAL, &m.Ortak);
  m.BellekKontrol();
  std::copy(p.begin(), p.end(), static_cast<int*>(m.K->p));
  std::copy(rows.begin(), rows.end(), static_cast<int*>(m.K->i));
  std::fill_n(m.X(), rows.size(), 0.0);
  const int cases = this->YukCesitleri ? this->YukCesitleri->GetSayi() : 0;
  this->U.Resize(cases, n);
}

bool vkiCozum::AssembleRijitlikMatrisi()
{
  Seyrek& m = *this->Matris;
  const int* p = m.P();
  const int* rows = m.I();
  double* x = m.X();
  for (vkiCubuk* bar : this->Cubuklar)
  {
    int* codes = bar->GetKodNumaralari();
    for (int end = 0; end < 2; ++end)
    {
      std::copy_n(bar->GetDugum(end)->GetKodNumaralari(), 6, codes + 6 * end);
    }
    const double* k = bar->GetGlobalRijitlikDizisi();
    // A zero length, area or modulus leaves infinite or undefined entries,
    // which would spread through every result: such a bar fails the solve,
    // also where it only touches restrained degrees of freedom.
    if (!std::all_of(k, k + 144, [](double v) { return std::isfinite(v); }))
    {
      qDebug() << "Cubuk matrisi sayi degil:" << bar->GetNumara();
      return false;
    }
    for (int b = 0; b < 12; ++b)
    {
      const int column = codes[b] - 1;
      if (column < 0)
      {
        continue;
      }
      const int* first = rows + p[column];
      const int* last = rows + p[column + 1];
      for (int a = 0; a < 12; ++a)
      {
        const int row = codes[a] - 1;
        if (row >= 0 && row <= column)
        {
          const int* at = std::lower_bound(first, last, row);
          if (at == last || *at != row)
          {
            // Only a bar whose node is missing from the node list couples
            // equations the pattern does not hold.
            qDebug() << "Cubuk dugumu listede yok:" << bar->GetNumara();
            return false;
          }
          x[at - rows] += k[12 * a + b];
        }
      }
    }
  }
  return true;
}

void vkiCozum::YukleriYaz(double* into, std::size_t caseStep, std::size_t equationStep, double sign) const
{
  const int cases = this->YukCesitleri ? this->YukCesitleri->GetSayi() : 0;
  // Node after node: a node's records are found while its map is at hand.
  for (const vkiDugum* node : this->Dugumler)
  {
    const int* codes = node->GetKodNumaralari();
    for (int c = 0; c < cases; ++c)
    {
      const vkiReaksiyonlarDugum* record = node->GetSonuc(this->YukCesitleri->GetId(c));
      for (int k = 0; k < 6 && record; ++k)
      {
        if (codes[k] > 0)
        {
          into[c * caseStep + (codes[k] - 1) * equationStep] = sign * record->GetYuklerDizisi()[k];
        }
      }
    }
  }
}

void vkiCozum::BuildYukMatrisi()
{
  // The substitution overwrites U; the residual check writes the loads
  // again from the records.
  if (this->U.GetSatirSayisi() > 0)
  {
    this->YukleriYaz(this->U.GetSatir(0), static_cast<std::size_t>(this->DenklemSayisi), 1, 1.0);
  }
}

bool vkiCozum::ComputeBantGenisligi()
{
  const Seyrek& m = *this->Matris;
  const int n = this->DenklemSayisi;
  const int* p = m.P();
  const int* rows = m.I();
  const double* x = m.X();
  // Row i's extent is its last non-zero column - i + 1; entries the bars
  // couple structurally but that are exactly zero (a bar along an axis
  // couples less than its code numbers suggest) do not count.
  std::vector<int> extent(n, 1);
  for (int column = 0; column < n; ++column)
  {
    const int end = p[column + 1];
    // The diagonal is the column's last entry.
    const double diagonal = end > p[column] && rows[end - 1] == column ? x[end - 1] : 0.0;
    if (!(diagonal > 0) || !std::isfinite(diagonal))
    {
      qDebug() << "Kosegen Sıfır veya negatif" << diagonal << "x=" << column + 1 << "y=" << column + 1;
      this->KararsizDenklem(column + 1);
      return false;
    }
    for (int k = p[column]; k < end; ++k)
    {
      if (x[k] != 0)
      {
        extent[rows[k]] = std::max(extent[rows[k]], column - rows[k] + 1);
      }
    }
  }
  this->BantGenisligi = n > 0 ? *std::max_element(extent.begin(), extent.end()) : 0;
  return true;
}

std::vector<int> vkiCozum::DugumSiralamasi()
{
  Seyrek& m = *this->Matris;
  const int count = static_cast<int>(m.GrafP.size()) - 1;
  std::vector<int> perm(count);
  cholmod_sparse graph{};
  graph.nrow = graph.ncol = count;
  graph.nzmax = m.GrafI.size();
  graph.p = m.GrafP.data();
  graph.i = m.GrafI.data();
  graph.stype = 1;
  graph.itype = CHOLMOD_INT;
  graph.xtype = CHOLMOD_PATTERN;
  graph.dtype = CHOLMOD_DOUBLE;
  graph.sorted = graph.packed = 1;
  if (count > 0 && !cholmod_metis(&graph, nullptr, 0, 0, perm.data(), &m.Ortak))
  {
    m.BellekKontrol();
    perm.clear();
  }
  return perm;
}

bool vkiCozum::CholeskyAyristir()
{
  Seyrek& m = *this->Matris;
  const int n = this->DenklemSayisi;
  if (n == 0)
  {
    return true;
  }
  m.Kosegen.resize(n);
  for (int column = 0; column < n; ++column)
  {
    m.Kosegen[column] = m.X()[m.P()[column + 1] - 1];
  }
  EnIsParcacigi();
  // Nested dissection (METIS) of the node graph orders the facades' frames
  // best; each node's equations follow each other in its place. An ordering
  // found before for the same node graph is taken as given.
  std::vector<int> nodes;
  if (!Siralamalar().Bul(m.GrafP, m.GrafI, nodes))
  {
    nodes = this->DugumSiralamasi();
    if (!nodes.empty())
    {
      Siralamalar().Ekle(m.GrafP, m.GrafI, nodes);
    }
  }
  std::vector<int> given;
  given.reserve(n);
  for (int node : nodes)
  {
    for (int e = m.IlkDenklem[node]; e < m.IlkDenklem[node + 1]; ++e)
    {
      given.push_back(e);
    }
  }
  m.Ortak.nmethods = 1;
  m.Ortak.method[0].ordering = CHOLMOD_GIVEN;
  m.Ortak.postorder = 1;
  // A factorisation done again replaces the earlier factor.
  cholmod_free_factor(&m.L, &m.Ortak);
  if (static_cast<int>(given.size()) == n)
  {
    m.L = cholmod_analyze_p(m.K, given.data(), nullptr, 0, &m.Ortak);
    m.BellekKontrol();
  }
  if (!m.L)
  {
    // METIS refused the graph: minimum degree on the equations instead.
    m.Ortak.method[0].ordering = CHOLMOD_AMD;
    m.L = cholmod_analyze(m.K, &m.Ortak);
    m.BellekKontrol();
    if (!m.L)
    {
      qDebug() << "Siralama basarisiz";
      return false;
    }
  }
  cholmod_factorize(m.K, m.L, &m.Ortak);
  m.BellekKontrol();
  const int* perm = static_cast<const int*>(m.L->Perm);
  if (m.Ortak.status == CHOLMOD_NOT_POSDEF || static_cast<int>(m.L->minor) < n)
  {
    const int row = perm[std::min<int>(static_cast<int>(m.L->minor), n - 1)];
    qDebug() << "Pivot sifir veya negatif, denklem" << row + 1;
    this->KararsizDenklem(row + 1);
    return false;
  }
  // Every pivot L(j, j)² must stay above a fraction of its row's diagonal
  // in K: a mechanism leaves pivots of round-off size.
  const int* super = static_cast<const int*>(m.L->super);
  const int* pi = static_cast<const int*>(m.L->pi);
  const int* px = static_cast<const int*>(m.L->px);
  const double* lx = static_cast<const double*>(m.L->x);
  for (std::size_t s = 0; s < m.L->nsuper; ++s)
  {
    const int height = pi[s + 1] - pi[s];
    for (int j = super[s]; j < super[s + 1]; ++j)
    {
      const double l = lx[px[s] + static_cast<std::size_t>(j - super[s]) * (height + 1)];
      if (!(l * l > PivotToleransi * m.Kosegen[perm[j]]) || !std::isfinite(l))
      {
        qDebug() << "Pivot sifir veya negatif, denklem" << perm[j] + 1;
        this->KararsizDenklem(perm[j] + 1);
        return false;
      }
    }
  }
  return true;
}

bool vkiCozum::CholeskyCoz()
{
  Seyrek& m = *this->Matris;
  const int n = this->DenklemSayisi;
  const int cases = this->U.GetSatirSayisi();
  if (n == 0 || cases == 0)
  {
    return true;
  }
  // The load vectors are U's rows: n x cases in CHOLMOD's column order.
  cholmod_dense b{};
  b.nrow = n;
  b.ncol = cases;
  b.nzmax = static_cast<size_t>(n) * cases;
  b.d = n;
  b.x = this->U.GetSatir(0);
  b.xtype = CHOLMOD_REAL;
  b.dtype = CHOLMOD_DOUBLE;
  cholmod_dense* x = cholmod_solve(CHOLMOD_A, m.L, &b, &m.Ortak);
  m.BellekKontrol();
  if (!x)
  {
    qDebug() << "Cozum basarisiz";
    return false;
  }
  std::copy_n(static_cast<const double*>(x->x), b.nzmax, this->U.GetSatir(0));
  cholmod_free_dense(&x, &m.Ortak);
  for (int c = 0; c < cases; ++c)
  {
    const double* u = this->U.GetSatir(c);
    if (!std::all_of(u, u + n, [](double v) { return std::isfinite(v); }))
    {
      qDebug() << "Deplasman sayi degil, yukleme" << c;
      return false;
    }
  }
  return true;
}

void vkiCozum::GetRijitlikMatrisi(std::vector<int>& p, std::vector<int>& i, std::vector<double>& x) const
{
  p.clear();
  i.clear();
  x.clear();
  if (this->Matris && this->Matris->K)
  {
    const Seyrek& m = *this->Matris;
    const int n = this->DenklemSayisi;
    p.assign(m.P(), m.P() + n + 1);
    i.assign(m.I(), m.I() + p[n]);
    x.assign(m.X(), m.X() + p[n]);
  }
}

std::size_t vkiCozum::GetBellek() const
{
  std::size_t bytes = this->U.GetBellek();
  if (this->Matris && this->Matris->K)
  {
    const std::size_t nnz = this->Matris->P()[this->DenklemSayisi];
    bytes += nnz * (sizeof(double) + sizeof(int)) + (this->DenklemSayisi + 1) * sizeof(int);
  }
  if (this->Matris && this->Matris->L)
  {
    const cholmod_factor& l = *this->Matris->L;
    bytes += l.xsize * sizeof(double) + (l.ssize + 3 * l.nsuper + 3 * l.n) * sizeof(int);
  }
  return bytes;
}

bool vkiCozum::ComputeArtiklar()
{
  const int n = this->DenklemSayisi;
  const int cases = this->U.GetSatirSayisi();
  const std::size_t w = static_cast<std::size_t>(cases);
  // r = K u - f for every case at once, bar after bar (each bar's matrix is
  // read once). Equation by equation, the cases side by side: a bar reads
  // and writes twelve short runs, each case with the same sums in the same
  // order as alone. Row n of u is the zero of a restrained end.
  const BuyukDizi u = Sifirlar((static_cast<std::size_t>(n) + 1) * w);
  const BuyukDizi r = Sifirlar(static_cast<std::size_t>(n) * w);
  for (int c = 0; c < cases; ++c)
  {
    const double* uc = this->U.GetSatir(c);
    for (int e = 0; e < n; ++e)
    {
      u[e * w + c] = uc[e];
    }
  }
  this->YukleriYaz(r.get(), 1, w, -1.0);
  std::vector<double> largestLoads(w, 0.0);
  for (int e = 0; e < n; ++e)
  {
    for (std::size_t c = 0; c < w; ++c)
    {
      largestLoads[c] = std::max(largestLoads[c], std::abs(r[e * w + c]));
    }
  }
  std::vector<double> sum(w);
  for (const vkiCubuk* bar : this->Cubuklar)
  {
    const int* codes = const_cast<vkiCubuk*>(bar)->GetKodNumaralari();
    const double* k = bar->GetGlobalRijitlikDizisi();
    const double* d[12];
    for (int m = 0; m < 12; ++m)
    {
      d[m] = u.get() + (codes[m] > 0 ? codes[m] - 1 : n) * w;
    }
    for (int a = 0; a < 12; ++a)
    {
      if (codes[a] <= 0)
      {
        continue;
      }
      std::fill(sum.begin(), sum.end(), 0.0);
      for (int m = 0; m < 12; ++m)
      {
        const double kam = k[12 * a + m];
        const double* dm = d[m];
        for (std::size_t c = 0; c < w; ++c)
        {
          sum[c] += kam * dm[c];
        }
      }
      double* ra = r.get() + (codes[a] - 1) * w;
      for (std::size_t c = 0; c < w; ++c)
      {
        ra[c] += sum[c];
      }
    }
  }
  std::vector<double> largestResiduals(w, 0.0);
  for (int e = 0; e < n; ++e)
  {
    for (std::size_t c = 0; c < w; ++c)
    {
      // Written so that a NaN is kept, not skipped.
      if (!(std::abs(r[e * w + c]) <= largestResiduals[c]))
      {
        largestResiduals[c] = std::abs(r[e * w + c]);
      }
    }
  }
  this->EnBuyukArtik = 0;
  bool ok = true;
  for (int c = 0; c < cases; ++c)
  {
    const double largestLoad = largestLoads[c];
    const double largest = largestResiduals[c];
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
  // Bar after bar, every case of a bar in turn: its matrices are read once,
  // not once per case. Each node's record of each case is looked up once,
  // not once per bar end; a bar end not in the node list keeps its own. A
  // node's forces are those of the last bar in the list that ends on it,
  // as before.
  const int cases = this->YukCesitleri ? this->YukCesitleri->GetSayi() : 0;
  std::unordered_map<const vkiDugum*, int> index;
  index.reserve(this->Dugumler.size());
  for (std::size_t i = 0; i < this->Dugumler.size(); ++i)
  {
    index.emplace(this->Dugumler[i], static_cast<int>(i));
  }
  std::vector<int> ids(cases);
  for (int c = 0; c < cases; ++c)
  {
    ids[c] = this->YukCesitleri->GetId(c);
  }
  // records[cases * i + c]: node i's record of case c.
  std::vector<vkiReaksiyonlarDugum*> records(this->Dugumler.size() * cases);
  for (std::size_t i = 0; i < this->Dugumler.size(); ++i)
  {
    for (int c = 0; c < cases; ++c)
    {
      records[cases * i + c] = this->Dugumler[i]->GetOrCreateSonuc(ids[c]);
    }
  }
  bool finite = true;
  for (vkiCubuk* bar : this->Cubuklar)
  {
    const int* codes = bar->GetKodNumaralari();
    const double* K = bar->GetGlobalRijitlikDizisi();
    const double* R = bar->GetEksenDizisi();
    int at[2];
    for (int end = 0; end < 2; ++end)
    {
      const auto found = index.find(bar->GetDugum(end));
      at[end] = found != index.end() ? found->second : -1;
    }
    for (int c = 0; c < cases; ++c)
    {
      const int id = ids[c];
      const double* u = this->U.GetSatir(c);
      vkiReaksiyonlarDugum* ends[2];
      for (int end = 0; end < 2; ++end)
      {
        ends[end] = at[end] >= 0 ? records[cases * at[end] + c] : bar->GetDugum(end)->GetOrCreateSonuc(id);
      }
      double d[12];
      for (int k = 0; k < 12; ++k)
      {
        d[k] = codes[k] > 0 ? u[codes[k] - 1] : 0.0;
        ends[k / 6]->SetDeplasman(k % 6, d[k]);
        finite = finite && SaklanabilirMi(d[k]);
      }
      vkiReaksiyonlarCubuk* record = bar->GetOrCreateSonuc(id);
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
  this->Matris.reset();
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

  if (!this->CholeskyAyristir() || !this->CholeskyCoz())
  {
    this->Basarisiz();
    return -1;
  }
  // Nothing after the substitution reads the stiffness or its factor.
  this->Matris.reset();
  if (!this->ComputeArtiklar())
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
