// SPDX-License-Identifier: GPL-3.0-or-later
// The windows when memory runs out in the middle of an action: the default error box says so, the
// program's text stays, and the next action works again.
#include <QPushButton>
#include <QTest>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "ProgramWindowsFixture.h"

namespace {

// Every allocation through operator new larger than this fails while it is lowered, as when the
// memory is used up: small ones still succeed, so that the error box can be shown.
std::atomic<std::size_t> largestAllocation{SIZE_MAX};

void* Allocate(std::size_t size) {
  if (size > largestAllocation.load(std::memory_order_relaxed)) throw std::bad_alloc();
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

void* AllocateOrNull(std::size_t size) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

void* operator new(std::size_t size) {
  return Allocate(size);
}
void* operator new[](std::size_t size) {
  return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return AllocateOrNull(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return AllocateOrNull(size);
}
void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete[](void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
  std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}

namespace zevo {

class OutOfMemoryTest : public QObject {
  Q_OBJECT

 private slots:
  void TestWhosePreviewCannotFitShowsTheBoxAndGoesOn();
};

void OutOfMemoryTest::TestWhosePreviewCannotFitShowsTheBoxAndGoesOn() {
  ProgramWindowsFixture windows;
  TFormZevo& form = windows.form;
  TFormBrick& brick = windows.brick;
  DialogJournal& journal = windows.journal;
  // Polygons turned a degree apart: a quarter of a million distinct strokes for the preview's path.
  const QString program =
      QStringLiteral("PEN DOWN\nREPEAT 0 [ REPEAT 0 [ FORWARD 10 RIGHT 7 ] FORWARD 3 RIGHT 1 ]\n*");
  form.Memo1->setPlainText(program);
  form.FormPaint();

  largestAllocation = 64 * 1024;
  form.Button1->click();
  largestAllocation = SIZE_MAX;
  QCOMPARE(journal.entries, QStringList({"ZEVO: out of memory"}));
  QCOMPARE(form.Memo1->toPlainText(), program);

  form.Button1->click();
  QCOMPARE(journal.entries.size(), 1);
  QVERIFY(!brick.Paper->Preview().Empty());
  QCOMPARE(form.Memo1->toPlainText(), program);
}

}  // namespace zevo

QTEST_MAIN(zevo::OutOfMemoryTest)
#include "OutOfMemoryTest.moc"
