// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's brick actions: "Download", "&Slot" and "PLO&TTER-program" reach the virtual
// brick behind Brick1's control, and its reports come back through the Qt event loop.
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "ProgramWindowsFixture.h"
#include "app/Settings.h"
#include "brick/Disassembler.h"

namespace zevo {
namespace {

// The program's windows with the virtual brick behind Brick1.
struct BrickWindow : ProgramWindowsFixture {
  const VirtualBrick& Brick() const { return form.Brick1Station().Brick(); }

  // The brick's sound for each transfer that succeeded.
  long long TransferSounds() const {
    const auto& sounds = Brick().Sounds();
    return std::count_if(sounds.begin(), sounds.end(),
                         [](const SoundPlayed& sound) { return sound.sound == 3; });
  }

  // Disassembles one stored task or subroutine into its text lines. An empty list means that
  // nothing is stored there, so a comparison fails with a readable difference and not on a null
  // pointer.
  std::vector<std::string> Listing(int slotIndex, DefinitionKind kind, int number) const {
    std::vector<std::string> texts;
    const ByteCode* code = Brick().Memory().Code(slotIndex, kind, number);
    if (code == nullptr) return texts;
    for (const DisassembledLine& line : Disassemble(*code)) texts.push_back(line.text);
    return texts;
  }
};

}  // namespace

class FormZevoBrickTest : public QObject {
  Q_OBJECT

 private slots:
  // Port bindings are kept in the settings: each case starts from none.
  void init() { QSettings(Settings().FileName(), QSettings::IniFormat).clear(); }
  void DownloadSendsTheTestedProgramIntoTheChosenSlot();
  void DownloadIntoASlotWithoutThePlotterProgramIsRefused();
  void DownloadOfAFaultyProgramOnlyReportsTheError();
  void PlotterProgramIsInstalledAndEachBlockReported();
  void ATransferThatArrivedSaysSoWithoutABox();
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
  window.form.PLOTTERprogram1->trigger();
  QTRY_COMPARE(window.TransferSounds(), 14LL);
  window.form.Button2->click();
  QCOMPARE(window.Brick().SelectedSlot(), 2);
  QCOMPARE(window.Listing(2, DefinitionKind::Task, 1),
           (std::vector<std::string>{"set var 1, const 0", "set var 0, const 10", "call 0"}));
  // The transfer's report arrives through the event loop, after the action.
  QCOMPARE(window.TransferSounds(), 14LL);
  QTRY_COMPARE(window.TransferSounds(), 15LL);
  QVERIFY(window.journal.entries.isEmpty());
  QCOMPARE(window.form.ListBox1->count(), 1);
}

// The plotter program is in slot 1, the Download goes to slot 2: a drawing there would call
// subroutines the slot does not hold.
void FormZevoBrickTest::DownloadIntoASlotWithoutThePlotterProgramIsRefused() {
  BrickWindow window;
  window.form.PLOTTERprogram1->trigger();
  window.slot.SetItemIndex(1);
  window.form.Memo1->setPlainText(QStringLiteral("FORWARD 10 *"));
  window.form.Button2->click();
  QCOMPARE(window.journal.entries,
           QStringList({"Error: Download refused: program slot 2 of the brick does not hold the "
                        "plotter program, which the drawing calls. Install > PLOTTER-program "
                        "sends it; then press \"Download\" again."}));
  QCOMPARE(window.Brick().Memory().Code(1, DefinitionKind::Task, 1), nullptr);
}

void FormZevoBrickTest::DownloadOfAFaultyProgramOnlyReportsTheError() {
  BrickWindow window;
  // LEFT has no number after it, so the test of the program fails before anything is sent: the
  // brick's memory stays at 0 and it plays no sound.
  window.form.Memo1->setPlainText(QStringLiteral("FORWARD 10\nLEFT\n*"));
  window.form.Button2->click();
  QCOMPARE(window.journal.entries, QStringList({"Error: Error : Missing parameter"}));
  QCOMPARE(window.Brick().Memory().Used(), 0u);
  QVERIFY(window.Brick().Sounds().empty());
}

void FormZevoBrickTest::PlotterProgramIsInstalledAndEachBlockReported() {
  BrickWindow window;
  // Index 4 is set without OK, so SelectedSlot stays as it was. The program must still land in
  // slot 4, because transfers go by the current index.
  window.slot.SetItemIndex(4);
  window.form.PLOTTERprogram1->trigger();
  // The 14 equals the nine tasks and five subroutines looked up below, and the number of sounds
  // awaited at the end.
  QCOMPARE(window.Brick().Variables()[2], std::int16_t{14});
  QCOMPARE(window.Brick().SelectedSlot(), 4);
  for (int task : {0, 1, 2, 3, 4, 5, 6, 7, 8}) {
    QVERIFY(window.Brick().Memory().Code(4, DefinitionKind::Task, task) != nullptr);
  }
  for (int subroutine : {0, 1, 2, 3, 4}) {
    QVERIFY(window.Brick().Memory().Code(4, DefinitionKind::Subroutine, subroutine) != nullptr);
  }
  QCOMPARE(
      window.Listing(4, DefinitionKind::Task, 1),
      (std::vector<std::string>{"set var 0, const 30", "call 4", "set var 0, const 10", "call 0"}));
  // The sounds come one per block through the event loop, so the count climbs to 14 while this
  // waits.
  QTRY_COMPARE(window.TransferSounds(), 14LL);
  QVERIFY(window.journal.entries.isEmpty());
}

// The line over the drawing and Brick1's tooltip, once every block has been reported; the line
// fades, the tooltip stays until the brick's state changes. No brick: the box only.
void FormZevoBrickTest::ATransferThatArrivedSaysSoWithoutABox() {
  BrickWindow window;
  window.form.show();
  // The drawing calls the plotter program, which the slot must hold first.
  window.form.PLOTTERprogram1->trigger();
  QTRY_COMPARE(window.TransferSounds(), 14LL);
  QTRY_VERIFY(window.form.SentLine1->isVisible());
  window.form.SentLine1->hide();
  window.form.Memo1->setPlainText(QStringLiteral("FORWARD 10 *"));
  window.form.Button2->click();
  const QRegularExpression sent(
      QStringLiteral("^Sent to slot 1 of the brick on port 1 \\(\\d+\\.\\d s\\)$"));
  QTRY_VERIFY(window.form.SentLine1->isVisible());
  QVERIFY2(sent.match(window.form.SentLine1->text()).hasMatch(),
           qPrintable(window.form.SentLine1->text()));
  QTest::qWait(300);
  QCOMPARE(window.form.Brick1->toolTip(), window.form.SentLine1->text());
  QVERIFY(window.journal.entries.isEmpty());
  QTRY_VERIFY_WITH_TIMEOUT(!window.form.SentLine1->isVisible(), 8000);
  window.slot.SetItemIndex(2);
  window.form.PLOTTERprogram1->trigger();
  QTRY_COMPARE(window.TransferSounds(), 29LL);
  QTRY_VERIFY(window.form.SentLine1->isVisible());
  QVERIFY(window.form.SentLine1->text().startsWith(QStringLiteral("Sent to slot 3 ")));
  window.form.SentLine1->hide();
  for (int port = kFirstPort; port <= kLastPort; ++port) window.brick.Link->Bind(port, {});
  window.form.Button2->click();
  QTest::qWait(100);
  QVERIFY(!window.form.SentLine1->isVisible());
  QCOMPARE(window.journal.entries.size(), 1);
}

}  // namespace zevo

QTEST_MAIN(zevo::FormZevoBrickTest)
#include "FormZevoBrickTest.moc"
