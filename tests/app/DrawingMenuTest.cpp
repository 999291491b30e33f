// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing's context menu: zoom and scroll, the picture saved to scale, printed and copied,
// and "Replay slowly".
#include "app/DrawingMenu.h"

#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include "FileBytes.h"
#include "ProgramWindowsFixture.h"
#include "app/AppTexts.h"
#include "app/FormZevo.h"
#include "app/Settings.h"
#include "host/RecordingLogList.h"
#include "host/RecordingMessageBox.h"
#include "language/TextEditor.h"
#include "preview/Surface.h"

namespace zevo {
namespace {

// Most tests start from a TestedWindow, whose Test has already drawn this square, then trigger the
// menu's actions, call its methods or send keys and wheel turns. Results are read from the view's
// pixels, files in temporary folders, the clipboard or the dialogs' journal, where the scripted
// dialogs and boxes leave what they were asked. The replay tests call ReplayTick() themselves
// instead of waiting for the timer, so the number of steps run is exact. The sharp bitmap's test
// builds its own workbench and menu, because it needs a canvas of another pixel ratio.
constexpr char kSquare[] = "PEN DOWN\nREPEAT 4 [ FORWARD 50\nRIGHT 90 ]\nPEN UP *";

// The main window after a Test of program, shown at its designed size.
struct TestedWindow : ProgramWindowsFixture {
  // The window is shown before the Test runs. Button1Click() may return while the preview is still
  // running, which WaitsForAPreviewStillRunning relies on; kSquare's drawing is read by the tests
  // right after construction.
  explicit TestedWindow(const char* program) {
    form.show();
    form.Memo1->setPlainText(QString::fromLatin1(program));
    form.Button1Click();
  }
  // Refers to the form's own menu. The fixture is the base class and so is complete before this
  // reference is bound.
  DrawingMenu& menu = *form.Image1Menu;
};

// Qt counts 120 units of angle to a wheel notch, so -1 gives -120, a turn towards the user. The
// pixel delta stays empty, which leaves the angle as the only measure of the turn. sendEvent()
// delivers at once, so the view has reacted when this returns.
void Wheel(QWidget& widget, QPoint at, int notches, Qt::KeyboardModifiers modifiers) {
  QWheelEvent event(at, widget.mapToGlobal(at), QPoint(), QPoint(0, notches * 120), Qt::NoButton,
                    modifiers, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&widget, &event);
}

}  // namespace

// QtTest runs a slot ending in _data first and then its namesake once for each row.
class DrawingMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void HasItsItemsInOrder();
  void ZoomsAndScrollsWithoutChangingTheBitmap();
  // Runs before each test and each data row, so that nothing one of them leaves in the settings
  // file, such as a folder, decides what the next one sees.
  void init() { QSettings(Settings().FileName(), QSettings::IniFormat).clear(); }
  void ChoosesTheFormatTheNameSays_data();
  void ChoosesTheFormatTheNameSays();
  void AsksBeforeReplacingByTheNameThePictureGets_data();
  void AsksBeforeReplacingByTheNameThePictureGets();
  void ProposesTheProgramsNameInTheLastPicturesFolder();
  void SavesThePictureToScale();
  void SavesASharpBitmapAtTheSameScale();
  void PrintsThePictureToScale();
  void CopiesThePicture();
  void ReplaysTheTestStepByStepAndEndsOnItsDrawing();
  void EscATextChangeAndTestEndTheReplay();
  void PausesAndStepsWithTheKeysWhilePaused();
  void WaitsForAPreviewStillRunning();
};

void DrawingMenuTest::HasItsItemsInOrder() {
  TestedWindow window(kSquare);
  QStringList items;
  for (const QAction* action : window.menu.Menu->actions()) items << action->text();
  // A separator is an action with an empty text, hence the two empty strings.
  QCOMPARE(items,
           (QStringList{"Save the picture...", "Print...", "Copy", "", "Fit", "100 %", "200 %", "",
                        "Replay slowly", "Stop the replay (Esc)", "Pause the replay (Space)"}));
  QCOMPARE(window.menu.ReplayActions.size(), texts::kReplaySpeeds.size());
  // With this policy the widget emits customContextMenuRequested instead of handling the click
  // itself; the pause test emits that signal by hand.
  QCOMPARE(window.form.Image1->contextMenuPolicy(), Qt::CustomContextMenu);
}

