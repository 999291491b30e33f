// SPDX-License-Identifier: GPL-3.0-or-later
// Times are taken on the steady clock by the link and shown on the wall clock.
#include "brick/LinkLog.h"

#include <array>
#include <cstdio>
#include <ctime>

#include "brick/MessageWords.h"

namespace zevo {
namespace {

std::string KindText(LinkEvent::Kind kind) {
  static constexpr std::array<const char*, 6> kKinds{"sent",  "echo",    "reply",
                                                     "noise", "no echo", "no reply"};
  return kKinds[static_cast<std::size_t>(kind)];
}

std::string Words(const LinkLogLine& line) {
  switch (line.kind) {
    case LinkEvent::Sent:
    case LinkEvent::Echo:
      return RequestWords(line.bytes);
    case LinkEvent::Reply:
      return ReplyWords(line.bytes);
    case LinkEvent::Noise:
      return "bytes that make no message of this exchange";
    case LinkEvent::NoEcho:
      return "the tower did not echo the message";
    case LinkEvent::NoReply:
      return "the brick gave no proper reply";
  }
  return {};
}

std::string TimeText(std::chrono::system_clock::time_point when) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()) % 1000;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min, local.tm_sec,
                static_cast<int>(millis.count()));
  return text;
}

}  // namespace

void LinkLog::Add(const LinkEvent& event) {
  const auto when = std::chrono::system_clock::now() -
                    std::chrono::duration_cast<std::chrono::system_clock::duration>(
                        std::chrono::steady_clock::now() - event.time);
  const std::lock_guard lock(mutex_);
  lines_.push_back({when, event.kind, event.bytes});
  if (lines_.size() > kKeptLines) {
    lines_.pop_front();
    ++dropped_;
  }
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

std::string LinkLog::Text() const {
  std::size_t next = 0;
  std::string text;
  for (const LinkLogLine& line : Since(0, next)) text += LineText(line) + '\n';
  return text;
}

std::string LinkLog::LineText(const LinkLogLine& line) {
  std::string kind = KindText(line.kind);
  kind.resize(10, ' ');
  std::string words = Words(line);
  if (!line.bytes.empty() && words.size() < kWordsWidth) words.resize(kWordsWidth, ' ');
  std::string text = TimeText(line.when) + "  " + kind + words;
  if (!line.bytes.empty()) text += "  " + HexBytes(line.bytes);
  return text;
}

}  // namespace zevo
