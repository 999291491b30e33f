// The preview's path on the plotter's paper: its moves and PEN records in millimetres east and
// north of the turtle's start, which is where the plotter's counters read zero after homing.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "language/CommandList.h"
#include "preview/Surface.h"
#include "preview/TurtleState.h"
#include "simulator/PreviewPath.h"

namespace zevo {

// A place on the paper, in millimetres east and north.
struct PaperPoint {
  double eastMm = 0.0;
  double northMm = 0.0;
  friend bool operator==(const PaperPoint&, const PaperPoint&) = default;
};

// One FORWARD of the preview: drawn (pen down) or travel (pen lifted).
struct PaperStroke {
  PaperPoint from;
  PaperPoint to;
  bool penDown = false;
};

class PaperPath {
 public:
  PaperPath() = default;
  PaperPath(std::vector<PaperStroke> strokes, std::vector<PenMark> penMarks)
      : strokes_(std::move(strokes)), penMarks_(std::move(penMarks)) {}
  // The path a preview drew, with the scale and start position of its surface.
  static PaperPath OfPreview(const PreviewPath& preview, const TurtleState& turtle);
  // Runs the preview of records 1 to commandCount on a drawing area of the size image1 (the
  // scale of the last layout). A run that the preview ends early (a negative repeat count, an
  // argument that is no integer) keeps what it drew up to there.
  static PaperPath OfCommands(const CommandList& list, std::int32_t commandCount, ImageSize image1);

  const std::vector<PaperStroke>& Strokes() const { return strokes_; }
  // PEN records; beforeSegment counts strokes.
  const std::vector<PenMark>& PenMarks() const { return penMarks_; }
  bool Empty() const { return strokes_.empty() && penMarks_.empty(); }

 private:
  std::vector<PaperStroke> strokes_;
  std::vector<PenMark> penMarks_;
};

}  // namespace zevo
