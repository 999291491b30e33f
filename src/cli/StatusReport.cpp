// SPDX-License-Identifier: GPL-3.0-or-later
// The status line and the compiler-style error line of zevoc.
#include "cli/StatusReport.h"

#include <cstdio>
#include <iostream>
#include <new>
#include <string>

#include "cli/Command.h"
#include "cli/StandardOutput.h"
#include "host/ActionError.h"
#include "language/ErrorCodes.h"

namespace zevo::cli {
namespace {

// Turns the outcome of an action into output and an exit status. RunAndReport sorts it into ok,
// error or failure, and each of these passes through PrintStatusLine, which keeps the status line
// behind the listings. An error's place is taken from the editor's selection, given as an offset
// in the status line and through PointOf as line and column on standard error.
constexpr int kLineBreakLength = 2;

void PrintLine(std::FILE* out, const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), out);
  std::fputc('\n', out);
}

int ReportError(std::string_view fileName, const TextEditor& editor, int code) {
  const std::string message(ErrorMessage(code).English());
  PrintStatusLine("error " + std::to_string(code) + " " + std::to_string(editor.SelectionStart()) +
                  " " + std::to_string(editor.SelectionLength()) + " " + message);
  const TextPoint point = PointOf(editor, editor.SelectionStart());
  PrintLine(stderr, std::string(fileName) + ":" + std::to_string(point.line) + ":" +
                        std::to_string(point.column) + ": " + ErrorBoxText(code).English());
  return kExitError;
}

}  // namespace

void PrintStatusLine(const std::string& line) {
  // Both buffers are emptied first because StatusStream may be another FILE with a buffer of its
  // own, which could otherwise overtake the listings.
  std::cout.flush();
  std::fflush(stdout);
  PrintLine(StatusStream(), line);
}

int ReportFailure(std::string_view fileName, const std::string& text) {
  PrintStatusLine("failure " + text);
  PrintLine(stderr, std::string(fileName) + ": " + text);
  return kExitError;
}

TextPoint PointOf(const Editor& editor, int position) {
  TextPoint point;
  int lineStart = 0;
  const int lastLine = editor.LineCount() - 1;
  for (int index = 0; index < lastLine; ++index) {
    const int nextStart =
        lineStart + static_cast<int>(editor.Line(index).size()) + kLineBreakLength;
    if (position < nextStart) break;
    lineStart = nextStart;
    ++point.line;
  }
  point.column = position - lineStart + 1;
  return point;
}

// Exceptions other than these two pass through without a status line.
int RunAndReport(std::string_view fileName, const TextEditor& editor,
                 const std::function<std::optional<int>()>& action) {
  std::optional<int> code;
  try {
    code = action();
  } catch (const ActionError& error) {
    return ReportFailure(fileName, error.what());
  } catch (const std::bad_alloc& error) {
    return ReportFailure(fileName, DefaultErrorText(error).English());
  }
  if (code) return ReportError(fileName, editor, *code);
  PrintStatusLine("ok");
  return kExitOk;
}

}  // namespace zevo::cli
