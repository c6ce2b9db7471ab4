// Counts calls to the global operator new in the benchmark binary, to show that steady-state frames do not
// allocate.
#pragma once

#include <cstdint>

int64_t AllocationCount();
