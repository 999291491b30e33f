// SPDX-License-Identifier: GPL-3.0-or-later
// Filling the brick window's Link page with a full log: a transfer's sent, echo and reply lines and
// a few retries, in English and in German.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <chrono>

#include "app/LinkPanel.h"
#include "app/ProgramWindows.h"
#include "app/QtMessageBoxes.h"
#include "app/Translations.h"
#include "qtcanvas/GuiPlatform.h"

namespace zevo {
namespace {

// A download block of 20 bytes as the transfer sends it, its echo and the brick's reply; every
// tenth block the tower does not echo at first.
void FillLog(LinkLog& log) {
  const auto now = std::chrono::steady_clock::now();
  std::size_t lines = 0;
  for (int block = 1; lines < LinkLog::kKeptLines; ++block) {
    Bytes message{0x45, static_cast<std::uint8_t>(block), 0x00, 0x14, 0x00};
    message.resize(message.size() + 21, 0x2A);
    if (block % 10 == 0) {
      log.Add({LinkEvent::Sent, now, message});
      log.Add({LinkEvent::NoEcho, now, {}});
      lines += 2;
    }
    log.Add({LinkEvent::Sent, now, message});
    log.Add({LinkEvent::Echo, now, message});
    log.Add({LinkEvent::Reply, now, {0xBA, 0x00}});
    lines += 3;
  }
}

void FillThePage(benchmark::State& state, bool german) {
  QtMessageBoxes boxes;
  ProgramWindows windows(boxes);
  BrickStation& station = windows.FormZevo.Brick1Station();
  FillLog(station.Control().Log());
  const QLocale locale = german ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c();
  const Translations translations(locale, QStringLiteral(ZEVO_TRANSLATIONS_FOLDER));
  for (auto _ : state) {
    // The page shows the whole log as it opens.
    const LinkPanel page(station, windows.FormZevo.Bench().Transfer(), boxes);
    benchmark::DoNotOptimize(page.LogView->blockCount());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(LinkLog::kKeptLines));
}

void BM_LinkPageFullLogEnglish(benchmark::State& state) {
  FillThePage(state, false);
}
BENCHMARK(BM_LinkPageFullLogEnglish)->Unit(benchmark::kMillisecond);

void BM_LinkPageFullLogGerman(benchmark::State& state) {
  FillThePage(state, true);
}
BENCHMARK(BM_LinkPageFullLogGerman)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zevo

int main(int argc, char** argv) {
  zevo::UseOffscreenPlatformUnlessSet();
  // The windows keep their settings in a folder of the benchmark's own, never the user's.
  const QTemporaryDir settings;
  qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