void DrawingMenuTest::ZoomsAndScrollsWithoutChangingTheBitmap() {
  TestedWindow window(kSquare);
  ImageView& view = *window.form.Image1;
  // A deep copy, so that the comparison at the end is with the pixels as they were and not with
  // the bitmap itself.
  const QImage drawn = window.form.Drawing().copy();
  // Takes what the view paints, in a fixed format, so that its pixels can be compared with the
  // bitmap's.
  const auto shown = [&] { return view.grab().toImage().convertToFormat(QImage::Format_RGB32); };
  const QImage atOneToOne = shown();
  QVERIFY(!view.HorizontalBar->isVisible() && !view.VerticalBar->isVisible());
  window.menu.Zoom200Action->trigger();
  QCOMPARE(view.Zoom(), 2.0);
  // The scroll bars show where the view is on the picture, twice the view's size.
  const QSize area(window.form.Bench().DrawingArea().width,
                   window.form.Bench().DrawingArea().height);
  QCOMPARE(view.PictureSize(), QSizeF(area));
  QVERIFY(view.HorizontalBar->isVisible() && view.VerticalBar->isVisible());
  // A scroll bar's maximum is the whole length less one page, so the two add up to the zoomed
  // width. With an area 400 wide and a page of 400, the maximum would be 400 and the sum 800.
  QCOMPARE(view.HorizontalBar->maximum() + view.HorizontalBar->pageStep(), 2 * area.width());
  QCOMPARE(view.VerticalBar->value(), 0);
  // Each pixel of the bitmap shows as two by two, from the top-left corner.
  const QImage twice = shown();
  // The point (10, 10) of the bitmap must show at (20, 20) and (21, 21). The last point is half
  // the view's centre, so that doubling it stays inside the view.
  for (const QPoint p : {QPoint(10, 10), QPoint(100, 120), view.rect().center() / 2}) {
    QCOMPARE(twice.pixel(2 * p), drawn.pixel(p));
    QCOMPARE(twice.pixel(2 * p + QPoint(1, 1)), drawn.pixel(p));
  }
  // The wheel scrolls by a notch's pixels at the zoom; Ctrl and the wheel zoom around the cursor.
  Wheel(view, QPoint(50, 50), -1, Qt::NoModifier);
  // The origin counts in the picture's pixels and the bar in the screen's: one notch moves the bar
  // by 40, which at zoom 2 is 20 pixels of the picture.
  QCOMPARE(view.Origin(), QPointF(0, 20));
  QCOMPARE(view.VerticalBar->value(), 40);
  view.HorizontalBar->setValue(view.HorizontalBar->maximum());
  QCOMPARE(view.Origin().x() * 2 + view.HorizontalBar->pageStep(), 2.0 * area.width());
  view.HorizontalBar->setValue(0);
  // The picture's point under the cursor is the origin plus the cursor divided by the zoom: (0,
  // 20) + (100, 80) / 2 = (50, 60). After zooming, the same sum with the new origin and zoom must
  // give the same point.
  const QPointF under = view.Origin() + QPointF(100, 80) / view.Zoom();
  Wheel(view, QPoint(100, 80), 1, Qt::ControlModifier);
  QCOMPARE(view.Zoom(), 2.0 * ImageView::kZoomStep);
  QCOMPARE(view.Origin() + QPointF(100, 80) / view.Zoom(), under);
  // Fit fills the view with the picture, which is the drawing area's size.
  window.menu.FitAction->trigger();
  QCOMPARE(view.Zoom(), 1.0);
  QVERIFY(!view.HorizontalBar->isVisible() && !view.VerticalBar->isVisible());
  QCOMPARE(view.PictureSize() * view.Zoom(), QSizeF(view.size()));
  // Going back to 100 % must also bring the origin back to the corner; otherwise the grabbed view
  // would differ from the first one.
  window.menu.Zoom100Action->trigger();
  QCOMPARE(view.Origin(), QPointF(0, 0));
  QCOMPARE(shown(), atOneToOne);
  QCOMPARE(window.form.Drawing(), drawn);
}

