// SPDX-License-Identifier: GPL-3.0-or-later
// Image1 on a screen of device pixel ratio 2: the drawing bitmap made at that ratio is shown
// pixel for pixel, and beyond it the window's colour.
#include "app/ImageView.h"

#include <QTest>

#include "preview/Surface.h"
#include "qtcanvas/QImageCanvas.h"

namespace zevo {

class ImageViewTest : public QObject {
  Q_OBJECT

 private slots:
  void ShowsASharpBitmapPixelForPixel();
};

void ImageViewTest::ShowsASharpBitmapPixelForPixel() {
  QImageCanvas canvas(2);
  Surface surface(canvas);
  surface.SetUpSurface({460, 413});
  canvas.SetPenColour(kNavy);
  canvas.SetPenWidth(2);
  canvas.MoveTo(4, 413);
  canvas.LineTo(300, 100);
  ImageView view;
  view.SetImage(&canvas.Image());
  // Wider than the bitmap's 700 drawing pixels.
  view.resize(720, 413);
  QImage screen(1440, 826, QImage::Format_RGB32);
  screen.setDevicePixelRatio(2);
  screen.fill(Qt::magenta);
  view.render(&screen);
  const QImage shown = canvas.Visible({700, 413});
  int differing = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) differing += screen.pixel(x, y) != shown.pixel(x, y);
  }
  QCOMPARE(differing, 0);
  QCOMPARE(screen.pixelColor(1420, 400), view.palette().color(QPalette::Window));
}

}  // namespace zevo

QTEST_MAIN(zevo::ImageViewTest)
#include "ImageViewTest.moc"
