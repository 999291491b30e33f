// SPDX-License-Identifier: GPL-3.0-or-later
// Memory that runs out on request: every allocation through operator new larger than
// largestAllocation fails while it is lowered, as when the memory is used up; small ones still
// succeed, so that the program can say so. With onWorkersOnly, only threads other than the one
// that started the program run out. Replaces the global operator new and delete: include it in
// exactly one file of a test program.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <thread>

namespace zevo::test {

inline std::atomic<std::size_t> largestAllocation{SIZE_MAX};
inline std::atomic<bool> onWorkersOnly{false};
inline const std::thread::id kStartingThread = std::this_thread::get_id();

inline bool RunsOut(std::size_t size) {
  if (size <= largestAllocation.load(std::memory_order_relaxed)) return false;
  return !onWorkersOnly.load(std::memory_order_relaxed) ||
         std::this_thread::get_id() != kStartingThread;
}

inline void* Allocate(std::size_t size) {
  if (RunsOut(size)) throw std::bad_alloc();
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

inline void* AllocateOrNull(std::size_t size) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace zevo::test

void* operator new(std::size_t size) {
  return zevo::test::Allocate(size);
}
void* operator new[](std::size_t size) {
  return zevo::test::Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return zevo::test::AllocateOrNull(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return zevo::test::AllocateOrNull(size);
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