// A name with the extension of a picture format gets that format whatever the filter, so that
// "x.png" never holds an SVG; any other name follows the filter.
void DrawingMenuTest::ChoosesTheFormatTheNameSays_data() {
  // The filter is the index of the one chosen in the dialog: 0 for PNG and 1 for SVG, as the two
  // bare rows show.
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("filter");
  QTest::addColumn<QString>("saved");
  QTest::addColumn<bool>("svg");
  QTest::newRow("bare, PNG filter") << "x" << 0 << "x.png" << false;
  QTest::newRow("bare, SVG filter") << "x" << 1 << "x.svg" << true;
  QTest::newRow(".png, SVG filter") << "x.png" << 1 << "x.png" << false;
  QTest::newRow(".svg, PNG filter") << "x.svg" << 0 << "x.svg" << true;
  // The extension is recognised in capitals too, and the name keeps its spelling.
  QTest::newRow(".SVG in capitals") << "x.SVG" << 0 << "x.SVG" << true;
  // An extension that names no picture format is kept as it is, with nothing appended; the filter
  // then decides the format alone.
  QTest::newRow("another extension") << "x.pic" << 1 << "x.pic" << true;
}

void DrawingMenuTest::ChoosesTheFormatTheNameSays() {
  QFETCH(QString, typed);
  QFETCH(int, filter);
  QFETCH(QString, saved);
  QFETCH(bool, svg);
  const PictureChoice choice = ChoosePicture(typed, filter);
  QCOMPARE(choice.fileName, saved);
  QCOMPARE(choice.format == PictureFormat::kSvg, svg);
}

// "keep.png" exists (a file of text): the name typed may gain its extension first.
void DrawingMenuTest::AsksBeforeReplacingByTheNameThePictureGets_data() {
  // answers holds the replies to the question about replacing, and dialogs counts how often the
  // picture dialog opens.
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("filter");
  QTest::addColumn<QList<bool>>("answers");
  QTest::addColumn<bool>("replaced");
  QTest::addColumn<int>("dialogs");
  // "keep" becomes keep.png, which exists, so the question comes up. "No" opens the dialog again,
  // where no answer is left and it counts as cancelled: two dialogs, and the file stays.
  QTest::newRow("gains .png, No, then Cancel") << "keep" << 0 << QList<bool>{false} << false << 2;
  QTest::newRow("gains .png, Yes") << "keep" << 0 << QList<bool>{true} << true << 1;
  QTest::newRow("typed whole, Yes") << "keep.png" << 0 << QList<bool>{true} << true << 1;
  // The name becomes keep.svg, which does not exist: no question is asked, and keep.png is left
  // alone.
  QTest::newRow("gains .svg: a new file") << "keep" << 1 << QList<bool>{} << false << 1;
}

void DrawingMenuTest::AsksBeforeReplacingByTheNameThePictureGets() {
  QFETCH(QString, typed);
  QFETCH(int, filter);
  QFETCH(QList<bool>, answers);
  QFETCH(bool, replaced);
  QFETCH(int, dialogs);
  TestedWindow window(kSquare);
  QTemporaryDir dir;
  const QString keep = dir.filePath(QStringLiteral("keep.png"));
  // Text under a picture's name: whether the file was replaced can then be told from its first
  // bytes.
  WriteBytes(keep, "a file of text");
  auto* dialog = new ScriptedPictureDialog(window.journal);
  // The menu owns the dialog from here on; the raw pointer serves only to script its answer.
  window.menu.PictureDialog1.reset(dialog);
  dialog->Answer(PictureAnswer{dir.filePath(typed), filter});
  for (const bool answer : answers) window.boxes.AnswerReplace(answer);
  window.menu.SavePictureAction->trigger();
  const QStringList asked = window.journal.entries.filter(QStringLiteral("Confirm: "));
  // One question for each scripted answer, so a row with no answers also proves that nothing was
  // asked.
  QCOMPARE(asked.size(), static_cast<qsizetype>(answers.size()));
  if (!asked.isEmpty()) {
    QCOMPARE(asked.front(),
             QStringLiteral("Confirm: %1 already exists.\nDo you want to replace it?").arg(keep));
  }
  QCOMPARE(window.journal.entries.filter(QStringLiteral("picture from ")).size(), dialogs);
  // The second dialog proposes the completed name, keep.png, and not the "keep" that was typed.
  if (dialogs > 1) QCOMPARE(window.journal.entries.last(), "picture from '" + keep + "'");
  // A PNG file begins with these four bytes, which the text written above does not.
  QCOMPARE(ReadBytes(keep).startsWith("\x89PNG"), replaced);
  if (!replaced && answers.isEmpty()) QVERIFY(QFile::exists(dir.filePath("keep.svg")));
}

