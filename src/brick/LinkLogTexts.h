// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the link's log: what happened on a line, and the words for the brick's messages and
// replies. Numbers fill the placeholders as they are; a byte count is a phrase of its own.
#pragma once

#include "host/TableText.h"

namespace zevo::link_log_texts {

// What happened, one text for each LinkEvent::Kind.
inline constexpr TableText kSent = ZEVO_TEXT("LinkLogTexts", "sent");
inline constexpr TableText kEcho = ZEVO_TEXT("LinkLogTexts", "echo");
inline constexpr TableText kReply = ZEVO_TEXT("LinkLogTexts", "reply");
inline constexpr TableText kNoise = ZEVO_TEXT("LinkLogTexts", "noise");
inline constexpr TableText kNoEcho = ZEVO_TEXT("LinkLogTexts", "no echo");
inline constexpr TableText kNoReply = ZEVO_TEXT("LinkLogTexts", "no reply");

// The words of the lines that carry no message.
inline constexpr TableText kNoiseWords =
    ZEVO_TEXT("LinkLogTexts", "bytes that make no message of this exchange");
inline constexpr TableText kNoEchoWords =
    ZEVO_TEXT("LinkLogTexts", "the tower did not echo the message");
inline constexpr TableText kNoReplyWords =
    ZEVO_TEXT("LinkLogTexts", "the brick gave no proper reply");

// The messages the computer sends.
inline constexpr TableText kAliveQuery = ZEVO_TEXT("LinkLogTexts", "alive?");
// %1 the source, %2 its argument.
inline constexpr TableText kReadSource = ZEVO_TEXT("LinkLogTexts", "read source %1 value %2");
inline constexpr TableText kVersionsQuery = ZEVO_TEXT("LinkLogTexts", "versions?");
inline constexpr TableText kMemoryMapQuery = ZEVO_TEXT("LinkLogTexts", "memory map?");
// %1 the task's or subroutine's number, %2 its length (kOneByte, kBytes).
inline constexpr TableText kStartTaskDownload =
    ZEVO_TEXT("LinkLogTexts", "start downloading task %1, %2");
inline constexpr TableText kStartSubroutineDownload =
    ZEVO_TEXT("LinkLogTexts", "start downloading subroutine %1, %2");
inline constexpr TableText kBatteryQuery = ZEVO_TEXT("LinkLogTexts", "battery?");
inline constexpr TableText kDeleteTasks = ZEVO_TEXT("LinkLogTexts", "delete all tasks");
// %1 the block's number, %2 the bytes it carries (kOneByte, kBytes).
inline constexpr TableText kDownloadBlock = ZEVO_TEXT("LinkLogTexts", "download block %1, %2");
// %1 the bytes it carries (kOneByte, kBytes).
inline constexpr TableText kDownloadLastBlock =
    ZEVO_TEXT("LinkLogTexts", "download last block, %1");
inline constexpr TableText kDeleteSubroutines = ZEVO_TEXT("LinkLogTexts", "delete all subroutines");
// %1 the slot's number.
inline constexpr TableText kSelectProgram = ZEVO_TEXT("LinkLogTexts", "select program slot %1");
inline constexpr TableText kStopAllTasks = ZEVO_TEXT("LinkLogTexts", "stop all tasks");
inline constexpr TableText kEmptyMessage = ZEVO_TEXT("LinkLogTexts", "empty message");
inline constexpr TableText kUnknownMessage = ZEVO_TEXT("LinkLogTexts", "unknown message");

// A count of bytes: kOneByte for one, else kBytes with %1 the count.
inline constexpr TableText kOneByte = ZEVO_TEXT("LinkLogTexts", "1 byte");
inline constexpr TableText kBytes = ZEVO_TEXT("LinkLogTexts", "%1 bytes");

// The brick's replies.
inline constexpr TableText kAlive = ZEVO_TEXT("LinkLogTexts", "alive");
// %1 the battery's voltage in millivolts.
inline constexpr TableText kBattery = ZEVO_TEXT("LinkLogTexts", "battery %1 mV");
// %1 the value read.
inline constexpr TableText kValue = ZEVO_TEXT("LinkLogTexts", "value %1");
// %1.%2 the ROM's version, %3.%4 the firmware's.
inline constexpr TableText kVersions = ZEVO_TEXT("LinkLogTexts", "ROM %1.%2, firmware %3.%4");
inline constexpr TableText kMemoryMap = ZEVO_TEXT("LinkLogTexts", "memory map");
inline constexpr TableText kDone = ZEVO_TEXT("LinkLogTexts", "done");
inline constexpr TableText kEmptyReply = ZEVO_TEXT("LinkLogTexts", "empty reply");

// The status of a reply to a download: one text for each status the brick knows, kStatus with %1
// the number for any other.
inline constexpr TableText kNotEnoughMemory = ZEVO_TEXT("LinkLogTexts", "not enough memory");
inline constexpr TableText kBadNumber = ZEVO_TEXT("LinkLogTexts", "bad task or subroutine number");
inline constexpr TableText kChecksumWrong = ZEVO_TEXT("LinkLogTexts", "block checksum wrong");
inline constexpr TableText kOutOfOrder = ZEVO_TEXT("LinkLogTexts", "block out of order");
inline constexpr TableText kNoDownloadStarted = ZEVO_TEXT("LinkLogTexts", "no download started");
inline constexpr TableText kStatus = ZEVO_TEXT("LinkLogTexts", "status %1");
inline constexpr TableText kNoStatus = ZEVO_TEXT("LinkLogTexts", "reply without status");

}  // namespace zevo::link_log_texts
