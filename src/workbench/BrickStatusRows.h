// SPDX-License-Identifier: GPL-3.0-or-later
// The virtual brick's state as rows of text for its window: tasks, variables 0 to 24 with their
// roles, sensors, motors, sounds, the program slots, and the pen and carriage.
#pragma once

#include <string>
#include <vector>

#include "host/Phrase.h"
#include "simulator/PlotterModel.h"
#include "simulator/VirtualBrick.h"

namespace zevo {

// Each text a phrase, for the window to read in the user's language.
struct StatusRow {
  Phrase group;
  Phrase name;
  Phrase value;
  Phrase role;
  friend bool operator==(const StatusRow&, const StatusRow&) = default;
};

// The rows in a fixed order (tasks, motors, sensors, pen, sounds, slots, variables); only sounds
// and halts add rows, so a view can update the others in place. Reads the sensors as a task would
// read them now.
std::vector<StatusRow> BrickStatusRows(const VirtualBrick& brick, const PlotterModel& plotter);

// Seconds with one decimal, the way the window shows simulated times.
std::string SecondsText(SimTime time);

}  // namespace zevo