// The program's name with the picture's extension: in its folder at first, then in the folder
// where the last picture went.
void DrawingMenuTest::ProposesTheProgramsNameInTheLastPicturesFolder() {
  TestedWindow window(kSquare);
  QTemporaryDir programs;
  QTemporaryDir pictures;
  window.form.SaveDialog1->SetFileName(programs.filePath(QStringLiteral("star.ZVO")));
  auto* dialog = new ScriptedPictureDialog(window.journal);
  window.menu.PictureDialog1.reset(dialog);
  // Just one answer for three openings: the first saves a picture and so sets the folder, while
  // the later two are cancelled. The name each one proposes is still written to the journal.
  dialog->Answer(PictureAnswer{pictures.filePath(QStringLiteral("first")), 0});
  window.menu.SavePictureAction->trigger();
  window.menu.SavePictureAction->trigger();
  // Without a program name the proposal falls back to "drawing.png", still in the last picture's
  // folder.
  window.form.SaveDialog1->SetFileName(QString());
  window.menu.SavePictureAction->trigger();
  QCOMPARE(
      window.journal.entries,
      QStringList({"picture from '" + programs.filePath(QStringLiteral("star.png")) + "'",
                   "picture from '" + pictures.filePath(QStringLiteral("star.png")) + "'",
                   "picture from '" + pictures.filePath(QStringLiteral("drawing.png")) + "'"}));
}

void DrawingMenuTest::SavesThePictureToScale() {
  TestedWindow window(kSquare);
  const TurtleState& turtle = window.form.Bench().Turtle();
  const ImageSize area = window.form.Bench().DrawingArea();
  QTemporaryDir dir;
  window.menu.SavePicture(ChoosePicture(dir.filePath(QStringLiteral("square")), 0));
  const QImage png(dir.filePath(QStringLiteral("square.png")));
  QCOMPARE(png.size(), QSize(area.width, area.height));
  // A grid step is a centimetre, so GridStep pixels go to each centimetre and a hundred times as
  // many to a metre. A step of 20 pixels would give 2000.
  QCOMPARE(png.dotsPerMeterX(), turtle.GridStep * 100);
  QCOMPARE(png.convertToFormat(QImage::Format_RGB32),
           window.form.Drawing().copy(0, 0, area.width, area.height));
  window.menu.SavePicture(ChoosePicture(dir.filePath(QStringLiteral("square")), 1));
  const QString svg = QString::fromUtf8(ReadBytes(dir.filePath(QStringLiteral("square.svg"))));
  const QRegularExpressionMatch size =
      QRegularExpression(QStringLiteral("width=\"([0-9.]+)mm\" height=\"([0-9.]+)mm\"")).match(svg);
  QVERIFY(size.hasMatch());
  // Pixels become millimetres by 10 / GridStep: at 20 pixels a step, 400 pixels would be 200 mm.
  // The tolerance leaves room for the rounding of the written decimals.
  QVERIFY(qAbs(size.captured(1).toDouble() - area.width * 10.0 / turtle.GridStep) < 0.01);
  QVERIFY(qAbs(size.captured(2).toDouble() - area.height * 10.0 / turtle.GridStep) < 0.01);
  // Vectors, not a bitmap: the square's four sides as one path in millimetres from the turtle's
  // start, the grid in a layer of its own.
  QVERIFY(!svg.contains(QStringLiteral("<image")));
  const double mm = 10.0 / turtle.GridStep;
  const double x = turtle.StartX * mm;
  const double y = turtle.StartY * mm;
  // Formats as the file does, with two decimals, since the path is looked for as text.
  const auto at = [](double east, double south) {
    return QString::asprintf("%.2f %.2f", east, south);
  };
  // FORWARD 50 first goes up, which is a smaller y, by 50 mm; each RIGHT 90 then turns clockwise,
  // to the right, down and back. %1 is used twice because the path ends where it began.
  const QString side = QStringLiteral("<path d=\"M %1 L %2 L %3 L %4 L %1\"/>")
                           .arg(at(x, y), at(x, y - 50), at(x + 50, y - 50), at(x + 50, y));
  const qsizetype drawing = svg.indexOf(QStringLiteral("<g id=\"drawing\""));
  QVERIFY(drawing > 0);
  // The search starts at the drawing's layer, so a path that stands before it in the file does not
  // count.
  QVERIFY2(svg.indexOf(side, drawing) > drawing, qPrintable(svg.mid(drawing)));
  QVERIFY(svg.contains(QStringLiteral("<g id=\"grid\"")));
  QVERIFY(svg.contains(QStringLiteral("<g id=\"travel\" display=\"none\"")));
}

