// SPDX-License-Identifier: GPL-3.0-or-later
// The preview interpreter: draws the command list's path on the surface after a clean "Test".
#pragma once

#include <cstdint>
#include <optional>

#include "language/CommandList.h"
#include "language/ErrorSink.h"
#include "preview/PathSink.h"
#include "preview/PenRun.h"
#include "preview/PreparedProgram.h"
#include "preview/Surface.h"

namespace zevo {

class PreviewInterpreter {
 public:
  // The pen width of every record's drawing.
  static constexpr int kMovePenWidth = 2;

  // path, when given, hears of every move and marker as it is drawn.
  PreviewInterpreter(Surface& surface, ErrorSink& errors, PathSink* path = nullptr)
      : surface_(surface), errors_(errors), path_(path), pen_(surface.Drawing()) {}

  // ClearSurface, then records 1 to commandCount. A negative repeat count reports error 32; an
  // argument that is no integer ends the run with the conversion's ActionError, what was drawn
  // before staying drawn.
  void RunPreview(const CommandList& list, std::int32_t commandCount);

 private:
  // Interprets records first to last; a repeat body runs as a fresh activation of its own.
  void RunRecords(std::int32_t first, std::int32_t last);
  void Forward(const PreparedRecord& record);
  void Pen(std::int32_t kind);
  // Runs a repeat's body; false when its count is negative and the activation must return.
  bool Repeat(std::int32_t index, const PreparedRecord& record);
  // Ends the run with the error of converting a text that is no integer, the lines before it
  // drawn.
  void EndWithConversionError(const PreparedRecord& record);

  Surface& surface_;
  ErrorSink& errors_;
  PathSink* path_;
  PenRun pen_;  // the moves' lines on their way to the surface's canvas
  std::optional<PreparedProgram> program_;
};

}  // namespace zevo
