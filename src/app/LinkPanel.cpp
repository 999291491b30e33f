// SPDX-License-Identifier: GPL-3.0-or-later
// Each port's choice holds nothing, the virtual brick, the devices found, the port's own device if
// it was not found, and "other device…"; an item's data is its binding as the settings keep it.
#include "app/LinkPanel.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/GuardedAction.h"
#include "app/LinkStatus.h"
#include "app/LinkTexts.h"
#include "app/PictureChoice.h"
#include "app/Settings.h"
#include "app/Translated.h"
#include "host/ActionError.h"
#include "qtcanvas/WholeFile.h"

namespace zevo {
namespace {

namespace t = link_texts;

// The item that asks for a device has no binding.
const QVariant kAskForDevice;

// Ports count from kFirstPort and PortBoxes from 0: with ports 1 to 4, port 3 has its box at index
// 2.
std::size_t Index(int port) {
  return static_cast<std::size_t>(port - kFirstPort);
}

}  // namespace

// QDir::System is what lets device nodes into the lists, since they are not regular files. A
// directory that does not exist gives an empty list, so a machine without usb/ simply adds
// nothing. The final sort compares text, not numbers: ttyS10 comes before ttyS2.
QStringList TowerDevices(const QString& devices) {
  QStringList found;
  const QDir dev(devices);
  for (const QString& name : dev.entryList(
           {QStringLiteral("ttyS*"), QStringLiteral("ttyUSB*"), QStringLiteral("ttyACM*")},
           QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
    found << dev.filePath(name);
  }
  const QDir usb(dev.filePath(QStringLiteral("usb")));
  for (const QString& name : usb.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
    found << usb.filePath(name);
  }
  found.sort();
  return found;
}

LinkPanel::LinkPanel(BrickStation& station, BrickTransfer& transfer, MessageBoxes& messageBoxes,
                     QWidget* parent)
    : QWidget(parent),
      station_(station),
      transfer_(transfer),
      messageBoxes_(messageBoxes),
      logLayout_([](const TableText& text) { return Translated(text).toStdString(); }) {
  setObjectName(QStringLiteral("LinkPanel"));
  AskDevice = [this] {
    return QInputDialog::getText(this, Translated(t::kOtherDeviceCaption),
                                 Translated(t::kOtherDevicePrompt), QLineEdit::Normal,
                                 QStringLiteral("/dev/"));
  };
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(CreatePorts());
  layout->addWidget(CreateState());
  LogView = new QPlainTextEdit(this);
  LogView->setObjectName(QStringLiteral("LogView"));
  LogView->setReadOnly(true);
  LogView->setLineWrapMode(QPlainTextEdit::NoWrap);
  LogView->setMaximumBlockCount(static_cast<int>(LinkLog::kKeptLines));
  LogView->setFont(QFont(QStringLiteral("Monospace")));
  LogView->setAccessibleName(Translated(t::kLogName));
  layout->addWidget(LogView, 1);
  FollowNewestLine();
  SaveLogButton = new QPushButton(Translated(t::kSaveLog), this);
  SaveLogButton->setObjectName(QStringLiteral("SaveLogButton"));
  layout->addWidget(SaveLogButton, 0, Qt::AlignLeft);
  ConnectHandlers();
  LookAgain();
  Refresh();
}

QWidget* LinkPanel::CreatePorts() {
  auto* ports = new QWidget(this);
  auto* form = new QFormLayout(ports);
  form->setContentsMargins(0, 0, 0, 0);
  for (int port = kFirstPort; port <= kLastPort; ++port) {
    // Without an object name: the window's remembered lists keep indexes, a port keeps its
    // binding (Settings::PortBinding), whatever devices are found next time.
    auto* box = new QComboBox(ports);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Its label is its buddy, for the access letter; a screen reader would name it by its choice.
    box->setAccessibleName(Translated(t::kPortName).arg(port));
    PortBoxes[Index(port)] = box;
    form->addRow(Translated(t::kPortLabel).arg(port), box);
  }
  ProblemLabel = new QLabel(ports);
  ProblemLabel->setObjectName(QStringLiteral("ProblemLabel"));
  ProblemLabel->setWordWrap(true);
  ProblemLabel->setStyleSheet(QStringLiteral("color: #b00000"));
  form->addRow(ProblemLabel);
  LookAgainButton = new QPushButton(Translated(t::kLookAgain), ports);
  LookAgainButton->setObjectName(QStringLiteral("LookAgainButton"));
  form->addRow(LookAgainButton);
  return ports;
}

QWidget* LinkPanel::CreateState() {
  auto* state = new QWidget(this);
  auto* column = new QVBoxLayout(state);
  column->setContentsMargins(0, 0, 0, 0);
  StateLabel = new QLabel(state);
  StateLabel->setObjectName(QStringLiteral("StateLabel"));
  column->addWidget(StateLabel);
  VersionsLabel = new QLabel(state);
  VersionsLabel->setObjectName(QStringLiteral("VersionsLabel"));
  column->addWidget(VersionsLabel);
  auto* row = new QHBoxLayout;
  Progress = new QProgressBar(state);
  Progress->setObjectName(QStringLiteral("LinkProgress"));
  Progress->setAccessibleName(Translated(t::kTransferProgressName));
  row->addWidget(Progress, 1);
  TimeLeftLabel = new QLabel(state);
  TimeLeftLabel->setObjectName(QStringLiteral("TimeLeftLabel"));
  TimeLeftLabel->setMinimumWidth(110);
  row->addWidget(TimeLeftLabel);
  RetriesLabel = new QLabel(state);
  RetriesLabel->setObjectName(QStringLiteral("RetriesLabel"));
  row->addWidget(RetriesLabel);
  CancelButton = new QPushButton(Translated(t::kCancelTransfer), state);
  CancelButton->setObjectName(QStringLiteral("CancelButton"));
  row->addWidget(CancelButton);
  column->addLayout(row);
  return state;
}

void LinkPanel::ConnectHandlers() {
  for (int port = kFirstPort; port <= kLastPort; ++port) {
    connect(PortBoxes[Index(port)], &QComboBox::activated, this,
            [this, port](int index) { Guarded([=, this] { Chosen(port, index); }); });
  }
  connect(LookAgainButton, &QPushButton::clicked, this,
          [this] { Guarded([this] { LookAgain(); }); });
  connect(CancelButton, &QPushButton::clicked, this,
          [this] { Guarded([this] { CancelClick(); }); });
  connect(SaveLogButton, &QPushButton::clicked, this,
          [this] { Guarded([this] { SaveLogClick(); }); });
}

// Keeps an exception from passing out of a slot into Qt's event loop; the ActionError of SaveLog,
// for one, ends here as an error box.
void LinkPanel::Guarded(const std::function<void()>& handler) {
  RunGuarded(messageBoxes_, handler);
}

// Before its parts go out (the brick looked for, or asked what it holds), the transfer is called
// off as a whole, and the answer waited for is interrupted.
void LinkPanel::CancelClick() {
  CompilingControl& control = station_.Control();
  if (transfer_.Searching() || control.WaitingForAnswer()) transfer_.CallOffSearch();
  control.CancelTransfers();
}

// The directories are read once and all ports share the result. Only the lists are refilled; the
// bindings stay as they are.
void LinkPanel::LookAgain() {
  devices_ = TowerDevices();
  for (int port = kFirstPort; port <= kLastPort; ++port) ShowBinding(port);
}

void LinkPanel::ShowBinding(int port) {
  QComboBox* box = PortBoxes[Index(port)];
  const PortBinding& binding = station_.Ports().Binding(port);
  const QString bound = QString::fromStdString(BindingText(binding));
  box->clear();
  box->addItem(Translated(t::kNothing), QString());
  box->addItem(Translated(t::kVirtualBrick),
               QString::fromStdString(BindingText({PortBinding::Virtual, {}})));
  QStringList devices = devices_;
  if (binding.kind == PortBinding::Device && !devices.contains(bound)) devices << bound;
  for (const QString& device : devices) box->addItem(device, device);
  box->addItem(Translated(t::kOtherDevice), kAskForDevice);
  box->setCurrentIndex(box->findData(bound));
}

void LinkPanel::Chosen(int port, int index) {
  const QVariant chosen = PortBoxes[Index(port)]->itemData(index);
  // Only "other device…" carries an invalid QVariant. The data of "nothing" is a null QString,
  // which still makes a valid QVariant and so goes on to BindingFromText.
  if (!chosen.isValid()) {
    const QString device = AskDevice().trimmed();
    // The box already shows "other device…" as chosen; after a cancelled or blank answer this puts
    // the selection back on the real binding.
    if (device.isEmpty()) return ShowBinding(port);
    return Bind(port, {PortBinding::Device, device.toStdString()});
  }
  Bind(port, BindingFromText(chosen.toString().toStdString()));
}

// The ports' links stay as they are while a transfer goes out over one of them.
void LinkPanel::Bind(int port, const PortBinding& binding) {
  if (station_.Control().Busy() || transfer_.Searching()) return ShowBinding(port);
  station_.Bind(port, binding);
  Settings().SetPortBinding(port, QString::fromStdString(BindingText(binding)));
  ShowBinding(port);
  Refresh();
}

void LinkPanel::Refresh() {
  const CompilingControl& control = station_.Control();
  const PortLinks& ports = station_.Ports();
  StateLabel->setText(Translated(t::kStateLabel).arg(LinkStateText(control, transfer_, ports)));
  const QString versions = VersionsText(control.BrickVersionsTold());
  VersionsLabel->setText(versions);
  VersionsLabel->setVisible(!versions.isEmpty());
  const TransferProgress progress = control.Progress();
  // After a transfer that ended short the bar shows the parts that arrived, not the messages
  // given up.
  const std::optional<ShortTransfer> ended =
      transfer_.SearchCalledOff() ? std::nullopt : EndedShort(progress, transfer_.Plan());
  Progress->setRange(0, std::max(ended ? ended->total : progress.messagesTotal, 1));
  Progress->setValue(ended ? ended->taken : progress.messagesDone);
  const std::optional<double> left = progress.busy ? SecondsLeft(progress) : std::nullopt;
  TimeLeftLabel->setText(left ? Translated(t::kTimeLeft).arg(QString::number(*left, 'f', 0))
                              : QString());
  RetriesLabel->setText(Translated(t::kRetries).arg(progress.retries));
  const bool linkInUse = progress.busy || transfer_.Searching();
  CancelButton->setEnabled(linkInUse);
  for (QComboBox* box : PortBoxes) box->setEnabled(!linkInUse);
  QStringList problems;
  for (int port = kFirstPort; port <= kLastPort; ++port) {
    const Phrase problem = ports.Problem(port);
    if (!problem.Empty()) problems << Translated(problem);
  }
  ProblemLabel->setText(problems.join(QLatin1Char('\n')));
  ProblemLabel->setVisible(!problems.isEmpty());
  for (const LinkLogLine& line : control.Log().Since(logShown_, logShown_)) {
    LogView->appendPlainText(QString::fromStdString(LogLine(line)));
    // The newest line in view from its start, where its time and words are.
    LogView->horizontalScrollBar()->setValue(0);
  }
}

// The log's height changes with the window and with its horizontal scroll bar, which comes with
// the first line too long for the view: the newest line stays in view through both, until the
// user scrolls back from it.
void LinkPanel::FollowNewestLine() {
  QScrollBar* vertical = LogView->verticalScrollBar();
  connect(vertical, &QScrollBar::valueChanged, this,
          [this, vertical](int value) { followLog_ = value == vertical->maximum(); });
  connect(vertical, &QScrollBar::rangeChanged, this, [this, vertical](int, int maximum) {
    if (followLog_) vertical->setValue(maximum);
  });
}

void LinkPanel::SaveLogClick() {
  const QString fileName = QFileDialog::getSaveFileName(this, Translated(t::kSaveLogCaption),
                                                        QString(), Translated(t::kSaveLogFilter));
  if (!fileName.isEmpty()) SaveLog(fileName);
}

void LinkPanel::SaveLog(const QString& fileName) {
  const std::optional<std::string> failure = WriteWholeFile(
      QFile::encodeName(fileName).toStdString(),
      station_.Control().Log().Text([this](const LinkLogLine& line) { return LogLine(line); }));
  if (failure) ThrowCannotCreate(fileName, Phrase::Verbatim(*failure));
}

// The columns are padded after translation, so that they line up in the window's language.
std::string LinkPanel::LogLine(const LinkLogLine& line) const {
  return logLayout_.Line(line, Translated(LinkLog::LineWords(line)).toStdString());
}

}  // namespace zevo
