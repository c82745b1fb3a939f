/**
 * @file    AyakSacDizilimi.h
 * @brief   Where the plates of a foot panel lie along their members.
 *
 * n = trunc(L / w) plates of width w are laid over the length L. In mode 0
 * the left-over length is split into n + 1 equal gaps (at both ends and
 * between the plates), in any other mode into n - 1 gaps between the plates
 * only, so the first plate starts at the near end and the last one ends at
 * the far end. A single plate in the other modes has no gap to share and
 * starts at the near end.
 */
#ifndef AyakSacDizilimi_h
#define AyakSacDizilimi_h

#include <vector>

class KesitKaydi;
class vkiElemanTaban;
class vkiElemanZelvorTemel;

/// Start distances (cm, from the near ends) of the plates; empty when the
/// width is not positive, not even one plate fits, or more plates than a
/// panel may have (DegerSinirlari::EnCokAyakSaci) would.
std::vector<double> AyakSacBaslangiclari(double boy, double genislik, int mod);

/// Lays the plates between members A and B and appends them to the list.
/// Nothing unless A or B is horizontal. Plate k is centred at d + w/2 from
/// the near ends of A and of B (the ends nearer to A's start on the ground),
/// found in plan, with d from AyakSacBaslangiclari over B's length. The width
/// w is the custom size's second value, or the section's width for a U
/// section (type 8, which ignores a custom size) or without one. Each plate
/// gets the record's section, material and colour, the custom size, and
/// rests on A and B. The mode is handed on to the deck sheets too. False
/// when no plate is laid because more than a panel may have would be.
bool AyakSaclariniDiz(std::vector<vkiElemanZelvorTemel*>& cikti, vkiElemanTaban* a,
  vkiElemanTaban* b, KesitKaydi* kayit, const double* ozelBoyut, int mod);

#endif
