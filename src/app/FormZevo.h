// SPDX-License-Identifier: GPL-3.0-or-later
// TFormZevo, the main window: the program editor, the drawing area, the buttons, the brick
// control, the menu, and the document commands.
#pragma once

#include <QAction>
#include <QFrame>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <functional>
#include <memory>
#include <mutex>

#include "app/BrickButton.h"
#include "app/DrawingMenu.h"
#include "app/FileDialog.h"
#include "app/ImageView.h"
#include "app/ListBoxLog.h"
#include "app/MainWindowLayout.h"
#include "app/MemoEditor.h"
#include "app/MessageBoxes.h"
#include "app/ProgramEditor.h"
#include "app/QtHostLoop.h"
#include "app/SlotDialogChoice.h"
#include "qtcanvas/QImageCanvas.h"
#include "workbench/BrickStation.h"
#include "workbench/Workbench.h"

namespace zevo {

class TFormHelp;
class TFormSlot;

class TFormZevo : public QMainWindow {
 public:
  // Dialogs left out are the Qt file dialogs OpenDialog1 and SaveDialog1, children of the window.
  explicit TFormZevo(MessageBoxes& messageBoxes, std::unique_ptr<FileDialog> openDialog = nullptr,
                     std::unique_ptr<FileDialog> saveDialog = nullptr);

  // The windows that the menu opens; they are created after the main window.
  void AttachWindows(TFormHelp& formHelp, TFormSlot& formSlot);

  // The handlers. Each runs as its event runs it; an error that escapes one ends it.
  void Memo1Change();
  void Button1Click();  // "Test"
  void Button2Click();  // "Download"
  void FormPaint();
  void FormResize();
  // The save prompt before the window closes; false keeps it open.
  bool FormClose();
  void New1Click();
  void Open1Click();
  // What Open does once the dialog has chosen fileName; also `zevo FILE`.
  void OpenFile(const QString& fileName);
  void Save1Click();
  void SaveAs1Click();
  void Help1Click();
  void Slot1Click();
  void PLOTTERprogram1Click();

  // The controls and components, under their designed names.
  ProgramEditor* Memo1;
  QPushButton* Button1;
  BrickButton* Brick1;
  QFrame* Panel1;
  ImageView* Image1;
  // Image1's context menu: the picture, the zoom and "Replay slowly".
  DrawingMenu* Image1Menu;
  QPushButton* Button2;
  QListWidget* ListBox1;
  std::unique_ptr<FileDialog> OpenDialog1;
  std::unique_ptr<FileDialog> SaveDialog1;
  QMenuBar* MainMenu1;
  QMenu* File1;
  QAction* New1;
  QAction* Open1;
  QAction* Save1;
  QAction* SaveAs1;
  QMenu* Installieren1;
  QAction* Slot1;
  QAction* PLOTTERprogram1;
  QAction* Hilfe1;

  // true after any change of the editor's text, false after a completed New, Open, Save or
  // Save As.
  bool Modified = false;

  // The bar over the drawing that shows how far a long preview has come; hidden otherwise.
  QProgressBar* PreviewProgress1;
  // Ends the preview running on its worker, keeping what it has drawn (Esc, or "Test" again).
  void StopPreview();
  // The line over the drawing's foot that tells of a transfer that reached the brick, and fades.
  QLabel* SentLine1;

  // One window's state and actions: the front end, the drawing surface and the preview.
  const Workbench& Bench() const { return workbench_; }
  Workbench& Bench() { return workbench_; }
  // The drawing bitmap that Image1 shows.
  const QImage& Drawing() const { return canvas_.Image(); }
  // Behind Brick1: the compiling control, its ports bound as the settings keep them (by default
  // port 1 to the virtual brick and its plotter); it sends to a tower from a thread of its own.
  const BrickStation& Brick1Station() const { return brick1Station_; }
  BrickStation& Brick1Station() { return brick1Station_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void CreateMenu();
  // Tab goes down the editor's column (the editor, "Test", Brick1, "Download"), then to the
  // drawing.
  void SetTabOrder();
  void ConnectHandlers();
  // The handler as the event loop runs it: an error goes to the default error box.
  void Guarded(const std::function<void()>& handler);
  void FormCreate();
  // Asks about unsaved changes and saves on "&Yes"; false when the prompt was left without an
  // answer (Esc, close box) and the command must do nothing.
  bool SavePrompt();
  void GiveEditorFocus();
  // Binds each port as the settings keep it; a port without a setting keeps its binding.
  void BindPortsAsKept();
  // Opens a tower's link on a device, telling the control's log what crosses it.
  std::unique_ptr<Link> OpenDevice(const std::string& path, Phrase& problem);
  // "Download" and "PLO&TTER-program" under the wait cursor: the brick's search may take a while.
  void Transfer(const std::function<void()>& action);
  // Closing while a transfer runs: true when the user chose to cancel it (or none runs).
  bool TransferMayEnd();
  MainWindowGeometry CurrentGeometry() const;
  void ApplyGeometry(const MainWindowGeometry& geometry);
  // After "Test" or "Download" started a preview: waits a moment for it to end within the click,
  // then lets it go on beside the event loop.
  void FollowPreview();
  void PreviewTick();
  // Shows what the worker drew and finishes the action; keeps a drawing that ran to its end
  // without error for the layouts that follow.
  void EndPreview();
  void PlaceProgress();
  // A transfer's report: once the last has come and every one arrived, the line and Brick1's
  // tooltip say where the program went and how long it took.
  void TransferReported(std::int16_t errorCode);
  void ShowSent(const QString& line);
  // After a Test run that reported an error: its line marked in Memo1's gutter with the box's text.
  void MarkReportedError();

  MessageBoxes& messageBoxes_;
  MemoEditor editor_;
  ListBoxLog log_;
  QImageCanvas canvas_{ScreenPixelRatio()};
  // The preview's worker draws here; Image1 shows copies of it.
  QImageCanvas workerCanvas_{ScreenPixelRatio()};
  std::mutex snapshotLock_;
  QImage snapshot_;  // the worker's latest copy, under snapshotLock_
  // The last Test's drawing that ran to its end without error, drawn again after each layout;
  // null after New, Open or a preview that cleared the surface and did not end that way.
  QImage keptDrawing_;
  QTimer previewTimer_;
  QShortcut* stopShortcut_ = nullptr;
  // F1 opens the help window, as "&Help" does; the menu itself has no shortcuts.
  QShortcut* helpShortcut_ = nullptr;
  int previewTicks_ = 0;
  QTimer sentTimer_;  // how long the sent line stays before it fades
  std::chrono::steady_clock::time_point transferStart_;
  int transferSlot_ = 0;
  bool transferFailed_ = false;
  QtHostLoop hostLoop_;
  BrickStation brick1Station_;
  SlotDialogChoice slotChoice_;
  Workbench workbench_;
  TFormHelp* formHelp_ = nullptr;
  TFormSlot* formSlot_ = nullptr;
  bool placed_ = false;
};

}  // namespace zevo
