// SPDX-License-Identifier: GPL-3.0-or-later
// Running the prepared records on the surface: moves, turns, pen markers and repeats.
#include "preview/PreviewInterpreter.h"

#include "language/ErrorCodes.h"
#include "language/NumberSyntax.h"
#include "preview/Colour.h"
#include "preview/ForwardMove.h"

namespace zevo {
namespace {

constexpr std::int32_t kRepetitionsOfZero = 500;  // REPEAT 0 repeats its body 500 times

PixelPoint TurtlePixel(const TurtleState& turtle) {
  return {NearestPixel(turtle.TurtleX.Exact()), NearestPixel(turtle.TurtleY.Exact())};
}

PenMarkKind MarkKind(std::int32_t kind) {
  if (kind == 0) return PenMarkKind::kLifts;
  return kind == 1 ? PenMarkKind::kLowers : PenMarkKind::kOther;
}

}  // namespace

void PreviewInterpreter::EndWithConversionError(const PreparedRecord& record) {
  pen_.Flush();
  ArgumentValue(*record.unconvertible);
}

void PreviewInterpreter::RunPreview(const CommandList& list, std::int32_t commandCount) {
  surface_.ClearSurface();
  program_.emplace(list, commandCount, surface_);
  if (commandCount >= 1) RunRecords(1, commandCount);
  pen_.Flush();
}

// A repeat's body is passed over in one step: the indexes after a repeat up to its end record are
// skipped without being interpreted, the end record with them.
void PreviewInterpreter::RunRecords(std::int32_t first, std::int32_t last) {
  if (errors_.ErrorRaised()) return;
  pen_.SetPenWidth(kMovePenWidth);
  TurtleState& turtle = surface_.Turtle();
  for (std::int32_t index = first; index <= last; ++index) {
    const PreparedRecord& record = (*program_)[index];
    if (record.action == RecordAction::kIgnore) continue;
    if (path_ != nullptr && path_->WantsRecords()) {
      path_->Record(index, static_cast<double>(turtle.Heading.Value()));
    }
    if (record.action == RecordAction::kForward) {
      Forward(record);
      continue;
    }
    if (record.unconvertible) EndWithConversionError(record);
    switch (record.action) {
      case RecordAction::kLeft:
        turtle.Heading = turtle.Heading.PlusWhole(-std::int64_t{record.argument});
        break;
      case RecordAction::kRight:
        turtle.Heading = turtle.Heading.PlusWhole(record.argument);
        break;
      case RecordAction::kDirection:
        turtle.Heading = TurtleReal(record.argument);
        break;
      case RecordAction::kPen:
        Pen(record.argument);
        break;
      case RecordAction::kRepeat:
        if (!Repeat(index, record)) return;
        index = record.endIndex;
        break;
      default:
        break;
    }
  }
}

void PreviewInterpreter::Forward(const PreparedRecord& record) {
  TurtleState& turtle = surface_.Turtle();
  const Colour colour = turtle.PenUp ? kGrey : kNavy;
  if (record.unconvertible) {
    pen_.Flush();
    surface_.Drawing().SetPenColour(colour);
    EndWithConversionError(record);
  }
  const PixelPoint from = TurtlePixel(turtle);
  MoveForward(turtle, record.pixels);
  const PixelPoint to = TurtlePixel(turtle);
  pen_.ColouredLineTo(colour, to.x, to.y);
  if (path_ != nullptr) path_->Move(from, to, !turtle.PenUp);
}

// A circle of twice the pen width around the turtle: fuchsia for PEN UP, lime for PEN DOWN,
// white (the brush as every marker leaves it) for the other kinds; rimmed with the current pen.
void PreviewInterpreter::Pen(std::int32_t kind) {
  pen_.Flush();
  TurtleState& turtle = surface_.Turtle();
  Canvas& canvas = surface_.Drawing();
  if (kind == 0) {
    canvas.SetBrushColour(kFuchsia);
    turtle.PenUp = true;
  } else if (kind == 1) {
    canvas.SetBrushColour(kLime);
    turtle.PenUp = false;
  }
  const long double radius = 2 * canvas.PenWidth();
  const long double x = turtle.TurtleX.Value();
  const long double y = turtle.TurtleY.Value();
  canvas.Ellipse(NearestPixel(x - radius), NearestPixel(y - radius), NearestPixel(x + radius),
                 NearestPixel(y + radius));
  canvas.SetBrushColour(kWhite);
  canvas.MoveTo(NearestPixel(x), NearestPixel(y));
  if (path_ != nullptr) path_->Mark(MarkKind(kind));
}

bool PreviewInterpreter::Repeat(std::int32_t index, const PreparedRecord& record) {
  if (record.argument < 0) {
    pen_.Flush();
    errors_.ReportError(kNegativeRepeat);
    return false;
  }
  const std::int32_t repetitions = record.argument == 0 ? kRepetitionsOfZero : record.argument;
  for (std::int32_t repetition = 0; repetition < repetitions; ++repetition) {
    RunRecords(index + 1, record.endIndex - 1);
  }
  return true;
}

}  // namespace zevo
