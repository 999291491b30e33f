// SPDX-License-Identifier: GPL-3.0-or-later
// What a Test run asks of the pieces that own the pen and the preview.
#pragma once

namespace zevo {

class TestRunHooks {
 public:
  virtual ~TestRunHooks() = default;
  virtual void ResetPen() = 0;    // first step of every run: PenUp := true
  virtual void RunPreview() = 0;  // last step of a run without error: draw the command list
};

}  // namespace zevo
