// SPDX-License-Identifier: GPL-3.0-or-later
// The plotter's path against the preview's, from a run on a scratch virtual brick: the star's
// slanted edges lean towards the diagonal and it ends short of closing; the square's do not.
#include "workbench/PlotterForecast.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <string>

#include "RecordedWindow.h"
#include "brick/QueueHostLoop.h"
#include "brick/RecordingControl.h"
#include "brick/SlotChoice.h"
#include "preview/NullCanvas.h"

namespace zevo {
namespace {

std::string Example(const std::string& name) {
  std::ifstream file(std::string(ZEVO_EXAMPLES) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The forecast of a program after its Test at the designed size.
std::optional<PlotterForecast> Forecast(const std::string& program,
                                        const std::atomic<bool>* cancel = nullptr) {
  Window window(program);
  window.workbench.Button1Click();
  const FrontEnd& front = window.workbench.Front();
  NullCanvas canvas;
  Surface layout(canvas);
  layout.SetUpSurface(Surface::kDesignedArea);
  return ForecastPlotter(front.Commands(), front.CommandCount(), layout, cancel);
}

TEST(PlotterForecast, MeasuresHowFarThePlotterIsFromThePreview) {
  const struct {
    const char* name;
    std::string program;
    double endMm;
    double largestMm;
    double leanDegrees;
    const char* notice;  // empty: none
  } cases[] = {
      // The slope table's pair for 18 degrees and the pulse loops draw the first edge at 21.
      {"star", Example("star.ZVO"), 7.46, 7.75, 3.1,
       "The plotter will come up to 7.7 mm away from the preview's path and end this drawing "
       "7.5 mm from where the preview ends it; its slanted lines lean up to 3 degrees towards "
       "the diagonal."},
      // Axis moves overshoot alike: the square closes, within a millimetre of the preview's.
      {"square", Example("square.ZVO"), 0.0, 0.84, 0.0, ""},
      // Along a slanted line and back: the plotter leans the same way both times.
      {"there and back", "PEN DOWN DIRECTION 19 FORWARD 80 RIGHT 180 FORWARD 80 *", 0.19, 5.89, 4.2,
       "The plotter will come up to 5.9 mm away from the preview's path, yet end this drawing "
       "within 1 mm of where the preview ends it; its slanted lines lean up to 4 degrees "
       "towards the diagonal."},
      {"a line near 26 degrees", "PEN DOWN DIRECTION 26 FORWARD 100 *", 8.72, 8.72, 4.9,
       "The plotter will end this drawing 8.7 mm from where the preview ends it; its slanted "
       "lines lean up to 5 degrees towards the diagonal."},
      {"the diagonal", "PEN DOWN DIRECTION 45 FORWARD 100 *", 1.38, 1.38, 0.0,
       "The plotter will end this drawing 1.4 mm from where the preview ends it."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<PlotterForecast> forecast = Forecast(c.program);
    ASSERT_TRUE(forecast.has_value());
    EXPECT_NEAR(forecast->endMm, c.endMm, 0.01);
    EXPECT_NEAR(forecast->largestMm, c.largestMm, 0.01);
    EXPECT_NEAR(forecast->leanDegrees, c.leanDegrees, 0.1);
    const std::optional<Phrase> notice = ForecastNotice(*forecast);
    EXPECT_EQ(notice ? notice->English() : "", c.notice);
  }
}

// A square's edge and corner so many times over: 500 take more than the brick's program memory.
std::string SquareEdges(int count) {
  std::string program = "PEN DOWN ";
  for (int edge = 0; edge < count; ++edge) program += "FORWARD 5 RIGHT 90 ";
  return program + "*";
}

TEST(PlotterForecast, NoneWithoutADrawingThatBothEnd) {
  const std::string cases[] = {
      "DIRECTION E FORWARD 30 *",                       // the pen never marks the paper
      "PEN DOWN FORWARD 10 REPEAT -1 [ FORWARD 1 ] *",  // the preview reports error 32
      "PEN DOWN FORWARD 150 *",                         // the brick's safety stop ends it early
      "PEN DOWN FORWARD 10 REPEAT 0 [ RIGHT 1 ] *",     // the brick repeats without end
      SquareEdges(500),                                 // the brick refuses the drawing
  };
  for (const std::string& program : cases) {
    EXPECT_FALSE(Forecast(program).has_value()) << program.substr(0, 60);
  }
}

TEST(PlotterForecast, ACancelEndsIt) {
  const std::atomic<bool> cancel = true;
  EXPECT_FALSE(Forecast(Example("square.ZVO"), &cancel).has_value());
}

// A window whose Tests forecast the plotter on a worker, its loop run as the window's would be.
struct ForecastingWindow {
  explicit ForecastingWindow(const std::string& text) : editor(text) {
    workbench.SetUpSurface(Surface::kDesignedArea);
    workbench.ForecastPlotterOnWorker();
    workbench.AddForecastObserver([this] { ++forecastsHeard; });
  }
  // Runs the loop until the forecast has ended.
  void AwaitForecast() {
    while (workbench.ForecastRunning()) loop.ProcessPendingMessages();
  }

  TextEditor editor;
  RecordingMessageBox messages;
  RecordingLogList log;
  NullCanvas canvas;
  QueueHostLoop loop;
  RecordingControl control{loop};
  FixedSlotChoice slot;
  Workbench workbench{editor, messages, log, canvas, {control, loop, slot}};
  int forecastsHeard = 0;
};

constexpr char kStarNotice[] =
    "The plotter will come up to 7.7 mm away from the preview's path and end this drawing 7.5 mm "
    "from where the preview ends it; its slanted lines lean up to 3 degrees towards the diagonal.";

// The notice reaches the observers once the worker has ended, and a Download's log after its
// differences; a square has none.
TEST(WorkbenchForecast, FollowsEachTestAndReachesDownloadsLog) {
  ForecastingWindow window(Example("star.ZVO"));
  window.workbench.Button1Click();
  EXPECT_FALSE(window.workbench.LastForecastNotice().has_value());
  window.AwaitForecast();
  EXPECT_EQ(window.forecastsHeard, 1);
  ASSERT_TRUE(window.workbench.LastForecastNotice().has_value());
  EXPECT_EQ(window.workbench.LastForecastNotice()->English(), kStarNotice);

  window.log.Clear();
  window.workbench.Button2Click();
  window.AwaitForecast();
  window.loop.ProcessPendingMessages();
  ASSERT_FALSE(window.log.Lines().empty());
  EXPECT_EQ(window.log.Lines().back(), kStarNotice);
  EXPECT_FALSE(window.control.Calls().empty()) << "the Download does not wait for the forecast";

  window.editor.SetText(Example("square.ZVO"));
  window.log.Clear();
  window.workbench.Button2Click();
  window.AwaitForecast();
  EXPECT_FALSE(window.workbench.LastForecastNotice().has_value());
  EXPECT_EQ(window.forecastsHeard, 3);
  for (const std::string& line : window.log.Lines())
    EXPECT_EQ(line.find("plotter will"), std::string::npos);
}

// A new Test cancels the forecast of the one before: only the last one's notice arrives.
TEST(WorkbenchForecast, ANewTestReplacesTheForecastBefore) {
  ForecastingWindow window(Example("star.ZVO"));
  window.workbench.Button1Click();
  window.editor.SetText(Example("square.ZVO"));
  window.workbench.Button1Click();
  window.AwaitForecast();
  window.loop.ProcessPendingMessages();
  EXPECT_EQ(window.forecastsHeard, 1);
  EXPECT_FALSE(window.workbench.LastForecastNotice().has_value());
}

}  // namespace
}  // namespace zevo
