// SPDX-License-Identifier: GPL-3.0-or-later
// The picture is the drawing area's part of the bitmap, never the bitmap itself, so that nothing
// here changes what the Test drew; the replay draws on a bitmap of its own.
#include "app/DrawingMenu.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPrintDialog>
#include <algorithm>

#include "app/AppTexts.h"
#include "app/GuardedAction.h"
#include "app/QtPictureDialog.h"
#include "app/Translated.h"
#include "host/ActionError.h"
#include "qtcanvas/PictureScale.h"
#include "workbench/PlotterSvg.h"

namespace zevo {
namespace {

// Saves, prints and copies the drawing area's picture, and steps through the last Test's replay.
// StartReplay makes a canvas, builds the SlowReplay on it, points the view at it and starts the
// timer; a tick then draws one step and moves the turtle mark, until Step returns false or
// StopReplay is called. A replay exists while replay_ is set and is paused while the timer is also
// stopped, so no separate flag has to be kept in agreement.
constexpr double kCmPerInch = 2.54;
constexpr int kTimerFloorMs = 10;

}  // namespace

// The view is the parent and deletes this object. The other arguments are kept as references, so
// they must outlive the menu.
DrawingMenu::DrawingMenu(ImageView& view, const QImageCanvas& drawing, Workbench& workbench,
                         Editor& editor, MessageBoxes& messageBoxes,
                         const FileDialog& programDialog)
    : QObject(&view),
      PictureDialog1(std::make_unique<QtPictureDialog>(*view.window())),
      view_(view),
      drawing_(drawing),
      workbench_(workbench),
      editor_(editor),
      messageBoxes_(messageBoxes),
      programDialog_(programDialog) {
  CreateMenu();
  ReplayTimer = new QTimer(this);
  connect(ReplayTimer, &QTimer::timeout, this, [this] { Guarded([this] { ReplayTick(); }); });
  stopShortcut_ = new QShortcut(QKeySequence(Qt::Key_Escape), view.window());
  // Enabled only during a replay, so that Escape is left to the window's other uses the rest of
  // the time.
  stopShortcut_->setEnabled(false);
  connect(stopShortcut_, &QShortcut::activated, this, [this] { StopReplay(); });
  view.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&view, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { ShowMenu(at); });
}

void DrawingMenu::CreateMenu() {
  Menu = new QMenu(&view_);
  Menu->setObjectName(QStringLiteral("DrawingMenu"));
  const auto item = [this](QMenu* menu, const TableText& text,
                           const std::function<void()>& handler) {
    QAction* action = menu->addAction(Translated(text));
    // The handler is captured by copy because the function object passed to item is a temporary
    // that is gone before the action can trigger.
    connect(action, &QAction::triggered, this, [this, handler] { Guarded(handler); });
    return action;
  };
  SavePictureAction = item(Menu, texts::kSavePictureItem, [this] {
    if (const auto choice =
            AskForPicture(*PictureDialog1, messageBoxes_, Translated(texts::kSavePictureCaption),
                          programDialog_.FileName()))
      SavePicture(*choice);
  });
  PrintPictureAction = item(Menu, texts::kPrintPictureItem, [this] {
    QPrinter printer;
    QPrintDialog dialog(&printer, view_.window());
    // Modal to the main window alone: the brick window's "Cancel transfer" stays at hand.
    dialog.setWindowModality(Qt::WindowModal);
    if (dialog.exec() == QDialog::Accepted) PrintPicture(printer);
  });
  CopyPictureAction = item(Menu, texts::kCopyPictureItem, [this] { CopyPicture(); });
  Menu->addSeparator();
  FitAction = item(Menu, texts::kFitItem, [this] { view_.FitZoom(); });
  Zoom100Action = item(Menu, texts::kZoom100Item, [this] { view_.SetZoom(1.0); });
  Zoom200Action = item(Menu, texts::kZoom200Item, [this] { view_.SetZoom(2.0); });
  Menu->addSeparator();
  ReplayMenu = Menu->addMenu(Translated(texts::kReplayMenu));
  // Speeds and item texts are paired by index, so both tables need the same order and length.
  for (std::size_t i = 0; i < texts::kReplaySpeeds.size(); ++i) {
    const int speed = texts::kReplaySpeeds[i];
    ReplayActions.push_back(
        item(ReplayMenu, texts::kReplaySpeedItems[i], [this, speed] { StartReplay(speed); }));
  }
  StopReplayAction = item(Menu, texts::kStopReplayItem, [this] { StopReplay(); });
  PauseReplayAction = item(Menu, texts::kPauseReplayItem, [this] { PauseOrResumeReplay(); });
}

