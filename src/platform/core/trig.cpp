#include "platform/core/trig.h"

#include <cmath>
#include <limits>

namespace pellora {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kHalfPi = kPi / 2.0;
// pi/2 in three parts, the first two of 33 bits, so that k times them is exact for every k
// below 2^20: the remainder x - k pi/2 keeps its precision even where it nearly vanishes.
constexpr double kHalfPiHigh = 0x1.921fb544p+0;
constexpr double kHalfPiMiddle = 0x1.0b4611a6p-34;
constexpr double kHalfPiLow = 0x1.3198a2e037073p-69;

// Taylor series on [-pi/4, pi/4], by Horner's rule in r^2 from the highest term, where the first
// term left out is below 3e-18.
constexpr double kSinFactorials[] = {355687428096000.0, 1307674368000.0, 6227020800.0, 39916800.0,
                                     362880.0,          5040.0,          120.0,        6.0};
constexpr double kCosFactorials[] = {
    6402373705728000.0, 20922789888000.0, 87178291200.0, 479001600.0, 3628800.0, 40320.0, 720.0, 24.0, 2.0};

double SinNear(double r) {
  const double r2 = r * r;
  double sum = 0.0;
  for (const double factorial : kSinFactorials) sum = 1.0 / factorial - r2 * sum;
  return r - r * r2 * sum;
}

double CosNear(double r) {
  const double r2 = r * r;
  double sum = 0.0;
  for (const double factorial : kCosFactorials) sum = 1.0 / factorial - r2 * sum;
  return 1.0 - r2 * sum;
}

// The quarter turn nearest the angle (0 to 3) and what is left of it, within pi/4.
struct Reduced {
  int quarter = 0;
  double rest = 0.0;
};

Reduced Reduce(double radians) {
  const double k = std::nearbyint(radians / kHalfPi);
  const double rest = ((radians - k * kHalfPiHigh) - k * kHalfPiMiddle) - k * kHalfPiLow;
  // fmod is exact, so the quarter is right even for turns too large for an int.
  double quarter = std::fmod(k, 4.0);
  if (quarter < 0.0) quarter += 4.0;
  return {static_cast<int>(quarter), rest};
}

// Arc sine on [-1/2, 1/2], where its series gains two bits a term. The terms after the first
// are summed apart, so their roundings stay small beside it.
double AsinNear(double z) {
  const double z2 = z * z;
  double power = z;
  double rest = 0.0;
  for (int n = 0; n < 28; ++n) {
    power *= z2 * (2.0 * n + 1.0) / (2.0 * n + 2.0);
    rest += power / (2.0 * n + 3.0);
  }
  return z + rest;
}

// The sine of `quarter` quarter turns plus `rest`; a cosine is the sine a quarter turn on.
double SinOfQuarters(int quarter, double rest) {
  switch (quarter % 4) {
    case 0:
      return SinNear(rest);
    case 1:
      return CosNear(rest);
    case 2:
      return -SinNear(rest);
    default:
      return -CosNear(rest);
  }
}

}  // namespace

double Sin(double radians) {
  if (!std::isfinite(radians)) return std::numeric_limits<double>::quiet_NaN();
  const Reduced r = Reduce(radians);
  return SinOfQuarters(r.quarter, r.rest);
}

double Cos(double radians) {
  if (!std::isfinite(radians)) return std::numeric_limits<double>::quiet_NaN();
  const Reduced r = Reduce(radians);
  return SinOfQuarters(r.quarter + 1, r.rest);
}

double Acos(double x) {
  if (!(x >= -1.0 && x <= 1.0)) return std::numeric_limits<double>::quiet_NaN();
  // Near the ends the half-angle form keeps the series short: 1 - x is exact there.
  if (x > 0.5) return 2.0 * AsinNear(std::sqrt((1.0 - x) * 0.5));
  if (x < -0.5) return kPi - 2.0 * AsinNear(std::sqrt((1.0 + x) * 0.5));
  return kHalfPi - AsinNear(x);
}

}  // namespace pellora
