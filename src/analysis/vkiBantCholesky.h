/**
 * @class   vkiBantCholesky
 * @brief   Cholesky factorisation and solution of a symmetric band matrix.
 *
 * Storage: row i (from 0) holds A(i, i), A(i, i+1), ... A(i, i+hb-1), so hb
 * is the half-bandwidth with the diagonal; rows follow each other at a
 * stride of at least hb; entries past the matrix's end are 0. This is
 * LAPACK's lower band storage (dpbtrf with uplo 'L', ldab = stride, kd =
 * hb - 1), so the same block can be handed to LAPACK.
 */
#ifndef vkiBantCholesky_h
#define vkiBantCholesky_h

#include "vkiCozum.h"

#include <vector>

class vkiMatris;

class vkiBantCholesky
{
public:
  /// Pivot test: a pivot must exceed this fraction of its row's original
  /// diagonal, as in the frame solver.
  static constexpr double PivotToleransi = vkiCozum::PivotToleransi;

  /// Factorises A = Uᵀ U in place (U in the same storage). Returns -1, or
  /// the first row whose pivot is not finite or not above PivotToleransi
  /// times that row's diagonal before the factorisation.
  static int Ayristir(double* band, int n, int hb, int stride);

  /// Solves A x = b for nrhs right-hand sides with the factor of Ayristir;
  /// right-hand side c is x + c * xstride, overwritten with its solution.
  static void Coz(const double* band, int n, int hb, int stride, double* x, int nrhs, int xstride);

  /// Lays out a symmetric matrix given by its upper triangle in compressed
  /// columns (column starts p, rows i, values x, from 0) as an n x hb band;
  /// entries beyond the band are left out.
  static void BantaYerlestir(const std::vector<int>& p, const std::vector<int>& i, const std::vector<double>& x, int hb,
    vkiMatris& band);
};

#endif
