// SPDX-License-Identifier: GPL-3.0-or-later
// Reading zevo's command line with CLI11.
#include "app/ProgramArguments.h"

#include <CLI/CLI.hpp>

#include "BuildInfo.h"

namespace zevo {
namespace {

constexpr int kExitUsage = 2;

}  // namespace

ProgramArguments ParseProgramArguments(int argc, const char* const* argv) {
  CLI::App app(
      "Opens the ZEVO window: a turtle drawing program, its preview on a centimetre grid, "
      "and the brick that drives the plotter.",
      "zevo");
  app.set_version_flag("-v,--version", std::string("zevo ") + build_info::kVersion);
  ProgramArguments arguments;
  std::string file;
  app.add_option("FILE", file, "a .ZVO program to open, as File > Open does");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    const int status = app.exit(error);
    arguments.exitStatus = status == 0 ? 0 : kExitUsage;
    return arguments;
  }
  if (app.count("FILE") > 0) arguments.file = file;
  return arguments;
}

}  // namespace zevo
