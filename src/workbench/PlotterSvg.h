// SPDX-License-Identifier: GPL-3.0-or-later
// A picture of paths on paper as SVG in millimetres, one layer each: the centimetre grid, and for
// each path its pen-down strokes as paths and its pen-up travel in a hidden layer of its own.
// The drawing's picture, zevoc render's plotter-ready SVG and the brick's paper all write it.
#pragma once

#include <string>

#include "preview/Surface.h"
#include "preview/TurtleState.h"
#include "workbench/PaperPath.h"

namespace zevo {

// The page in millimetres, and where on it a path's start lies, from the top-left corner.
struct PlotterPage {
  double widthMm = 0;
  double heightMm = 0;
  double startEastMm = 0;
  double startSouthMm = 0;
};

// The drawing area in millimetres at the grid's scale, with the turtle's start on it.
PlotterPage PageOfDrawingArea(const TurtleState& turtle, ImageSize area);

// A rectangle of the page, millimetres from its top-left corner.
struct PageRect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

// How a path's two layers are named and drawn.
struct PathLayers {
  const char* travelId;
  const char* travelStyle;  // attributes of the travel's group, which is hidden
  const char* drawingId;
  const char* drawingStyle;
};

// The turtle's path on the drawing and the plotter's pen: navy strokes, grey travel.
extern const PathLayers kPenLayers;
// The preview's path beneath the plotter's pen on its paper: faint.
extern const PathLayers kPreviewLayers;

class PlotterSvg {
 public:
  explicit PlotterSvg(double widthMm, double heightMm);

  // The grid's lines a centimetre apart across area, through the point (throughX, throughY).
  void AddGrid(const PageRect& area, double throughX, double throughY);
  // The path's strokes from its start at (startEastMm, startSouthMm) on the page, a new path
  // wherever a stroke does not start where the last of its kind ended.
  void AddPath(const PaperPath& path, double startEastMm, double startSouthMm,
               const PathLayers& layers);
  std::string Text() const;

 private:
  std::string width_;
  std::string height_;
  std::string layers_;
};

// The path alone on a page: the plotter-ready picture.
std::string PlotterSvgOf(const PaperPath& path, const PlotterPage& page);

}  // namespace zevo
