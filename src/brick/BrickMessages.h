// SPDX-License-Identifier: GPL-3.0-or-later
// The texts that the brick transfers show in error boxes.
#pragma once

#include <string_view>

namespace zevo {

inline constexpr std::string_view kCommunicationProblem = "Communicationproblem";
// A "Download" or "PLO&TTER-program" while an earlier transfer is still on its way.
inline constexpr std::string_view kStillSending =
    "A transfer to the brick is still running: wait until it has ended, or cancel it on the "
    "Link page of the brick window.";
// Followed by the number of the task whose transfer failed.
inline constexpr std::string_view kTransmitErrorPrefix =
    "An error occured while transmitting task ";

}  // namespace zevo
