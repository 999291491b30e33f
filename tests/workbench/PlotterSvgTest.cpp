// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the plotter-ready SVG: millimetres on a page of the drawing area, strokes that
// continue one another joined, the travel apart and hidden.
#include "workbench/PlotterSvg.h"

#include <gtest/gtest.h>

#include <string>

namespace zevo {
namespace {

TEST(PlotterSvg, JoinsTheDrawnStrokesAndHidesTheTravel) {
  // From the start 10 mm east and 80 mm south of the page's corner: up 20 mm, right 5 mm drawn,
  // 5 mm travel to the right, then 5 mm drawn down.
  const PaperPath path({{{0, 0}, {0, 20}, true},
                        {{0, 20}, {5, 20}, true},
                        {{5, 20}, {10, 20}, false},
                        {{10, 20}, {10, 15}, true}},
                       {});
  const std::string svg = PlotterSvgOf(path, {100, 89.75, 10, 80});
  EXPECT_NE(svg.find("width=\"100.00mm\" height=\"89.75mm\" viewBox=\"0 0 100.00 89.75\""),
            std::string::npos)
      << svg;
  const std::size_t travel = svg.find("<g id=\"travel\" display=\"none\"");
  const std::size_t drawing = svg.find("<g id=\"drawing\"");
  ASSERT_NE(travel, std::string::npos) << svg;
  ASSERT_NE(drawing, std::string::npos) << svg;
  const std::string travelGroup = svg.substr(travel, drawing - travel);
  const std::string drawingGroup = svg.substr(drawing);
  EXPECT_NE(travelGroup.find("<path d=\"M 15.00 60.00 L 20.00 60.00\"/>"), std::string::npos)
      << svg;
  EXPECT_NE(drawingGroup.find("<path d=\"M 10.00 80.00 L 10.00 60.00 L 15.00 60.00\"/>"),
            std::string::npos)
      << svg;
  EXPECT_NE(drawingGroup.find("<path d=\"M 20.00 60.00 L 20.00 65.00\"/>"), std::string::npos)
      << svg;
}

TEST(PlotterSvg, AnEmptyPathIsAnEmptyPage) {
  const std::string svg = PlotterSvgOf(PaperPath(), {10, 20, 0, 20});
  EXPECT_EQ(svg.find("<path"), std::string::npos) << svg;
  EXPECT_NE(svg.find("</svg>\n"), std::string::npos) << svg;
}

}  // namespace
}  // namespace zevo
