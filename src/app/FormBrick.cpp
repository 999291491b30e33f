// SPDX-License-Identifier: GPL-3.0-or-later
// The virtual brick's window. A timer on the event loop advances the simulation in time
// budgets, so the main window goes on working while the brick draws.
#include "app/FormBrick.h"

#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <optional>
#include <string>

#include "app/AccessibleControls.h"
#include "app/BrickStateIcon.h"
#include "app/BrickTexts.h"
#include "app/FixedColours.h"
#include "app/GuardedAction.h"
#include "app/LinkStatus.h"
#include "app/LinkTexts.h"
#include "app/QtPictureDialog.h"
#include "app/Translated.h"
#include "app/WindowPlacement.h"
#include "host/ActionError.h"
#include "preview/Surface.h"
#include "preview/TurtleState.h"
#include "qtcanvas/PaperFile.h"

namespace zevo {
namespace {

namespace t = brick_texts;

// Within a window cut to a small screen the paper's view scales the paper down, and scrolls only
// when even smaller; the state scrolls.
constexpr QSize kSmallestPaperView(200, 150);
constexpr int kSmallestStateWidth = 200;
constexpr int kStateWidth = 640;
constexpr int kButtonsAndLegendHeight = 170;
constexpr int kScrollBarRoom = 24;

}  // namespace

TFormBrick::TFormBrick(BrickStation& simulated, Workbench& workbench, MessageBoxes& messageBoxes,
                       QWidget* parent)
    : QWidget(parent, Qt::Window),
      ExportDialog(std::make_unique<QtPictureDialog>(*this)),
      simulated_(simulated),
      workbench_(workbench),
      messageBoxes_(messageBoxes),
      driver_(simulated) {
  InstallAccessibleControls();
  setObjectName(QStringLiteral("FormBrick"));
  setWindowTitle(Translated(t::kCaption));
  // Like the help window, it does not keep the program running once the main window has closed.
  setAttribute(Qt::WA_QuitOnClose, false);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(CreateButtons());
  auto* body = new QHBoxLayout;
  body->addWidget(CreatePaper(), 3);
  StateTree = new QTreeWidget(this);
  StateTree->setObjectName(QStringLiteral("StateTree"));
  StateTree->setColumnCount(3);
  StateTree->setHeaderHidden(true);
  // Hidden, the header still names the columns that a screen reader reads each row by.
  QStringList columns;
  for (const TableText& column : t::kStateColumns) columns << Translated(column);
  StateTree->setHeaderLabels(columns);
  StateTree->setAccessibleName(Translated(t::kStateName));
  StateTree->setMinimumWidth(kSmallestStateWidth);
  StateTree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  Pages = new QTabWidget(this);
  Pages->setObjectName(QStringLiteral("Pages"));
  Pages->addTab(StateTree, Translated(link_texts::kBrickPage));
  Link = new LinkPanel(simulated, workbench.Transfer(), messageBoxes, Pages);
  Pages->addTab(Link, Translated(link_texts::kLinkPage));
  body->addWidget(Pages, 2);
  layout->addLayout(body);
  SetTabOrder();
  Timer = new QTimer(this);
  Timer->setObjectName(QStringLiteral("Timer"));
  Timer->setInterval(BrickDriver::kTickInterval);
  ConnectHandlers();
  // The brick's clock runs on while it is idle, as a brick's does.
  Timer->start();
  workbench.AddPreviewObserver([this] { Guarded([this] { TakePreview(); }); });
  workbench.AddForecastObserver([this] { ShowDifferences(); });
  TakePreview();
  ShowState();
  // The whole paper and the state with their roles, as far as the screen allows.
  const QSize paper = Paper->Picture().Size();
  const QSize whole(paper.width() + kStateWidth, paper.height() + kButtonsAndLegendHeight);
  resize(whole.boundedTo(screen()->availableGeometry().size()));
}

void TFormBrick::PlaceBesideMainWindow() {
  // Until AttachTo has been called there is no main window to stand beside, and the window stays
  // where it is.
  if (brick1_ == nullptr) return;
  const QWidget& main = *brick1_->window();
  PlaceWindow(*this, BesideWindow(main.frameGeometry(), OuterSize(*this),
                                  main.screen()->availableGeometry()));
}

// Two rows, the buttons and the speed above the time and the drawing's progress, so that the
// window fits a narrow screen.
QWidget* TFormBrick::CreateButtons() {
  auto* bar = new QWidget(this);
  auto* rows = new QVBoxLayout(bar);
  rows->setContentsMargins(0, 0, 0, 0);
  auto* row = new QHBoxLayout;
  auto* timeRow = new QHBoxLayout;
  rows->addLayout(row);
  rows->addLayout(timeRow);
  const auto button = [&](const TableText& caption, const char* name) {
    auto* pushButton = new QPushButton(Translated(caption), bar);
    pushButton->setObjectName(QString::fromLatin1(name));
    row->addWidget(pushButton);
    return pushButton;
  };
  RunButton = button(t::kRunButton, "RunButton");
  StopButton = button(t::kStopButton, "StopButton");
  ResetButton = button(t::kResetButton, "ResetButton");
  row->addSpacing(20);
  SpeedLabel = new QLabel(Translated(t::kSpeedLabel), bar);
  row->addWidget(SpeedLabel);
  SpeedBox = new QComboBox(bar);
  SpeedBox->setObjectName(QStringLiteral("SpeedBox"));
  SpeedBox->setAccessibleName(Translated(t::kSpeedName));
  SpeedLabel->setBuddy(SpeedBox);
  for (const TableText& speed : t::kSpeeds) SpeedBox->addItem(Translated(speed));
  SpeedBox->setCurrentIndex(static_cast<int>(SimulationSpeed::Times10));
  row->addWidget(SpeedBox);
  row->addStretch();
  ExportButton = button(t::kExportButton, "ExportButton");
  TimeLabel = new QLabel(bar);
  TimeLabel->setObjectName(QStringLiteral("TimeLabel"));
  TimeLabel->setMinimumWidth(170);
  timeRow->addWidget(TimeLabel);
  Progress = new QProgressBar(bar);
  Progress->setObjectName(QStringLiteral("Progress"));
  Progress->setRange(0, 1000);
  Progress->setTextVisible(false);
  Progress->setAccessibleName(Translated(t::kDrawingProgressName));
  timeRow->addWidget(Progress, 1);
  RemainingLabel = new QLabel(bar);
  RemainingLabel->setObjectName(QStringLiteral("RemainingLabel"));
  RemainingLabel->setMinimumWidth(110);
  timeRow->addWidget(RemainingLabel);
  return bar;
}

QWidget* TFormBrick::CreatePaper() {
  auto* column = new QWidget(this);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  PaperScroll = new QScrollArea(column);
  PaperScroll->setObjectName(QStringLiteral("PaperScroll"));
  Paper = new PaperView(simulated_, Surface::kDesignedGridStep);
  Paper->setObjectName(QStringLiteral("Paper"));
  // The scroll area takes the focus, and scrolls by the arrows when the view is at its smallest; a
  // screen reader names both the paper.
  for (QWidget* paper : {static_cast<QWidget*>(PaperScroll), static_cast<QWidget*>(Paper)})
    paper->setAccessibleName(Translated(t::kPaperName));
  Paper->setAccessibleDescription(Translated(t::kLegend));
  // The view takes the scroll area's room, within its own least and greatest size.
  PaperScroll->setWidgetResizable(true);
  PaperScroll->setWidget(Paper);
  PaperScroll->setMinimumSize(kSmallestPaperView);
  const QSize paper = Paper->Picture().Size();
  // Never taller than the paper: the notices follow right under it.
  PaperScroll->setMaximumHeight(paper.height() + 2 * PaperScroll->frameWidth() + kScrollBarRoom);
  // Never wider than the paper with a scroll bar beside it: the rest goes to the brick's state.
  column->setMaximumWidth(paper.width() + kScrollBarRoom);
  layout->addWidget(PaperScroll, 1);
  PreviewBox = new QCheckBox(Translated(t::kShowPreview), column);
  PreviewBox->setObjectName(QStringLiteral("PreviewBox"));
  PreviewBox->setChecked(true);
  layout->addWidget(PreviewBox);
  LimitLabel = new QLabel(column);
  LimitLabel->setObjectName(QStringLiteral("LimitLabel"));
  LimitLabel->setWordWrap(true);
  layout->addWidget(LimitLabel);
  DifferencesLabel = new QLabel(column);
  DifferencesLabel->setObjectName(QStringLiteral("DifferencesLabel"));
  DifferencesLabel->setWordWrap(true);
  QPalette warning = DifferencesLabel->palette();
  warning.setColor(QPalette::WindowText, WarningTextColour(warning));
  DifferencesLabel->setPalette(warning);
  DifferencesLabel->hide();
  layout->addWidget(DifferencesLabel);
  auto* legend = new QLabel(Translated(t::kLegend), column);
  legend->setWordWrap(true);
  layout->addWidget(legend);
  layout->addStretch();
  return column;
}

void TFormBrick::ConnectHandlers() {
  // Every button's handler runs inside Guarded. The member pointer is captured by value, since it
  // is used long after this lambda has returned.
  const auto on = [this](QPushButton* button, void (TFormBrick::*handler)()) {
    connect(button, &QPushButton::clicked, this,
            [this, handler] { Guarded([=, this] { (this->*handler)(); }); });
  };
  on(RunButton, &TFormBrick::RunClick);
  on(StopButton, &TFormBrick::StopClick);
  on(ResetButton, &TFormBrick::ResetClick);
  on(ExportButton, &TFormBrick::ExportClick);
  connect(PreviewBox, &QCheckBox::toggled, this, [this](bool show) { Paper->ShowPreview(show); });
  connect(Timer, &QTimer::timeout, this, [this] { Guarded([this] { TimerTick(); }); });
}

void TFormBrick::Guarded(const std::function<void()>& handler) {
  RunGuarded(messageBoxes_, handler);
}

void TFormBrick::AttachTo(BrickButton& brick1) {
  brick1_ = &brick1;
  brick1.SetPressHandler([this] { Guarded([this] { Brick1Click(); }); });
  ShowBrick1State();
}

void TFormBrick::SetTabOrder() {
  const std::vector<QWidget*> order{RunButton,    StopButton,  ResetButton, SpeedBox,
                                    ExportButton, PaperScroll, PreviewBox,  Pages};
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void TFormBrick::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  RunButton->setFocus();
  // TimerTick leaves the contents alone while the window is hidden, so they are brought up to date
  // when it appears.
  ShowState();
}

void TFormBrick::Brick1Click() {
  // Placed again once shown, when the frame is known.
  const bool first = !placed_;
  // Only the first click places the window; later ones raise it where the user has left it.
  placed_ = true;
  if (first) PlaceBesideMainWindow();
  show();
  if (first) PlaceBesideMainWindow();
  raise();
  activateWindow();
}

void TFormBrick::RunClick() {
  // The brick gets the same preview path that the paper holds, so the run and the path on the
  // screen belong together.
  driver_.Run(Paper->Preview());
  ShowState();
}

void TFormBrick::StopClick() {
  driver_.Stop();
  ShowState();
}

void TFormBrick::ResetClick() {
  driver_.Reset();
  // Restarted after the simulation and before ShowState, which makes the paper follow the plotter
  // again.
  Paper->Restart();
  ShowState();
}

void TFormBrick::ExportClick() {
  const QString programFile = programDialog_ != nullptr ? programDialog_->FileName() : QString();
  if (const std::optional<PictureChoice> choice =
          AskForPicture(*ExportDialog, messageBoxes_, Translated(t::kExportCaption), programFile))
    ExportPaper(*choice);
}

// The same export for a file name and filter that are already known, without the dialog.
void TFormBrick::ExportChosen(const QString& fileName, int filterIndex) {
  ExportPaper(ChoosePicture(fileName, filterIndex));
}

void TFormBrick::ExportPaper(const PictureChoice& choice) {
  Paper->Follow();
  const std::vector<TracePoint> trace = simulated_.Plotter().Trace();
  const PaperContent content = Paper->Content(trace);
  const PaperPicture& picture = Paper->Picture();
  // Encoded in memory first, so that the file is written whole or not at all.
  WritePicture(choice.fileName, choice.format == PictureFormat::kSvg ? PaperSvg(picture, content)
                                                                     : PaperPng(picture, content));
}

void TFormBrick::TakePreview() {
  const TurtleState& turtle = workbench_.Turtle();
  // A grid step of zero or less gives no usable scale, so the designed one takes its place.
  const int gridStep = turtle.GridStep > 0 ? turtle.GridStep : Surface::kDesignedGridStep;
  // Comes first, because ShowLimitCheck reads the path and its exit from the paper, not from the
  // workbench.
  Paper->SetPreview(workbench_.LastPreviewPath(), gridStep);
  ShowLimitCheck();
  ShowDifferences();
}

SimulationSpeed TFormBrick::Speed() const {
  return static_cast<SimulationSpeed>(SpeedBox->currentIndex());
}

void TFormBrick::TimerTick() {
  // The speed is read at each tick, so a new choice in the box takes effect with the next one. The
  // simulation and the lamp in the main window go on while this window is hidden.
  driver_.Tick(Speed());
  ShowBrick1State();
  if (isVisible()) ShowState();
}

void TFormBrick::ShowState() {
  Paper->Follow();
  ShowRows(BrickStatusRows(simulated_.Brick(), simulated_.Plotter()));
  TimeLabel->setText(Translated(t::kSimulatedTime)
                         .arg(QString::fromStdString(SecondsText(simulated_.Brick().Now()))));
  ShowProgress();
  Link->Refresh();
  ShowBrick1State();
}

void TFormBrick::ShowRows(const std::vector<StatusRow>& rows) {
  if (rows == shownRows_) return;
  const bool sameShape = rows.size() == shownRows_.size();
  // A new sound rebuilds the tree; the user's place in it stays.
  const int scrolled = StateTree->verticalScrollBar()->value();
  if (!sameShape) StateTree->clear();
  QTreeWidgetItem* group = nullptr;
  int child = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const StatusRow& row = rows[i];
    if (i == 0 || row.group != rows[i - 1].group) {
      group = sameShape ? StateTree->topLevelItem(StateTree->indexOfTopLevelItem(group) + 1)
                        : new QTreeWidgetItem(StateTree, {Translated(row.group)});
      group->setExpanded(true);
      child = 0;
    }
    QTreeWidgetItem* item =
        sameShape ? group->child(child) : new QTreeWidgetItem(group, QStringList(3, QString()));
    item->setText(0, Translated(row.name));
    item->setText(1, Translated(row.value));
    item->setText(2, Translated(row.role));
    ++child;
  }
  shownRows_ = rows;
  StateTree->verticalScrollBar()->setValue(scrolled);
}

