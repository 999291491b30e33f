// SPDX-License-Identifier: GPL-3.0-or-later
// The virtual brick's window with everything behind it but the main window: a workbench over an
// in-memory editor whose Brick1 talks to the simulated brick, and scripted boxes.
#pragma once

#include <string_view>

#include "ScriptedDialogs.h"
#include "app/FormBrick.h"
#include "brick/QueueHostLoop.h"
#include "brick/SlotChoice.h"
#include "host/RecordingLogList.h"
#include "language/TextEditor.h"
#include "preview/Surface.h"
#include "qtcanvas/QImageCanvas.h"
#include "workbench/BrickStation.h"
#include "workbench/Workbench.h"

namespace zevo {

inline constexpr std::string_view kSquare = "PEN DOWN REPEAT 4 [ FORWARD 50 RIGHT 90 ] PEN UP *";

struct BrickWindowFixture {
  BrickWindowFixture() { workbench.SetUpSurface(Surface::kDesignedArea); }

  // "PLO&TTER-program", then "Download" of a program (with its Test), as the main window does
  // them, with the reports that the loop delivers afterwards.
  void InstallAndDownload(std::string_view program) {
    editor.SetText(program);
    workbench.PLOTTERprogram1Click();
    workbench.Button2Click();
    loop.ProcessPendingMessages();
  }

  // Ticks until the drawing has ended, at most the given number of ticks.
  int TickUntilDrawn(int ticks) {
    int done = 0;
    while (form.Driver().Drawing() && done < ticks) {
      form.TimerTick();
      ++done;
    }
    return done;
  }

  const VirtualBrick& Brick() const { return simulated.Brick(); }
  const PlotterModel& Plotter() const { return simulated.Plotter(); }

  DialogJournal journal;
  ScriptedMessageBoxes boxes{journal};
  QueueHostLoop loop;
  BrickStation simulated{loop};
  FixedSlotChoice slot;
  TextEditor editor{""};
  RecordingLogList log;
  QImageCanvas canvas;
  Workbench workbench{editor, boxes, log, canvas, {simulated.Control(), loop, slot}};
  TFormBrick form{simulated, workbench, boxes};
};

}  // namespace zevo
