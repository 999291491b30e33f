// The main window's brick actions: "Download", "&Slot" and "PLO&TTER-program" reach Spirit1's
// control, and its reports come back through the Qt event loop.
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "ScriptedDialogs.h"
#include "app/FormHelp.h"
#include "app/FormSlot.h"
#include "app/FormZevo.h"

namespace zevo {
namespace {

// The main window with its slot dialog, as the program creates them.
struct BrickWindow {
  DialogJournal journal;
  ScriptedMessageBoxes boxes{journal};
  TFormZevo form{boxes, std::make_unique<ScriptedFileDialog>(journal, QStringLiteral("open")),
                 std::make_unique<ScriptedFileDialog>(journal, QStringLiteral("save"))};
  TFormHelp help{boxes};
  TFormSlot slot{&form};

  BrickWindow() { form.AttachWindows(help, slot); }

  // The calls after FindBrick's probes, which find the brick on port 1.
  std::vector<std::string> Sent() const {
    const std::vector<std::string>& calls = form.Spirit1Control().Calls();
    return {calls.begin() + std::min<std::ptrdiff_t>(kProbes, std::ssize(calls)), calls.end()};
  }
  static constexpr std::ptrdiff_t kProbes = 4;
};

long long Sounds(const std::vector<std::string>& sent) {
  return std::count(sent.begin(), sent.end(), "PlaySystemSound 3");
}

}  // namespace

class FormZevoBrickTest : public QObject {
  Q_OBJECT

 private slots:
  void DownloadSendsTheTestedProgramIntoTheChosenSlot();
  void DownloadOfAFaultyProgramOnlyReportsTheError();
  void PlotterProgramIsInstalledAndEachBlockReported();
};

void FormZevoBrickTest::DownloadSendsTheTestedProgramIntoTheChosenSlot() {
  BrickWindow window;
  window.form.Memo1->setPlainText(QStringLiteral("FORWARD 10 *"));
  // "Slot 3" chosen in the dialog, opened from the menu.
  QTimer::singleShot(0, &window.slot, [&] {
    window.slot.findChildren<QRadioButton*>().at(2)->click();
    window.slot.Button1->click();
  });
  window.form.Slot1->trigger();
  QCOMPARE(window.slot.selection.SelectedSlot, 2);
  window.form.Button2->click();
  QCOMPARE(window.Sent(),
           (std::vector<std::string>{"SelectProgram 2", "BeginTask 1", "SetVariable 1 2 0",
                                     "SetVariable 0 2 10", "CallSubroutine 0", "EndTask"}));
  // The transfer's report arrives through the event loop, after the action.
  QTRY_COMPARE(Sounds(window.Sent()), 1LL);
  QVERIFY(window.journal.entries.isEmpty());
  QCOMPARE(window.form.ListBox1->count(), 1);
}

void FormZevoBrickTest::DownloadOfAFaultyProgramOnlyReportsTheError() {
  BrickWindow window;
  window.form.Memo1->setPlainText(QStringLiteral("FORWARD 10\nLEFT\n*"));
  window.form.Button2->click();
  QCOMPARE(window.journal.entries, QStringList({"Error: Error : Missing parameter"}));
  QVERIFY(window.form.Spirit1Control().Calls().empty());
}

void FormZevoBrickTest::PlotterProgramIsInstalledAndEachBlockReported() {
  BrickWindow window;
  window.slot.SetItemIndex(4);
  window.form.PLOTTERprogram1->trigger();
  const std::vector<std::string> sent = window.Sent();
  QCOMPARE(sent.size(), 509u);
  QCOMPARE(sent.front(), std::string("SetVariable 2 2 14"));
  QCOMPARE(sent[2], std::string("SelectProgram 4"));
  QCOMPARE(sent.back(), std::string("EndTask"));
  QTRY_COMPARE(Sounds(window.Sent()), 14LL);
  QVERIFY(window.journal.entries.isEmpty());
}

}  // namespace zevo

QTEST_MAIN(zevo::FormZevoBrickTest)
#include "FormZevoBrickTest.moc"
