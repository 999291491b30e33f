// One ZEVO window's state and actions: the front end, the drawing surface and the preview.
#pragma once

#include "language/Editor.h"
#include "language/FrontEnd.h"
#include "language/LogList.h"
#include "language/MessageBox.h"
#include "language/TestRunHooks.h"
#include "preview/Canvas.h"
#include "preview/PreviewInterpreter.h"
#include "preview/Surface.h"
#include "preview/TurtleState.h"

namespace zevo {

// The host gives the window's controls as ports and keeps them alive as long as the workbench.
class Workbench : private TestRunHooks {
 public:
  Workbench(Editor& editor, MessageBox& messages, LogList& log, Canvas& canvas);
  Workbench(const Workbench&) = delete;
  Workbench& operator=(const Workbench&) = delete;

  // "Test": checks the editor's text, files the command list and, without an error, draws the
  // preview. An ActionError (an argument that is no integer) ends it and reaches the host.
  void Button1Click();
  // The last step of the window's layout, with the size it has just given Image1: wipes the
  // drawing and shows the empty grid with the red start marker.
  void SetUpSurface(ImageSize image1) { surface_.SetUpSurface(image1); }

  const FrontEnd& Front() const { return frontEnd_; }
  const TurtleState& Turtle() const { return surface_.Turtle(); }
  const Surface& DrawingSurface() const { return surface_; }

 private:
  void ResetPen() override;
  void RunPreview() override;

  FrontEnd frontEnd_;
  Surface surface_;
  PreviewInterpreter interpreter_;
};

}  // namespace zevo
