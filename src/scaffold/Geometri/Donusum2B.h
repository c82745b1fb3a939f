/**
 * @class   Donusum2B
 * @brief   A turn about the plan origin followed by a shift, on x and y (cm).
 *
 * Module copies are placed with it and a facade moves its elements into its
 * local frame with it. A quarter turn must map whole centimetres onto whole
 * centimetres exactly, or the posts that two neighbouring copies share stop
 * matching: sine and cosine that are zero to within rounding (cos 90° is
 * 6.1e-17 in double) are taken as exactly zero.
 */
#ifndef Donusum2B_h
#define Donusum2B_h

#include <cmath>

class Donusum2B
{
public:
  /// The identity.
  Donusum2B() = default;

  /// Turns counter-clockwise (x towards y) by the angle in degrees, then
  /// shifts by (tx, ty).
  static Donusum2B Turn(double degrees, double tx = 0.0, double ty = 0.0)
  {
    const double radians = degrees * 3.14159265358979323846 / 180.0;
    Donusum2B t;
    t.Cos = Snapped(std::cos(radians));
    t.Sin = Snapped(std::sin(radians));
    t.Tx = tx;
    t.Ty = ty;
    return t;
  }

  /// Maps (x, y) in place.
  void Apply(double& x, double& y) const
  {
    const double nx = this->Cos * x - this->Sin * y + this->Tx;
    const double ny = this->Sin * x + this->Cos * y + this->Ty;
    x = nx;
    y = ny;
  }

  /// Maps the x and y of a point (z untouched).
  void ApplyPoint(double p[3]) const { this->Apply(p[0], p[1]); }

  /// This transform after first applying the other one.
  Donusum2B After(const Donusum2B& first) const
  {
    Donusum2B t;
    t.Cos = this->Cos * first.Cos - this->Sin * first.Sin;
    t.Sin = this->Sin * first.Cos + this->Cos * first.Sin;
    t.Tx = this->Cos * first.Tx - this->Sin * first.Ty + this->Tx;
    t.Ty = this->Sin * first.Tx + this->Cos * first.Ty + this->Ty;
    return t;
  }

  /// The transform that undoes this one.
  Donusum2B Inverse() const
  {
    Donusum2B t;
    t.Cos = this->Cos;
    t.Sin = -this->Sin;
    t.Tx = -(this->Cos * this->Tx + this->Sin * this->Ty);
    t.Ty = -(-this->Sin * this->Tx + this->Cos * this->Ty);
    return t;
  }

private:
  static double Snapped(double v) { return std::abs(v) < 1e-12 ? 0.0 : v; }

  double Cos = 1.0;
  double Sin = 0.0;
  double Tx = 0.0;
  double Ty = 0.0;
};

#endif
