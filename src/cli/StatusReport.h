// SPDX-License-Identifier: GPL-3.0-or-later
// How a zevoc command reports the end of an action: the status line and the FILE:LINE:COLUMN line.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "language/TextEditor.h"

namespace zevo::cli {

// The 1-based line and column of a position of the editor's text (line breaks counting two).
struct TextPoint {
  int line = 1;
  int column = 1;
};
TextPoint PointOf(const Editor& editor, int position);

// Runs an action of the window on editor's text; action gives the error code it reported, if any.
// Prints on standard output, always last, "ok", "error CODE START LENGTH MESSAGE" with the
// selection the report made, or "failure TEXT" when an ActionError escaped the action ("failure
// out of memory" for an allocation that failed); on an error or failure also
// "FILE:LINE:COLUMN: Error : MESSAGE" or "FILE: TEXT" on standard error. Returns the exit status.
int RunAndReport(std::string_view fileName, const TextEditor& editor,
                 const std::function<std::optional<int>()>& action);

// The status line after every listing line, on standard output, or on standard error while a
// picture has standard output (see StandardOutput.h); -q leaves it alone of all lines.
void PrintStatusLine(const std::string& line);

// "failure TEXT" on standard output after what is printed there, "FILE: TEXT" on standard error;
// returns the exit status 1.
int ReportFailure(std::string_view fileName, const std::string& text);

}  // namespace zevo::cli
