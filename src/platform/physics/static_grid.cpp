#include "platform/physics/static_grid.h"

#include <algorithm>
#include <cmath>

namespace pellora {
namespace {

// Enough cells for our boards several times over; a bigger world gets bigger cells.
constexpr int kMaxCellsPerSide = 256;
// An item spanning more cells than this is cheaper to offer to every query.
constexpr int kMaxCellsPerItem = 16;

bool Finite(const Bounds& b) {
  return std::isfinite(b.min.x) && std::isfinite(b.min.z) && std::isfinite(b.max.x) && std::isfinite(b.max.z);
}

// More than the rounding of a float sum near v, so that a query is never narrower than the
// caller's own test of the same boxes.
double Slack(double v) { return 1e-6 * (1.0 + std::fabs(v)); }

}  // namespace

int StaticGrid::Column(double x) const {
  const double t = std::floor((x - originX_) * inverseCell_);
  if (!(t > 0.0)) return 0;
  return t < columns_ - 1 ? static_cast<int>(t) : columns_ - 1;
}

int StaticGrid::Row(double z) const {
  const double t = std::floor((z - originZ_) * inverseCell_);
  if (!(t > 0.0)) return 0;
  return t < rows_ - 1 ? static_cast<int>(t) : rows_ - 1;
}

void StaticGrid::Build(const std::vector<Item>& items) {
  everywhere_.clear();
  cellItems_.clear();
  columns_ = 0;
  rows_ = 0;
  double minX = INFINITY;
  double minZ = INFINITY;
  double maxX = -INFINITY;
  double maxZ = -INFINITY;
  double sizes = 0.0;
  std::size_t finite = 0;
  for (const Item& item : items) {
    if (!Finite(item.bounds)) continue;
    minX = std::min(minX, static_cast<double>(item.bounds.min.x));
    minZ = std::min(minZ, static_cast<double>(item.bounds.min.z));
    maxX = std::max(maxX, static_cast<double>(item.bounds.max.x));
    maxZ = std::max(maxZ, static_cast<double>(item.bounds.max.z));
    sizes += std::max(item.bounds.max.x - item.bounds.min.x, item.bounds.max.z - item.bounds.min.z);
    ++finite;
  }
  if (finite == 0) {
    for (const Item& item : items) everywhere_.push_back(item.id);
    return;
  }
  // Cells about the size of an average item: most items then sit in one to four of them.
  const double extent = std::max(maxX - minX, maxZ - minZ);
  const double cell = std::max({sizes / static_cast<double>(finite), extent / (kMaxCellsPerSide - 1), 1e-6});
  originX_ = minX;
  originZ_ = minZ;
  inverseCell_ = 1.0 / cell;
  columns_ = std::min(kMaxCellsPerSide, static_cast<int>((maxX - minX) * inverseCell_) + 1);
  rows_ = std::min(kMaxCellsPerSide, static_cast<int>((maxZ - minZ) * inverseCell_) + 1);

  // Each item's span of cells, then a count per cell, then the items in place: two passes in
  // the items' order keep every cell's list increasing.
  cellStart_.assign(static_cast<std::size_t>(columns_ * rows_) + 1, 0);
  spans_.clear();
  for (const Item& item : items) {
    if (!Finite(item.bounds)) {
      spans_.insert(spans_.end(), {-1, -1, -1, -1});
      continue;
    }
    const int c0 = Column(item.bounds.min.x);
    const int c1 = Column(item.bounds.max.x);
    const int r0 = Row(item.bounds.min.z);
    const int r1 = Row(item.bounds.max.z);
    if ((c1 - c0 + 1) * (r1 - r0 + 1) > kMaxCellsPerItem) {
      spans_.insert(spans_.end(), {-1, -1, -1, -1});
      continue;
    }
    spans_.insert(spans_.end(), {c0, c1, r0, r1});
    for (int r = r0; r <= r1; ++r) {
      for (int c = c0; c <= c1; ++c) ++cellStart_[static_cast<std::size_t>(r * columns_ + c) + 1];
    }
  }
  for (std::size_t i = 1; i < cellStart_.size(); ++i) cellStart_[i] += cellStart_[i - 1];
  cellItems_.resize(cellStart_.back());
  fill_.assign(cellStart_.begin(), cellStart_.end() - 1);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const int* span = &spans_[4 * i];
    if (span[0] < 0) continue;
    for (int r = span[2]; r <= span[3]; ++r) {
      for (int c = span[0]; c <= span[1]; ++c) {
        cellItems_[fill_[static_cast<std::size_t>(r * columns_ + c)]++] = items[i].id;
      }
    }
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (spans_[4 * i] < 0) everywhere_.push_back(items[i].id);
  }
}

void StaticGrid::Query(const Bounds& box, float margin, std::vector<std::size_t>& out) const {
  out.assign(everywhere_.begin(), everywhere_.end());
  if (columns_ == 0) return;
  const double m = std::max(0.0f, margin);
  const double x0 = std::min(box.min.x, box.max.x);
  const double x1 = std::max(box.min.x, box.max.x);
  const double z0 = std::min(box.min.z, box.max.z);
  const double z1 = std::max(box.min.z, box.max.z);
  const double lowX = x0 - m - Slack(x0);
  const double highX = x1 + m + Slack(x1);
  const double lowZ = z0 - m - Slack(z0);
  const double highZ = z1 + m + Slack(z1);
  const int c0 = Column(lowX);
  const int c1 = Column(highX);
  const int r0 = Row(lowZ);
  const int r1 = Row(highZ);
  for (int r = r0; r <= r1; ++r) {
    for (int c = c0; c <= c1; ++c) {
      const std::size_t cell = static_cast<std::size_t>(r * columns_ + c);
      out.insert(out.end(), cellItems_.begin() + static_cast<std::ptrdiff_t>(cellStart_[cell]),
                 cellItems_.begin() + static_cast<std::ptrdiff_t>(cellStart_[cell + 1]));
    }
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

}  // namespace pellora
