// SPDX-License-Identifier: GPL-3.0-or-later
// The colours that the windows fix themselves, readable under any palette the desktop brings.
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace zevo {

// Black text on a white field: where a control's text is black by design, its field is made white
// as well, so that a dark palette does not put black on dark grey. text is the role of the text
// (Text, ButtonText), field the role behind it (Base, Button).
void SetBlackOnWhite(QWidget& control, QPalette::ColorRole text, QPalette::ColorRole field);

// A red for warning text that reads on the palette's window colour: dark red on a light window,
// light red on a dark one.
QColor WarningTextColour(const QPalette& palette);

// The contrast of two colours, from 1 (none) to 21 (black on white), as text legibility is
// measured.
double ContrastRatio(const QColor& a, const QColor& b);

}  // namespace zevo
