// SPDX-License-Identifier: GPL-3.0-or-later
// The text form of what passes through the brick control: one line per call or event, as the
// recording control keeps them and zevoc prints them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "brick/OperationTable.h"

namespace zevo {

// "NAME ARG ARG ...": integers in decimal, motor lists in double quotes (MotorsOn "02").
std::string OperationLine(DispId dispId, const std::vector<BrickArgument>& arguments);
// "ComPortNo = 3".
std::string PropertyLine(PropertyId property, std::int16_t value);
// "event NAME PARAMETER ...", e.g. "event DownloadDone 0 1".
std::string EventLine(std::string_view name, const std::vector<std::string>& parameters);

}  // namespace zevo
