// SPDX-License-Identifier: GPL-3.0-or-later
// A canvas that draws nothing, for a run whose drawing nobody sees.
#pragma once

#include <algorithm>
#include <span>

#include "preview/Canvas.h"

namespace zevo {

// Keeps only the pen width, which the interpreter reads back for its markers.
class NullCanvas : public Canvas {
 public:
  void SetPenColour(Colour) override {}
  void SetPenWidth(int width) override { penWidth_ = width; }
  int PenWidth() const override { return penWidth_; }
  void SetBrushColour(Colour) override {}
  void MoveTo(int, int) override {}
  void LineTo(int, int) override {}
  void Rectangle(int, int, int, int) override {}
  void Ellipse(int, int, int, int) override {}
  void TextOut(int, int, std::string_view) override {}
  void DrawSteps(std::span<const PenStep> steps) override {
    const auto last = std::find_if(steps.rbegin(), steps.rend(), [](const PenStep& step) {
      return step.call == PenStep::Call::kSetPenWidth;
    });
    if (last != steps.rend()) penWidth_ = last->x;
  }

 private:
  int penWidth_ = 1;
};

}  // namespace zevo
