// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the tables and the core's phrases in the user's language, through the translations
// that the application has loaded; without one, in English.
#pragma once

#include <QString>

#include "host/Phrase.h"

namespace zevo {

QString Translated(const TableText& text);
// The table's text translated, its placeholders filled with the translated arguments.
QString Translated(const Phrase& phrase);

// A figure with so many decimals, written as the user's locale writes it: the same separator as the
// C library's formatting of the core's figures (the brick's state rows) in the window's locale.
QString LocalDecimal(double value, int decimals);

}  // namespace zevo
