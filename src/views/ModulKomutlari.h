/**
 * @file    ModulKomutlari.h
 * @brief   What the module view's commands decide, without a screen: where
 *          a new connection point goes on a member, the texts of their
 *          prompts, the choices of placement rule and load mode, the
 *          sections a profile change offers and the information text.
 *
 * Points are in cm in the module's frame, z up. Nothing here changes the
 * module; the view applies the decisions.
 */
#ifndef ModulKomutlari_h
#define ModulKomutlari_h

#include "ElemanKomutlari.h"
#include "ModulEkraniKurallari.h"

#include <QString>
#include <QStringList>

class KesitKaydi;
class vkiElemanTaban;

/// The ends of a 1 cm connection point centred at distance d along the
/// member from its end nearer the origin (the start on a tie), which `ref`
/// receives. A member whose ends share a coordinate keeps the point in that
/// plane at the far end's value; one that shares none takes it on its own
/// line.
void PlanModuleFlangeEnds(vkiElemanTaban* uye, double d, double bas[3], double son[3], double ref[3]);
/// The distance prompt: the reference point, then the range 0 to L.
QString FlangeDistanceLabel(const double ref[3], double L);

/// The label of the n-th point of an exception member: the n-th selected
/// element's ends, or that none is selected; then how to type the point.
QString ExceptionPointLabel(int n, vkiElemanTaban* e);
/// The label of the point where a typed anchor hangs on element e.
QString HangingPointLabel(vkiElemanTaban* e);
/// The label of the anchor's point on the wall.
QString WallPointLabel();

/// The placement rules in the order they are offered; "Her Yerde" last.
QStringList MemberRuleChoices();
/// The load-mode choices of an element in state `durum`, the current one
/// first: "Tüm Yüklemeler" (1) and "Sadece Ölü Yük" (2).
QStringList LoadModeChoices(int durum);
/// The state of a load-mode text: 1, 2, or 0 for any other text.
int LoadModeValue(const QString& metin);

/// The library entries a profile change offers for an element of the kind.
ProfilAdaylari ModuleProfileCandidates(ModulElemanTuru tur);
/// The information box: the profile lines of the record's section (none
/// without a record), then the element's joint line.
QString ModuleInfoText(const KesitKaydi* kaynak, vkiElemanTaban* e);

#endif
