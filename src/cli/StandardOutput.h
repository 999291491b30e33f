// SPDX-License-Identifier: GPL-3.0-or-later
// zevoc's standard output: the listings above the status line, the status line, and a picture
// written to "-". -q silences the listings; a picture on standard output sends the listings and
// the status line to standard error, so that standard output holds the picture alone.
#pragma once

#include <cstdio>

namespace zevo::cli {

// Where the status line goes: standard output, or standard error once a picture has it.
std::FILE* StatusStream();
// Standard output as the command was started with, also when the listings are silenced.
std::FILE* PictureStream();

// From here on, what the commands print on standard output goes nowhere; the status line and a
// picture still reach it.
void SilenceListings();
// The picture takes standard output; the listings (unless silenced) and the status line go to
// standard error.
void GiveStandardOutputToThePicture();

}  // namespace zevo::cli
