// SPDX-License-Identifier: GPL-3.0-or-later
// The columns of the link log's lines in one language, so that the bytes line up in any language:
// the local time, what happened padded to the widest kind of the language and a gap, the words
// padded to LinkLog::kWordsWidth characters when bytes follow, and the bytes in hex.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "brick/LinkLog.h"

namespace zevo {

class LinkLogLayout {
 public:
  // inLanguage: a table's text in the lines' language (UTF-8), for the kinds of line.
  explicit LinkLogLayout(const std::function<std::string(const TableText&)>& inLanguage);

  // The line with its words in the same language.
  std::string Line(const LinkLogLine& line, std::string_view words) const;

 private:
  std::array<std::string, LinkLog::kKinds> paddedKinds_;
};

}  // namespace zevo
