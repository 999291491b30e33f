// SPDX-License-Identifier: GPL-3.0-or-later
// What the preview needs of the error reporter: the run's error flag and ReportError.
#pragma once

namespace zevo {

class ErrorSink {
 public:
  virtual ~ErrorSink() = default;
  virtual bool ErrorRaised() const = 0;
  virtual void ReportError(int code) = 0;  // reports only the first error of a run
};

}  // namespace zevo
