// SPDX-License-Identifier: GPL-3.0-or-later
// Reading zevo's command line with CLI11.
#include "app/ProgramArguments.h"

#include <CLI/CLI.hpp>

#include <span>
#include <string_view>
#include <vector>

#include "BuildInfo.h"
#include "app/QtOptions.h"

namespace zevo {
namespace {

// Separates Qt's options from the program's own words and lets CLI11 parse the rest. The result
// carries an exit status when the program should end at once, otherwise the file if one was given.
constexpr int kExitUsage = 2;

}  // namespace

ProgramArguments ParseProgramArguments(int argc, const char* const* argv) {
  CLI::App app(
      "Opens the ZEVO window: a turtle drawing program, its preview on a centimetre grid, "
      "and the brick that drives the plotter.",
      "zevo");
  app.set_version_flag("-V,--version", build_info::VersionText("zevo"));
  ProgramArguments arguments;
  std::string file;
  app.add_option("FILE", file, "a .ZVO program to open, as File > Open does");
  app.footer("Qt's own options (-style, -platform, -reverse, ...) go to Qt.");
  // Qt's options are left for the application object, which reads them from the same line.
  std::vector<const char*> ours{argv[0]};
  // The program name is already in the list, so the scan starts after it; argc must be at least 1.
  const std::span<const char* const> words(argv + 1, static_cast<std::size_t>(argc - 1));
  for (std::size_t i = 0; i < words.size();) {
    if (std::string_view(words[i]) == "--") {
      // From "--" on, every word is copied without looking for Qt options, the "--" itself
      // included, so CLI11 sees it too.
      ours.insert(ours.end(), words.begin() + static_cast<std::ptrdiff_t>(i), words.end());
      break;
    }
    const std::size_t qt = QtOptionWords(words.subspan(i));
    if (qt == 0) ours.push_back(words[i]);
    // A Qt option is skipped with all its words; a count of 0 must still advance by one, or the
    // loop would never end.
    i += std::max<std::size_t>(qt, 1);
  }
  try {
    app.parse(static_cast<int>(ours.size()), ours.data());
  } catch (const CLI::ParseError& error) {
    const int status = app.exit(error);
    // CLI11 reports help and version as ParseError too, with status 0; its various error codes all
    // become 2.
    arguments.exitStatus = status == 0 ? 0 : kExitUsage;
    return arguments;
  }
  if (app.count("FILE") > 0) arguments.file = file;
  return arguments;
}

}  // namespace zevo
