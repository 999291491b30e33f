// SPDX-License-Identifier: GPL-3.0-or-later
// The lines drawn lately in the pen's current colour, to pass over a line drawn again.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zevo {

// Drawing a line again, with the same end points in the same order and the same width, changes no
// pixel as long as everything drawn since was in the same colour. A fixed table remembers the
// lines since Forget (call it whenever anything else is drawn or the colour changes); a line that
// fell out of the table is merely drawn again.
class DrawnSegments {
 public:
  struct Segment {
    std::int32_t x1;
    std::int32_t y1;
    std::int32_t x2;
    std::int32_t y2;
    std::int32_t width;
    friend bool operator==(const Segment&, const Segment&) = default;
  };

  // True when the segment was noted since the last Forget; otherwise notes it.
  bool SeenBefore(const Segment& segment) {
    Entry& entry = entries_[SlotOf(segment)];
    if (entry.era == era_ && entry.segment == segment) return true;
    entry = {segment, era_};
    return false;
  }
  void Forget() { ++era_; }

 private:
  static constexpr std::size_t kSlots = 4096;
  struct Entry {
    Segment segment{};
    std::uint64_t era = 0;
  };

  static std::size_t SlotOf(const Segment& segment) {
    std::uint64_t hash = static_cast<std::uint32_t>(segment.x1);
    for (std::int32_t part : {segment.y1, segment.x2, segment.y2, segment.width}) {
      hash = (hash ^ static_cast<std::uint32_t>(part)) * 0x9E3779B97F4A7C15ULL;
    }
    return static_cast<std::size_t>(hash >> 52) % kSlots;
  }

  std::array<Entry, kSlots> entries_{};
  std::uint64_t era_ = 1;
};

}  // namespace zevo
