// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing's context menu: the picture saved (PNG or SVG, to scale), printed or copied; the
// zoom; and "Replay slowly", the last Test's steps drawn one by one with the turtle shown and the
// command's text selected in the editor.
#pragma once

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QObject>
#include <QPrinter>
#include <QShortcut>
#include <QTimer>
#include <memory>
#include <vector>

#include "app/FileDialog.h"
#include "app/ImageView.h"
#include "app/MessageBoxes.h"
#include "app/PictureChoice.h"
#include "host/Editor.h"
#include "qtcanvas/QImageCanvas.h"
#include "workbench/SlowReplay.h"
#include "workbench/Workbench.h"

namespace zevo {

class DrawingMenu : public QObject {
 public:
  // view shows drawing, the bitmap that workbench's Tests draw on; the menu opens on view. The
  // picture is named after the program that programDialog last saved or opened.
  DrawingMenu(ImageView& view, const QImageCanvas& drawing, Workbench& workbench, Editor& editor,
              MessageBoxes& messageBoxes, const FileDialog& programDialog);

  // The picture: the part of the bitmap the drawing area shows, at one centimetre a grid step.
  QImage Picture() const;
  // Throws ActionError "Cannot create file NAME: REASON" when the file cannot be written.
  void SavePicture(const PictureChoice& choice) const;
  // The picture at its scale on the page, made smaller only where the page is smaller.
  void PrintPicture(QPrinter& printer) const;
  // Where PrintPicture puts the picture, in the printer's device pixels.
  QRectF PrintedRect(const QPrinter& printer) const;
  void CopyPicture() const;

  // Replays the last Test at this many steps a second; nothing when it has no steps or its
  // preview still runs.
  void StartReplay(int stepsPerSecond);
  // Ends the replay: the view shows the Test's drawing again, unchanged.
  void StopReplay();
  bool Replaying() const { return replay_ != nullptr; }
  // Pause and Resume (Space while replaying); while paused, Right takes the next step and Left
  // goes back one, drawing the replay again up to the step before.
  void PauseOrResumeReplay();
  bool ReplayPaused() const { return Replaying() && !ReplayTimer->isActive(); }
  void StepForward();
  void StepBack();
  std::size_t ReplayStepsRun() const { return replay_ != nullptr ? replay_->StepsRun() : 0; }
  // The layout has given the drawing area this size: a replay at another size ends.
  void AreaLaidOut(ImageSize area);
  // One step of the replay, as its timer runs it.
  void ReplayTick();
  const QImageCanvas* ReplayCanvas() const { return replayCanvas_.get(); }

  QMenu* Menu;
  QAction* SavePictureAction;
  QAction* PrintPictureAction;
  QAction* CopyPictureAction;
  QAction* FitAction;
  QAction* Zoom100Action;
  QAction* Zoom200Action;
  QMenu* ReplayMenu;
  std::vector<QAction*> ReplayActions;  // one for each speed
  QAction* StopReplayAction;
  QAction* PauseReplayAction;
  QTimer* ReplayTimer;
  // "Save the picture"'s dialog.
  std::unique_ptr<PictureDialog> PictureDialog1;

 protected:
  // While replaying, Space and the arrow keys belong to the replay, wherever the window's focus.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateMenu();
  void MakeReplay();
  void ShowMenu(const QPoint& at);
  bool CanReplay() const;
  void Guarded(const std::function<void()>& handler) const;
  double PixelsPerCm() const;
  void ShowTurtle();
  QByteArray PicturePng() const;
  std::string DrawingSvg() const;

  ImageView& view_;
  const QImageCanvas& drawing_;
  Workbench& workbench_;
  Editor& editor_;
  MessageBoxes& messageBoxes_;
  const FileDialog& programDialog_;
  QShortcut* stopShortcut_;
  std::unique_ptr<QImageCanvas> replayCanvas_;
  std::unique_ptr<SlowReplay> replay_;
  ImageSize replayArea_;
  int replayIntervalMs_ = 0;
};

}  // namespace zevo