void TFormBrick::ShowProgress() {
  const std::optional<DrawingEstimate>& estimate = driver_.Estimate();
  const bool drawing = driver_.Drawing() && estimate.has_value();
  Progress->setVisible(drawing);
  RemainingLabel->setVisible(drawing);
  if (!drawing) return;
  const double elapsed = driver_.SecondsSinceRun();
  Progress->setValue(static_cast<int>(estimate->Fraction(elapsed) * Progress->maximum()));
  RemainingLabel->setText(
      Translated(t::kRemaining).arg(LocalDecimal(estimate->RemainingSeconds(elapsed), 1)));
}

void TFormBrick::ShowLimitCheck() {
  if (Paper->Preview().Empty()) return LimitLabel->setText(Translated(t::kNoPreview));
  const std::optional<TravelExit>& exit = Paper->Exit();
  if (!exit && Paper->Preview().UnkeptMoves() > 0) {
    return LimitLabel->setText(
        Translated(t::kKeptWithinTravelArea).arg(Paper->Preview().Strokes().size()));
  }
  if (!exit) return LimitLabel->setText(Translated(t::kWithinTravelArea));
  LimitLabel->setText(
      Translated(t::kLeavesTravelArea)
          .arg(exit->sensor)
          .arg(LocalDecimal(exit->at.eastMm, 1), LocalDecimal(exit->at.northMm, 1)));
}

