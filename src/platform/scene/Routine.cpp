/*
 * Drives chains of nested coroutines one wait at a time. Each wait is recorded in the promise, and
 * StepRoutine resumes the innermost unfinished routine once its wait is over. A child that ends
 * passes control straight to its parent, and its exception climbs the same way until the root's is
 * rethrown to the caller.
 */
#include "platform/scene/Routine.h"

#include "platform/time/Time.h"

namespace gw {

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
  auto& promise = parent.promise();
  promise.waitKind = promise_type::WaitKind::Child;
  promise.child = child;
  child.promise().parent = parent;
  return child;  // the child runs at once, until its first wait
}

void Routine::ChildAwaiter::await_resume() {
  if (!child) return;
  std::exception_ptr error = child.promise().error;
  Handle parent = child.promise().parent;
  // Unlinked before the destroy, or the parent's promise would destroy the same frame again.
  if (parent) parent.promise().child = {};
  child.destroy();
  child = {};
  if (error) std::rethrow_exception(error);
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle self) noexcept {
  Handle parent = self.promise().parent;
  if (parent) return parent;  // resume the caller that was waiting for this routine
  return std::noop_coroutine();
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds wait) {
  waitKind = WaitKind::Seconds;
  // At time 10 a wait of 1.5 ends at the first step with now at or above 11.5.
  resumeAt = Time::time() + wait.seconds;
  return {};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
  waitKind = WaitKind::Frame;
  return {};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitUntil wait) {
  waitKind = WaitKind::Condition;
  condition = std::move(wait.condition);
  resumeWhen = true;
  return {};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitWhile wait) {
  waitKind = WaitKind::Condition;
  condition = std::move(wait.condition);
  resumeWhen = false;
  return {};
}

Routine::ChildAwaiter Routine::promise_type::await_transform(Routine nested) {
  return ChildAwaiter{nested.Release()};
}

bool Routine::promise_type::Ready(float now) const {
  switch (waitKind) {
    case WaitKind::Frame:
      return true;
    case WaitKind::Seconds:
      return now >= resumeAt;
    case WaitKind::Condition:
      // An empty condition counts as met; WaitWhile stores resumeWhen false, so a false result
      // ends it.
      return !condition || condition() == resumeWhen;
    case WaitKind::Child:
      return false;
  }
  return true;
}

namespace {
Routine::Handle Leaf(Routine::Handle root) {
  Routine::Handle leaf = root;
  while (leaf.promise().child && !leaf.promise().child.done()) leaf = leaf.promise().child;
  return leaf;
}

bool Finish(Routine::Handle root) {
  if (!root.done()) return true;
  if (root.promise().error) std::rethrow_exception(root.promise().error);
  return false;
}
}  // namespace

bool StepRoutine(Routine::Handle root, float now) {
  if (root.done()) return Finish(root);
  Routine::Handle leaf = Leaf(root);
  if (!leaf.promise().Ready(now)) return true;
  // Cleared before resuming: afterwards the body may have stored a new condition, or the leaf may
  // be destroyed.
  leaf.promise().condition = nullptr;
  leaf.resume();
  // Tests the root, since one resume can run on through several parents to the chain's end.
  return Finish(root);
}

bool BeginRoutine(Routine::Handle root) {
  root.resume();
  return Finish(root);
}

}  // namespace gw
