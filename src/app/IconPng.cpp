// SPDX-License-Identifier: GPL-3.0-or-later
// zevo_icon_png SVG SIDE OUT: the program's icon rendered as a SIDE × SIDE PNG, for the
// installation's icon sizes.
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: zevo_icon_png SVG SIDE OUT.png\n", stderr);
    return 2;
  }
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  const int side = QString::fromLatin1(argv[2]).toInt();
  if (!renderer.isValid() || side < 1) return 2;
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  return image.save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0 : 1;
}
