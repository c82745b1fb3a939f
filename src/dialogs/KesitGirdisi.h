/**
 * @file    KesitGirdisi.h
 * @brief   What the section library dialog writes into a library section:
 *          the profile type and its dimensions as typed (mm), checked and
 *          stored in cm, and read back for display.
 */
#ifndef KesitGirdisi_h
#define KesitGirdisi_h

class vkiKesit;

/// The dimensions of one profile as the user types them, in mm.
struct KesitGirdisi
{
  /// 0 "Silindir Profil" (section type 0), 1 "Kutu Profil" (1), 2 "U Profil" (8).
  int ProfilTipi = 0;
  double YukseklikR = 0.0; ///< radius of a tube, height of a box or U
  double Genislik = 0.0;   ///< width of a box or U
  double U1 = 0.0;         ///< lip of a U
  double EtKalinligi = 0.0; ///< wall thickness; 0 makes the section solid
};

/// The section type a profile type is stored as; -1 for an unknown one.
int KesitCinsiOf(int profilTipi);

/// Whether the dimensions enclose a positive area: the radius, height and
/// width above 0, no negative dimension, and a wall thinner than the radius
/// (tube) or than half the smaller of height and width (box, U). A wall of
/// 0 is a solid section.
bool KesitOlculeriGecerli(const KesitGirdisi& girdi);

/// Sets the section's type (which zeroes all its dimensions) and writes the
/// dimensions in cm: a tube as its diameter and wall, a box as height,
/// width, wall, a U as height, width, U1, 0 and wall. Nothing for an
/// unknown profile type.
void KesitiYaz(vkiKesit& kesit, const KesitGirdisi& girdi);

/// The dimensions of a tube, box or U section in mm; false (the input left
/// as it was) for any other section type.
bool KesitiOku(const vkiKesit& kesit, KesitGirdisi& girdi);

/// Whether writing the input (KesitiYaz) would change the section: its
/// type is another, or a dimension its type writes differs from the one
/// KesitiOku gives. A section of another type than tube, box or U always
/// changes.
bool KesitiDegistirir(const vkiKesit& kesit, const KesitGirdisi& girdi);

#endif
