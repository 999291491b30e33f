// SPDX-License-Identifier: GPL-3.0-or-later
// Taking the masks of lines and ellipses from QPainter's pixels on a scratch image.
#include "qtcanvas/ShapeMasks.h"

#include <QColor>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <algorithm>

namespace zevo {
namespace {

// Line and Ellipse return a shape as runs of pixels relative to its anchor, capturing it on first
// use and looking it up afterwards. Capture has QPainter draw it at the scratch image's centre in
// marker colours, then reads the pixels back as pen or brush, so one mask serves every colour. All
// runs share runs_, and a mask is a start and a count in it; a later capture may move runs_, so a
// returned span must be used before the next call.
constexpr QRgb kBackground = 0xffffffff;
constexpr QRgb kPen = 0xff0000ff;
constexpr QRgb kBrush = 0xffff0000;

bool InkAt(const QRgb* row, int x) {
  return row[x] != kBackground;
}

}  // namespace

ShapeMasks::ShapeMasks()
    : scratch_(2 * kCentre + 1, 2 * kCentre + 1, QImage::Format_RGB32),
      lines_(static_cast<std::size_t>(kLargestPenWidth * kLineSide * kLineSide)) {
  scratch_.fill(kBackground);
  painter_.begin(&scratch_);
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setBrush(QColor::fromRgb(kBrush));
}

template <typename Draw>
std::uint32_t ShapeMasks::Capture(int penWidth, QRect reach, Draw draw) {
  // Only reach is cleared and read; ink of earlier shapes may remain outside it.
  painter_.fillRect(reach, QColor::fromRgb(kBackground));
  painter_.setPen(QPen(QColor::fromRgb(kPen), penWidth));
  draw(painter_, QPoint(kCentre, kCentre));
  Mask mask{runs_.size(), 0};
  for (int y = reach.top(); y <= reach.bottom(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(scratch_.constScanLine(y));
    // No step in the loop header: x already stands on the first pixel after a run, where the next
    // may begin in the other colour. Offsets 0 to 4 as pen, three brush, pen give runs 0–1, 1–4
    // and 4–5, right end exclusive.
    for (int x = reach.left(); x <= reach.right();) {
      if (!InkAt(row, x)) {
        ++x;
        continue;
      }
      const int left = x;
      while (x <= reach.right() && row[x] == row[left]) ++x;
      runs_.push_back({static_cast<std::int16_t>(y - kCentre),
                       static_cast<std::int16_t>(left - kCentre),
                       static_cast<std::int16_t>(x - kCentre), row[left] == kPen});
    }
  }
  mask.count = runs_.size() - mask.first;
  masks_.push_back(mask);
  return static_cast<std::uint32_t>(masks_.size() - 1);
}

std::span<const PixelRun> ShapeMasks::RunsOf(std::uint32_t mask) const {
  return std::span(runs_).subspan(masks_[mask].first, masks_[mask].count);
}

std::span<const PixelRun> ShapeMasks::Line(int penWidth, int dx, int dy) {
  // Adding kLineReach shifts dx and dy from -kLineReach upwards to start at 0; values outside the
  // limits would index a wrong slot.
  const auto index = static_cast<std::size_t>(
      ((penWidth - 1) * kLineSide + dx + kLineReach) * kLineSide + dy + kLineReach);
  std::uint32_t& mask = lines_[index];
  if (mask == 0) {
    // A line's pixels lie within the pen's overhang of its end points' box, so only that
    // much of the scratch image needs clearing and reading.
    constexpr int kMargin = kPenOverhang + 1;
    const QRect reach(
        QPoint(kCentre + std::min(dx, 0) - kMargin, kCentre + std::min(dy, 0) - kMargin),
        QPoint(kCentre + std::max(dx, 0) + kMargin, kCentre + std::max(dy, 0) + kMargin));
    // Slots start at 0, which means not captured, so the mask's index is stored plus one.
    mask = 1 + Capture(penWidth, reach, [dx, dy](QPainter& painter, QPoint anchor) {
             painter.drawLine(anchor, anchor + QPoint(dx, dy));
           });
  }
  return RunsOf(mask - 1);
}

std::span<const PixelRun> ShapeMasks::Ellipse(int penWidth, int width, int height) {
  const auto key = std::make_tuple(penWidth, width, height);
  auto found = ellipses_.find(key);
  if (found == ellipses_.end()) {
    // A flat ellipse's outline can reach several pixels beyond its box: the whole scratch image.
    const std::uint32_t mask =
        Capture(penWidth, scratch_.rect(), [width, height](QPainter& painter, QPoint anchor) {
          // One less each way, as in QPainterCanvas's BoxOf: the outline adds a pixel, so a box 6
          // wide is drawn as a rectangle of 5.
          painter.drawEllipse(QRect(anchor.x(), anchor.y(), width - 1, height - 1));
        });
    found = ellipses_.emplace(key, mask).first;
  }
  return RunsOf(found->second);
}

}  // namespace zevo
