// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout rules on a table of outer sizes.
#include "app/MainWindowLayout.h"

#include <QTest>

namespace zevo {
namespace {

// Checks the arithmetic that places the main window's controls, without creating a window.
// LayOutMainWindow takes an outer size, the current geometry and a scale, and returns a new
// geometry; each test starts from Designed() and compares the rectangles it gets back. All tests
// but the last work at the design resolution held here, through LayOut(). The last passes its own
// scale, which must be the same for the outer size, the starting geometry and the layout.
const DesignScale kAtDesign(DesignScale::kDesignDpi);

// The controls as they stand before the first layout at the screen's resolution.
MainWindowGeometry Designed(const DesignScale& scale = kAtDesign) {
  // The order is memo1, panel1, image1, button1, button2, brick1. The tests expect the sizes of
  // the last three back unchanged.
  return {scale.Rect(4, 2, 282, 372),  scale.Rect(297, 0, 448, 369),  scale.Rect(1, 1, 446, 367),
          scale.Rect(9, 396, 115, 54), scale.Rect(172, 396, 114, 54), scale.Rect(127, 399, 34, 34)};
}

MainWindowGeometry LayOut(QSize outer, const MainWindowGeometry& current) {
  return LayOutMainWindow(outer, current, kAtDesign);
}

}  // namespace

class MainWindowLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void LaysOutFromTheOuterSize_data();
  void LaysOutFromTheOuterSize();
  void KeepsWhatNoStepSets();
  void CentresButton2ByTheWidthOfButton1();
  void TheDrawingAreaEndsAboveTheButtonsAtEveryResolution_data();
  void TheDrawingAreaEndsAboveTheButtonsAtEveryResolution();
};

void MainWindowLayoutTest::LaysOutFromTheOuterSize_data() {
  QTest::addColumn<QSize>("outer");
  QTest::addColumn<QRect>("memo1");
  QTest::addColumn<QRect>("panel1");
  QTest::addColumn<QSize>("image1");
  QTest::addColumn<QPoint>("button1");
  QTest::addColumn<QPoint>("button2");
  QTest::addColumn<QPoint>("brick1");
  // The widths follow from 712 div 3 = 237: memo1 gets 237 - 4 = 233, panel1 2 * 237 - 12 = 462,
  // and panel1's height is 462 * 9 div 10 = 415. button1 is centred on 712 div 4 = 178, so its
  // left is 178 - 115 div 2 = 121.
  QTest::newRow("designed 712 x 552")
      << QSize(712, 552) << QRect(2, 2, 233, 402) << QRect(237, 0, 462, 415) << QSize(460, 413)
      << QPoint(121, 432) << QPoint(477, 432) << QPoint(338, 442);
  // 715 div 3, 715 div 4, 2145 div 4 and 4176 div 10 all truncate.
  QTest::newRow("truncating 715 x 553")
      << QSize(715, 553) << QRect(2, 2, 234, 403) << QRect(238, 0, 464, 417) << QSize(462, 415)
      << QPoint(121, 433) << QPoint(479, 433) << QPoint(339, 443);
  QTest::newRow("large 1280 x 1000")
      << QSize(1280, 1000) << QRect(2, 2, 422, 850) << QRect(426, 0, 840, 756) << QSize(838, 754)
      << QPoint(263, 880) << QPoint(903, 880) << QPoint(622, 890);
  // Nothing is clamped in a window too small for its controls: memo1's height is 100 - 150 = -50
  // and button1's left 22 - 57 = -35.
  QTest::newRow("tiny 90 x 100") << QSize(90, 100) << QRect(2, 2, 26, -50) << QRect(30, 0, 48, 43)
                                 << QSize(46, 41) << QPoint(-35, -20) << QPoint(10, -20)
                                 << QPoint(27, -10);
}

void MainWindowLayoutTest::LaysOutFromTheOuterSize() {
  QFETCH(QSize, outer);
  const MainWindowGeometry laidOut = LayOut(outer, Designed());
  QTEST(laidOut.memo1, "memo1");
  QTEST(laidOut.panel1, "panel1");
  QTEST(laidOut.image1.size(), "image1");
  QCOMPARE(laidOut.image1.topLeft(), QPoint(1, 1));
  QTEST(laidOut.button1.topLeft(), "button1");
  QTEST(laidOut.button2.topLeft(), "button2");
  QTEST(laidOut.brick1.topLeft(), "brick1");
}

void MainWindowLayoutTest::KeepsWhatNoStepSets() {
  const MainWindowGeometry laidOut = LayOut(QSize(712, 552), Designed());
  QCOMPARE(laidOut.memo1.top(), 2);
  QCOMPARE(laidOut.panel1.top(), 0);
  QCOMPARE(laidOut.button1.size(), QSize(115, 54));
  QCOMPARE(laidOut.button2.size(), QSize(114, 54));
  QCOMPARE(laidOut.brick1.size(), QSize(34, 34));
  // The steps read only sizes, so laying out again changes nothing.
  QCOMPARE(LayOut(QSize(712, 552), laidOut), laidOut);
}

void MainWindowLayoutTest::CentresButton2ByTheWidthOfButton1() {
  MainWindowGeometry wideButton1 = Designed();
  // The designed widths cannot show which button is measured, as 115 div 2 and 114 div 2 are both
  // 57. Half of 201 is 100; by its own width button2 would stay at 534 - 57 = 477.
  wideButton1.button1.setWidth(201);
  const MainWindowGeometry laidOut = LayOut(QSize(712, 552), wideButton1);
  QCOMPARE(laidOut.button1.left(), 178 - 100);
  QCOMPARE(laidOut.button2.left(), 534 - 100);
}

void MainWindowLayoutTest::TheDrawingAreaEndsAboveTheButtonsAtEveryResolution_data() {
  QTest::addColumn<int>("dpi");
  QTest::addColumn<int>("gap");
  // Unscaled, 150 and 30 would leave -9 at 96 dpi: the panel reaching into the buttons.
  QTest::newRow("96 dpi") << 96 << 15;
  // The same case as the 712 x 552 row above: the buttons start at 432, the panel ends at 415.
  QTest::newRow("120 dpi, as designed") << 120 << 17;
  QTest::newRow("144 dpi") << 144 << 18;
  QTest::newRow("192 dpi") << 192 << 20;
}

// The window at its designed size on a screen of this resolution: the drawing area's panel ends
// above the buttons.
void MainWindowLayoutTest::TheDrawingAreaEndsAboveTheButtonsAtEveryResolution() {
  QFETCH(int, dpi);
  const DesignScale scale(dpi);
  const MainWindowGeometry laidOut = LayOutMainWindow(scale.Size(712, 552), Designed(scale), scale);
  // QRect::bottom() is the last row inside, top + height - 1, so adding 1 gives the first row
  // below the panel.
  QTEST(laidOut.button1.top() - (laidOut.panel1.bottom() + 1), "gap");
  QCOMPARE(laidOut.button2.top(), laidOut.button1.top());
}

}  // namespace zevo

QTEST_MAIN(zevo::MainWindowLayoutTest)
#include "MainWindowLayoutTest.moc"
