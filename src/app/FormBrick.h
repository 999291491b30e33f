// SPDX-License-Identifier: GPL-3.0-or-later
// TFormBrick, the virtual brick's window: the plotter's paper as the brick draws on it, the
// brick's state, its Run and Stop buttons, Reset, the speed of the simulation and the export.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "app/BrickButton.h"
#include "app/FileDialog.h"
#include "app/LinkPanel.h"
#include "app/MessageBoxes.h"
#include "app/PaperView.h"
#include "app/PictureChoice.h"
#include "workbench/BrickDriver.h"
#include "workbench/BrickStation.h"
#include "workbench/BrickStatusRows.h"
#include "workbench/Workbench.h"

namespace zevo {

class TFormBrick : public QWidget {
 public:
  // Every Test of the workbench gives the window its preview's path.
  TFormBrick(BrickStation& simulated, Workbench& workbench, MessageBoxes& messageBoxes,
             QWidget* parent = nullptr);

  // Brick1 opens this window when pressed and shows the brick's state; the first time beside
  // Brick1's window.
  void AttachTo(BrickButton& brick1);
  // Export proposes the name of the program that programDialog last saved or opened.
  void NamePicturesAfter(const FileDialog& programDialog) { programDialog_ = &programDialog; }
  // The window opens where its geometry says, a remembered place, not beside Brick1's window.
  void KeepPlace() { placed_ = true; }
  bool Placed() const { return placed_; }

  // The handlers.
  void Brick1Click();
  void RunClick();
  void StopClick();
  void ResetClick();
  void ExportClick();
  // Export to the name the user chose with the dialog's filter (its index in the filter list):
  // the filter's format, with its extension added to a name that has none.
  void ExportChosen(const QString& fileName, int filterIndex);
  // Takes the workbench's preview's path of the last Test.
  void TakePreview();
  // One tick of the timer, which runs as long as the window exists: advances the brick at the
  // chosen speed while it draws, in real time otherwise, and shows its state.
  void TimerTick();
  // Writes the paper in the chosen format, whole or not at all; throws ActionError "Cannot create
  // file NAME: REASON" when it cannot, and an existing file stays.
  void ExportPaper(const PictureChoice& choice);

  QPushButton* RunButton;
  QPushButton* StopButton;
  QPushButton* ResetButton;
  QPushButton* ExportButton;
  QLabel* SpeedLabel;
  QComboBox* SpeedBox;
  QLabel* TimeLabel;
  QProgressBar* Progress;
  QLabel* RemainingLabel;
  QCheckBox* PreviewBox;
  QLabel* LimitLabel;
  // Where the plotter will do otherwise than the last Test's preview; hidden when nowhere.
  QLabel* DifferencesLabel;
  PaperView* Paper;
  QScrollArea* PaperScroll;
  QTreeWidget* StateTree;
  // The brick's state and the link, a page each.
  QTabWidget* Pages;
  LinkPanel* Link;
  QTimer* Timer;
  // Export's dialog.
  std::unique_ptr<PictureDialog> ExportDialog;

  SimulationSpeed Speed() const;
  const BrickDriver& Driver() const { return driver_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* CreateButtons();
  QWidget* CreatePaper();
  void ConnectHandlers();
  void Guarded(const std::function<void()>& handler);
  void ShowState();
  void ShowRows(const std::vector<StatusRow>& rows);
  void ShowProgress();
  void ShowLimitCheck();
  void ShowDifferences();
  void PlaceBesideMainWindow();
  // Tab follows the window from top to bottom and left to right: the buttons' row, the paper and
  // its check box, then the pages.
  void SetTabOrder();
  void ShowBrick1State();

  BrickStation& simulated_;
  const Workbench& workbench_;
  MessageBoxes& messageBoxes_;
  BrickDriver driver_;
  std::vector<StatusRow> shownRows_;
  BrickButton* brick1_ = nullptr;
  const FileDialog* programDialog_ = nullptr;
  QString shownTip_;
  bool placed_ = false;
};

}  // namespace zevo
