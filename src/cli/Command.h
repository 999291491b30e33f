// SPDX-License-Identifier: GPL-3.0-or-later
// One zevoc command: its name, its usage line, and what runs it.
#pragma once

#include <functional>
#include <span>
#include <string_view>

namespace zevo::cli {

// Exit status of a command: 0 ok, 1 error or failure, 2 bad usage or unreadable FILE.
inline constexpr int kExitOk = 0;
inline constexpr int kExitError = 1;
inline constexpr int kExitUsage = 2;

struct Command {
  std::string_view name;
  std::string_view usage;    // arguments after the name
  std::string_view summary;  // what it does, one line
  std::function<int(std::span<const std::string_view> arguments)> run;
};

}  // namespace zevo::cli
