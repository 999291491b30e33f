// SPDX-License-Identifier: GPL-3.0-or-later
// zevoc download: "Download" against a recording control, printing what it sends.
#pragma once

#include "cli/Command.h"

namespace zevo::cli {

Command DownloadCommand();

}  // namespace zevo::cli
