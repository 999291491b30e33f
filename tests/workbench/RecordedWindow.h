// SPDX-License-Identifier: GPL-3.0-or-later
// A window's workbench on a recording canvas, for the workbench's tests.
#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "host/RecordingLogList.h"
#include "host/RecordingMessageBox.h"
#include "language/TextEditor.h"
#include "preview/RecordingCanvas.h"
#include "preview/TraceLines.h"
#include "workbench/Workbench.h"

namespace zevo {

// A window's workbench on a recording canvas, laid out at the designed size.
class Window {
 public:
  explicit Window(const std::string& text) : editor(text) {
    workbench.SetUpSurface(Surface::kDesignedArea);
    out.str("");
  }
  std::vector<std::string> Drawing() const { return TraceLines(out.str()); }
  // The last lines drawn.
  std::vector<std::string> LastDrawn(std::size_t count) const {
    const std::vector<std::string> lines = Drawing();
    return {lines.end() - static_cast<std::ptrdiff_t>(std::min(count, lines.size())), lines.end()};
  }

  TextEditor editor;
  RecordingMessageBox messages;
  RecordingLogList log;
  std::ostringstream out;
  RecordingCanvas canvas{out};
  Workbench workbench{editor, messages, log, canvas};
};

}  // namespace zevo
