/**
 * @file    CubukModelGeometrisi.h
 * @brief   The point arithmetic of the bar model: the whole-centimetre
 *          coincidence rule, distances from the origin and from a segment,
 *          and the projection of a point onto a member.
 *
 * Points are three doubles (x, y, z) in cm.
 */
#ifndef CubukModelGeometrisi_h
#define CubukModelGeometrisi_h

/// A coordinate rounded to a whole centimetre, halves away from zero
/// (-0.5 gives -1, 0.5 gives 1).
double YuvarlakSantim(double v);

/// True when the three coordinates of both points round to the same whole
/// centimetres: the one tolerance of the scaffold.
bool CompareRoundedPoints(const double a[3], const double b[3]);

/// Distance of the point from the origin.
double OrijinUzakligi(const double p[3]);

/// The point of segment AB that stands for P: its projection on the line
/// when that lies within the per-axis range of A and B, else the end nearer
/// the projection (B on a tie). A zero-length segment gives A.
void DogruParcasiNoktasi(const double p[3], const double a[3], const double b[3], double out[3]);

/// Distance of P from segment AB, measured to DogruParcasiNoktasi.
double DogruParcasiUzakligi(const double p[3], const double a[3], const double b[3]);

/// Squared distance of P from the infinite line through A and B.
double DogruUzakligiKare(const double p[3], const double a[3], const double b[3]);

#endif
