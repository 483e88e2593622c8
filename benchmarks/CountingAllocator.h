#pragma once
// Counts every global allocation of the benchmark program that includes this (once, in one file): a benchmark
// reads `allocations` before and after the work it measures.

#include <atomic>
#include <cstdlib>
#include <new>

inline std::atomic<long> allocations{0};

// The pair is matched; GCC cannot see it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
