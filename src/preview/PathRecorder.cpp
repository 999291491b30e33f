// Repeats of a stroke only count: a REPEAT 0 that runs along the same polygon 125 million times
// keeps the polygon's strokes once.
#include "preview/PathRecorder.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace zevo {
namespace {

constexpr std::size_t kFirstSlots = 1024;

std::uint64_t Hash(PixelPoint from, PixelPoint to, bool penDown) {
  std::uint64_t hash = penDown ? 0x9E3779B97F4A7C15u : 0x7F4A7C159E3779B9u;
  for (const std::int32_t value : {from.x, from.y, to.x, to.y}) {
    hash = (hash ^ static_cast<std::uint32_t>(value)) * 0x100000001B3u;
    hash ^= hash >> 29;
  }
  return hash;
}

}  // namespace

void PathRecorder::Move(PixelPoint from, PixelPoint to, bool penDown) {
  const std::uint64_t move = path_.moves++;
  Measure(from, to);
  if (slots_.empty()) slots_.assign(kFirstSlots, 0);
  std::uint32_t& slot = Slot(from, to, penDown);
  if (slot != 0) {
    PathStroke& stroke = path_.strokes[slot - 1];
    if (stroke.times < std::numeric_limits<std::uint32_t>::max()) ++stroke.times;
    stroke.lastMove = move;
    return;
  }
  if (path_.strokes.size() == kKeptStrokes) {
    ++path_.unkeptMoves;
    return;
  }
  path_.strokes.push_back({from, to, penDown, 1, move, move});
  slot = static_cast<std::uint32_t>(path_.strokes.size());
  if (2 * path_.strokes.size() > slots_.size()) Grow();
}

// The length and angle of a step and of its mirror images are the same: both read only the sizes.
void PathRecorder::Measure(PixelPoint from, PixelPoint to) {
  const std::int64_t sizeX = std::abs(std::int64_t{to.x} - from.x);
  const std::int64_t sizeY = std::abs(std::int64_t{to.y} - from.y);
  const auto dx = static_cast<double>(sizeX);
  const auto dy = static_cast<double>(sizeY);
  if (sizeX >= kMeasuredSize || sizeY >= kMeasuredSize) {
    path_.lengthByAngle[static_cast<std::size_t>(AngleOffAxis(dx, dy))] += std::hypot(dx, dy);
    return;
  }
  if (measures_.empty()) measures_.resize(kMeasuredSize * kMeasuredSize);
  MoveMeasure& measure = measures_[static_cast<std::size_t>(sizeX * kMeasuredSize + sizeY)];
  if (measure.angle < 0) measure = {std::hypot(dx, dy), AngleOffAxis(dx, dy)};
  path_.lengthByAngle[static_cast<std::size_t>(measure.angle)] += measure.length;
}

void PathRecorder::Mark(PenMarkKind kind) {
  switch (kind) {
    case PenMarkKind::kLowers:
      ++path_.lowers;
      break;
    case PenMarkKind::kLifts:
      ++path_.lifts;
      break;
    case PenMarkKind::kOther:
      ++path_.otherMarks;
      break;
  }
}

void PathRecorder::Clear() {
  path_ = PreviewPath();
  slots_ = std::vector<std::uint32_t>();
}

std::uint32_t& PathRecorder::Slot(PixelPoint from, PixelPoint to, bool penDown) {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = Hash(from, to, penDown) & mask;; i = (i + 1) & mask) {
    std::uint32_t& slot = slots_[i];
    if (slot == 0) return slot;
    const PathStroke& stroke = path_.strokes[slot - 1];
    if (stroke.from == from && stroke.to == to && stroke.penDown == penDown) return slot;
  }
}

void PathRecorder::Grow() {
  slots_.assign(2 * slots_.size(), 0);
  for (std::size_t index = 0; index < path_.strokes.size(); ++index) {
    const PathStroke& stroke = path_.strokes[index];
    Slot(stroke.from, stroke.to, stroke.penDown) = static_cast<std::uint32_t>(index + 1);
  }
}

}  // namespace zevo
