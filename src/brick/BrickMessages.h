// The texts that the brick transfers show in error boxes.
#pragma once

#include <string_view>

namespace zevo {

inline constexpr std::string_view kCommunicationProblem = "Communicationproblem";
// Followed by the number of the task whose transfer failed.
inline constexpr std::string_view kTransmitErrorPrefix =
    "An error occured while transmitting task ";

}  // namespace zevo
