// SPDX-License-Identifier: GPL-3.0-or-later
// The port through which the preview reports the turtle's path beside its drawing: every FORWARD's
// move and every PEN record's marker, and which record they come from.
#pragma once

#include <cstdint>

namespace zevo {

// A place on the bitmap, in whole pixels as the canvas draws it.
struct PixelPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// What a PEN record's marker says about the pen: PEN DOWN lowers it, PEN UP lifts it, the other
// pen words leave it as it is.
enum class PenMarkKind : std::uint8_t { kLowers, kLifts, kOther };

class PathSink {
 public:
  virtual ~PathSink() = default;
  // A FORWARD drawn from one pixel to the next: navy with the pen down, grey with it lifted.
  virtual void Move(PixelPoint from, PixelPoint to, bool penDown) = 0;
  // A PEN record's marker at the turtle.
  virtual void Mark(PenMarkKind kind) = 0;
  // The interpreter is about to run the record at index of the command list (a repeat's record
  // once, before its first repetition), the turtle heading as it does now (degrees, 0 up,
  // clockwise); what it draws follows. Called only while WantsRecords(), so that a sink that does
  // not keep them costs a long run nothing.
  virtual void Record(std::int32_t /*index*/, double /*heading*/) {}
  bool WantsRecords() const { return wantsRecords_; }

 protected:
  bool wantsRecords_ = false;
};

}  // namespace zevo
