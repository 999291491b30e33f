// SPDX-License-Identifier: GPL-3.0-or-later
// A command line that cannot run: bad usage or an unreadable FILE, both exit status 2.
#pragma once

#include <stdexcept>
#include <string>

namespace zevo::cli {

class CommandLineError : public std::runtime_error {
 public:
  // showUsage: the command's usage line follows the text (not for a file that cannot be read).
  explicit CommandLineError(const std::string& text, bool showUsage = true)
      : std::runtime_error(text), showUsage_(showUsage) {}
  bool ShowUsage() const { return showUsage_; }

 private:
  bool showUsage_;
};

}  // namespace zevo::cli
