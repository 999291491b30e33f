// SPDX-License-Identifier: GPL-3.0-or-later
// A picture of the paper as a file's bytes, to scale: PNG with the grid's resolution, SVG sized
// in millimetres.
#pragma once

#include <QByteArray>

#include "qtcanvas/PaperPicture.h"

namespace zevo {

QByteArray PaperPng(const PaperPicture& picture, const PaperContent& content);
// title: the SVG's title. Empty when the generator fails.
QByteArray PaperSvg(const PaperPicture& picture, const PaperContent& content, const QString& title);

}  // namespace zevo
