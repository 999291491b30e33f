// SPDX-License-Identifier: GPL-3.0-or-later
// zevoc listing: the byte code that the compiling control makes of the install and of a drawing.
#pragma once

#include "cli/Command.h"

namespace zevo::cli {

Command ListingCommand();

}  // namespace zevo::cli
