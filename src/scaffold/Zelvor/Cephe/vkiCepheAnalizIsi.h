/**
 * @class   vkiCepheAnalizIsi
 * @brief   One analysis of a facade, in three steps that split between the
 *          GUI thread and a worker: Prepare, Run, Attach.
 *
 * The contract:
 * - Prepare runs on the GUI thread (the thread that owns the elements and
 *   edits them). It takes everything the analysis reads that anybody may
 *   change: every element's end points moved into the facade's local frame
 *   (the elements themselves never move), their roll, bar ends and bar
 *   segments; a copy of the load-case list; the project values and the
 *   module sizes given as arguments. It fills the sections' lazy property
 *   caches. For a sloped facade the earlier results of the parts that need
 *   no new analysis are handed over to the job until Attach.
 * - Run may run on any thread, once, while the GUI thread goes on drawing
 *   and reading the facades. It builds the bar models, the loads, solves
 *   and makes the result meshes, all inside the job. It only reads the
 *   elements' fields that nothing but an edit changes (class, section,
 *   material, joint type, load state, length, holes, plate size, links) and
 *   the sections and materials (whose reference counts are atomic); it
 *   reads no program-wide object and writes nothing outside the job.
 * - Attach runs on the GUI thread after Run has returned. The facade takes
 *   over the results, the result meshes and the grown load-case lists and
 *   is marked analysed; a failed run leaves the facade without results.
 *   Either way the facade learns how many of its anchors met no wall
 *   (GetWallLessAnchorCount).
 * Between Prepare and Attach the facade must not be edited, deleted or
 * analysed otherwise; drawing it and reading it are fine.
 */
#ifndef vkiCepheAnalizIsi_h
#define vkiCepheAnalizIsi_h

#include "CubukModeli/vkiCubukHash.h"
#include "Eleman/vkiElemanKonumlari.h"
#include "Geometri/Donusum2B.h"
#include "Proje/ProjeDegerleri.h"
#include "Zelvor/Cephe/AnkrajDuvari.h"

#include <memory>
#include <vector>

class vkfSpeedyPolyData;
class vkiCubukModelZelvor;
class vkiDugum;
class vkiTaban;
class vkiYukCesiti;
class vkiZelvorCephe;
class vtkPolyData;

class vkiCepheAnalizIsi
{
public:
  /// Module sizes the local frame depends on (cm): depth W and length G.
  struct ModulOlculeri
  {
    double W = 0;
    double G = 0;
  };

  /// GUI thread. The job of the facade's next analysis, or null when its
  /// results are current. meshes false: Attach keeps results only (no
  /// result meshes, the plain facade is not marked analysed).
  static std::unique_ptr<vkiCepheAnalizIsi> Prepare(vkiZelvorCephe& cephe, const ProjeDegerleri& degerler,
    const ModulOlculeri& modul, bool meshes = true);
  /// Any thread, once: builds, solves and makes the result meshes. 1, or
  /// -1 when a frame is unstable.
  int Run();
  /// GUI thread, after Run: the facade takes the results. Returns Run's result.
  int Attach();

  ~vkiCepheAnalizIsi();
  vkiCepheAnalizIsi(const vkiCepheAnalizIsi&) = delete;
  vkiCepheAnalizIsi& operator=(const vkiCepheAnalizIsi&) = delete;

  /// The model of one facade's elements as the table places them, with the
  /// load cases (added to the given list), the project values and the wall
  /// its anchors hold on to (in the table's frame); built.
  static std::unique_ptr<vkiCubukModelZelvor, void (*)(vkiCubukModelZelvor*)> BuildModel(
    const std::vector<vkfSpeedyPolyData*>& katilar, const vkiElemanKonumlari& konumlar,
    vkiYukCesiti* yukCesitleri, const ProjeDegerleri& degerler, const AnkrajDuvari& duvar = AnkrajDuvari());

private:
  vkiCepheAnalizIsi() = default;

  /// One facade analysed as one bar model: the plain facade itself or one
  /// part of a sloped facade.
  struct Parca
  {
    vkiZelvorCephe* Cephe = nullptr; // touched only by Prepare and Attach
    bool Yeni = false;               // analysed in this job
    double YerelOrijin[2] = { 0, 0 };
    Donusum2B YerelDonusum; // back from the local frame
    AnkrajDuvari Duvar;     // the facade's wall, in the local frame
    int Duvarsiz = 0;       // anchors the model left out: their wall end met no wall
    std::vector<vkfSpeedyPolyData*> Katilar;
    vkiElemanKonumTablosu Konumlar;
    vkiYukCesiti* YukCesitleri = nullptr; // a copy; the build adds to it
    std::vector<vkiDugum*> Dugumler;
    vkiCubukHash Cubuklar;
    std::vector<vkiElemanTaban*> Kenarda;
  };

  /// The result meshes.
  void BuildMeshes(const std::vector<vkiDugum*>& dugumler, const vkiCubukHash& cubuklar);
  void DeleteOwnResults();

  vkiZelvorCephe* Cephe = nullptr;
  bool Egimli = false;
  bool Gorunumler = true;
  bool Kosuldu = false;
  int Sonuc = -1;
  ProjeDegerleri Degerler;
  std::vector<std::unique_ptr<Parca>> Parcalar;
  vkiYukCesiti* OrtakCesitler = nullptr; // a sloped facade's own list
  // The sloped facade's combined results (the parts own them).
  std::vector<vkiDugum*> Dugumler;
  vkiCubukHash Cubuklar;
  std::vector<vkiElemanTaban*> Kenarda;
  vtkPolyData* Cerceve = nullptr;
  vtkPolyData* NumaraEtiketleri = nullptr;
  vtkPolyData* MesnetIsaretleri = nullptr;
  vtkPolyData* MafsalIsaretleri = nullptr;
  std::vector<vkiTaban*> Nesneler;
};

#endif
