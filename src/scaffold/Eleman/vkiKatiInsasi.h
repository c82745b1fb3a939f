/**
 * @class   vkiKatiInsasi
 * @brief   Brings many elements' solids up to date at once, on the cores of
 *          Qt's global thread pool, for the thread that draws them.
 *
 * An element's solid depends only on the element itself, its section and
 * material (read, never written, while solids are made) and the shared
 * Boolean cache (which may be used from any thread), so the solids of
 * different elements can be built side by side. Elements whose shape keys
 * agree (vkiElemanTaban::GetSolidShapeKey: the copies of one module member)
 * share one build: the first is built, the others take its solid moved by
 * the difference of their start points, which matches their own build up
 * to the rounding of the points to float. The caller must not change the
 * elements, their sections or their links while it waits.
 */
#ifndef vkiKatiInsasi_h
#define vkiKatiInsasi_h

#include <QVector>

#include <cstddef>
#include <functional>
#include <vector>

class vkfBuildAccount;
class vkfSpeedyPolyData;
class vkiElemanTaban;

class vkiKatiInsasi
{
public:
  /// Brings every distinct element of the list up to date as Update(true)
  /// does, spread over the global thread pool: one build per shape key,
  /// the other elements of the key take that solid moved (TakeTranslatedSolid).
  /// Returns when all are done, with their number. Null entries are skipped.
  /// With `hesap`, every thread that works for the batch charges its CPU
  /// to it, and the cuts left once it is spent are left uncut, counted
  /// there (vkfBuildAccount); the elements are built all the same.
  static std::size_t UpdateSolids(const std::vector<vkiElemanTaban*>& elemanlar, vkfBuildAccount* hesap = nullptr);
  static std::size_t UpdateSolids(const QVector<vkiElemanTaban*>& elemanlar)
  {
    return UpdateSolids(std::vector<vkiElemanTaban*>(elemanlar.begin(), elemanlar.end()));
  }
  /// A copy still to be placed once the builds are done: the element, and
  /// the solid of its shape in its generated pose, which it takes.
  struct Kopya
  {
    vkiElemanTaban* Eleman;
    vkfSpeedyPolyData* Sekil;
  };
  /// Asked once the builds are done, before any copy is placed, with the
  /// copies to place (every other element is up to date): false places
  /// none, and the build answers false.
  using KopyalardanOnce = std::function<bool(const std::vector<Kopya>&)>;
  /// UpdateSolids while the calling thread tells `ilerle` every few
  /// milliseconds how far the work has come (0 to 1). When it answers
  /// false no further build starts, those started stop at their next step
  /// (between Boolean operations and inside a long one: vkfBooleanStop),
  /// and false comes back at once. The solids not built whole stay due,
  /// and nothing of a stopped build is kept or shared. `once`, when given,
  /// is asked between the builds and the copies (KopyalardanOnce).
  static bool UpdateSolids(const std::vector<vkiElemanTaban*>& elemanlar, const std::function<bool(double)>& ilerle,
    vkfBuildAccount* hesap = nullptr, const KopyalardanOnce& once = {});

  /// UpdateSolids for the elements that own the containers and whose solids
  /// are due (vkiElemanTaban::IsSolidDue); containers owned by anything else
  /// are left to the caller, and so is a draw with nothing due: no task is
  /// started. Returns the number of elements handed to the pool. Made to be
  /// the many-mesh mapper's batch update, asked before every draw.
  static std::size_t UpdateOwners(const std::vector<vkfSpeedyPolyData*>& katilar);
};

#endif
