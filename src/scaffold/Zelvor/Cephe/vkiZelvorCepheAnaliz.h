/**
 * @class   vkiZelvorCepheAnaliz
 * @brief   The analysis side of a facade: its scaffold as a bar model, the
 *          solve, the results it keeps and the result meshes.
 *
 * The facade's analysis operations call these. The bar model is built while
 * the elements stand in the facade's local frame, so the results (node
 * coordinates, displacements, every mesh) are in local coordinates while
 * the elements return to plan coordinates. A facade is analysed again only
 * when its modified stamp is newer than its analysed stamp. A failed solve
 * leaves the facade without results and its analysed stamp untouched.
 *
 * Runs on the analysis worker thread; touches no widget.
 */
#ifndef vkiZelvorCepheAnaliz_h
#define vkiZelvorCepheAnaliz_h

#include <QVector>

#include <memory>
#include <vector>

class vkfSpeedyPolyData;
class vkiCubukModelZelvor;
class vkiYukCesiti;
class vkiZelvorCephe;

class vkiZelvorCepheAnaliz
{
public:
  /// A scaffold bar model of a facade's elements with the solids list it reads.
  struct Model
  {
    std::vector<vkfSpeedyPolyData*> Katilar;
    std::unique_ptr<vkiCubukModelZelvor> CubukModeli;
    Model();
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;
    /// Deletes the model with the nodes and bars nobody took over.
    ~Model();
  };

  /// Nothing when the results are current; else the elements go into the
  /// local frame, Analyse runs, they come back exactly, and on success the
  /// result meshes are built and the analysed stamp touched. 1 or -1.
  static int RunAnalysis(vkiZelvorCephe& cephe);
  /// Deletes the old results, builds and solves the model; the facade takes
  /// over its nodes and bars. 1 (also when nothing changed) or -1.
  static int Analyse(vkiZelvorCephe& cephe);

  /// The model of the facade's elements, as they stand now, with its load
  /// cases (added to the facade's list) and the project's wind and storey
  /// values; built.
  static std::unique_ptr<Model> BuildModel(vkiZelvorCephe& cephe);
  /// Solves the model for every case of the list (the solver's RunAnalysis).
  static int Solve(Model& model, vkiYukCesiti* yukCesitleri);
  /// The facade takes over the model's nodes, bars and aside list.
  static void TakeResults(vkiZelvorCephe& cephe, Model& model);
  /// Drops the results: nodes and bars (deleted when the facade owns
  /// them), the aside list, the result objects and the four meshes.
  static void DeleteResults(vkiZelvorCephe& cephe);
  /// The results of the parts listed on the target (which does not own
  /// them): the nodes in part order, the aside lists, the bars under their
  /// elements; nodes and bars numbered 1..N and 1..M over the target.
  static void CombineResults(vkiZelvorCephe& hedef, const QVector<vkiZelvorCephe*>& parcalar);
  static bool NeedsAnalysis(const vkiZelvorCephe& cephe);
  static void MarkAnalysed(vkiZelvorCephe& cephe);

  /// The result products, each only while the facade needs analysis: the
  /// frame, the number labels, the support cones, the hinge markers (at a
  /// tenth of the bar length) and the result objects (nodes, then bars).
  static void BuildDisplacedShape(vkiZelvorCephe& cephe);
  static void BuildNumberLabels(vkiZelvorCephe& cephe);
  static void BuildSupportMarkers(vkiZelvorCephe& cephe);
  static void BuildReleaseMarkers(vkiZelvorCephe& cephe);
  static void CollectResultObjects(vkiZelvorCephe& cephe);
  /// The five above, through the facade's own operations, in this order.
  static void BuildResultMeshes(vkiZelvorCephe& cephe);
};

#endif
