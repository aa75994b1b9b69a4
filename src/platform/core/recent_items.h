#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <iterator>
#include <utility>
#include <vector>

namespace pellora {

// The most recent items of an endless stream (log lines, calls to the OS, sounds played) for
// readers that poll: older ones go, so a long session's memory does not grow with the stream,
// and a reader that fell behind is told how many it missed.
template <typename T>
class RecentItems {
 public:
  // What TakeNew hands over.
  struct Taken {
    std::vector<T> items;
    // Added since the last take, but gone before it.
    std::size_t dropped = 0;
  };

  explicit RecentItems(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {}

  void Add(T item) {
    if (items_.size() == capacity_) items_.pop_front();
    items_.push_back(std::move(item));
    ++added_;
  }

  // The kept items, oldest first.
  const std::deque<T>& Items() const { return items_; }
  // How many were ever added, kept or not: a mark for Since.
  std::size_t Added() const { return added_; }
  // The kept items added after the mark.
  std::vector<T> Since(std::size_t mark) const {
    const std::size_t skip = std::min(items_.size(), std::max(mark, FirstKept()) - FirstKept());
    return {items_.begin() + static_cast<std::ptrdiff_t>(skip), items_.end()};
  }
  // The items added since the last take, handed over once.
  Taken TakeNew() {
    Taken taken{Since(readMark_), readMark_ < FirstKept() ? FirstKept() - readMark_ : 0};
    readMark_ = added_;
    return taken;
  }

 private:
  std::size_t FirstKept() const { return added_ - items_.size(); }

  std::size_t capacity_;
  std::deque<T> items_;
  std::size_t added_ = 0;
  std::size_t readMark_ = 0;
};

}  // namespace pellora
