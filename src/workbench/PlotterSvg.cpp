// SPDX-License-Identifier: GPL-3.0-or-later
// Joining the strokes that continue one another into one path each, drawn or travelled; numbers
// to a hundredth of a millimetre.
#include "workbench/PlotterSvg.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace zevo {
namespace {

// Builds an SVG text from paths in millimetres. AddGrid and AddPath each append finished groups to
// layers_, and Text() wraps what has gathered so far in the page's header. The order of those
// calls is the order of painting, so a grid meant to lie beneath a path is added first.
constexpr double kMillimetresPerCentimetre = 10.0;

std::string Number(double mm) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.2f", mm);
  return text.data();
}

std::string Point(double x, double y) {
  return Number(x) + " " + Number(y);
}

// The strokes of one kind as paths.
std::string Paths(const PaperPath& path, bool penDown, double startEastMm, double startSouthMm) {
  const auto at = [&](PaperPoint point) {
    return Point(startEastMm + point.eastMm, startSouthMm - point.northMm);
  };
  std::string paths;
  // Also tells whether a path element is still open and needs closing.
  const PaperStroke* last = nullptr;
  for (const PaperStroke& stroke : path.Strokes()) {
    if (stroke.penDown != penDown) continue;
    // The exact comparison holds where both ends were computed alike from the same pixel. From a
    // start at (0, 50), 10 mm east and then 10 mm north join as "M 0.00 50.00 L 10.00 50.00 L
    // 10.00 40.00".
    if (last == nullptr || !(last->to == stroke.from)) {
      if (last != nullptr) paths += "\"/>\n";
      paths += "    <path d=\"M " + at(stroke.from);
    }
    paths += " L " + at(stroke.to);
    last = &stroke;
  }
  if (last != nullptr) paths += "\"/>\n";
  return paths;
}

std::string Line(double x1, double y1, double x2, double y2) {
  return "    <path d=\"M " + Point(x1, y1) + " L " + Point(x2, y2) + "\"/>\n";
}

// The first line at or after from of those a centimetre apart through through.
double FirstLine(double from, double through) {
  // From 3 through 25, the ceiling of -2.2 is -2, which gives 5. The 1e-9 keeps a line lying on
  // from itself when rounding lifts the quotient just above a whole number.
  return through +
         std::ceil((from - through) / kMillimetresPerCentimetre - 1e-9) * kMillimetresPerCentimetre;
}

}  // namespace

const PathLayers kPenLayers{"travel", "fill=\"none\" stroke=\"#c0c0c0\" stroke-width=\"0.3\"",
                            "drawing",
                            "fill=\"none\" stroke=\"#000080\" stroke-width=\"0.5\" "
                            "stroke-linecap=\"round\" stroke-linejoin=\"round\""};
const PathLayers kPreviewLayers{
    "preview-travel",
    "fill=\"none\" stroke=\"#969696\" stroke-opacity=\"0.35\" stroke-width=\"0.3\"", "preview",
    "fill=\"none\" stroke=\"#7896e6\" stroke-opacity=\"0.45\" stroke-width=\"0.5\" "
    "stroke-linecap=\"round\" stroke-linejoin=\"round\""};

PlotterPage PageOfDrawingArea(const TurtleState& turtle, ImageSize area) {
  // GridStep must be above 0, as it is the divisor.
  const double mmPerPixel = kMillimetresPerCentimetre / turtle.GridStep;
  return {area.width * mmPerPixel, area.height * mmPerPixel, turtle.StartX * mmPerPixel,
          turtle.StartY * mmPerPixel};
}

// The sizes are kept as text so that the millimetre size and the viewBox carry the same numbers,
// which makes one SVG unit one millimetre.
PlotterSvg::PlotterSvg(double widthMm, double heightMm)
    : width_(Number(widthMm)), height_(Number(heightMm)) {}

void PlotterSvg::AddGrid(const PageRect& area, double throughX, double throughY) {
  layers_ += "  <g id=\"grid\" fill=\"none\" stroke=\"#c0c0c0\" stroke-width=\"0.2\">\n";
  // The tolerance keeps the line on the right edge despite the rounding of repeated additions.
  for (double x = FirstLine(area.left, throughX); x <= area.right + 1e-9;
       x += kMillimetresPerCentimetre) {
    layers_ += Line(x, area.top, x, area.bottom);
  }
  for (double y = FirstLine(area.top, throughY); y <= area.bottom + 1e-9;
       y += kMillimetresPerCentimetre) {
    layers_ += Line(area.left, y, area.right, y);
  }
  layers_ += "  </g>\n";
}

// Travel is written first, so the drawing covers it once the hidden layer is shown. Both groups
// are written even without strokes. Ids must be unique within an SVG, so two paths on one page
// need different layers.
void PlotterSvg::AddPath(const PaperPath& path, double startEastMm, double startSouthMm,
                         const PathLayers& layers) {
  layers_ += std::string("  <g id=\"") + layers.travelId + "\" display=\"none\" " +
             layers.travelStyle + ">\n" + Paths(path, false, startEastMm, startSouthMm) +
             "  </g>\n" + "  <g id=\"" + layers.drawingId + "\" " + layers.drawingStyle + ">\n" +
             Paths(path, true, startEastMm, startSouthMm) + "  </g>\n";
}

std::string PlotterSvg::Text() const {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
         width_ + "mm\" height=\"" + height_ + "mm\" viewBox=\"0 0 " + width_ + " " + height_ +
         "\">\n" + layers_ + "</svg>\n";
}

std::string PlotterSvgOf(const PaperPath& path, const PlotterPage& page) {
  PlotterSvg svg(page.widthMm, page.heightMm);
  svg.AddPath(path, page.startEastMm, page.startSouthMm, kPenLayers);
  return svg.Text();
}

}  // namespace zevo
