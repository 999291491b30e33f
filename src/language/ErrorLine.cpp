// SPDX-License-Identifier: GPL-3.0-or-later
// Looking through the filed records for the first negative repeat count.
#include "language/ErrorLine.h"

#include "language/NumberSyntax.h"
#include "language/RecordCodes.h"

namespace zevo {

std::optional<std::int32_t> NegativeRepeatLine(const FrontEnd& front) {
  for (std::int32_t index = 1; index <= front.CommandCount(); ++index) {
    const CommandRecord& record = front.Commands()[index];
    if (!record.Code.View().starts_with(record_code::kRepeat)) continue;
    const std::optional<std::int32_t> count = ParseNumber(record.Argument.View());
    if (count && *count < 0) return front.Source(index).line;
  }
  return std::nullopt;
}

}  // namespace zevo
