// Generated facade scaffolds of N x M bays for solver tests and benchmarks.
//
// Frame: posts every 2 m along the facade on an inner and an outer line
// 70 cm apart, ledgers and transoms at every 2 m level, a hinged brace in
// every bay of the outer plane; ledgers, transoms and braces end 2.4 cm from
// the post axis and reach it through a 2.4 cm link bar. Posts stand pinned,
// the inner line is anchored across the facade at every other level.
// Five load cases.
//
// The sway variant has no braces and its ledgers are hinged at both ends
// (transoms stay rigid, anchors and pinned feet stay): a mechanism that can
// sway along the facade.
#ifndef IskeleCercevesi_h
#define IskeleCercevesi_h

#include "analysis/vkiCozum.h"
#include "analysis/vkiCubuk.h"
#include "analysis/vkiDugum.h"
#include "analysis/vkiKesit.h"
#include "analysis/vkiMalzeme.h"
#include "analysis/vkiSerbestlik.h"
#include "analysis/vkiYukCesiti.h"

#include <QString>

#include <cmath>
#include <initializer_list>
#include <vector>

namespace iskele
{
const double Bay = 200, Level = 200, Width = 70, Link = 2.4;

class Scaffold
{
public:
  Scaffold(int bays, int levels, bool sway = false)
    : Sway(sway)
  {
    this->Material->SetElastisite(2.1414e7);
    this->Material->SetPoisson(0.3);
    this->Material->SetAgirlik(7.849);
    this->Tube->SetKesitCinsi(0);
    this->Tube->SetParametre0(4.8);
    this->Tube->SetParametre1(0.3);
    this->Cases->Clear();
    for (int id = 0; id < 5; ++id)
    {
      this->Cases->Add(QString("case%1").arg(id), id);
    }
    this->Pinned->Set(1, 1, 1, 0, 0, 0);
    this->Anchor->Set(0, 1, 0, 0, 0, 0);
    this->Hinge->Set(1, 1, 1, 1, 0, 0);
    this->Build(bays, levels);
  }
  ~Scaffold()
  {
    for (vkiCubuk* b : this->Bars)
    {
      b->Delete();
    }
    for (vkiDugum* n : this->Nodes)
    {
      n->Delete();
    }
    for (vkiTaban* o : std::initializer_list<vkiTaban*>{ this->Material, this->Tube, this->Cases, this->Pinned,
           this->Anchor, this->Hinge })
    {
      o->Delete();
    }
  }
  Scaffold(const Scaffold&) = delete;
  Scaffold& operator=(const Scaffold&) = delete;

  vkiCozum* NewSolver() const
  {
    vkiCozum* s = vkiCozum::New();
    s->SetBeklemeSuresi(0);
    s->SetYukCesitleri(this->Cases);
    s->SetDugumler(this->Nodes);
    s->SetCubuklar(this->Bars);
    return s;
  }

  const std::vector<vkiDugum*>& GetNodes() const { return this->Nodes; }
  const std::vector<vkiCubuk*>& GetBars() const { return this->Bars; }

private:
  vkiDugum* Node(double x, double y, double z)
  {
    vkiDugum* n = vkiDugum::New();
    n->SetNumara(static_cast<int>(this->Nodes.size()) + 1);
    n->SetKoordinat(x, y, z);
    this->Nodes.push_back(n);
    return n;
  }

  vkiCubuk* Bar(vkiDugum* a, vkiDugum* b, bool hinged = false)
  {
    vkiCubuk* c = vkiCubuk::New();
    c->SetNumara(static_cast<int>(this->Bars.size()) + 1);
    c->SetDugum(0, a);
    c->SetDugum(1, b);
    c->SetMalzeme(this->Material);
    c->SetKesit(this->Tube);
    if (hinged)
    {
      c->SetSerbestlikI(this->Hinge);
      c->SetSerbestlikJ(this->Hinge);
    }
    this->Bars.push_back(c);
    return c;
  }

