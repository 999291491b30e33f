// SPDX-License-Identifier: GPL-3.0-or-later
// zevoc render: "Test" on the window's bitmap, written as a PNG picture.
#pragma once

#include "cli/Command.h"

namespace zevo::cli {

Command RenderCommand();

}  // namespace zevo::cli
