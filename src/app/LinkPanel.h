// SPDX-License-Identifier: GPL-3.0-or-later
// The brick window's Link page: what ports 1 to 4 lead to, the link's state, the transfer's
// progress with the time left and its retries, and the link's log, which can be saved as text.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <array>
#include <cstddef>
#include <functional>
#include <string>

#include "app/MessageBoxes.h"
#include "brick/BrickTransfer.h"
#include "brick/LinkLogLayout.h"
#include "brick/PortLinks.h"
#include "workbench/BrickStation.h"

namespace zevo {

// The serial ports (ttyS, ttyUSB, ttyACM) and USB towers (usb/*) under devices, sorted.
QStringList TowerDevices(const QString& devices = QStringLiteral("/dev"));

class LinkPanel : public QWidget {
 public:
  // transfer: the plan of the last transfer, whose parts the page counts once it ended short.
  // Cancel transfer calls off its search for the brick too.
  LinkPanel(BrickStation& station, BrickTransfer& transfer, MessageBoxes& messageBoxes,
            QWidget* parent = nullptr);

  // Binds the port, keeps the binding in the settings and shows it; while a transfer runs or the
  // brick is looked for, the bindings stay as they are.
  void Bind(int port, const PortBinding& binding);
  // Lists the devices found again in every port's choice.
  void LookAgain();
  // Shows the link's state, the transfer's progress and the log's new lines.
  void Refresh();
  // Writes every line of the log kept as the page shows it, whole or not at all; throws
  // ActionError when it cannot.
  void SaveLog(const QString& fileName);

  std::array<QComboBox*, kLastPort - kFirstPort + 1> PortBoxes;
  QLabel* ProblemLabel;
  QPushButton* LookAgainButton;
  QLabel* StateLabel;
  QLabel* VersionsLabel;  // the versions of the brick found, hidden before one told them
  QProgressBar* Progress;
  QLabel* TimeLeftLabel;
  QLabel* RetriesLabel;
  QPushButton* CancelButton;
  QPlainTextEdit* LogView;
  QPushButton* SaveLogButton;
  // "other device…": asks for the device's path; empty when the user cancelled.
  std::function<QString()> AskDevice;

 private:
  QWidget* CreatePorts();
  QWidget* CreateState();
  void ConnectHandlers();
  void FollowNewestLine();
  void Guarded(const std::function<void()>& handler);
  void ShowBinding(int port);
  void Chosen(int port, int index);
  void SaveLogClick();
  // A line of the log in the window's language.
  std::string LogLine(const LinkLogLine& line) const;
  void CancelClick();

  BrickStation& station_;
  BrickTransfer& transfer_;
  MessageBoxes& messageBoxes_;
  QStringList devices_;
  const LinkLogLayout logLayout_;
  std::size_t logShown_ = 0;
  bool followLog_ = true;  // the log shows its newest line
};

}  // namespace zevo
