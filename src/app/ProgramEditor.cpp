// SPDX-License-Identifier: GPL-3.0-or-later
// The gutter beside the text, its numbers and error mark, and the matching-bracket marks.
#include "app/ProgramEditor.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTextBlock>
#include <QToolTip>

#include "app/AppTexts.h"
#include "app/MemoEditor.h"
#include "app/ProgramHighlighter.h"
#include "app/Translated.h"
#include "language/BracketMatch.h"

namespace zevo {
namespace {

// Extends a plain text editor with a line-number gutter, one error mark and coloured brackets at
// the cursor. The gutter is a child widget that passes painting and tool tips back to the editor,
// which knows the blocks and the scroll offset. Signals keep them in step: the block count sets
// the margin, update requests scroll or repaint the gutter, an edit drops the error mark, and
// edits and cursor moves look for brackets again. Lines count from 0 inside and are shown from 1.
constexpr int kGutterPadding = 4;
const QColor kGutterBackground(236, 236, 236);
const QColor kLineNumber(128, 128, 128);
const QColor kErrorMark(200, 0, 0);
const QColor kPairedBracket(180, 215, 255);
const QColor kUnpairedBracket(255, 190, 190);

}  // namespace

class ProgramEditor::LineGutter : public QWidget {
 public:
  explicit LineGutter(ProgramEditor& editor) : QWidget(&editor), editor_(editor) {}

 protected:
  void paintEvent(QPaintEvent* event) override { editor_.PaintGutter(event); }
  bool event(QEvent* event) override {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString tip = editor_.GutterToolTip(help->pos().y());
    // Away from the marked line, a tip still on screen is hidden.
    if (tip.isEmpty()) {
      QToolTip::hideText();
      event->ignore();
    } else {
      QToolTip::showText(help->globalPos(), tip, this);
    }
    return true;
  }

 private:
  ProgramEditor& editor_;
};

ProgramEditor::ProgramEditor(QWidget* parent)
    : QPlainTextEdit(parent), gutter_(new LineGutter(*this)) {
  // The gutter keeps a reference to the editor and is its child, so Qt deletes it along with the
  // editor.
  gutter_->setAccessibleName(Translated(texts::kGutterName));
  new ProgramHighlighter(document());  // the document owns it
  connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { UpdateGutterWidth(); });
  connect(this, &QPlainTextEdit::updateRequest, this,
          [this](const QRect& rect, int dy) { UpdateGutter(rect, dy); });
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    // The mark's line number and message belong to the text before the edit, so any change removes
    // them.
    ClearErrorMark();
    ShowMatchingBracket();
  });
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] { ShowMatchingBracket(); });
  // The first margin is set by hand, as no change of the block count has been signalled yet.
  UpdateGutterWidth();
}

void ProgramEditor::MarkError(int line, const QString& message) {
  errorLine_ = line;
  errorMessage_ = message;
  // The message is filled in last, so a "%1" inside it is not taken for a placeholder.
  DescribeErrorMark(Translated(texts::kErrorMarkDescription).arg(line + 1).arg(message));
  gutter_->update();
}

// A screen reader reads the mark where the reader is, in the editor, as well as on the gutter.
void ProgramEditor::DescribeErrorMark(const QString& description) {
  gutter_->setAccessibleDescription(description);
  setAccessibleDescription(description);
}

void ProgramEditor::ClearErrorMark() {
  // This runs on every edit; without a mark there is nothing to describe or repaint.
  if (!errorLine_) return;
  errorLine_.reset();
  errorMessage_.clear();
  DescribeErrorMark(QString());
  gutter_->update();
}

QWidget* ProgramEditor::Gutter() const {
  return gutter_;
}

std::optional<int> ProgramEditor::LineAtGutterY(int y) const {
  QTextBlock block = firstVisibleBlock();
  // contentOffset turns document coordinates into viewport ones, the same vertical scale as the
  // gutter's.
  qreal top = blockBoundingGeometry(block).translated(contentOffset()).top();
  while (block.isValid() && top <= y) {
    const qreal bottom = top + blockBoundingRect(block).height();
    if (block.isVisible() && y < bottom) return block.blockNumber();
    block = block.next();
    top = bottom;
  }
  return std::nullopt;
}

QString ProgramEditor::GutterToolTip(int y) const {
  // The mark is tested first because two empty optionals compare equal, as they would below the
  // last line with no error marked.
  return errorLine_ && LineAtGutterY(y) == errorLine_ ? errorMessage_ : QString();
}

