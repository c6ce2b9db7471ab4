/*
 * Numbers callables that have no owner from one atomic counter, so threads racing here never share
 * a value.
 */
#include "core/events/HandlerIdentity.h"

#include <atomic>

namespace gw {
namespace {
struct UniqueTag {};
}  // namespace

HandlerIdentity HandlerIdentity::Unique() {
  static std::atomic<uint64_t> next{1};
  return HandlerIdentity(nullptr, typeid(UniqueTag), Bytes(next.fetch_add(1, std::memory_order_relaxed)));
}

}  // namespace gw