// A bitmap for a screen of device pixel ratio 2 holds twice the pixels each way: the PNG says so
// in its resolution, the SVG keeps its millimetres.
void DrawingMenuTest::SavesASharpBitmapAtTheSameScale() {
  TextEditor editor{std::string_view(kSquare)};
  RecordingMessageBox message;
  RecordingLogList log;
  // The ratio is given to the constructor, so the workbench, view and menu are put together here
  // around this canvas. It is declared before the view, which holds a pointer to its image, and so
  // outlives it.
  QImageCanvas canvas(2);
  Workbench workbench(editor, message, log, canvas);
  workbench.SetUpSurface(Surface::kDesignedArea);
  editor.SetText("PEN DOWN FORWARD 50 *");
  workbench.Button1Click();
  DialogJournal journal;
  ScriptedMessageBoxes boxes{journal};
  ImageView view;
  view.SetImage(&canvas.Image());
  const ScriptedFileDialog programDialog(journal, QStringLiteral("save"));
  DrawingMenu menu(view, canvas, workbench, editor, boxes, programDialog);
  QTemporaryDir dir;
  menu.SavePicture(ChoosePicture(dir.filePath(QStringLiteral("line")), 0));
  menu.SavePicture(ChoosePicture(dir.filePath(QStringLiteral("line")), 1));
  const ImageSize area = Surface::kDesignedArea;
  const int gridStep = workbench.Turtle().GridStep;
  const QImage png(dir.filePath(QStringLiteral("line.png")));
  QCOMPARE(png.size(), QSize(2 * area.width, 2 * area.height));
  // Twice the pixels on the same centimetres means twice the resolution, so the picture's printed
  // size does not change.
  QCOMPARE(png.dotsPerMeterX(), 2 * gridStep * 100);
  const QString svg = QString::fromUtf8(ReadBytes(dir.filePath(QStringLiteral("line.svg"))));
  const QRegularExpressionMatch width =
      QRegularExpression(QStringLiteral("width=\"([0-9.]+)mm\"")).match(svg);
  QVERIFY(width.hasMatch());
  // Measured against the area's own width, not the doubled bitmap's: the ratio must not reach the
  // millimetres.
  QVERIFY(qAbs(width.captured(1).toDouble() - area.width * 10.0 / gridStep) < 0.01);
}

void DrawingMenuTest::PrintsThePictureToScale() {
  TestedWindow window(kSquare);
  QTemporaryDir dir;
  QPrinter printer(QPrinter::HighResolution);
  // Printing to a PDF file lets the test run without a printer.
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath(QStringLiteral("square.pdf")));
  const double gridStep = window.form.Bench().Turtle().GridStep;
  const QRectF printed = window.menu.PrintedRect(printer);
  // A grid step is a centimetre on paper.
  const double dotsPerCm = printer.resolution() / 2.54;
  QVERIFY(qAbs(printed.width() - window.form.Bench().DrawingArea().width / gridStep * dotsPerCm) <
          1);
  window.menu.PrintPicture(printer);
  QVERIFY(ReadBytes(dir.filePath(QStringLiteral("square.pdf"))).startsWith("%PDF"));
}

