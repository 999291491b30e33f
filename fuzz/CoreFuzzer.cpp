// SPDX-License-Identifier: GPL-3.0-or-later
// A libFuzzer target over the core: each input is a program file, run through "Test" on a recording
// canvas, "Download" against the listed recording control, and a short simulation on the virtual
// brick after "PLO&TTER-program" and "Download". The sanitizers and the checks below catch faults.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string_view>

#include "brick/ListingControl.h"
#include "brick/QueueHostLoop.h"
#include "brick/RecordingControl.h"
#include "brick/SlotChoice.h"
#include "host/ActionError.h"
#include "host/RecordingLogList.h"
#include "host/RecordingMessageBox.h"
#include "language/ProgramFileLimit.h"
#include "language/TextEditor.h"
#include "preview/RecordingCanvas.h"
#include "preview/Surface.h"
#include "workbench/BrickDriver.h"
#include "workbench/BrickStation.h"
#include "workbench/Workbench.h"

namespace zevo {
namespace {

using namespace std::chrono_literals;

// Simulated time after the brick's Run: homing and the first moves of a drawing.
constexpr SimTime kSimulatedTime = 2s;

// The longest a Test's preview may draw: REPEAT 0 nested three deep draws 125 million lines, which
// would take each input past libFuzzer's timeout.
constexpr std::chrono::milliseconds kPreviewTime = 1s;

// The designed drawing area, and the preview ended by time as zevoc --time-limit ends it.
void SetUp(Workbench& workbench) {
  workbench.SetUpSurface(Surface::kDesignedArea);
  workbench.LimitPreviewTime(kPreviewTime, "the preview ran longer than the fuzz target allows");
}

// An action's own failures (an argument that is no integer, a refused call) end it as in the
// window; anything else escapes to libFuzzer as a crash.
template <typename Action>
void Guarded(Action action) {
  try {
    action();
  } catch (const ActionError&) {
  }
}

// A Test reports at most once, files no more than the list holds, and selects inside the text.
void CheckTestRun(const Workbench& workbench, const RecordingMessageBox& messages,
                  const TextEditor& editor) {
  const FrontEnd& front = workbench.Front();
  const auto textLength = static_cast<int>(editor.Text().size());
  const bool sound = messages.Shown().size() <= 1 && front.CommandCount() >= 0 &&
                     front.CommandCount() <= CommandList::kCapacity &&
                     editor.SelectionStart() >= 0 && editor.SelectionLength() >= 0 &&
                     editor.SelectionStart() + editor.SelectionLength() <= textLength;
  if (!sound) std::abort();
}

// "Test" with every drawing call written out as zevoc trace prints it.
void TestOnRecordingCanvas(std::string_view program) {
  TextEditor editor(program);
  RecordingMessageBox messages;
  RecordingLogList log;
  std::ostringstream trace;
  RecordingCanvas canvas(trace);
  Workbench workbench(editor, messages, log, canvas);
  SetUp(workbench);
  Guarded([&] { workbench.Button1Click(); });
  CheckTestRun(workbench, messages, editor);
}

// "Download" against the recording control, every call and event listed.
void DownloadListed(std::string_view program) {
  TextEditor editor(program);
  QueueHostLoop loop;
  RecordingControl recording(loop);
  std::ostringstream listing;
  ListingControl control(recording, listing);
  FixedSlotChoice slot(0);
  RecordingMessageBox messages;
  RecordingLogList log;
  std::ostream nowhere(nullptr);
  RecordingCanvas canvas(nowhere);
  Workbench workbench(editor, messages, log, canvas, {control, loop, slot});
  SetUp(workbench);
  Guarded([&] { workbench.Button2Click(); });
  loop.ProcessPendingMessages();
}

// "PLO&TTER-program", "Download" and Run on the virtual brick, for a short simulated time.
void SimulateBriefly(std::string_view program) {
  TextEditor editor(program);
  QueueHostLoop loop;
  BrickStation station(loop);
  FixedSlotChoice slot(0);
  RecordingMessageBox messages;
  RecordingLogList log;
  std::ostream nowhere(nullptr);
  RecordingCanvas canvas(nowhere);
  Workbench workbench(editor, messages, log, canvas, {station.Control(), loop, slot});
  SetUp(workbench);
  Guarded([&] { workbench.PLOTTERprogram1Click(); });
  loop.ProcessPendingMessages();
  Guarded([&] { workbench.Button2Click(); });
  loop.ProcessPendingMessages();
  if (workbench.Front().ReportedCode()) return;
  BrickDriver driver(station);
  driver.Run(workbench.LastPreviewPath());
  driver.RunToEnd(kSimulatedTime);
}

}  // namespace
}  // namespace zevo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Longer files are refused before they reach the editor.
  if (size > zevo::kLargestProgramFile) return 0;
  const std::string_view program(reinterpret_cast<const char*>(data), size);
  zevo::TestOnRecordingCanvas(program);
  zevo::DownloadListed(program);
  zevo::SimulateBriefly(program);
  return 0;
}
