/*
 * Keeps one process-wide list of hooks without duplicates and calls them in the order they were
 * registered.
 */
#include "platform/scene/RuntimeInit.h"

#include <algorithm>
#include <vector>

namespace gw {
namespace {
std::vector<RuntimeInitializer>& Initializers() {
  // Built on first use, so a registration made during static initialisation finds it ready.
  static std::vector<RuntimeInitializer> list;
  return list;
}
}  // namespace

bool RegisterRuntimeInitializer(RuntimeInitializer initializer) {
  auto& list = Initializers();
  if (std::find(list.begin(), list.end(), initializer) == list.end()) list.push_back(initializer);
  return true;
}

void RunRuntimeInitializers() {
  for (RuntimeInitializer init : Initializers()) init();
}

}  // namespace gw
