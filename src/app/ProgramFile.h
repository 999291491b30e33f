// SPDX-License-Identifier: GPL-3.0-or-later
// Program documents on disk: the editor's text as 8-bit Windows-1252, lines separated by CR LF.
#pragma once

#include <QString>

namespace zevo {

// Reads a document as "Open" shows it: a lone CR or LF is a line break as CR LF is, and the text
// ends at the first NUL byte. A file that an editor wrote as UTF-8 (see Utf8Document.h) is read
// as UTF-8, any other in the code page. Lines are separated by '\n' in the result. Throws
// ActionError "Cannot open file NAME" when the file cannot be read, and "Text exceeds memo
// capacity" when it holds more than kLargestProgramFile bytes.
QString ReadProgramFile(const QString& fileName);

// Writes text ('\n' between lines) with CR LF between lines and nothing after the last one,
// through a temporary file that replaces the old one only when everything is written. Throws
// ActionError "Cannot create file NAME" when that fails, and refuses a text with a character the
// code page cannot store before anything is written.
void WriteProgramFile(const QString& fileName, const QString& text);

}  // namespace zevo
