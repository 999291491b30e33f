// SPDX-License-Identifier: GPL-3.0-or-later
// zevoc's install, download and simulate through --port to a pseudo-terminal whose brick is
// switched off part-way through the transfer, run as a user runs them (in German, where zevoc
// still speaks English): once the last pass has ended, one message line for each part not taken
// with its reason, in the order the parts were sent, then the failure with the report's summary,
// exit status 1.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TerminalPeer.h"
#include "plotter/PlotterProgram.h"
#include "simulator/PlotterModel.h"
#include "simulator/VirtualBrick.h"

namespace zevo::test {
namespace {

const std::string kStoppedAnswering = "The brick on port 1 stopped answering";
const std::string kNoReply = "no reply: is the brick switched on and facing the tower?";
const std::string kSendAgain =
    ". Send again to complete it: what the brick took is not sent again.";

struct ZevocRun {
  std::vector<std::string> out;  // standard output, line by line
  std::string error;             // standard error
  int exit = -1;
};

std::string ReadAll(const std::string& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Runs zevoc with arguments in a scratch folder of the test's own, in the German locale.
ZevocRun RunZevoc(const std::string& arguments) {
  EXPECT_TRUE(std::filesystem::exists(ZEVO_TEST_LOCALES "/de_DE.UTF-8/LC_MESSAGES"))
      << "zevoc.german-locale makes the locale";
  std::string folder = testing::TempDir() + "parts-not-taken-XXXXXX";
  if (mkdtemp(folder.data()) == nullptr) {
    ADD_FAILURE() << "no scratch folder";
    return {};
  }
  const std::string runtime = folder + "/runtime";
  mkdir(runtime.c_str(), 0700);
  const std::string command = "cd '" + folder + "' && XDG_RUNTIME_DIR='" + runtime +
                              "' LOCPATH='" ZEVO_TEST_LOCALES "' LC_ALL= LANGUAGE= " +
                              "LANG=de_DE.UTF-8 '" ZEVOC_PATH "' " + arguments +
                              " >out 2>err </dev/null";
  const int status = std::system(command.c_str());
  ZevocRun run;
  run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream out(ReadAll(folder + "/out"));
  for (std::string line; std::getline(out, line);) run.out.push_back(line);
  run.error = ReadAll(folder + "/err");
  std::filesystem::remove_all(folder);
  return run;
}

std::string PartName(const ProgramBlock& block) {
  return (block.kind == DefinitionKind::Task ? "task " : "subroutine ") +
         std::to_string(block.number);
}

// The parts of the plotter program from the one at index first on, in install order.
std::vector<std::string> InstallParts(std::size_t first) {
  std::vector<std::string> names;
  for (std::size_t index = first; index < PlotterProgram().size(); ++index) {
    names.push_back(PartName(PlotterProgram()[index]));
  }
  return names;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
  return joined;
}

// The run's lines after its last control line or event: the message lines of the report, then
// the status line.
void ExpectReportAtTheEnd(const ZevocRun& run, const std::vector<std::string>& notTaken,
                          const std::string& failure, const std::string& reportName) {
  ASSERT_EQ(run.exit, 1) << run.error;
  ASSERT_GT(run.out.size(), notTaken.size());
  const auto report = run.out.end() - static_cast<long>(notTaken.size()) - 1;
  for (std::size_t index = 0; index < notTaken.size(); ++index) {
    const std::string& line = report[static_cast<long>(index)];
    const std::string opening =
        "message An error occured while transmitting " + notTaken[index] + ": ";
    ASSERT_TRUE(line.starts_with(opening)) << line;
    const std::string reason = line.substr(opening.size());
    EXPECT_TRUE(reason == kStoppedAnswering || reason == kNoReply) << line;
  }
  EXPECT_EQ(std::count_if(run.out.begin(), run.out.end(),
                          [](const std::string& line) { return line.starts_with("message "); }),
            static_cast<long>(notTaken.size()));
  EXPECT_EQ(run.out.back(), "failure " + failure);
  EXPECT_EQ(run.error, reportName + ": " + failure + "\n");
}

// command through --port to a brick that is switched off once it took the first `taken` parts
// of the install: the install's report of the parts after them ends the run.
ZevocRun RunInstallCutShort(const std::string& command, std::size_t taken,
                            const std::string& reportName) {
  PlotterModel plotter;
  VirtualBrick brick(plotter);
  TerminalPeer peer(brick);
  peer.SwitchOffAtPart(static_cast<int>(taken));
  const ZevocRun run = RunZevoc(command + " --port 1=" + peer.DevicePath());
  const std::vector<std::string> notTaken = InstallParts(taken);
  ExpectReportAtTheEnd(run, notTaken,
                       std::to_string(notTaken.size()) + " of 14 parts not taken: " +
                           Joined(notTaken) + " (" + kStoppedAnswering + ")" + kSendAgain,
                       reportName);
  return run;
}

TEST(PartsNotTaken, AnInstallTellsEachPartTheBrickDoesNotHoldThenFailsWithTheSummary) {
  const ZevocRun run = RunInstallCutShort("install", 3, "install");
  EXPECT_EQ(std::count_if(
                run.out.begin(), run.out.end(),
                [](const std::string& line) { return line.starts_with("event DownloadDone 0 "); }),
            3);
}

// A Download is a transfer of one part: its one line says what the window's box says.
TEST(PartsNotTaken, ADownloadTellsItsOnePartOnceAndFailsWithTheSameText) {
  PlotterModel plotter;
  VirtualBrick brick(plotter);
  TerminalPeer peer(brick);
  ASSERT_EQ(RunZevoc("install --port 1=" + peer.DevicePath()).exit, 0);
  peer.SwitchOffAtPart(0);
  const ZevocRun run = RunZevoc("download '" ZEVO_TEST_DATA "/download/forward-10.zvo' --port 1=" +
                                peer.DevicePath());
  ASSERT_GE(run.out.size(), 2U);
  ExpectReportAtTheEnd(run, {"task 1"}, run.out[run.out.size() - 2].substr(8),
                       ZEVO_TEST_DATA "/download/forward-10.zvo");
}

// simulate installs first; the install that did not arrive whole ends it before the brick runs.
TEST(PartsNotTaken, ASimulationThroughAPortEndsWithTheInstallsReport) {
  const ZevocRun run = RunInstallCutShort("simulate --seconds 5", 10, "simulate");
  EXPECT_TRUE(std::none_of(run.out.begin(), run.out.end(),
                           [](const std::string& line) { return line.starts_with("ended-by "); }));
}

}  // namespace
}  // namespace zevo::test
