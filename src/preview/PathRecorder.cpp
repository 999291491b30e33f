// SPDX-License-Identifier: GPL-3.0-or-later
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

bool Runs(const PathStroke& stroke, PixelPoint from, PixelPoint to, bool penDown) {
  return stroke.from == from && stroke.to == to && stroke.penDown == penDown;
}

}  // namespace

void PathRecorder::Move(PixelPoint from, PixelPoint to, bool penDown) {
  const std::uint64_t move = path_.moves++;
  const std::uint32_t stroke = CountedStroke(from, to, penDown, move);
  if (stroke != 0) {
    const MoveMeasure& measure = strokeMeasures_[stroke - 1];
    path_.lengthByAngle[static_cast<std::size_t>(measure.angle)] += measure.length;
  } else {
    Measure(from, to);
  }
  if (previous_ != 0) followers_[previous_ - 1] = stroke;
  previous_ = stroke;
}

// A path that runs along the same strokes again does so in the same order: the stroke that
// followed the previous one last time is tried before the table.
std::uint32_t PathRecorder::CountedStroke(PixelPoint from, PixelPoint to, bool penDown,
                                          std::uint64_t move) {
  std::uint32_t kept = previous_ != 0 ? followers_[previous_ - 1] : 0;
  if (kept == 0 || !Runs(path_.strokes[kept - 1], from, to, penDown)) {
    if (slots_.empty()) slots_.assign(kFirstSlots, 0);
    std::uint32_t& slot = Slot(from, to, penDown);
    if (slot == 0) return NewStroke(slot, from, to, penDown, move);
    kept = slot;
  }
  PathStroke& stroke = path_.strokes[kept - 1];
  if (stroke.times < std::numeric_limits<std::uint32_t>::max()) ++stroke.times;
  stroke.lastMove = move;
  return kept;
}

std::uint32_t PathRecorder::NewStroke(std::uint32_t& slot, PixelPoint from, PixelPoint to,
                                      bool penDown, std::uint64_t move) {
  if (path_.strokes.size() == kKeptStrokes) {
    ++path_.unkeptMoves;
    return 0;
  }
  // First: running out of memory then leaves one to spare, not short.
  followers_.push_back(0);
  strokeMeasures_.push_back(MeasureOf(from, to));
  path_.strokes.push_back({from, to, penDown, 1, move, move});
  const auto kept = static_cast<std::uint32_t>(path_.strokes.size());
  slot = kept;
  if (2 * path_.strokes.size() > slots_.size()) Grow();
  return kept;
}

// The length and angle of a step and of its mirror images are the same: both read only the sizes.
PathRecorder::MoveMeasure PathRecorder::MeasureOf(PixelPoint from, PixelPoint to) {
  const std::int64_t sizeX = std::abs(std::int64_t{to.x} - from.x);
  const std::int64_t sizeY = std::abs(std::int64_t{to.y} - from.y);
  const auto dx = static_cast<double>(sizeX);
  const auto dy = static_cast<double>(sizeY);
  if (sizeX >= kMeasuredSize || sizeY >= kMeasuredSize) {
    return {std::hypot(dx, dy), AngleOffAxis(dx, dy)};
  }
  if (measures_.empty()) measures_.resize(kMeasuredSize * kMeasuredSize);
  MoveMeasure& measure = measures_[static_cast<std::size_t>(sizeX * kMeasuredSize + sizeY)];
  if (measure.angle < 0) measure = {std::hypot(dx, dy), AngleOffAxis(dx, dy)};
  return measure;
}

void PathRecorder::Measure(PixelPoint from, PixelPoint to) {
  const MoveMeasure measure = MeasureOf(from, to);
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
  followers_ = std::vector<std::uint32_t>();
  strokeMeasures_ = std::vector<MoveMeasure>();
  previous_ = 0;
}

std::uint32_t& PathRecorder::Slot(PixelPoint from, PixelPoint to, bool penDown) {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = Hash(from, to, penDown) & mask;; i = (i + 1) & mask) {
    std::uint32_t& slot = slots_[i];
    if (slot == 0) return slot;
    if (Runs(path_.strokes[slot - 1], from, to, penDown)) return slot;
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
