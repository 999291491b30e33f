// The program entry: the main window, then the help window, the slot dialog and the virtual
// brick's window, then the loop.
#include <QApplication>

#include "app/FormBrick.h"
#include "app/FormHelp.h"
#include "app/FormSlot.h"
#include "app/FormZevo.h"
#include "app/QtMessageBoxes.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  zevo::QtMessageBoxes messageBoxes;
  zevo::TFormZevo FormZevo(messageBoxes);
  zevo::TFormHelp FormHelp(messageBoxes);
  zevo::TFormSlot FormSlot(&FormZevo);
  FormZevo.AttachWindows(FormHelp, FormSlot);
  zevo::TFormBrick FormBrick(FormZevo.Brick1Station(), FormZevo.Bench(), messageBoxes);
  FormBrick.AttachTo(*FormZevo.Brick1, *FormZevo.Button1, *FormZevo.Button2);
  FormZevo.show();
  // The loop ends when the main window closes; the other windows do not keep it running.
  return QApplication::exec();
}
