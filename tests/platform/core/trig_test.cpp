#include "platform/core/trig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace pellora {
namespace {

// Each within one unit in the last place of the library's double across the angles a game
// meets, the tiles' and holes' fine steps and whole turns included, while the bits no longer
// depend on the library.
TEST(Trig, AgreesWithTheLibraryToOneUnitInTheLastPlace) {
  const auto ulps = [](double ours, double library) {
    const double ulp = std::nextafter(std::fabs(library), 2.0 * std::fabs(library) + 1.0) - std::fabs(library);
    return std::fabs(ours - library) / ulp;
  };
  for (int i = -20000; i <= 20000; ++i) {
    const double x = i * 0.00157;  // -31.4 to 31.4, five turns each way
    EXPECT_LE(ulps(Sin(x), std::sin(x)), 1.0) << "sin " << x;
    EXPECT_LE(ulps(Cos(x), std::cos(x)), 1.0) << "cos " << x;
  }
  for (int i = -10000; i <= 10000; ++i) {
    const double x = i * 1e-4;
    EXPECT_LE(ulps(Acos(x), std::acos(x)), 1.0) << "acos " << x;
  }
}

TEST(Trig, ExactWhereTheAnswerIsExact) {
  EXPECT_EQ(Sin(0.0), 0.0);
  EXPECT_EQ(Cos(0.0), 1.0);
  EXPECT_EQ(Acos(1.0), 0.0);
  EXPECT_EQ(Acos(-1.0), std::numbers::pi);
  EXPECT_EQ(Acos(0.0), std::numbers::pi / 2.0);
  // A small angle is its own sine; the cosine of a quarter turn is the remainder of pi/2.
  EXPECT_EQ(Sin(1e-9), 1e-9);
  EXPECT_NEAR(Cos(std::numbers::pi / 2.0), 6.123233995736766e-17, 1e-31);
  EXPECT_EQ(Sin(-0.7), -Sin(0.7));
  EXPECT_EQ(Cos(-0.7), Cos(0.7));
}

TEST(Trig, NotANumberOutsideTheDomain) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  for (const double x : {std::nan(""), kInfinity, -kInfinity}) {
    EXPECT_TRUE(std::isnan(Sin(x))) << x;
    EXPECT_TRUE(std::isnan(Cos(x))) << x;
  }
  for (const double x : {std::nan(""), 1.0000001, -1.0000001}) EXPECT_TRUE(std::isnan(Acos(x))) << x;
}

}  // namespace
}  // namespace pellora