void DrawingMenuTest::CopiesThePicture() {
  TestedWindow window(kSquare);
  window.menu.CopyPictureAction->trigger();
  // Both sides are brought to one format, as the clipboard may hand the image back in another one
  // than it was given.
  QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
           window.menu.Picture().convertToFormat(QImage::Format_RGB32));
}

void DrawingMenuTest::ReplaysTheTestStepByStepAndEndsOnItsDrawing() {
  TestedWindow window(kSquare);
  ImageView& view = *window.form.Image1;
  const QImage drawn = window.form.Drawing().copy();
  window.menu.ReplayActions.back()->trigger();
  QVERIFY(window.menu.Replaying());
  // The last action is the speed of 100 steps a second: 1000 ms / 100 = 10 ms between ticks.
  QCOMPARE(window.menu.ReplayTimer->interval(), 10);
  // During a replay the view shows a canvas of the replay's own, which is how the Test's drawing
  // stays untouched.
  QVERIFY(view.Image() == &window.menu.ReplayCanvas()->Image());
  QVERIFY(view.Turtle().has_value());
  QStringList selected;
  QImage last;
  while (window.menu.Replaying()) {
    window.menu.ReplayTick();
    // The tick that ends the replay runs no step to record and puts the Test's drawing back, so
    // the loop leaves before reading the selection or the replay's canvas. last then holds the
    // picture after the final step.
    if (!window.menu.Replaying()) break;
    selected << window.form.Memo1->textCursor().selectedText();
    last = window.menu.ReplayCanvas()->Image().copy();
  }
  // REPEAT is a step once, on entering the loop, and not again for each round: 2 + 4 * 2 + 1 = 11
  // steps.
  QStringList expected{"PEN DOWN", "REPEAT 4"};
  for (int side = 0; side < 4; ++side)
    expected << "FORWARD 50"
             << "RIGHT 90";
  expected << "PEN UP";
  QCOMPARE(selected, expected);
  // The replay drew the moves as the Test drew them: the pictures differ only at the PEN
  // markers, which both stand at the square's start.
  const TurtleState& turtle = window.form.Bench().Turtle();
  const QPoint start(turtle.StartX, turtle.StartY);
  int differing = 0;
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) {
      if (last.pixel(x, y) == drawn.pixel(x, y)) continue;
      ++differing;
      // Names the first pixel that differs further than 12 pixels, across and down added up, from
      // the start.
      QVERIFY2((QPoint(x, y) - start).manhattanLength() <= 12,
               qPrintable(QStringLiteral("%1 %2").arg(x).arg(y)));
    }
  }
  // Some pixels must differ, as the markers do; none at all could mean that the image was compared
  // with itself.
  QVERIFY(differing > 0);
  // Once ended, the Test's drawing shows again, unchanged.
  QVERIFY(view.Image() == &window.form.Drawing());
  QVERIFY(!view.Turtle().has_value());
  QCOMPARE(window.form.Drawing(), drawn);
}

void DrawingMenuTest::EscATextChangeAndTestEndTheReplay() {
  TestedWindow window(kSquare);
  window.form.activateWindow();
  // The key stroke among the stops needs the window to be active.
  QVERIFY(QTest::qWaitForWindowActive(&window.form));
  // The rounds build on each other: the second changes the text, and the third can still start a
  // replay, since it plays the last Test's steps and not the text as it now stands.
  const std::vector<std::function<void()>> stops{
      [&] { QTest::keyClick(window.form.Memo1, Qt::Key_Escape); },
      [&] { window.form.Memo1->insertPlainText(QStringLiteral(" ")); },
      [&] { window.form.Button1Click(); },
  };
  for (const auto& stop : stops) {
    window.menu.StartReplay(5);
    // Five steps a second: 1000 ms / 5 = 200 ms. The tick below is called by hand, so the test
    // does not wait for it.
    QCOMPARE(window.menu.ReplayTimer->interval(), 200);
    window.menu.ReplayTick();
    QVERIFY(window.menu.Replaying());
    stop();
    QVERIFY(!window.menu.Replaying());
    QVERIFY(window.form.Image1->Image() == &window.form.Drawing());
  }
}

