// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the turtle line after an action, whether it ended normally or with an error.
#include "cli/TurtleLine.h"

#include <cstdio>
#include <iostream>

namespace zevo::cli {
namespace {

void PrintTurtle(const TurtleState& turtle) {
  std::cout.flush();
  std::printf("turtle %.17g %.17g %.17g %s\n", static_cast<double>(turtle.TurtleX.Value()),
              static_cast<double>(turtle.TurtleY.Value()),
              static_cast<double>(turtle.Heading.Value()), turtle.PenUp ? "up" : "down");
}

}  // namespace

void RunThenPrintTurtle(const Workbench& workbench, const std::function<void()>& action) {
  try {
    action();
  } catch (...) {
    PrintTurtle(workbench.Turtle());
    throw;
  }
  PrintTurtle(workbench.Turtle());
}

}  // namespace zevo::cli
