// SPDX-License-Identifier: GPL-3.0-or-later
// How long each message and each reply is: the frame carries no length, so a reader knows where
// a message ends from its opcode (and, for a download block, from its byte count).
#pragma once

#include <cstddef>
#include <cstdint>

#include "brick/BrickMessage.h"

namespace zevo {

// A FrameReader::LengthRule for the messages the computer sends: the whole length once the first
// bytes tell it, FrameReader::kLengthUnknownYet before, FrameReader::kLengthBySum for an opcode
// the brick does not know.
std::size_t RequestLength(const Message& sofar);
// The length of the brick's reply to a message whose first byte is requestFirst.
std::size_t ReplyLength(std::uint8_t requestFirst);

}  // namespace zevo
