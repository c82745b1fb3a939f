/**
 * @class   vkiCubukHesabi
 * @brief   Element arithmetic of a straight bar in plain values (t, m, rad).
 *
 * Local degrees of freedom, end i then end j: translation along axis 3,
 * along 1, along 2, rotation about 3, about 1, about 2 (0..5 and 6..11).
 * Axis 1 runs from i to j; the plane of I33 holds the translation along 2
 * and the rotation about 3, the plane of I22 the translation along 3 and
 * the rotation about 2.
 */
#ifndef vkiCubukHesabi_h
#define vkiCubukHesabi_h

class vkiCubukHesabi
{
public:
  using Matris = double[12][12];

  /// Stiffness values of a bar. As2 carries the shear along axis 2 (the plane
  /// of I33), As3 the shear along axis 3 (the plane of I22); an area of 0 or
  /// less means no shear deformation in that plane.
  struct Degerler
  {
    double E = 0, G = 0, A = 0, I33 = 0, I22 = 0, J = 0, As2 = 0, As3 = 0, L = 0;
  };

  /// Shear-deformation parameter 12 E I / (G As L²) of a plane; 0 without a shear area.
  static double KaymaParametresi(double E, double I, double G, double As, double L);

  /// Local stiffness of a frame bar fixed at both ends, with shear
  /// deformation (Timoshenko beam; Przemieniecki, Theory of Matrix Structural
  /// Analysis, 5.6).
  static void CerceveRijitligi(const Degerler& d, Matris k);

  /// Local stiffness of a cable: axial E A / L plus a transverse 1e-6 of it,
  /// nothing for rotations.
  static void KabloRijitligi(const Degerler& d, Matris k);

  /// Equivalent nodal loads (local) of uniform intensities q3, q1, q2 (t/m
  /// along axes 3, 1, 2) over a bar of length L fixed at both ends.
  static void SabitUcYukleri(double q3, double q1, double q2, double L, double P[12]);

  /// Statically condenses the released degrees of freedom out of k, and out
  /// of the load vector P when given (P_r -= k_rh / k_hh P_h), one at a time;
  /// their rows, columns and loads become 0. A hinge thus keeps the full
  /// stiffness of the rest of the bar, shear deformation included.
  static void Yogunlastir(Matris k, double P[12], const bool released[12]);

  /// Rotation from global to local axes: row 0 is axis 3, row 1 axis 1, row 2
  /// axis 2, in global components. xi and xj are the end points (any length
  /// unit), roll the rotation of axes 2 and 3 about axis 1 in degrees (axis 2
  /// turning towards axis 3). For roll 0 axis 2 points upwards in the vertical
  /// plane through the bar; a vertical bar (horizontal projection below 1e-9
  /// of its length) has axis 2 along +X and axis 3 along +Y at roll 0.
  static void Eksenler(const double xi[3], const double xj[3], double roll, double R[3][3]);

  /// K = Tᵀ k T with T the block diagonal of four copies of R.
  static void GlobaleDonustur(const double R[3][3], const Matris k, Matris K);
};

#endif
