// SPDX-License-Identifier: GPL-3.0-or-later
// Joining the strokes that continue one another into one path each, drawn or travelled.
#include "cli/PlotterSvg.h"

#include <array>
#include <cstdio>

namespace zevo::cli {
namespace {

// Turns strokes into SVG text, with every measure in millimetres to two decimals. PlotterSvg lays
// out the page and runs Paths over the same strokes twice, once for each group, and each pass
// skips strokes of the other kind. PathWriter only refers to the page, which must outlive it.
std::string Number(double mm) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.2f", mm);
  return text.data();
}

class PathWriter {
 public:
  explicit PathWriter(const PlotterPage& page) : page_(page) {}

  // Appends the strokes of one kind, a new path wherever one does not start where the last ended.
  std::string Paths(const PaperPath& path, bool penDown) const {
    std::string paths;
    const PaperStroke* last = nullptr;
    for (const PaperStroke& stroke : path.Strokes()) {
      if (stroke.penDown != penDown) continue;
      // Strokes (0,0)-(10,0) and (10,0)-(10,5) share one path, "M L L"; a next one from (20,0)
      // closes it and opens another.
      if (last == nullptr || !(last->to == stroke.from)) {
        if (last != nullptr) paths += "\"/>\n";
        paths += "    <path d=\"M " + Point(stroke.from);
      }
      paths += " L " + Point(stroke.to);
      last = &stroke;
    }
    // The last path is still open here; without a stroke of this kind, none was opened.
    if (last != nullptr) paths += "\"/>\n";
    return paths;
  }

 private:
  std::string Point(PaperPoint point) const {
    // SVG's y grows downwards, so north is subtracted: from a start at 100, 30 mm north gives
    // 70.00.
    return Number(page_.startEastMm + point.eastMm) + " " +
           Number(page_.startSouthMm - point.northMm);
  }

  const PlotterPage& page_;
};

}  // namespace

std::string PlotterSvg(const PaperPath& path, const PlotterPage& page) {
  const PathWriter writer(page);
  const std::string width = Number(page.widthMm);
  const std::string height = Number(page.heightMm);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
         width + "mm\" height=\"" + height + "mm\" viewBox=\"0 0 " + width + " " + height +
         "\">\n" +
         "  <g id=\"travel\" display=\"none\" fill=\"none\" stroke=\"#c0c0c0\" "
         "stroke-width=\"0.3\">\n" +
         writer.Paths(path, false) +
         "  </g>\n"
         "  <g id=\"drawing\" fill=\"none\" stroke=\"#000080\" stroke-width=\"0.5\" "
         "stroke-linecap=\"round\" stroke-linejoin=\"round\">\n" +
         writer.Paths(path, true) + "  </g>\n</svg>\n";
}

}  // namespace zevo::cli
