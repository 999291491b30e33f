// SPDX-License-Identifier: GPL-3.0-or-later
// The save dialog of the pictures (the drawing, the brick's paper): PNG or SVG, as the chosen
// filter says.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "app/MessageBoxes.h"
#include "host/Phrase.h"

namespace zevo {

enum class PictureFormat { kPng, kSvg };

struct PictureChoice {
  QString fileName;
  PictureFormat format = PictureFormat::kPng;
};

// The format that the name's extension says (.png, .svg in any case), else that of the filter
// chosen (its index in the dialog's list, PNG first), with the format's extension added to a
// name that has none.
PictureChoice ChoosePicture(const QString& fileName, int filterIndex);

// Writes a picture's bytes whole or not at all; throws ActionError "Cannot create file NAME:
// REASON" when it cannot, and an existing file stays. No bytes: the picture could not be encoded.
void WritePicture(const QString& fileName, const QByteArray& bytes);

// "Cannot create file NAME: REASON" in the default error box.
[[noreturn]] void ThrowCannotCreate(const QString& fileName, Phrase reason);

// What the pictures' save dialog answers: the name as the user chose it, the filter's index.
struct PictureAnswer {
  QString fileName;
  int filterIndex = 0;
};

class PictureDialog {
 public:
  virtual ~PictureDialog() = default;
  // Asks for a file, starting from proposed (a full name); nothing when the user cancels. It does
  // not ask before replacing a file: the name it answers may still gain its extension.
  virtual std::optional<PictureAnswer> Execute(const QString& caption, const QString& proposed) = 0;
};

// The name proposed for a picture of the program saved as programFile ("" before it is saved):
// the program's name with the PNG extension, in the folder of the last picture saved, else in the
// program's own, else in that of the last document.
QString ProposedPicture(const QString& programFile);

// Asks until the user chooses a file that does not exist or agrees to replace it, by the name
// the picture will have; remembers the folder. Nothing when the user cancels.
std::optional<PictureChoice> AskForPicture(PictureDialog& dialog, MessageBoxes& boxes,
                                           const QString& caption, const QString& programFile);

}  // namespace zevo
