// SPDX-License-Identifier: GPL-3.0-or-later
// Widths count characters, not bytes, so that a translation's letters beyond ASCII take one column
// each as the log's monospace font shows them. Times are shown on the wall clock.
#include "brick/LinkLogLayout.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "brick/MessageWords.h"

namespace zevo {
namespace {

// Between the kind and the words.
constexpr std::size_t kKindGap = 2;

std::size_t Characters(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char byte) { return (byte & 0xC0) != 0x80; }));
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

LinkLogLayout::LinkLogLayout(const std::function<std::string(const TableText&)>& inLanguage) {
  std::size_t widest = 0;
  for (std::size_t kind = 0; kind < LinkLog::kKinds; ++kind) {
    paddedKinds_[kind] = inLanguage(LinkLog::KindTexts()[kind]);
    widest = std::max(widest, Characters(paddedKinds_[kind]));
  }
  for (std::string& kind : paddedKinds_) kind.append(widest + kKindGap - Characters(kind), ' ');
}

std::string LinkLogLayout::Line(const LinkLogLine& line, std::string_view words) const {
  std::string text = TimeText(line.when) + "  " + paddedKinds_[static_cast<std::size_t>(line.kind)];
  text += words;
  if (line.bytes.empty()) return text;
  const std::size_t wordsWidth = Characters(words);
  if (wordsWidth < LinkLog::kWordsWidth) text.append(LinkLog::kWordsWidth - wordsWidth, ' ');
  return text + "  " + HexBytes(line.bytes);
}

}  // namespace zevo
