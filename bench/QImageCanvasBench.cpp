// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of drawing into the bitmap: 2-pixel segments through the canvas against QPainter itself,
// and Test runs of many short moves on the QImage canvas.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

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

// A random walk of 5-pixel steps in every direction, turned back at the bitmap's edges: lines
// that are seldom drawn twice.
std::vector<QPoint> FivePixelWalk() {
  constexpr int kSteps = 200000;
  std::mt19937 random(5);
  std::uniform_real_distribution<double> heading(0, 2 * std::numbers::pi);
  std::vector<QPoint> points{{350, 300}};
  while (points.size() <= kSteps) {
    const double angle = heading(random);
    const QPoint next = points.back() + QPoint(static_cast<int>(std::lround(5 * std::cos(angle))),
                                               static_cast<int>(std::lround(5 * std::sin(angle))));
    if (next.x() >= 10 && next.x() < 690 && next.y() >= 10 && next.y() < 590)
      points.push_back(next);
  }
  return points;
}

void BM_QPainterFivePixelSegments(benchmark::State& state) {
  const std::vector<QPoint> walk = FivePixelWalk();
  QImage image(700, 600, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(QColor(0, 0, 128), 2));
  for (auto _ : state) {
    for (std::size_t point = 1; point < walk.size(); ++point) {
      painter.drawLine(walk[point - 1], walk[point]);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(walk.size() - 1));
}
BENCHMARK(BM_QPainterFivePixelSegments)->Unit(benchmark::kMillisecond);

// The same walk in batches of steps, as a preview run hands them over.
void BM_QImageCanvasFivePixelSegments(benchmark::State& state) {
  const std::vector<QPoint> walk = FivePixelWalk();
  std::vector<PenStep> steps;
  for (std::size_t point = 1; point < walk.size(); ++point) {
    steps.push_back({PenStep::Call::kColouredLineTo, kNavy, walk[point].x(), walk[point].y()});
  }
  QImageCanvas canvas;
  canvas.SetPenWidth(2);
  for (auto _ : state) {
    canvas.MoveTo(walk[0].x(), walk[0].y());
    for (std::size_t first = 0; first < steps.size(); first += 1024) {
      canvas.DrawSteps(
          std::span(steps).subspan(first, std::min<std::size_t>(1024, steps.size() - first)));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(steps.size()));
}
BENCHMARK(BM_QImageCanvasFivePixelSegments)->Unit(benchmark::kMillisecond);

// Whole Test runs on the QImage canvas, with the lines drawn per second.
void RunTestsOnQImage(benchmark::State& state, const std::string& program, double records,
                      double segments, qreal ratio = 1) {
  QImageCanvas canvas(ratio);
  RunTests(state, program, records, canvas);
  state.counters["segments/s"] = benchmark::Counter(
      segments * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_NestedForwardRightOnQImage(benchmark::State& state) {
  RunTestsOnQImage(state, kNestedForwardRight, kNestedForwardRightRecords, 500.0 * 500);
}
BENCHMARK(BM_NestedForwardRightOnQImage)->Unit(benchmark::kMillisecond);

// W1: REPEAT 360 [ FORWARD 1 RIGHT 1 ] written 100 times, a circle drawn over itself.
std::string W1() {
  std::string program;
  for (int line = 0; line < 100; ++line) program += "REPEAT 360 [ FORWARD 1 RIGHT 1 ]\r\n";
  return program + "*";
}

void BM_W1OnQImage(benchmark::State& state) {
  RunTestsOnQImage(state, W1(), 100.0 * (360 * 2 + 1), 100.0 * 360);
}
BENCHMARK(BM_W1OnQImage)->Unit(benchmark::kMillisecond);

// W1 and W2 (kNestedForwardRight) on the whole bitmap, as zevoc render runs a Test: keeping no
// steps.
void BM_RenderTest(benchmark::State& state, const std::string& program) {
  QImageCanvas canvas;
  TestRun run(program, canvas, Surface::kBitmapSize);
  run.Bench().KeepReplays(false);
  for (auto _ : state) run.Button1Click(state);
}
BENCHMARK_CAPTURE(BM_RenderTest, W1, W1())->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_RenderTest, W2, kNestedForwardRight)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The window's Test: the preview on its worker, its steps kept for "Replay slowly".
void BM_WindowTest(benchmark::State& state, const std::string& program) {
  QImageCanvas shown;
  QImageCanvas worker;
  TestRun run(program, shown, Surface::kBitmapSize);
  run.Bench().RunPreviewsOnWorker(worker);
  for (auto _ : state) run.Button1Click(state);
}
BENCHMARK_CAPTURE(BM_WindowTest, W1, W1())->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WindowTest, W2, kNestedForwardRight)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A long Test, bound by interpretation: two million one-pixel moves, each at a new heading.
constexpr char kTwoMillionMoves[] = "REPEAT 2000 [ REPEAT 1000 [ FORWARD 1 RIGHT 1 ] ] *";
constexpr double kTwoMillionMovesRecords = 2.0 * 2000 * 1000 + 2000 + 1;

void BM_LongTestOnQImage(benchmark::State& state) {
  RunTestsOnQImage(state, kTwoMillionMoves, kTwoMillionMovesRecords, 2000.0 * 1000);
}
BENCHMARK(BM_LongTestOnQImage)->Unit(benchmark::kMillisecond);

// The same Test as the window runs it.
void BM_LongWindowTest(benchmark::State& state) {
  QImageCanvas shown;
  QImageCanvas worker;
  TestRun run(kTwoMillionMoves, shown);
  run.Bench().RunPreviewsOnWorker(worker);
  for (auto _ : state) run.Button1Click(state);
  state.counters["segments/s"] = benchmark::Counter(
      2000.0 * 1000 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LongWindowTest)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same runs on the bitmap of a screen at device pixel ratio 2, which QPainter paints.
void BM_NestedForwardRightOnQImageAtRatio2(benchmark::State& state) {
  RunTestsOnQImage(state, kNestedForwardRight, kNestedForwardRightRecords, 500.0 * 500, 2);
}
BENCHMARK(BM_NestedForwardRightOnQImageAtRatio2)->Unit(benchmark::kMillisecond);

void BM_TestOf2000LinesOnQImage(benchmark::State& state) {
  QImageCanvas canvas;
  TestRun run(LongProgram(), canvas);
  for (auto _ : state) run.Button1Click(state);
}
BENCHMARK(BM_TestOf2000LinesOnQImage)->Unit(benchmark::kMicrosecond);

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
