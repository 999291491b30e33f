// SPDX-License-Identifier: GPL-3.0-or-later
// Qt reads its options with one dash or two, the value in the next word or after "=" for some.
#include "app/QtOptions.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace zevo {
namespace {

constexpr std::array<std::string_view, 12> kWithValue{
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "display",         "geometry",           "style",         "stylesheet"};
constexpr std::array<std::string_view, 5> kFlags{"reverse", "widgetcount", "nograb", "dograb",
                                                 "sync"};
// Options whose value follows an "=" in the same word.
constexpr std::array<std::string_view, 5> kJoined{
    "style=", "stylesheet=", "qmljsdebugger=", "dialogs=", "fontengine="};

bool Among(std::span<const std::string_view> names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::size_t QtOptionWords(std::span<const char* const> words) {
  if (words.empty()) return 0;
  std::string_view word = words.front();
  if (!word.starts_with('-') || word == "--") return 0;
  word.remove_prefix(word.starts_with("--") ? 2 : 1);
  if (Among(kFlags, word)) return 1;
  if (std::any_of(kJoined.begin(), kJoined.end(),
                  [word](std::string_view joined) { return word.starts_with(joined); })) {
    return 1;
  }
  if (Among(kWithValue, word) && words.size() > 1) return 2;
  return 0;
}

}  // namespace zevo