// Space pauses, the arrow keys step forward and back, Space again resumes; the keys reach the
// replay with the editor focused, and its text stays as it was.
void DrawingMenuTest::PausesAndStepsWithTheKeysWhilePaused() {
  TestedWindow window(kSquare);
  window.form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window.form));
  DrawingMenu& menu = window.menu;
  ProgramEditor& memo = *window.form.Memo1;
  const QString text = memo.toPlainText();
  menu.StartReplay(1);
  QTest::keyClick(&memo, Qt::Key_Right);  // not paused: the replay goes on at its pace
  QCOMPARE(menu.ReplayStepsRun(), std::size_t{0});
  // These two steps are PEN DOWN and REPEAT 4; the next one, FORWARD 50, is the first to move the
  // turtle.
  menu.ReplayTick();
  menu.ReplayTick();
  QTest::keyClick(&memo, Qt::Key_Space);
  QVERIFY(menu.ReplayPaused());
  QVERIFY(!menu.ReplayTimer->isActive());
  // Copied, because the replay goes on drawing on the same canvas; stepping back must give exactly
  // this picture again.
  const QImage afterTwo = menu.ReplayCanvas()->Image().copy();
  QTest::keyClick(&memo, Qt::Key_Right);
  QCOMPARE(menu.ReplayStepsRun(), std::size_t{3});
  QCOMPARE(memo.textCursor().selectedText(), QStringLiteral("FORWARD 50"));
  QVERIFY(menu.ReplayCanvas()->Image() != afterTwo);
  QTest::keyClick(&memo, Qt::Key_Left);
  QCOMPARE(menu.ReplayStepsRun(), std::size_t{2});
  QCOMPARE(memo.textCursor().selectedText(), QStringLiteral("REPEAT 4"));
  QCOMPARE(menu.ReplayCanvas()->Image(), afterTwo);
  // Three steps back from step 2: the third has nothing left to undo. The count is unsigned, so it
  // has to stop at 0 and not wrap round.
  QTest::keyClick(&memo, Qt::Key_Left);
  QTest::keyClick(&memo, Qt::Key_Left);
  QTest::keyClick(&memo, Qt::Key_Left);
  QCOMPARE(menu.ReplayStepsRun(), std::size_t{0});
  // Asks for the menu as a right click would; the item's text is read while the menu is up and
  // must offer to resume.
  emit window.form.Image1->customContextMenuRequested(QPoint(5, 5));
  QCOMPARE(menu.PauseReplayAction->text(), QStringLiteral("Resume the replay (Space)"));
  menu.Menu->hide();
  QTest::keyClick(&memo, Qt::Key_Space);
  QVERIFY(!menu.ReplayPaused());
  QVERIFY(menu.ReplayTimer->isActive());
  // Space and the arrow keys went to the focused editor, yet the replay took them: no blank was
  // typed into the program.
  QCOMPARE(memo.toPlainText(), text);
  QVERIFY(menu.Replaying());
}

// The worker is still writing the steps: nothing to replay until the preview has ended.
void DrawingMenuTest::WaitsForAPreviewStillRunning() {
  // The nested loops keep the preview going, so that it is still running when the window is ready;
  // the first check makes sure of that.
  TestedWindow window("REPEAT 0 [ REPEAT 0 [ REPEAT 0 [ FORWARD 1 ] ] ] *");
  QVERIFY(window.form.Bench().RunningPreview() != nullptr);
  // Refused without a message or a wait: the call simply leaves no replay running.
  window.menu.StartReplay(100);
  QVERIFY(!window.menu.Replaying());
  window.form.Button1Click();  // stops the preview, keeping what it drew
  QVERIFY(window.form.Bench().RunningPreview() == nullptr);
  // The steps written before the stop are enough to replay, though the program never reached its
  // end.
  window.menu.StartReplay(100);
  QVERIFY(window.menu.Replaying());
}

}  // namespace zevo

QTEST_MAIN(zevo::DrawingMenuTest)
#include "DrawingMenuTest.moc"
