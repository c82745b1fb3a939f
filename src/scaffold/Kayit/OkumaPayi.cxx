/*
 * Keeps a thread-local stack of budgets, one per watched stream; Harca finds the innermost budget
 * for its stream and spends from it.
 */
#include "Kayit/OkumaPayi.h"

#include "Kayit/OkumaGerekcesi.h"

#include <QDataStream>

#include <cmath>

namespace
{
// The innermost watcher of this thread.
thread_local OkumaPayi* Etkin = nullptr;
}

OkumaPayi::OkumaPayi(const QDataStream& stream, double pay)
  : Stream(&stream)
  , Onceki(Etkin)
  , Kalan(pay)
{
  Etkin = this;
}

OkumaPayi::~OkumaPayi()
{
  Etkin = this->Onceki;
}

bool OkumaPayi::Harca(QDataStream& stream, const char* alan, qint64 n, double birim)
{
  OkumaPayi* p = Etkin;
  while (p && p->Stream != &stream)
  {
    p = p->Onceki;
  }
  if (!p)
  {
    return true;
  }
  // The items that still fit: Kalan 10.5 with birim 2 gives 5, so n 6 is refused and nothing is
  // spent.
  const auto sigan = static_cast<qint64>(std::floor(p->Kalan / birim));
  if (!OkumaGerekcesi::SayiIcinde(stream, alan, n, sigan))
  {
    return false;
  }
  p->Kalan -= static_cast<double>(n) * birim;
  return true;
}
