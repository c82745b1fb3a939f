// The element kinds by the class name they are written under, as the
// module's element factory creates them when it reads a record.
#ifndef ZelvorTurleri_h
#define ZelvorTurleri_h

#include "Zelvor/Elemanlar/vkiElemanZelvorAnkraj.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorBoru.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorFlans.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorKutu.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorMerdiven.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorSac.h"
#include "Zelvor/Elemanlar/vkiElemanZelvorTemel.h"

#include <QString>

#include <memory>

namespace ZelvorTest
{
/// A new element of the named kind; null for an unknown name.
inline std::unique_ptr<vkiElemanTaban> YeniEleman(const QString& ad)
{
  if (ad == vkiElemanZelvorBoru::StaticClassName())
  {
    return std::unique_ptr<vkiElemanTaban>(vkiElemanZelvorBoru::New());
  }
  if (ad == vkiElemanZelvorKutu::StaticClassName())
  {
    return std::unique_ptr<vkiElemanTaban>(vkiElemanZelvorKutu::New());
  }
  if (ad == vkiElemanZelvorSac::StaticClassName())
  {
    return std::unique_ptr<vkiElemanTaban>(vkiElemanZelvorSac::New());
  }
  if (ad == vkiElemanZelvorFlans::StaticClassName())
  {
    return std::unique_ptr<vkiElemanTaban>(vkiElemanZelvorFlans::New());
  }
  if (ad == vkiElemanZelvorTemel::StaticClassName())
  {
    return std::unique_ptr<vkiElemanTaban>(vkiElemanZelvorTemel::New());
  }
  if (ad == vkiElemanZelvorAnkraj::StaticClassName())
  {
    return std::unique_ptr<vkiElemanTaban>(vkiElemanZelvorAnkraj::New());
  }
  if (ad == vkiElemanZelvorMerdiven::StaticClassName())
  {
    return std::unique_ptr<vkiElemanTaban>(vkiElemanZelvorMerdiven::New());
  }
  return nullptr;
}

/// Every kind's class name, for tables over all kinds.
inline const char* const TumTurler[] = { "vkiElemanZelvorBoru", "vkiElemanZelvorKutu",
  "vkiElemanZelvorSac", "vkiElemanZelvorFlans", "vkiElemanZelvorTemel", "vkiElemanZelvorAnkraj",
  "vkiElemanZelvorMerdiven" };
}

#endif
