// Tests of zevo's command line: a FILE to open, --help and --version without a window, and what
// is refused.
#include "app/ProgramArguments.h"

#include <QTest>
#include <optional>
#include <string>
#include <vector>

namespace zevo {
namespace {

ProgramArguments Parse(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "zevo");
  return ParseProgramArguments(static_cast<int>(arguments.size()), arguments.data());
}

}  // namespace

class ProgramArgumentsTest : public QObject {
  Q_OBJECT

 private slots:
  void OpensTheFileGiven();
  void EndsWithoutAWindowForHelpVersionAndMistakes();
};

void ProgramArgumentsTest::OpensTheFileGiven() {
  QCOMPARE(Parse({}).file, std::nullopt);
  QCOMPARE(Parse({}).exitStatus, std::nullopt);
  QCOMPARE(Parse({"square.ZVO"}).file, std::optional<std::string>("square.ZVO"));
  QCOMPARE(Parse({"--", "-odd name.ZVO"}).file, std::optional<std::string>("-odd name.ZVO"));
}

void ProgramArgumentsTest::EndsWithoutAWindowForHelpVersionAndMistakes() {
  QCOMPARE(Parse({"--help"}).exitStatus, std::optional<int>(0));
  QCOMPARE(Parse({"-h", "square.ZVO"}).exitStatus, std::optional<int>(0));
  QCOMPARE(Parse({"--version"}).exitStatus, std::optional<int>(0));
  QCOMPARE(Parse({"--geometry"}).exitStatus, std::optional<int>(2));
  QCOMPARE(Parse({"a.ZVO", "b.ZVO"}).exitStatus, std::optional<int>(2));
}

}  // namespace zevo

QTEST_GUILESS_MAIN(zevo::ProgramArgumentsTest)
#include "ProgramArgumentsTest.moc"
