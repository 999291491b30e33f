// Speed of drawing into the bitmap: 2-pixel segments through the canvas against QPainter itself,
// and a Test run of many short moves on the QImage canvas.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPen>

#include "TestRunBench.h"
#include "qtcanvas/GuiPlatform.h"
#include "qtcanvas/QImageCanvas.h"

namespace zevo {
namespace {

// A zigzag of 2-pixel segments across the bitmap, 2 pixels wide like a preview's moves.
constexpr int kSegments = 100000;

QPoint ZigzagPoint(int segment) {
  const int column = (segment % 340) * 2 + 10;
  const int row = (segment / 340) % 280 * 2 + 10 + (segment % 2) * 2;
  return {column, row};
}

void BM_RawQPainterSegments(benchmark::State& state) {
  QImage image(700, 600, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(QColor(0, 0, 128), 2));
  for (auto _ : state) {
    QPoint from = ZigzagPoint(0);
    for (int segment = 1; segment <= kSegments; ++segment) {
      const QPoint to = ZigzagPoint(segment);
      painter.drawLine(from, to);
      from = to;
    }
  }
  state.SetItemsProcessed(state.iterations() * kSegments);
}
BENCHMARK(BM_RawQPainterSegments)->Unit(benchmark::kMillisecond);

// As a FORWARD draws: the pen colour set again before every line.
void BM_QImageCanvasSegments(benchmark::State& state) {
  QImageCanvas canvas;
  canvas.SetPenWidth(2);
  for (auto _ : state) {
    const QPoint start = ZigzagPoint(0);
    canvas.MoveTo(start.x(), start.y());
    for (int segment = 1; segment <= kSegments; ++segment) {
      const QPoint to = ZigzagPoint(segment);
      canvas.SetPenColour(kNavy);
      canvas.LineTo(to.x(), to.y());
    }
  }
  state.SetItemsProcessed(state.iterations() * kSegments);
}
BENCHMARK(BM_QImageCanvasSegments)->Unit(benchmark::kMillisecond);

void BM_NestedForwardRightOnQImage(benchmark::State& state) {
  QImageCanvas canvas;
  RunTests(state, kNestedForwardRight, kNestedForwardRightRecords, canvas);
}
BENCHMARK(BM_NestedForwardRightOnQImage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zevo

int main(int argc, char** argv) {
  zevo::UseOffscreenPlatformUnlessSet();
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
