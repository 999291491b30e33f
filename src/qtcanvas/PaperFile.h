// SPDX-License-Identifier: GPL-3.0-or-later
// A picture of the paper as a file's bytes, to scale: PNG with the grid's resolution, SVG in
// millimetres.
#pragma once

#include <QByteArray>

#include "qtcanvas/PaperPicture.h"

namespace zevo {

QByteArray PaperPng(const PaperPicture& picture, const PaperContent& content);
// The grid, the preview's path faint and the pen's trace in ink, as paths with the travel hidden.
QByteArray PaperSvg(const PaperPicture& picture, const PaperContent& content);

}  // namespace zevo
