// The path of a Test run's preview as line segments: a canvas that keeps the FORWARD lines, the
// independent model that a plot is held against.
#pragma once

#include <cstddef>
#include <vector>

#include "preview/Canvas.h"
#include "preview/Colour.h"

namespace zevo {

struct PathSegment {
  int x1;
  int y1;
  int x2;
  int y2;
  bool penDown;  // navy; grey lines are travel with the pen lifted
};

// A PEN record's marker, drawn before the segment with index beforeSegment: filled lime for
// PEN DOWN, fuchsia for PEN UP, white for the other pen words.
struct PenMark {
  std::size_t beforeSegment;
  bool lowers;
  bool lifts;
};

class PreviewPath : public Canvas {
 public:
  void SetPenColour(Colour colour) override { colour_ = colour; }
  void SetPenWidth(int width) override { width_ = width; }
  int PenWidth() const override { return width_; }
  void SetBrushColour(Colour colour) override { brush_ = colour; }
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int, int, int, int) override {}
  void Ellipse(int, int, int, int) override;
  void TextOut(int, int, std::string_view) override {}

  const std::vector<PathSegment>& Segments() const { return segments_; }
  const std::vector<PenMark>& PenMarks() const { return penMarks_; }

 private:
  Colour colour_ = kBlack;
  Colour brush_ = kWhite;
  int width_ = 1;
  int x_ = 0;
  int y_ = 0;
  std::vector<PathSegment> segments_;
  std::vector<PenMark> penMarks_;
};

}  // namespace zevo
