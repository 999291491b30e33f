// One grid cell of the preview is one centimetre, and one unit of FORWARD one millimetre.
#include "workbench/PaperPath.h"

#include "host/ActionError.h"
#include "language/ErrorSink.h"
#include "preview/PreviewInterpreter.h"

namespace zevo {
namespace {

// The errors of the run stay with it: the window's Test has shown them already.
class QuietErrors : public ErrorSink {
 public:
  bool ErrorRaised() const override { return raised_; }
  void ReportError(int) override { raised_ = true; }

 private:
  bool raised_ = false;
};

}  // namespace

PaperPath PaperPath::OfPreview(const PreviewPath& preview, const TurtleState& turtle) {
  if (turtle.GridStep <= 0) return {};
  const double mmPerPixel = 10.0 / turtle.GridStep;
  const auto mm = [&](int x, int y) {
    return PaperPoint{(x - turtle.StartX) * mmPerPixel, (turtle.StartY - y) * mmPerPixel};
  };
  std::vector<PaperStroke> strokes;
  for (const PathSegment& segment : preview.Segments()) {
    strokes.push_back({mm(segment.x1, segment.y1), mm(segment.x2, segment.y2), segment.penDown});
  }
  return {std::move(strokes), preview.PenMarks()};
}

PaperPath PaperPath::OfCommands(const CommandList& list, std::int32_t commandCount,
                                ImageSize image1) {
  PreviewPath preview;
  Surface surface(preview);
  surface.SetUpSurface(image1);
  if (surface.Turtle().GridStep <= 0) return {};
  QuietErrors errors;
  PreviewInterpreter interpreter(surface, errors);
  try {
    interpreter.RunPreview(list, commandCount);
  } catch (const ActionError&) {
    // The preview ends at the argument that is no integer; what it drew stays.
  }
  return OfPreview(preview, surface.Turtle());
}

}  // namespace zevo
