// SPDX-License-Identifier: GPL-3.0-or-later
// Writing each drawing call to the trace as one line.
#include "preview/RecordingCanvas.h"

namespace zevo {

// Each call becomes one newline-ended line, a word and then its arguments separated by spaces,
// written to the caller's stream in call order. Colours and boxes go through two shared helpers,
// so their lines have the same layout whatever the call. Only the pen width is remembered between
// calls.
void RecordingCanvas::WriteColour(std::string_view name, Colour colour) {
  // Converted to int so that each channel prints as a number; an eight-bit channel would come out
  // as a character.
  out_ << name << ' ' << int{colour.red} << ' ' << int{colour.green} << ' ' << int{colour.blue}
       << '\n';
}

void RecordingCanvas::WriteBox(std::string_view name, int x1, int y1, int x2, int y2) {
  out_ << name << ' ' << x1 << ' ' << y1 << ' ' << x2 << ' ' << y2 << '\n';
}

void RecordingCanvas::SetPenColour(Colour colour) {
  WriteColour("pen-colour", colour);
}

void RecordingCanvas::SetPenWidth(int width) {
  penWidth_ = width;
  out_ << "pen-width " << width << '\n';
}

void RecordingCanvas::SetBrushColour(Colour colour) {
  WriteColour("brush-colour", colour);
}

void RecordingCanvas::MoveTo(int x, int y) {
  out_ << "move-to " << x << ' ' << y << '\n';
}

void RecordingCanvas::LineTo(int x, int y) {
  out_ << "line-to " << x << ' ' << y << '\n';
}

void RecordingCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  WriteBox("rectangle", x1, y1, x2, y2);
}

void RecordingCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  WriteBox("ellipse", x1, y1, x2, y2);
}

void RecordingCanvas::TextOut(int x, int y, std::string_view text) {
  out_ << "text-out " << x << ' ' << y << ' ' << text << '\n';
}

}  // namespace zevo
