// SPDX-License-Identifier: GPL-3.0-or-later
// The texts that the workbench's actions show in message boxes.
#pragma once

#include "host/TableText.h"

namespace zevo {

// A "Download" whose preview was stopped (Test, Esc, New, Open, closing) before it had ended.
inline constexpr TableText kDownloadNotSent =
    ZEVO_TEXT("WorkbenchTexts",
              "Download stopped: the preview was stopped before it had ended, so nothing was sent "
              "to the brick. Press \"Download\" again and let the preview end to send the "
              "program.");

}  // namespace zevo