void DrawingMenu::ShowMenu(const QPoint& at) {
  // Enabled states and the Pause or Resume text are refreshed only here, as the menu opens; the
  // methods behind the items therefore check the state again themselves.
  ReplayMenu->setEnabled(CanReplay());
  StopReplayAction->setEnabled(Replaying());
  PauseReplayAction->setEnabled(Replaying());
  PauseReplayAction->setText(
      Translated(ReplayPaused() ? texts::kResumeReplayItem : texts::kPauseReplayItem));
  Menu->popup(view_.mapToGlobal(at));
}

// A preview on its worker is still writing the steps.
bool DrawingMenu::CanReplay() const {
  return workbench_.RunningPreview() == nullptr && !workbench_.LastReplay().Steps().empty();
}

void DrawingMenu::Guarded(const std::function<void()>& handler) const {
  RunGuarded(messageBoxes_, handler);
}

// A grid step is a centimetre on the plotter's paper while lengths are not divided.
double DrawingMenu::PixelsPerCm() const {
  const TurtleState& turtle = workbench_.Turtle();
  // A grid step of zero or less counts as one pixel per centimetre, which also keeps PrintedRect
  // from dividing by zero.
  if (turtle.GridStep <= 0) return 1.0;
  // A grid step of 40 pixels with a divisor of 2 gives 20 pixels per centimetre.
  return static_cast<double>(turtle.GridStep) / std::max(1, turtle.ScaleDivisor);
}

QImage DrawingMenu::Picture() const {
  return drawing_.Visible(workbench_.DrawingArea());
}

void DrawingMenu::SavePicture(const PictureChoice& choice) const {
  WritePicture(choice.fileName, choice.format == PictureFormat::kSvg
                                    ? QByteArray::fromStdString(DrawingSvg())
                                    : PicturePng());
}

// A bitmap for a high-resolution screen holds its device pixel ratio times as many pixels.
QByteArray DrawingMenu::PicturePng() const {
  const QImage picture = Picture();
  return PngAtScale(picture, PixelsPerCm() * picture.devicePixelRatio());
}

// The drawing area's page with its grid and the last Test's path, as vectors in millimetres.
std::string DrawingMenu::DrawingSvg() const {
  const PlotterPage page = PageOfDrawingArea(workbench_.Turtle(), workbench_.DrawingArea());
  PlotterSvg svg(page.widthMm, page.heightMm);
  svg.AddGrid({0, 0, page.widthMm, page.heightMm}, 0, 0);
  svg.AddPath(workbench_.LastPreviewPath(), page.startEastMm, page.startSouthMm, kPenLayers);
  return svg.Text();
}

QRectF DrawingMenu::PrintedRect(const QPrinter& printer) const {
  const QSizeF picture = Picture().deviceIndependentSize();
  const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
  // Printer dots per inch over picture pixels per inch: at 20 pixels per centimetre (50.8 per
  // inch) and 508 dpi the factor is 10, so a picture 200 pixels wide takes 2000 dots, which is 10
  // cm.
  QSizeF printed = picture * (printer.resolution() / (PixelsPerCm() * kCmPerInch));
  if (printed.width() > page.width() || printed.height() > page.height()) {
    printed.scale(page.size(), Qt::KeepAspectRatio);
  }
  return {QPointF(0, 0), printed};
}

void DrawingMenu::PrintPicture(QPrinter& printer) const {
  QPainter painter;
  if (!painter.begin(&printer)) throw ActionError(texts::kCannotPrint);
  painter.drawImage(PrintedRect(printer), Picture());
  painter.end();
}

void DrawingMenu::CopyPicture() const {
  QGuiApplication::clipboard()->setImage(Picture());
}

void DrawingMenu::StartReplay(int stepsPerSecond) {
  // Choosing a speed during a replay starts again from the first step. The old replay ends even if
  // CanReplay then refuses a new one.
  StopReplay();
  if (!CanReplay()) return;
  // The canvas and the area must be set before MakeReplay, which uses both.
  replayCanvas_ = std::make_unique<QImageCanvas>(drawing_.Image().devicePixelRatio());
  replayArea_ = workbench_.DrawingArea();
  MakeReplay();
  if (!editor_.HasFocus()) editor_.GiveFocus();  // the selection shows in the focused editor
  view_.SetImage(&replayCanvas_->Image());
  ShowTurtle();
  stopShortcut_->setEnabled(true);
  // Installed on the application to see keys whichever widget has the focus; eventFilter narrows
  // them to this window.
  QCoreApplication::instance()->installEventFilter(this);
  // 10 steps a second give 100 ms; 500 would give 2 ms and are held at the 10 ms floor. A speed of
  // zero or less counts as one step a second.
  replayIntervalMs_ = std::max(kTimerFloorMs, 1000 / std::max(1, stepsPerSecond));
  ReplayTimer->start(replayIntervalMs_);
}

