// SPDX-License-Identifier: GPL-3.0-or-later
// The seeds of the far-end fuzz target: the messages that "PLO&TTER-program" sends the virtual
// brick, and those of each program's "Download" after it, as records the target reads.
//   zevo_far_end_seeds FOLDER [PROGRAM...]: FOLDER/install, and FOLDER/NAME for each PROGRAM.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "brick/QueueHostLoop.h"
#include "brick/SlotChoice.h"
#include "host/ActionError.h"
#include "host/RecordingLogList.h"
#include "host/RecordingMessageBox.h"
#include "language/TextEditor.h"
#include "preview/NullCanvas.h"
#include "preview/Surface.h"
#include "simulator/SimulatedBrick.h"
#include "workbench/Workbench.h"

namespace zevo {
namespace {

// The install, then program's download when it is not empty, each message as its length and its
// bytes; messages longer than a record holds are left out.
std::string Records(const std::string& program) {
  TextEditor editor(program);
  QueueHostLoop loop;
  SimulatedBrick station(loop);
  std::string records;
  station.Link().SetWatcher([&records](const Message& request, const std::optional<Message>&) {
    if (request.size() > 255) return;
    records += static_cast<char>(request.size());
    records.append(request.begin(), request.end());
  });
  FixedSlotChoice slot(0);
  RecordingMessageBox messages;
  RecordingLogList log;
  NullCanvas canvas;
  Workbench workbench(editor, messages, log, canvas, {station.Control(), loop, slot});
  workbench.SetUpSurface(Surface::kDesignedArea);
  try {
    workbench.PLOTTERprogram1Click();
    loop.ProcessPendingMessages();
    if (!program.empty()) workbench.Button2Click();
    loop.ProcessPendingMessages();
  } catch (const ActionError& error) {
    std::cerr << error.what() << '\n';
  }
  return records;
}

bool Write(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  return static_cast<bool>(out);
}

}  // namespace
}  // namespace zevo

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: zevo_far_end_seeds FOLDER [PROGRAM...]\n";
    return 2;
  }
  const std::filesystem::path folder(argv[1]);
  bool written = zevo::Write(folder / "install", zevo::Records({}));
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    const std::string program(std::istreambuf_iterator<char>(in), {});
    written = zevo::Write(folder / std::filesystem::path(argv[i]).stem(), zevo::Records(program)) &&
              written;
  }
  return written ? 0 : 1;
}
