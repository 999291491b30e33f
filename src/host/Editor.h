// SPDX-License-Identifier: GPL-3.0-or-later
// The program editor as "Test" sees it: the text's own lines and a selection.
#pragma once

#include <string>

namespace zevo {

// Positions count every line break as two characters (CR LF), as the file holds them; a host
// whose editor counts otherwise maps them. Lines are the text's own lines, never wrapped screen
// lines; a last empty line (the text ends with a line break) is not a line. One char per character.
class Editor {
 public:
  virtual ~Editor() = default;
  virtual int LineCount() const = 0;
  virtual std::string Line(int index) const = 0;  // index 0 .. LineCount() - 1
  virtual std::string Text() const = 0;           // the whole text, line breaks as CR LF
  virtual bool HasFocus() const = 0;
  virtual void GiveFocus() = 0;
  virtual void Select(int start, int length) = 0;  // start 0-based
};

}  // namespace zevo
