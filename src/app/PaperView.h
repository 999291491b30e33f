// SPDX-License-Identifier: GPL-3.0-or-later
// The paper of the virtual plotter on screen: a widget that shows the picture that PaperPicture
// paints, adding the plotter's new trace to it as the brick runs. Given less room than the
// picture's own size, it shows the whole picture scaled down, keeping its proportions; never
// larger than its own size. The picture itself, and what is exported of it, keep their size.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstddef>
#include <optional>

#include "qtcanvas/PaperPicture.h"
#include "simulator/PlotterModel.h"
#include "workbench/BrickStation.h"
#include "workbench/PaperPath.h"
#include "workbench/TravelLimits.h"

namespace zevo {

class PaperView : public QWidget {
 public:
  // gridStep: pixels per centimetre until the first preview sets its own.
  PaperView(const BrickStation& simulated, int gridStep, QWidget* parent = nullptr);

  // The preview's path of the last Test and where it leaves the travel area, at the scale of its
  // grid step (pixels per centimetre).
  void SetPreview(const PaperPath& path, int gridStep);
  void ShowPreview(bool show);
  // Adds what the plotter has moved since the last call; when the brick has cleared its rotation
  // counters somewhere else, paints afresh with the preview's path from there.
  void Follow();
  // Paints everything afresh: after a power-on of the plotter.
  void Restart();

  const PaperPath& Preview() const { return preview_; }
  const std::optional<TravelExit>& Exit() const { return exit_; }
  const PaperPicture& Picture() const { return picture_; }
  // How large the picture is shown: 1 at its own size, less when the view has less room.
  double Scale() const;
  // Where the picture is shown within the view.
  QRect ShownRect() const;
  QSize sizeHint() const override { return picture_.Size(); }
  // Everything the window shows, as a picture of its own.
  PaperContent Content(const std::vector<TracePoint>& trace) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PaperPoint CounterZero() const;

  const BrickStation& simulated_;
  const PlotterModel& plotter_;
  TravelLimits limits_;
  PaperPicture picture_;
  PaperPath preview_;
  std::optional<TravelExit> exit_;
  bool showPreview_ = true;
  QImage sheet_;  // sheet, preview and the trace so far
  std::size_t tracePoints_ = 0;
};

}  // namespace zevo
