// SPDX-License-Identifier: GPL-3.0-or-later
// The translation table: command codes, pen numbers and compass bearings.
#include "language/TranslationTable.h"

#include <array>
#include <utility>

#include "language/RecordCodes.h"

namespace zevo {
namespace {

// Compass bearings are whole degrees clockwise from north; the half degrees of the 22.5-degree
// points are rounded up.
constexpr std::array<std::pair<std::string_view, std::string_view>, 27> kTranslations{{
    {"FORWARD", record_code::kForward},
    {"LEFT", record_code::kLeft},
    {"RIGHT", record_code::kRight},
    {"REPEAT", record_code::kRepeat},
    {"PEN", record_code::kPen},
    {"DIRECTION", record_code::kDirection},
    {"UP", "0"},
    {"DOWN", "1"},
    {"GAMMA", "2"},
    {"DELTA", "3"},
    {"EPSILON", "4"},
    {"N", "0"},
    {"NNE", "23"},
    {"NE", "45"},
    {"NEE", "68"},
    {"E", "90"},
    {"SEE", "113"},
    {"SE", "135"},
    {"SSE", "158"},
    {"S", "180"},
    {"SSW", "203"},
    {"SW", "225"},
    {"SWW", "248"},
    {"W", "270"},
    {"NWW", "293"},
    {"NW", "315"},
    {"NNW", "338"},
}};

}  // namespace

std::optional<std::string_view> TranslationOf(std::string_view tableWord) {
  for (const auto& [word, translation] : kTranslations) {
    if (word == tableWord) return translation;
  }
  return std::nullopt;
}

}  // namespace zevo