void TFormBrick::ShowDifferences() {
  QStringList lines;
  for (const PlotterDifference& difference : workbench_.LastDifferences())
    lines << Translated(DifferenceText(difference));
  if (const std::optional<Phrase>& notice = workbench_.LastForecastNotice()) {
    lines << Translated(*notice);
  }
  DifferencesLabel->setText(lines.join(QLatin1Char('\n')));
  DifferencesLabel->setVisible(!lines.isEmpty());
}

// A transfer on its way, one that ended short (cancelled, or parts not taken), and a brick found on
// a device, show with the port and what it leads to; otherwise the lamp shows the virtual brick's
// state. A transfer that ended short is told until the next one starts, or the virtual brick runs
// or halts.
void TFormBrick::ShowBrick1State() {
  const BrickTransfer& brickTransfer = workbench_.Transfer();
  // While the brick is looked for the lamp keeps what it told (the Link page tells the port
  // probed): a search on the virtual brick is over at once, and the line of a transfer that
  // arrived stays on the lamp until the brick's state changes.
  if (brick1_ == nullptr || brickTransfer.Searching()) return;
  const CompilingControl& control = simulated_.Control();
  const TransferProgress progress = control.Progress();
  const BrickActivity activity = driver_.Activity();
  std::optional<QString> transfer = TransferStateText(control, brickTransfer);
  if (!progress.busy && activity != BrickActivity::Idle) transfer.reset();
  // A search called off tells of the port it probed last.
  const int port = !transfer                         ? control.BrickPort()
                   : brickTransfer.SearchCalledOff() ? control.ComPortNo()
                                                     : progress.port;
  const PortBinding binding = port == 0 ? PortBinding{} : simulated_.Ports().Binding(port);
  QString tip = BrickStateTip(activity);
  if (transfer || binding.kind == PortBinding::Device) {
    tip = Translated(link_texts::kBrickOnPortTip)
              .arg(port)
              .arg(BindingName(binding), transfer.value_or(Translated(link_texts::kIdle)));
  }
  if (tip == shownTip_) return;
  shownTip_ = tip;
  brick1_->setPixmap(progress.busy ? DrawBrickTransferIcon(brick1_->width())
                                   : DrawBrickStateIcon(brick1_->width(), activity));
  brick1_->setToolTip(tip);
  // The lamp's state, for a screen reader, which Qt tells of each change.
  brick1_->setAccessibleDescription(tip);
}

}  // namespace zevo
