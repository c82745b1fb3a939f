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

/// Start distances (cm, from the near ends) of the plates; empty when the
/// width is not positive or not even one plate fits.
std::vector<double> AyakSacBaslangiclari(double boy, double genislik, int mod);

#endif
