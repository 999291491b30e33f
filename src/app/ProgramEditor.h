// SPDX-License-Identifier: GPL-3.0-or-later
// The program editor Memo1: a plain text editor with the file's line numbers in a gutter, the
// language's colours, the bracket that pairs with the one at the cursor, and the line of the error
// that the last Test reported, marked until the text changes. Its text and positions are those of
// the plain editor: the gutter sits in the margin, the colours only colour.
#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <optional>

namespace zevo {

class ProgramEditor : public QPlainTextEdit {
 public:
  explicit ProgramEditor(QWidget* parent = nullptr);

  // Marks line (from 0) in the gutter, with message as the gutter's tooltip there and in the
  // accessible description of the gutter and the editor, until the text changes.
  void MarkError(int line, const QString& message);
  void ClearErrorMark();
  std::optional<int> ErrorLine() const { return errorLine_; }

  QWidget* Gutter() const;
  // The line shown at y in the gutter (the file's line, however many screen lines it wraps to).
  std::optional<int> LineAtGutterY(int y) const;
  // The tooltip the gutter shows at y: the marked error's message on its line, else none.
  QString GutterToolTip(int y) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  class LineGutter;

  int GutterWidth() const;
  void UpdateGutterWidth();
  void UpdateGutter(const QRect& rect, int dy);
  void PaintGutter(QPaintEvent* event);
  // The counted bracket after or else before the cursor, and its partner or that it has none.
  void ShowMatchingBracket();
  void DescribeErrorMark(const QString& description);

  LineGutter* gutter_;
  std::optional<int> errorLine_;
  QString errorMessage_;
};

}  // namespace zevo
