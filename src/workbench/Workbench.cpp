#include "workbench/Workbench.h"

namespace zevo {

Workbench::Workbench(Editor& editor, MessageBox& messages, LogList& log, Canvas& canvas)
    : frontEnd_(editor, messages, log, this), surface_(canvas), interpreter_(surface_, frontEnd_) {}

void Workbench::Button1Click() {
  frontEnd_.Button1Click();
}

void Workbench::ResetPen() {
  surface_.Turtle().PenUp = true;
}

void Workbench::RunPreview() {
  interpreter_.RunPreview(frontEnd_.Commands(), frontEnd_.CommandCount());
}

}  // namespace zevo
