/**
 * @file    RunAnalysis.h
 * @brief   The one entry of the solver for a bar model.
 */
#ifndef RunAnalysis_h
#define RunAnalysis_h

#include <QStringList>

#include <vector>

class QObject;
class vkiCubuk;
class vkiCubukModelTaban;
class vkiYukCesiti;

/// Solves the model for every case of the list: the model's nodes in their
/// order and its bars ordered by number. Returns 1 with the results stored
/// on the nodes and bars, or -1 when the system is unstable or there is no
/// model or case list. progress: any QObject with the slots setRange(int,
/// int) and setValue(int), updated through queued calls; log: receives the
/// stage texts. Both may be null.
int RunAnalysis(vkiCubukModelTaban* model, vkiYukCesiti* yukCesitleri, QObject* progress = nullptr,
  QStringList* log = nullptr);

/// The bars in assembly order: position i takes the first bar at i or later
/// whose number is i + 1; a position without such a bar keeps its bar.
std::vector<vkiCubuk*> SortCubuklarByNumara(std::vector<vkiCubuk*> cubuklar);

#endif
