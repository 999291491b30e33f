// SPDX-License-Identifier: GPL-3.0-or-later
// The save dialog of the pictures (the drawing, the brick's paper): PNG or SVG, as the chosen
// filter says.
#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>
#include <optional>

namespace zevo {

enum class PictureFormat { kPng, kSvg };

struct PictureChoice {
  QString fileName;
  PictureFormat format = PictureFormat::kPng;
};

// The format of the filter chosen (its index in the dialog's list, PNG first), with the format's
// extension added to a name that has none.
PictureChoice ChoosePicture(const QString& fileName, int filterIndex);

// Writes a picture's bytes whole or not at all; throws ActionError "CANNOT NAME: REASON" when it
// cannot, and an existing file stays. No bytes: the picture could not be encoded.
void WritePicture(const QString& fileName, const QByteArray& bytes, const char* cannot);

// Asks for the file; nothing when the user cancels.
std::optional<PictureChoice> AskForPicture(QWidget* parent, const QString& caption);

}  // namespace zevo
