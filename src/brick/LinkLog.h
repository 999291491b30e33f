// SPDX-License-Identifier: GPL-3.0-or-later
// The link's log: every message sent, echo, reply, noise and timeout with the time it happened,
// told from the link's thread and read by the window's.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "brick/SerialLink.h"
#include "host/Phrase.h"

namespace zevo {

struct LinkLogLine {
  std::chrono::system_clock::time_point when;
  LinkEvent::Kind kind;
  Bytes bytes;
};

class LinkLog {
 public:
  // The lines kept: the oldest go first beyond this many.
  static constexpr std::size_t kKeptLines = 20000;

  // From any thread.
  void Add(const LinkEvent& event);
  // A message and its reply (or none) over a link without a wire, which has no echo: the
  // in-process link to the virtual brick.
  void AddExchange(const Message& request, const std::optional<Message>& reply);
  // The lines numbered from on (every line ever added has a number, from 0); next is the number
  // of the next line to come.
  std::vector<LinkLogLine> Since(std::size_t from, std::size_t& next) const;
  // The last try of a message got no proper answer, and neither a reply has come since nor the
  // message been given up.
  bool Retrying() const;
  // The message's tries are over, answered or not: the next message is no retry.
  void MessageDone();
  // Every line kept, as lineText writes it (LineText: in English), each ending in a line break.
  std::string Text(const std::function<std::string(const LinkLogLine&)>& lineText) const;

  // "07:58:03.123  reply     alive                               EF": the local time, what
  // happened, in words and the bytes in hex; the words take kWordsWidth characters at least, so
  // that the bytes line up (LinkLogLayout). In English; a window words kind and words in its own
  // language.
  static constexpr std::size_t kWordsWidth = 34;
  static std::string LineText(const LinkLogLine& line);

  static constexpr std::size_t kKinds = LinkEvent::NoReply + 1;
  // What happened, for each LinkEvent::Kind in its order.
  static const std::array<TableText, kKinds>& KindTexts();
  // The line's words: its message or reply, or what went wrong.
  static Phrase LineWords(const LinkLogLine& line);

 private:
  mutable std::mutex mutex_;
  std::deque<LinkLogLine> lines_;
  std::size_t dropped_ = 0;
  bool retrying_ = false;
};

}  // namespace zevo
