// SPDX-License-Identifier: GPL-3.0-or-later
// The language's colours in the program editor: each part of a line as the Test run reads it.
#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <QTextDocument>

#include "language/LineSyntax.h"

namespace zevo {

class ProgramHighlighter : public QSyntaxHighlighter {
 public:
  explicit ProgramHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {}

  // How a part of the kind looks.
  static QTextCharFormat FormatOf(SyntaxKind kind);

 protected:
  void highlightBlock(const QString& text) override;
};

}  // namespace zevo
