#pragma once

namespace pellora {

// Sine, cosine and arc cosine made of +, -, *, / and sqrt alone, which IEEE 754 rounds the
// same on every host. A maths library's may differ in the last bit between the native and the
// web build, and the balls' tracks, the tiles' rotations and the holes' cups are built from
// them. Within one unit in the last place of a double for the angles a game meets (a few
// turns), so a float made from one is the exactly rounded value; NaN for NaN, infinities and,
// for Acos, arguments outside [-1, 1].
double Sin(double radians);
double Cos(double radians);
double Acos(double x);

}  // namespace pellora
