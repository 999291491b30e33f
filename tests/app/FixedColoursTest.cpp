// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' fixed colours under a light and a dark palette: black text always on white, the
// brick window's warning readable on its window.
#include "app/FixedColours.h"

#include <QApplication>
#include <QPalette>
#include <QTest>

#include "BrickWindowFixture.h"
#include "ProgramWindowsFixture.h"

namespace zevo {
namespace {

// As dark desktop themes colour their windows.
QPalette DarkPalette() {
  // Setting a colour by role alone fills the active, inactive and disabled groups alike, so both
  // groups the test compares start out dark.
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(45, 45, 45));
  dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
  dark.setColor(QPalette::Base, QColor(30, 30, 30));
  dark.setColor(QPalette::Text, QColor(230, 230, 230));
  dark.setColor(QPalette::Button, QColor(60, 60, 60));
  dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
  return dark;
}

QPalette LightPalette() {
  QPalette light;
  light.setColor(QPalette::Window, QColor(239, 239, 239));
  light.setColor(QPalette::WindowText, Qt::black);
  return light;
}

}  // namespace

class FixedColoursTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this after each data row too. The palette belongs to the whole application, so
  // without the reset the dark row would leak into the next test.
  void cleanup() { QApplication::setPalette(QPalette()); }
  void BlackTextStandsOnWhiteAndTheWarningReads_data();
  void BlackTextStandsOnWhiteAndTheWarningReads();
  void ContrastRunsFromOneToTwentyOne();
};

void FixedColoursTest::BlackTextStandsOnWhiteAndTheWarningReads_data() {
  QTest::addColumn<QPalette>("palette");
  QTest::newRow("light") << LightPalette();
  QTest::newRow("dark") << DarkPalette();
}

void FixedColoursTest::BlackTextStandsOnWhiteAndTheWarningReads() {
  QFETCH(QPalette, palette);
  // Set before the windows are built, so that colours they take while being constructed come from
  // this row's palette.
  QApplication::setPalette(palette);
  const ProgramWindowsFixture windows;
  const TFormZevo& main = windows.form;
  const TFormHelp& help = windows.help;
  // Each control is paired with the roles it draws with: a memo puts Text on Base, a button puts
  // ButtonText on Button.
  const struct {
    const QWidget* control;
    QPalette::ColorRole text;
    QPalette::ColorRole field;
  } blackText[] = {{main.Memo1, QPalette::Text, QPalette::Base},
                   {main.Button1, QPalette::ButtonText, QPalette::Button},
                   {main.Button2, QPalette::ButtonText, QPalette::Button},
                   {help.Memo1, QPalette::Text, QPalette::Base}};
  for (const auto& [control, text, field] : blackText) {
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
      QCOMPARE(control->palette().color(group, text), QColor(Qt::black));
      QCOMPARE(control->palette().color(group, field), QColor(Qt::white));
    }
  }
  BrickWindowFixture brick;
  const QPalette& warning = brick.form.DifferencesLabel->palette();
  // 4.5 is the WCAG minimum for normal-sized text. On failure the message gives the text colour,
  // as the row's name already tells the palette.
  QVERIFY2(
      ContrastRatio(warning.color(QPalette::WindowText), warning.color(QPalette::Window)) >= 4.5,
      qPrintable(warning.color(QPalette::WindowText).name()));
}

void FixedColoursTest::ContrastRunsFromOneToTwentyOne() {
  // Black on white is the WCAG extreme, (1 + 0.05) / (0 + 0.05) = 21. Swapping the colours must
  // not turn it into 1/21.
  QCOMPARE(ContrastRatio(Qt::black, Qt::white), 21.0);
  QCOMPARE(ContrastRatio(Qt::white, Qt::black), 21.0);
  QCOMPARE(ContrastRatio(QColor(90, 90, 90), QColor(90, 90, 90)), 1.0);
  // The dark red of a light window on a dark one would not do.
  QVERIFY(ContrastRatio(QColor(176, 0, 0), QColor(45, 45, 45)) < 3.0);
}

}  // namespace zevo

// Builds the QApplication that the palette calls and the widgets need.
QTEST_MAIN(zevo::FixedColoursTest)
#include "FixedColoursTest.moc"