  // A node 2.4 cm from the post node towards (dx, dy, dz), linked to it.
  vkiDugum* LinkNode(vkiDugum* post, double dx, double dy, double dz)
  {
    const double l = std::sqrt(dx * dx + dy * dy + dz * dz);
    const double* p = post->GetKoordinat();
    vkiDugum* n = this->Node(p[0] + Link * dx / l, p[1] + Link * dy / l, p[2] + Link * dz / l);
    this->Bar(post, n);
    return n;
  }

  void Load(vkiDugum* n, int dir, double value, int id)
  {
    vkiYukDugum* y = vkiYukDugum::New();
    y->SetYon(dir);
    y->SetBuyukluk(value);
    y->SetYukCesidi(id);
    n->AddYuk(*y);
    y->Delete();
  }

  void Load(vkiCubuk* c, int dir, double value, int id)
  {
    vkiYukCubuk* y = vkiYukCubuk::New();
    y->SetYon(dir);
    y->SetBuyukluk(value);
    y->SetYukCesidi(id);
    c->AddYuk(*y, 1);
    y->Delete();
  }

  // Nodes column by column, each column level by level, so that the band
  // spans about one column of the facade.
  void Build(int bays, int levels)
  {
    const int cols = bays + 1;
    auto at = [&](std::vector<vkiDugum*>& v, int i, int k, int j) -> vkiDugum*& {
      return v[(static_cast<size_t>(i) * (levels + 1) + k) * 2 + j];
    };
    const size_t count = static_cast<size_t>(cols) * (levels + 1) * 2;
    std::vector<vkiDugum*> post(count), ledgerIn(count), ledgerOut(count), transom(count), braceLow(count),
      braceHigh(count);
    for (int i = 0; i < cols; ++i)
    {
      for (int k = 0; k <= levels; ++k)
      {
        for (int j = 0; j < 2; ++j)
        {
          vkiDugum* p = at(post, i, k, j) = this->Node(i * Bay, j * Width, k * Level);
          if (k == 0)
          {
            p->SetSerbestlik(this->Pinned);
          }
          else if (j == 0 && k % 2 == 0)
          {
            p->SetSerbestlik(this->Anchor);
          }
          if (k > 0)
          {
            this->Bar(at(post, i, k - 1, j), p);
            if (i > 0)
            {
              at(ledgerIn, i, k, j) = this->LinkNode(p, -1, 0, 0);
            }
            if (i < bays)
            {
              at(ledgerOut, i, k, j) = this->LinkNode(p, 1, 0, 0);
            }
            at(transom, i, k, j) = this->LinkNode(p, 0, j == 0 ? 1 : -1, 0);
            this->Load(p, 1, -0.03, 3);
            if (j == 1)
            {
              this->Load(p, 0, 0.02, 2);
            }
          }
          if (!this->Sway && j == 1 && k < levels && i < bays)
          {
            at(braceLow, i, k, j) = this->LinkNode(p, Bay, 0, Level);
          }
          if (!this->Sway && j == 1 && k > 0 && i > 0)
          {
            at(braceHigh, i, k, j) = this->LinkNode(p, -Bay, 0, -Level);
          }
        }
        if (k > 0)
        {
          this->Bar(at(transom, i, k, 0), at(transom, i, k, 1));
        }
        if (i > 0)
        {
          for (int j = 0; j < 2; ++j)
          {
            if (k > 0)
            {
              vkiCubuk* ledger = this->Bar(at(ledgerOut, i - 1, k, j), at(ledgerIn, i, k, j), this->Sway);
              this->Load(ledger, 2, -0.3, 1);
              this->Load(ledger, 5, 0.01, 4);
            }
          }
          if (!this->Sway && k > 0)
          {
            this->Bar(at(braceLow, i - 1, k - 1, 1), at(braceHigh, i, k, 1), true);
          }
        }
      }
    }
  }

  bool Sway;
  vkiMalzeme* Material = vkiMalzeme::New();
  vkiKesit* Tube = vkiKesit::New();
  vkiYukCesiti* Cases = vkiYukCesiti::New();
  vkiSerbestlik* Pinned = vkiSerbestlik::New();
  vkiSerbestlik* Anchor = vkiSerbestlik::New();
  vkiSerbestlik* Hinge = vkiSerbestlik::New();
  std::vector<vkiDugum*> Nodes;
  std::vector<vkiCubuk*> Bars;
};
}

#endif