// A replay from the start, on the replay's own bitmap cleared for it.
void DrawingMenu::MakeReplay() {
  // Uses the area stored by StartReplay, not the current one, so that StepBack redraws at the size
  // the replay began with.
  replay_ = std::make_unique<SlowReplay>(workbench_.LastReplay(), workbench_.Front(), editor_,
                                         *replayCanvas_, replayArea_,
                                         static_cast<double>(workbench_.Turtle().Heading.Value()));
}

void DrawingMenu::PauseOrResumeReplay() {
  if (!Replaying()) return;
  if (ReplayTimer->isActive()) {
    ReplayTimer->stop();
  } else {
    ReplayTimer->start(replayIntervalMs_);
  }
}

void DrawingMenu::StepForward() {
  if (!ReplayPaused() || replay_->Done()) return;
  // Unlike in ReplayTick, the result is not acted on: a paused replay stays on view after its last
  // step.
  replay_->Step();
  ShowTurtle();
}

void DrawingMenu::StepBack() {
  if (!ReplayPaused() || replay_->StepsRun() == 0) return;
  // Steps are not undone but run again: after 5 steps the replay is rebuilt and 4 are run. The
  // count is read first because MakeReplay replaces replay_.
  const std::size_t steps = replay_->StepsRun() - 1;
  MakeReplay();
  for (std::size_t i = 0; i < steps; ++i) replay_->Step();
  ShowTurtle();
}

bool DrawingMenu::eventFilter(QObject* watched, QEvent* event) {
  const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
  auto* widget = qobject_cast<QWidget*>(watched);
  // Keys for other windows, such as a dialog, pass through, as do events whose receiver is not a
  // widget.
  if (!key || !Replaying() || widget == nullptr || widget->window() != view_.window()) {
    return QObject::eventFilter(watched, event);
  }
  const int pressed = static_cast<QKeyEvent*>(event)->key();
  // Modifiers are not looked at, so Ctrl+Left counts as Left. Escape is not taken here and reaches
  // stopShortcut_.
  if (pressed != Qt::Key_Space && pressed != Qt::Key_Left && pressed != Qt::Key_Right) {
    return QObject::eventFilter(watched, event);
  }
  // The key's override is taken, so that no editor takes it; the press itself acts.
  if (event->type() == QEvent::KeyPress) {
    Guarded([this, pressed] {
      if (pressed == Qt::Key_Space) PauseOrResumeReplay();
      if (pressed == Qt::Key_Right) StepForward();
      if (pressed == Qt::Key_Left) StepBack();
    });
  }
  // Accepting a ShortcutOverride makes Qt deliver the key as an ordinary press instead of firing a
  // shortcut bound to it; that press then comes through this filter and acts.
  event->accept();
  return true;
}

void DrawingMenu::ReplayTick() {
  if (replay_ == nullptr) return;
  if (!replay_->Step()) return StopReplay();
  ShowTurtle();
}

void DrawingMenu::ShowTurtle() {
  const PixelPoint at = replay_->TurtleAt();
  view_.SetTurtle(TurtleMark{QPointF(at.x, at.y), replay_->Heading()});
}

void DrawingMenu::AreaLaidOut(ImageSize area) {
  // replayArea_ keeps its last size after a replay ends, so this may call StopReplay with nothing
  // running, which does no harm.
  if (area.width != replayArea_.width || area.height != replayArea_.height) StopReplay();
}

void DrawingMenu::StopReplay() {
  ReplayTimer->stop();
  QCoreApplication::instance()->removeEventFilter(this);
  stopShortcut_->setEnabled(false);
  // The lines above can be repeated freely: stopping an idle timer or removing a filter that is
  // not installed has no effect.
  if (replay_ == nullptr) return;
  replay_.reset();
  view_.SetTurtle(std::nullopt);
  // The view was given the address of the replay canvas's image, so it is pointed back at the
  // Test's drawing before that canvas is freed. replay_, built on the same canvas, has gone before
  // it too.
  view_.SetImage(&drawing_.Image());
  replayCanvas_.reset();
}

}  // namespace zevo
