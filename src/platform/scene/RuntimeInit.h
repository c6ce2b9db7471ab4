// Run-time initialisation hooks: functions that reset process-wide state (cached singletons and the like)
// when a new World starts, as they would at application start.
#pragma once

namespace gw {

using RuntimeInitializer = void (*)();

// Registers a hook once; returns true so it can initialise a static (`static const bool r = Register...`).
bool RegisterRuntimeInitializer(RuntimeInitializer initializer);
void RunRuntimeInitializers();

}  // namespace gw