void ProgramEditor::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  const QRect contents = contentsRect();
  // The gutter fills the left margin that UpdateGutterWidth reserves; both must use GutterWidth,
  // or numbers and text would overlap or leave a gap.
  gutter_->setGeometry(contents.left(), contents.top(), GutterWidth(), contents.height());
}

// Room for the digits of the last line's number, at least two.
int ProgramEditor::GutterWidth() const {
  int digits = 2;
  // 99 lines keep two digits, 100 gives three and 1000 gives four, so the width changes only at
  // powers of ten.
  for (int lines = blockCount(); lines >= 100; lines /= 10) ++digits;
  return 2 * kGutterPadding + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits;
}

void ProgramEditor::UpdateGutterWidth() {
  setViewportMargins(GutterWidth(), 0, 0, 0);
}

void ProgramEditor::UpdateGutter(const QRect& rect, int dy) {
  if (dy != 0) {
    // After scrolling, the painted numbers are moved along with the text and only the uncovered
    // strip is painted again.
    gutter_->scroll(0, dy);
  } else {
    gutter_->update(0, rect.y(), gutter_->width(), rect.height());
  }
  // A repaint of the whole viewport can follow a change of font, which alters the digit width, so
  // the margin is measured again.
  if (rect.contains(viewport()->rect())) UpdateGutterWidth();
}

// Each file line's number beside its first screen line; the marked error's line in white on red.
void ProgramEditor::PaintGutter(QPaintEvent* event) {
  QPainter painter(gutter_);
  painter.fillRect(event->rect(), kGutterBackground);
  // The numbers use the editor's font, the one that lineHeight and GutterWidth measure.
  painter.setFont(font());
  const int lineHeight = fontMetrics().height();
  const int width = gutter_->width();
  QTextBlock block = firstVisibleBlock();
  qreal top = blockBoundingGeometry(block).translated(contentOffset()).top();
  while (block.isValid() && top <= event->rect().bottom()) {
    const qreal bottom = top + blockBoundingRect(block).height();
    // Blocks above the area to repaint are only stepped over, to add up their heights.
    if (block.isVisible() && bottom >= event->rect().top()) {
      const QRect box(0, static_cast<int>(top), width, lineHeight);
      // An empty errorLine_ equals no block number, so without an error no line is marked.
      const bool marked = errorLine_ == block.blockNumber();
      if (marked) painter.fillRect(box, kErrorMark);
      painter.setPen(marked ? Qt::white : kLineNumber);
      painter.drawText(box.adjusted(0, 0, -kGutterPadding, 0), Qt::AlignRight | Qt::AlignVCenter,
                       QString::number(block.blockNumber() + 1));
    }
    block = block.next();
    top = bottom;
  }
}

void ProgramEditor::ShowMatchingBracket() {
  const MemoEditor lines(*this);
  const QTextCursor cursor = textCursor();
  const QTextBlock current = cursor.block();
  // The cursor counts UTF-16 units but the bracket search counts characters: after one surrogate
  // pair, unit 2 is column 1. The mark lambda converts back.
  const int column = CharacterCount(current.text().left(cursor.positionInBlock()));
  const auto mark = [this](TextPoint point, const QColor& colour) {
    const QTextBlock block = document()->findBlockByNumber(point.line);
    QTextEdit::ExtraSelection selection;
    selection.cursor = QTextCursor(block);
    selection.cursor.setPosition(block.position() + Utf16Offset(block.text(), point.column));
    selection.cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    selection.format.setBackground(colour);
    return selection;
  };
  QList<QTextEdit::ExtraSelection> marks;
  // The bracket after the cursor is tried before the one in front of it, and the first hit ends
  // the loop. In "(a)" with the cursor at the end, column 3 holds nothing, so column 2 is paired
  // with column 0.
  for (const int candidate : {column, column - 1}) {
    const TextPoint at{current.blockNumber(), candidate};
    if (!IsCountedBracket(lines, at)) continue;
    const std::optional<TextPoint> partner = MatchingBracket(lines, at);
    // A bracket without a partner is marked alone, in the other colour.
    marks << mark(at, partner ? kPairedBracket : kUnpairedBracket);
    if (partner) marks << mark(*partner, kPairedBracket);
    break;
  }
  // This replaces the whole previous list, so an empty one removes the old marks.
  setExtraSelections(marks);
}

}  // namespace zevo
