// SPDX-License-Identifier: GPL-3.0-or-later
// The brick's messages and replies in words, for the link's log.
#pragma once

#include <string>

#include "brick/WireMessage.h"
#include "host/Phrase.h"

namespace zevo {

// "select program slot 2", "download block 3, 20 bytes", "set var 0, const 10", ...
Phrase RequestWords(const Message& request);
// "alive", "done", "block checksum wrong", "battery 7400 mV", ...; from the reply alone, whose
// first byte names the request it answers.
Phrase ReplyWords(const Message& reply);
// The bytes as two hex digits each, apart.
std::string HexBytes(const Message& bytes);

}  // namespace zevo
