// Counts the allocations the program makes through operator new (every new and delete form of this
// binary is replaced in AllocationCounter.cpp), so a benchmark can report allocations per iteration.
#pragma once

namespace benchsupport {

// Allocations made so far, by any thread.
long long AllocationCount();

}  // namespace benchsupport
