// SPDX-License-Identifier: GPL-3.0-or-later
// zevoc: the actions of the ZEVO window, without a window.
#include <cstdio>
#include <string_view>
#include <vector>

#include "BuildInfo.h"
#include "cli/BrickCommand.h"
#include "cli/CheckCommand.h"
#include "cli/CheckedOutput.h"
#include "cli/Command.h"
#include "cli/CommandLine.h"
#include "cli/CommandLineError.h"
#include "cli/DownloadCommand.h"
#include "cli/InstallCommand.h"
#include "cli/ListingCommand.h"
#include "cli/ProbeCommand.h"
#include "cli/RenderCommand.h"
#include "cli/SimulateCommand.h"
#include "cli/TraceCommand.h"
#include "preview/Surface.h"

namespace zevo::cli {
namespace {

// Dispatches the command line. main turns argv into views, Run answers help and version requests
// itself and looks up any other first word in Commands(), and RunCommand calls the command found
// with the arguments after its name. Every step hands back an exit status instead of ending the
// process, so that the result passes through RunWithCheckedOutput. Commands report a help request
// or bad usage by throwing, and RunCommand turns those two exceptions into a status.
constexpr char kCommonOptions[] =
    "options of every command: -h, --help  its usage; -q, --quiet  only the status line;\n"
    "--opt=value as --opt value; every argument after -- is a FILE, none an option";

const std::vector<Command>& Commands() {
  // Built on the first call and kept until the process ends, so the pointers that FindCommand
  // returns stay valid. The order here is the order in which the help lists the commands.
  static const std::vector<Command> kCommands{
      CheckCommand(),    TraceCommand(),   RenderCommand(), DownloadCommand(), InstallCommand(),
      SimulateCommand(), ListingCommand(), BrickCommand(),  ProbeCommand(),
  };
  return kCommands;
}

void PrintHelp() {
  // puts adds a newline of its own, so the one that ends this text leaves a blank line below the
  // usage.
  std::puts("usage: zevoc COMMAND [ARGUMENTS]\n       zevoc help [COMMAND] | --help | --version\n");
  std::puts("Runs the actions of the ZEVO window on a drawing program, without a window.");
  std::puts("FILE is a .ZVO program (- reads standard input); --size WxH sets the drawing area");
  std::printf("(default %dx%d).\n\n", Surface::kDesignedArea.width, Surface::kDesignedArea.height);
  std::puts("commands:");
  for (const Command& command : Commands()) {
    std::printf("  zevoc %.*s %.*s\n      %.*s\n", static_cast<int>(command.name.size()),
                command.name.data(), static_cast<int>(command.usage.size()), command.usage.data(),
                static_cast<int>(command.summary.size()), command.summary.data());
  }
  std::puts("");
  std::puts(kCommonOptions);
  std::puts("zevoc help COMMAND as zevoc COMMAND --help; -o as --out; -V as --version");
  std::puts("\nexit status: 0 ok, 1 error or failure, 2 bad usage or unreadable FILE");
}

void PrintCommandHelp(const Command& command) {
  std::printf("usage: zevoc %.*s %.*s\n\n%.*s\n\n", static_cast<int>(command.name.size()),
              command.name.data(), static_cast<int>(command.usage.size()), command.usage.data(),
              static_cast<int>(command.summary.size()), command.summary.data());
  std::puts(kCommonOptions);
}

// Bad usage and unreadable files end the command with exit status 2.
int RunCommand(const Command& command, std::span<const std::string_view> arguments) {
  // Only these two exceptions are handled; any other passes on to the caller of Run.
  try {
    return command.run(arguments);
  } catch (const HelpRequested&) {
    PrintCommandHelp(command);
    return kExitOk;
  } catch (const CommandLineError& error) {
    // Flushed first so that, when both streams go to the same place, what the command already
    // printed stands above the error.
    std::fflush(stdout);
    std::fprintf(stderr, "zevoc %.*s: %s\n", static_cast<int>(command.name.size()),
                 command.name.data(), error.what());
    if (error.ShowUsage()) {
      std::fprintf(stderr, "usage: zevoc %.*s %.*s\n", static_cast<int>(command.name.size()),
                   command.name.data(), static_cast<int>(command.usage.size()),
                   command.usage.data());
    }
    return kExitUsage;
  }
}

const Command* FindCommand(std::string_view name) {
  for (const Command& command : Commands()) {
    if (command.name == name) return &command;
  }
  // A string_view need not end in a zero byte, so %.*s is given the length, as an int.
  std::fprintf(stderr, "zevoc: unknown command '%.*s' (see zevoc --help)\n",
               static_cast<int>(name.size()), name.data());
  return nullptr;
}

// zevoc help [COMMAND]: the usage of zevoc, or that of COMMAND as COMMAND --help prints it.
int RunHelp(std::span<const std::string_view> arguments) {
  if (arguments.empty()) {
    PrintHelp();
    return kExitOk;
  }
  if (arguments.size() > 1) {
    std::fputs("zevoc help: too many arguments\nusage: zevoc help [COMMAND]\n", stderr);
    return kExitUsage;
  }
  const Command* command = FindCommand(arguments[0]);
  // FindCommand has already printed the unknown name; only the status is left to return.
  if (command == nullptr) return kExitUsage;
  PrintCommandHelp(*command);
  return kExitOk;
}

int Run(std::span<const std::string_view> arguments) {
  // No arguments at all print the same help as --help but count as bad usage: plain "zevoc"
  // returns kExitUsage, "zevoc -h" returns kExitOk.
  if (arguments.empty() || arguments[0] == "--help" || arguments[0] == "-h") {
    PrintHelp();
    return arguments.empty() ? kExitUsage : kExitOk;
  }
  if (arguments[0] == "--version" || arguments[0] == "-V") {
    std::puts(build_info::VersionText("zevoc").c_str());
    return kExitOk;
  }
  // Taken before the table is searched, so a command named "help" could not be reached. For "zevoc
  // help probe", RunHelp gets just "probe".
  if (arguments[0] == "help") return RunHelp(arguments.subspan(1));
  const Command* command = FindCommand(arguments[0]);
  return command != nullptr ? RunCommand(*command, arguments.subspan(1)) : kExitUsage;
}

}  // namespace
}  // namespace zevo::cli

int main(int argc, char** argv) {
  // Skips the program's own name: "zevoc probe --port 1=virtual" gives three arguments. The views
  // point into argv, which outlasts the run.
  std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return zevo::cli::RunWithCheckedOutput([&] { return zevo::cli::Run(arguments); });
}
