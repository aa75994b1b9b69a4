/*
 * Finds the nearest point of a segment or a triangle by projection, using the signs of dot
 * products to tell which corner, edge or face is nearest.
 */
#include "platform/physics/closest_point.h"

#include <algorithm>

namespace pellora {

Vector3 ClosestPointOnSegment(Vector3 p, Vector3 a, Vector3 b) {
  const Vector3 ab = b - a;
  const float length2 = ab.SqrMagnitude();
  // A zero-length segment would make the division below 0 / 0.
  if (length2 <= 0.0f) return a;
  const float t = std::clamp(Vector3::Dot(p - a, ab) / length2, 0.0f, 1.0f);
  return a + ab * t;
}

// Voronoi regions of the triangle, vertices first, then edges, then the face; callers skip
// degenerate triangles, so the face's denominator is never zero.
Vector3 ClosestPointOnTriangle(Vector3 p, const Triangle& t) {
  const Vector3 ab = t.b - t.a;
  const Vector3 ac = t.c - t.a;
  const Vector3 ap = p - t.a;
  const float d1 = Vector3::Dot(ab, ap);
  const float d2 = Vector3::Dot(ac, ap);
  if (d1 <= 0.0f && d2 <= 0.0f) return t.a;

  const Vector3 bp = p - t.b;
  const float d3 = Vector3::Dot(ab, bp);
  const float d4 = Vector3::Dot(ac, bp);
  if (d3 >= 0.0f && d4 <= d3) return t.b;

  // vc, vb and va are the unnormalised weights of corners c, b and a; one at or below zero puts
  // the projection of p on or beyond the opposite edge.
  const float vc = d1 * d4 - d3 * d2;
  // With a (0,0,0), b (2,0,0), c (0,2,0) and p (1,-1,0), d1 is 2 and d3 is -2, so the fraction is
  // 2 / 4 and the point (1,0,0).
  if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return t.a + ab * (d1 / (d1 - d3));

  const Vector3 cp = p - t.c;
  const float d5 = Vector3::Dot(ab, cp);
  const float d6 = Vector3::Dot(ac, cp);
  if (d6 >= 0.0f && d5 <= d6) return t.c;

  const float vb = d5 * d2 - d1 * d6;
  if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return t.a + ac * (d2 / (d2 - d6));

  const float va = d3 * d6 - d5 * d4;
  if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) {
    return t.b + (t.c - t.b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  }

  const float denom = 1.0f / (va + vb + vc);
  return t.a + ab * (vb * denom) + ac * (vc * denom);
}

// The length is twice the triangle's area, so MeshCollider drops triangles where it is zero.
Vector3 FaceNormal(const Triangle& t) { return Vector3::Cross(t.b - t.a, t.c - t.a); }

}  // namespace pellora
