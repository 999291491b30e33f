// SPDX-License-Identifier: GPL-3.0-or-later
// Times are taken on the steady clock by the link and kept on the wall clock.
#include "brick/LinkLog.h"

#include "brick/LinkLogLayout.h"
#include "brick/LinkLogTexts.h"
#include "brick/MessageWords.h"

namespace zevo {
namespace {

namespace t = link_log_texts;

// The layout is built on the first call and shared after that; C++ initialises a local static once
// even when several threads arrive together.
const LinkLogLayout& EnglishLayout() {
  static const LinkLogLayout layout(
      [](const TableText& text) { return std::string(text.English()); });
  return layout;
}

}  // namespace

void LinkLog::Add(const LinkEvent& event) {
  // The event's age on the steady clock is taken off the present wall time: an event 40 ms old,
  // added at 07:58:03.163, is kept as 07:58:03.123.
  const auto when = std::chrono::system_clock::now() -
                    std::chrono::duration_cast<std::chrono::system_clock::duration>(
                        std::chrono::steady_clock::now() - event.time);
  const std::lock_guard lock(mutex_);
  lines_.push_back({when, event.kind, event.bytes});
  // Counting the dropped lines keeps the numbering stable: the line at index i of lines_ has
  // number dropped_ + i.
  if (lines_.size() > kKeptLines) {
    lines_.pop_front();
    ++dropped_;
  }
  // Sent, Echo and Noise leave the flag as it is, so it stays set while the message goes out
  // again.
  if (event.kind == LinkEvent::NoEcho || event.kind == LinkEvent::NoReply) retrying_ = true;
  if (event.kind == LinkEvent::Reply) retrying_ = false;
}

void LinkLog::AddExchange(const Message& request, const std::optional<Message>& reply) {
  const auto now = std::chrono::steady_clock::now();
  Add({LinkEvent::Sent, now, request});
  Add(reply ? LinkEvent{LinkEvent::Reply, now, *reply} : LinkEvent{LinkEvent::NoReply, now, {}});
}

std::vector<LinkLogLine> LinkLog::Since(std::size_t from, std::size_t& next) const {
  const std::lock_guard lock(mutex_);
  next = dropped_ + lines_.size();
  const std::size_t first = from > dropped_ ? from - dropped_ : 0;
  if (first >= lines_.size()) return {};
  return {lines_.begin() + static_cast<std::ptrdiff_t>(first), lines_.end()};
}

void LinkLog::MessageDone() {
  const std::lock_guard lock(mutex_);
  retrying_ = false;
}

bool LinkLog::Retrying() const {
  const std::lock_guard lock(mutex_);
  return retrying_;
}

std::string LinkLog::Text(const std::function<std::string(const LinkLogLine&)>& lineText) const {
  std::size_t next = 0;
  std::string text;
  // Since returns a copy, so lineText runs without mutex_ held and may itself call the log.
  for (const LinkLogLine& line : Since(0, next)) text += lineText(line) + '\n';
  return text;
}

std::string LinkLog::LineText(const LinkLogLine& line) {
  return EnglishLayout().Line(line, LineWords(line).English());
}

const std::array<TableText, LinkLog::kKinds>& LinkLog::KindTexts() {
  // LinkLogLayout indexes these texts by the kind's value, so their order must follow the enum.
  static constexpr std::array<TableText, kKinds> kTexts{t::kSent,  t::kEcho,   t::kReply,
                                                        t::kNoise, t::kNoEcho, t::kNoReply};
  return kTexts;
}

Phrase LinkLog::LineWords(const LinkLogLine& line) {
  switch (line.kind) {
    case LinkEvent::Sent:
    case LinkEvent::Echo:
      return RequestWords(line.bytes);
    case LinkEvent::Reply:
      return ReplyWords(line.bytes);
    case LinkEvent::Noise:
      return t::kNoiseWords;
    case LinkEvent::NoEcho:
      return t::kNoEchoWords;
    case LinkEvent::NoReply:
      return t::kNoReplyWords;
  }
  return {};
}

}  // namespace zevo
