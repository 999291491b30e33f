// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: controls at their designed places, the layout on paint and resize, the menu,
// the document commands with the save prompt, and the workbench's actions behind the buttons.
#include "app/FormZevo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPropertyAnimation>
#include <QTextBlock>
#include <algorithm>
#include <chrono>

#include "app/AppTexts.h"
#include "app/BrickIcon.h"
#include "app/DesignScale.h"
#include "app/FixedColours.h"
#include "app/FormHelp.h"
#include "app/FormSlot.h"
#include "app/GuardedAction.h"
#include "app/LinkStatus.h"
#include "app/ProgramFile.h"
#include "app/QtFileDialog.h"
#include "app/Settings.h"
#include "app/Translated.h"
#include "app/WindowPlacement.h"
#include "brick/ControlData.h"
#include "device/TowerLink.h"
#include "language/ErrorCodes.h"
#include "language/ErrorLine.h"
#include "plotter/ResidentLayout.h"

namespace zevo {
namespace {

// A preview that ends within this moment ends inside its click, as a short one always did; a
// longer one goes on beside the event loop and shows its progress.
constexpr std::chrono::milliseconds kPreviewMoment{200};
constexpr std::chrono::milliseconds kPreviewTick{40};
constexpr int kProgressSteps = 1000;
constexpr int kProgressHeight = 22;
constexpr std::chrono::milliseconds kSentLineStays{5000};
constexpr std::chrono::milliseconds kSentLineFades{1000};

QRect DesignedPlace() {
  return DesignScale::OfPrimaryScreen().Rect(142, 94, 712, 552);
}

// A control that fills its own background is repainted alone, without the window beneath it:
// only the window's own area runs FormPaint.
template <typename Control>
Control* Placed(Control* control, const char* name, const QRect& place) {
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(place);
  control->setAutoFillBackground(true);
  return control;
}

// Qt repaints a whole window when it becomes active or inactive if its inactive colours differ
// from its active ones, as many desktop themes make them. Any repaint of this window's own area
// lays it out again and wipes the drawing, so the window shows its active colours throughout.
void KeepActiveColoursWhenInactive(QWidget& window) {
  QPalette palette = window.palette();
  for (int role = 0; role < QPalette::NColorRoles; ++role) {
    const auto colorRole = static_cast<QPalette::ColorRole>(role);
    palette.setBrush(QPalette::Inactive, colorRole, palette.brush(QPalette::Active, colorRole));
  }
  window.setPalette(palette);
}

QRect NotNegative(const QRect& rect) {
  return {rect.topLeft(), QSize(std::max(rect.width(), 0), std::max(rect.height(), 0))};
}

}  // namespace

TFormZevo::TFormZevo(MessageBoxes& messageBoxes, std::unique_ptr<FileDialog> openDialog,
                     std::unique_ptr<FileDialog> saveDialog)
    : Memo1(new ProgramEditor),
      ListBox1(new QListWidget),
      OpenDialog1(std::move(openDialog)),
      SaveDialog1(std::move(saveDialog)),
      messageBoxes_(messageBoxes),
      editor_(*Memo1),
      log_(*ListBox1),
      hostLoop_(*this, messageBoxes_),
      brick1Station_(
          hostLoop_,
          [this](const std::string& path, Phrase& problem) { return OpenDevice(path, problem); },
          LinkThreading::ForWireLinks, resident::ProgramVariables()),
      workbench_(editor_, messageBoxes_, log_, canvas_,
                 {brick1Station_.Control(), hostLoop_, slotChoice_}) {
  setObjectName(QStringLiteral("FormZevo"));
  setWindowTitle(Translated(texts::kMainCaption));
  setFont(DesignScale::OfPrimaryScreen().SansSerif(14));
  KeepActiveColoursWhenInactive(*this);
  if (!OpenDialog1) {
    OpenDialog1 = std::make_unique<QtFileDialog>(*this, QtFileDialog::Kind::kOpen,
                                                 QStringLiteral("OpenDialog1"));
  }
  if (!SaveDialog1) {
    SaveDialog1 = std::make_unique<QtFileDialog>(*this, QtFileDialog::Kind::kSave,
                                                 QStringLiteral("SaveDialog1"));
  }
  BindPortsAsKept();
  // The virtual brick's messages and replies go into the link's log as a tower's do.
  brick1Station_.Link().SetWatcher(
      [&log = brick1Station_.Control().Log()](const Message& request,
                                              const std::optional<Message>& reply) {
        log.AddExchange(request, reply);
      });
  CreateControls();
  CreateMenu();
  SetTabOrder();
  PlaceWindow(*this, DesignedPlace());
  FormCreate();
  ConnectHandlers();
  workbench_.ForecastPlotterOnWorker();
  workbench_.RunPreviewsOnWorker(workerCanvas_, [this] {
    const std::lock_guard lock(snapshotLock_);
    snapshot_ = workerCanvas_.Image().copy();
  });
}

void TFormZevo::AttachWindows(TFormHelp& formHelp, TFormSlot& formSlot) {
  formHelp_ = &formHelp;
  formSlot_ = &formSlot;
  slotChoice_.Attach(formSlot);
}

void TFormZevo::CreateControls() {
  const DesignScale scale = DesignScale::OfPrimaryScreen();
  auto* client = new QWidget(this);
  client->installEventFilter(this);
  setCentralWidget(client);

  Memo1->setParent(client);
  Placed(Memo1, "Memo1", scale.Rect(4, 2, 282, 372));
  Memo1->setFont(scale.SansSerif(17));
  SetBlackOnWhite(*Memo1, QPalette::Text, QPalette::Base);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  Memo1->setTabChangesFocus(true);
  Memo1->installEventFilter(this);
  Memo1->setAccessibleName(Translated(texts::kProgramName));

  Button1 = Placed(new QPushButton(Translated(texts::kTestButton), client), "Button1",
                   scale.Rect(9, 396, 115, 54));
  // The control's size is part of its stored state.
  const ControlData& brickData = workbench_.Brick1().StoredData();
  Brick1 = Placed(new BrickButton(client), "Brick1",
                  scale.Rect(127, 399, brickData.WidthInPixels(kDesignPixelsPerInch),
                             brickData.HeightInPixels(kDesignPixelsPerInch)));
  Brick1->setPixmap(DrawBrickIcon(Brick1->width()));
  Brick1->setAccessibleName(Translated(texts::kBrickName));
  Panel1 = Placed(new QFrame(client), "Panel1", scale.Rect(297, 0, 448, 369));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel1->setLineWidth(1);
  Image1 = new ImageView(Panel1);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(scale.Rect(1, 1, 446, 367));
  Image1->SetImage(&canvas_.Image());
  Image1->setAccessibleName(Translated(texts::kDrawingName));
  Image1Menu = new DrawingMenu(*Image1, canvas_, workbench_, editor_, messageBoxes_, *SaveDialog1);
  Button2 = Placed(new QPushButton(Translated(texts::kDownloadButton), client), "Button2",
                   scale.Rect(172, 396, 114, 54));
  for (QPushButton* button : {Button1, Button2}) {
    button->setFont(scale.SansSerif(20));
    SetBlackOnWhite(*button, QPalette::ButtonText, QPalette::Button);
  }
  ListBox1->setParent(client);
  Placed(ListBox1, "ListBox1", scale.Rect(327, 164, 98, 97));
  ListBox1->setVisible(false);
  PreviewProgress1 = new QProgressBar(Panel1);
  PreviewProgress1->setObjectName(QStringLiteral("PreviewProgress1"));
  PreviewProgress1->setRange(0, kProgressSteps);
  PreviewProgress1->setAccessibleName(Translated(texts::kPreviewProgressName));
  PreviewProgress1->setVisible(false);
  SentLine1 = new QLabel(Panel1);
  SentLine1->setObjectName(QStringLiteral("SentLine1"));
  SentLine1->setAutoFillBackground(true);
  SentLine1->setGraphicsEffect(new QGraphicsOpacityEffect(SentLine1));
  SentLine1->setVisible(false);
}

void TFormZevo::CreateMenu() {
  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  const auto item = [](QMenu* menu, const char* name, const TableText& caption) {
    QAction* action = menu->addAction(Translated(caption));
    action->setObjectName(QString::fromLatin1(name));
    return action;
  };
  File1 = MainMenu1->addMenu(Translated(texts::kFileMenu));
  File1->setObjectName(QStringLiteral("File1"));
  New1 = item(File1, "New1", texts::kNewItem);
  Open1 = item(File1, "Open1", texts::kOpenItem);
  Save1 = item(File1, "Save1", texts::kSaveItem);
  SaveAs1 = item(File1, "SaveAs1", texts::kSaveAsItem);
  Installieren1 = MainMenu1->addMenu(Translated(texts::kInstallMenu));
  Installieren1->setObjectName(QStringLiteral("Installieren1"));
  Slot1 = item(Installieren1, "Slot1", texts::kSlotItem);
  PLOTTERprogram1 = item(Installieren1, "PLOTTERprogram1", texts::kPlotterProgramItem);
  // "&Help" acts directly from the menu bar.
  Hilfe1 = MainMenu1->addAction(Translated(texts::kHelpItem));
  Hilfe1->setObjectName(QStringLiteral("Hilfe1"));
}

void TFormZevo::SetTabOrder() {
  setTabOrder(Memo1, Button1);
  setTabOrder(Button1, Brick1);
  setTabOrder(Brick1, Button2);
  setTabOrder(Button2, Image1);
}

void TFormZevo::ConnectHandlers() {
  connect(Button1, &QPushButton::clicked, this, [this] { Guarded([this] { Button1Click(); }); });
  connect(Button2, &QPushButton::clicked, this, [this] { Guarded([this] { Button2Click(); }); });
  connect(Memo1, &QPlainTextEdit::textChanged, this,
          [this] { Guarded([this] { Memo1Change(); }); });
  const auto on = [this](QAction* action, void (TFormZevo::*handler)()) {
    connect(action, &QAction::triggered, this,
            [this, handler] { Guarded([=, this] { (this->*handler)(); }); });
  };
  on(New1, &TFormZevo::New1Click);
  on(Open1, &TFormZevo::Open1Click);
  on(Save1, &TFormZevo::Save1Click);
  on(SaveAs1, &TFormZevo::SaveAs1Click);
  on(Hilfe1, &TFormZevo::Help1Click);
  on(Slot1, &TFormZevo::Slot1Click);
  on(PLOTTERprogram1, &TFormZevo::PLOTTERprogram1Click);
  previewTimer_.setInterval(kPreviewTick);
  connect(&previewTimer_, &QTimer::timeout, this, [this] { PreviewTick(); });
  workbench_.OnTransferReported([this](std::int16_t errorCode) { TransferReported(errorCode); });
  sentTimer_.setSingleShot(true);
  sentTimer_.setInterval(kSentLineStays);
  connect(&sentTimer_, &QTimer::timeout, this, [this] {
    auto* fade = new QPropertyAnimation(SentLine1->graphicsEffect(), "opacity", SentLine1);
    fade->setDuration(static_cast<int>(kSentLineFades.count()));
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    connect(fade, &QPropertyAnimation::finished, SentLine1, &QWidget::hide);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
  });
  stopShortcut_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  stopShortcut_->setEnabled(false);
  connect(stopShortcut_, &QShortcut::activated, this, [this] { StopPreview(); });
  helpShortcut_ = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(helpShortcut_, &QShortcut::activated, this,
          [this] { Guarded([this] { Help1Click(); }); });
}

void TFormZevo::Guarded(const std::function<void()>& handler) {
  RunGuarded(messageBoxes_, handler);
}

void TFormZevo::FormCreate() {
  Modified = false;
}

void TFormZevo::Memo1Change() {
  Modified = true;
  // The replay selects the text as the Test read it.
  Image1Menu->StopReplay();
}

void TFormZevo::Button1Click() {
  Image1Menu->StopReplay();
  // "Test" while a preview runs stops it.
  if (workbench_.RunningPreview() != nullptr) {
    StopPreview();
    return;
  }
  Memo1->ClearErrorMark();
  workbench_.Button1Click();
  MarkReportedError();
  FollowPreview();
}

void TFormZevo::Button2Click() {
  Image1Menu->StopReplay();
  StopPreview();
  Memo1->ClearErrorMark();
  // The download follows the Test, at once or when its preview ends.
  Transfer([this] {
    workbench_.Button2Click();
    MarkReportedError();
    FollowPreview();
  });
}

void TFormZevo::MarkReportedError() {
  const FrontEnd& front = workbench_.Front();
  const std::optional<int> code = front.ReportedCode();
  if (!code) return;
  // The selection starts on the error's line, but for a negative repeat count it is the whole text.
  std::optional<int> line = *code == kNegativeRepeat ? NegativeRepeatLine(front) : std::nullopt;
  if (!line)
    line = Memo1->document()->findBlock(Memo1->textCursor().selectionStart()).blockNumber();
  Memo1->MarkError(*line, Translated(ErrorBoxText(*code)));
}

void TFormZevo::FollowPreview() {
  PreviewJob* job = workbench_.RunningPreview();
  if (job == nullptr) return;
  // The preview clears the surface: the drawing kept so far is gone with it.
  keptDrawing_ = QImage();
  if (job->WaitFor(kPreviewMoment)) {
    EndPreview();
    return;
  }
  previewTicks_ = 0;
  PreviewProgress1->setFormat(Translated(
      workbench_.DownloadWaiting() ? texts::kDownloadWaitsProgress : texts::kPreviewProgress));
  stopShortcut_->setEnabled(true);
  previewTimer_.start();
  PreviewTick();
}

// Each tick shows the worker's latest copy and asks for the next one; the bar appears once the
// preview has run for a moment more.
void TFormZevo::PreviewTick() {
  PreviewJob* job = workbench_.RunningPreview();
  if (job == nullptr) return;
  if (job->Finished()) {
    Guarded([this] { EndPreview(); });
    return;
  }
  {
    const std::lock_guard lock(snapshotLock_);
    if (!snapshot_.isNull()) canvas_.Replace(snapshot_);
  }
  Image1->update();
  job->RequestSnapshot();
  const PreviewProgress progress = job->Progress();
  const double done = progress.movesExpected > 0 ? static_cast<double>(progress.linesDrawn) /
                                                       static_cast<double>(progress.movesExpected)
                                                 : 0.0;
  PreviewProgress1->setValue(static_cast<int>(std::min(done, 1.0) * kProgressSteps));
  if (++previewTicks_ * kPreviewTick >= kPreviewMoment && !PreviewProgress1->isVisible()) {
    PlaceProgress();
    PreviewProgress1->show();
  }
}

void TFormZevo::EndPreview() {
  previewTimer_.stop();
  stopShortcut_->setEnabled(false);
  PreviewProgress1->hide();
  {
    const std::lock_guard lock(snapshotLock_);
    snapshot_ = QImage();
  }
  PreviewJob* job = workbench_.RunningPreview();
  job->Wait();
  canvas_.Replace(workerCanvas_.Image());
  // Image1 repaints after the handler, so it shows what was drawn even when an error ended it.
  Image1->update();
  PreviewEnd end = PreviewEnd::kStopped;
  Transfer([this, &end] { end = workbench_.EndPreview(); });
  // A stopped preview keeps what it drew, through the layouts that follow as well.
  if (end != PreviewEnd::kFailed) keptDrawing_ = canvas_.Image().copy();
  MarkReportedError();
}

void TFormZevo::StopPreview() {
  PreviewJob* job = workbench_.RunningPreview();
  if (job == nullptr) return;
  job->Stop();
  Guarded([this] { EndPreview(); });
}

void TFormZevo::PlaceProgress() {
  const QRect area = Image1->geometry();
  PreviewProgress1->setGeometry(area.left(), area.bottom() - kProgressHeight + 1, area.width(),
                                kProgressHeight);
}

void TFormZevo::TransferReported(std::int16_t errorCode) {
  if (errorCode != 0) {
    transferFailed_ = true;
    sentTimer_.stop();
    SentLine1->hide();
    return;
  }
  const CompilingControl& control = brick1Station_.Control();
  if (control.Busy() || transferFailed_) return;
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - transferStart_;
  ShowSent(Translated(texts::kSentLine)
               .arg(transferSlot_ + 1)
               .arg(control.BrickPort())
               .arg(LocalDecimal(took.count(), 1)));
}

void TFormZevo::ShowSent(const QString& line) {
  Brick1->setToolTip(line);
  SentLine1->setText(line);
  const QRect area = Image1->geometry();
  SentLine1->setGeometry(area.left(), area.bottom() - kProgressHeight + 1, area.width(),
                         kProgressHeight);
  static_cast<QGraphicsOpacityEffect*>(SentLine1->graphicsEffect())->setOpacity(1.0);
  SentLine1->show();
  SentLine1->raise();
  sentTimer_.start();
}

void TFormZevo::PLOTTERprogram1Click() {
  Transfer([this] { workbench_.PLOTTERprogram1Click(); });
}

void TFormZevo::Transfer(const std::function<void()>& action) {
  transferStart_ = std::chrono::steady_clock::now();
  transferSlot_ = slotChoice_.ItemIndex();
  transferFailed_ = false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  struct Restore {
    ~Restore() { QApplication::restoreOverrideCursor(); }
  } restore;
  action();
}

void TFormZevo::BindPortsAsKept() {
  const Settings settings;
  for (int port = kFirstPort; port <= kLastPort; ++port) {
    if (const std::optional<QString> binding = settings.PortBinding(port)) {
      brick1Station_.Bind(port, BindingFromText(binding->toStdString()));
    }
  }
}

std::unique_ptr<Link> TFormZevo::OpenDevice(const std::string& path, Phrase& problem) {
  std::unique_ptr<Link> link = device::OpenTowerLink(path, problem);
  if (auto* tower = dynamic_cast<device::TowerLink*>(link.get())) {
    LinkLog& log = brick1Station_.Control().Log();
    tower->Serial().SetWatcher([&log](const LinkEvent& event) { log.Add(event); });
  }
  return link;
}

bool TFormZevo::TransferMayEnd() {
  CompilingControl& control = brick1Station_.Control();
  // Nothing has gone out while the brick is looked for: the close calls the search off.
  if (!control.Busy() || workbench_.Transfer().Searching()) return true;
  return messageBoxes_.ConfirmCancelTransfer(CancelTransferQuestion(control.Progress()));
}

MainWindowGeometry TFormZevo::CurrentGeometry() const {
  return {Memo1->geometry(),   Panel1->geometry(),  Image1->geometry(),
          Button1->geometry(), Button2->geometry(), Brick1->geometry()};
}

void TFormZevo::ApplyGeometry(const MainWindowGeometry& geometry) {
  Memo1->setGeometry(NotNegative(geometry.memo1));
  Panel1->setGeometry(NotNegative(geometry.panel1));
  Image1->setGeometry(NotNegative(geometry.image1));
  Button1->setGeometry(geometry.button1);
  Button2->setGeometry(geometry.button2);
  Brick1->setGeometry(geometry.brick1);
}

// The layout's set-up wipes the bitmap; the last Test's drawing then comes back, pixel for pixel
// what its calls drew. When the area's size has changed, it is drawn again at the new grid step
// from that Test's own command list (as far as it was drawn when stopped), and a preview still
// running starts again, so that the drawing fits the grid the layout drew.
void TFormZevo::FormPaint() {
  ApplyGeometry(
      LayOutMainWindow(OuterSize(*this), CurrentGeometry(), DesignScale::OfPrimaryScreen()));
  Image1Menu->AreaLaidOut({Image1->width(), Image1->height()});
  Image1->update();
  const ImageSize area{Image1->width(), Image1->height()};
  const bool resized = area != workbench_.DrawingArea();
  workbench_.SetUpSurface(area);
  if (resized && !keptDrawing_.isNull() && workbench_.RedrawLastTest()) {
    FollowPreview();
  } else if (!keptDrawing_.isNull()) {
    canvas_.Replace(keptDrawing_);
  }
  // A running preview has started again on the new area: the copy of the old run is no picture
  // of it.
  if (resized && workbench_.RunningPreview() != nullptr) {
    const std::lock_guard lock(snapshotLock_);
    snapshot_ = QImage();
  }
  if (PreviewProgress1->isVisible()) PlaceProgress();
}

void TFormZevo::FormResize() {
  FormPaint();
}

bool TFormZevo::SavePrompt() {
  if (!Modified) return true;
  switch (messageBoxes_.ConfirmSave()) {
    case SaveAnswer::kYes:
      Save1Click();
      return true;
    case SaveAnswer::kNo:
      return true;
    case SaveAnswer::kCancel:
      return false;
  }
  return false;
}

void TFormZevo::GiveEditorFocus() {
  Memo1->setFocus();
}

void TFormZevo::New1Click() {
  if (!SavePrompt()) return;
  StopPreview();
  keptDrawing_ = QImage();
  Memo1->clear();
  ListBox1->clear();
  Modified = false;
  FormPaint();
  setWindowTitle(Translated(texts::kMainCaption));
  GiveEditorFocus();
  SaveDialog1->SetFileName(QString());
}

void TFormZevo::Open1Click() {
  if (!SavePrompt()) return;
  if (!OpenDialog1->Execute()) return;
  OpenFile(OpenDialog1->FileName());
}

void TFormZevo::OpenFile(const QString& fileName) {
  StopPreview();
  keptDrawing_ = QImage();
  FormPaint();
  setWindowTitle(Translated(texts::kCaptionWithFileName).arg(fileName));
  ListBox1->clear();
  Memo1->setPlainText(ReadProgramFile(fileName));
  SaveDialog1->SetFileName(fileName);
  Modified = false;
  GiveEditorFocus();
}

void TFormZevo::Save1Click() {
  if (SaveDialog1->FileName().isEmpty()) {
    SaveAs1Click();
    return;
  }
  WriteProgramFile(SaveDialog1->FileName(), MemoText(*Memo1));
  Modified = false;
  GiveEditorFocus();
}

void TFormZevo::SaveAs1Click() {
  if (!SaveDialog1->Execute()) return;
  setWindowTitle(Translated(texts::kCaptionWithFileName).arg(SaveDialog1->FileName()));
  WriteProgramFile(SaveDialog1->FileName(), MemoText(*Memo1));
  Modified = false;
  GiveEditorFocus();
}

bool TFormZevo::FormClose() {
  return SavePrompt();
}

void TFormZevo::Help1Click() {
  if (formHelp_ != nullptr) formHelp_->ShowHelp();
}

void TFormZevo::Slot1Click() {
  if (formSlot_ != nullptr) formSlot_->exec();
}

bool TFormZevo::eventFilter(QObject* watched, QEvent* event) {
  if (watched == centralWidget() && event->type() == QEvent::Paint) {
    Guarded([this] { FormPaint(); });
  }
  // A line break inside a line (Shift+Enter) cannot be stored in a document: it breaks the line.
  if (watched == Memo1 && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::InsertLineSeparator)) {
    Memo1->insertPlainText(QStringLiteral("\n"));
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void TFormZevo::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  Guarded([this] { FormResize(); });
}

void TFormZevo::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!placed_) {
    placed_ = true;
    PlaceWindow(*this, DesignedPlace());
  }
}

// A transfer on its way is cancelled once the window may close, and a search for the brick under
// way is called off (the close came while it let pending events through); the transfer's report
// then has no window to show in.
void TFormZevo::closeEvent(QCloseEvent* event) {
  if (!TransferMayEnd()) return event->ignore();
  // A save that fails or a prompt left without an answer keeps the window open, so that nothing is
  // lost.
  bool mayClose = false;
  if (RunGuarded(messageBoxes_, [this, &mayClose] { mayClose = FormClose(); }) && mayClose) {
    StopPreview();
    workbench_.CallOffBrickSearch();
    CompilingControl& control = brick1Station_.Control();
    if (control.Busy()) {
      control.SetEventSink(nullptr);
      control.CancelTransfers();
    }
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace zevo
