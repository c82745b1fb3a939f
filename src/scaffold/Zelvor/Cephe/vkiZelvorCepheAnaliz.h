/**
 * @class   vkiZelvorCepheAnaliz
 * @brief   The analysis side of a facade: its scaffold as a bar model, the
 *          solve, the results it keeps and the result meshes.
 *
 * The facade's analysis operations call these. The bar model is built in
 * the facade's local frame (its elements' ends are moved there on paper,
 * the elements stay where they are), so the results (node coordinates,
 * displacements, every mesh) are in local coordinates. A facade is
 * analysed again only when its modified stamp is newer than its analysed
 * stamp. A failed solve leaves the facade without results and its
 * analysed stamp untouched.
 *
 * RunAnalysis and Analyse do the whole of vkiCepheAnalizIsi's three steps
 * on the calling thread, with the program-wide project values and module:
 * they belong on the thread that owns the facade. An analysis on a worker
 * uses vkiCepheAnalizIsi directly.
 */
#ifndef vkiZelvorCepheAnaliz_h
#define vkiZelvorCepheAnaliz_h

class vkiZelvorCephe;

class vkiZelvorCepheAnaliz
{
public:
  /// Nothing when the results are current; else the analysis with the
  /// result meshes, and the analysed stamp touched. 1 or -1.
  static int RunAnalysis(vkiZelvorCephe& cephe);
  /// The same without the result meshes and, for a plain facade, without
  /// touching the analysed stamp. 1 (also when nothing changed) or -1.
  static int Analyse(vkiZelvorCephe& cephe);

  /// Drops the results: nodes and bars (deleted when the facade owns
  /// them), the aside list, the result objects and the four meshes.
  static void DeleteResults(vkiZelvorCephe& cephe);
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
