// SPDX-License-Identifier: GPL-3.0-or-later
// A canvas that writes every drawing call as one trace line instead of drawing.
#pragma once

#include <ostream>
#include <string_view>

#include "preview/Canvas.h"

namespace zevo {

// Lines: "pen-colour R G B", "pen-width N", "brush-colour R G B", "move-to X Y", "line-to X Y",
// "rectangle X1 Y1 X2 Y2", "ellipse X1 Y1 X2 Y2", "text-out X Y TEXT". Reading the pen width
// writes nothing; it answers the width last set (1 before any).
class RecordingCanvas : public Canvas {
 public:
  explicit RecordingCanvas(std::ostream& out) : out_(out) {}

  void SetPenColour(Colour colour) override;
  void SetPenWidth(int width) override;
  int PenWidth() const override { return penWidth_; }
  void SetBrushColour(Colour colour) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, std::string_view text) override;

 private:
  void WriteColour(std::string_view name, Colour colour);
  void WriteBox(std::string_view name, int x1, int y1, int x2, int y2);

  std::ostream& out_;
  int penWidth_ = 1;
};

}  // namespace zevo
