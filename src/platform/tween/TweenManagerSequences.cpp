// The sequence half of TweenManager: building timelines and driving nested tweens and callbacks along them.
#include <algorithm>
#include <utility>

#include "platform/math/Mathf.h"
#include "platform/tween/TweenManager.h"

namespace gw {
namespace {

// The sequence's own ease reshapes its time; overshooting eases stop at the ends of the timeline.
float TimelineAt(const TweenState& s, float eased) {
  return Mathf::Clamp01(eased) * s.duration;
}

}  // namespace

// ---- driving

bool TweenManager::DriveSequence(uint32_t index, int loops, float position, bool complete) {
  TweenState& s = state(index);
  int segment = CurrentSegment(s, s.completedLoops, s.complete);
  const int target = CurrentSegment(s, loops, complete);
  if (target < segment) {
    // Going back across loops: replay from the start.
    if (!RewindChildren(index)) return false;
    segment = 0;
  }
  for (; segment < target; ++segment) {
    const float end = TimelineAt(s, Eased(index, s, LoopProgress(s, segment, s.duration)));
    if (!DriveTimeline(index, end)) return false;
    // Yoyo loops turn around where they are; the others start over.
    if (s.loopType != LoopType::Yoyo && !RewindChildren(index)) return false;
  }
  return DriveTimeline(index, TimelineAt(s, Eased(index, s, LoopProgress(s, target, position))));
}

// Moves the timeline from where it was to target, updating the nested tweens it passes or is inside (in
// timeline order, reversed when moving backwards) and firing the callbacks it passes.
bool TweenManager::DriveTimeline(uint32_t index, float target) {
  TweenExtras& e = extras(index);
  const uint32_t generation = state(index).generation;
  const float last = e.timeline;
  if (target == last) return true;
  e.timeline = target;
  const bool forward = target > last;
  const size_t count = e.items.size();
  for (size_t k = 0; k < count; ++k) {
    SequenceItem& item = e.items[forward ? k : count - 1 - k];
    if (item.tween == kNoTween) {
      const bool passed =
          forward ? (last < item.start && item.start <= target) : (target <= item.start && item.start < last);
      if (passed && !Fire(index, generation, item.callback)) return false;
      continue;
    }
    const bool inside =
        forward ? (target >= item.start && last < item.end) : (target < item.end && last > item.start);
    if (!inside) continue;
    Seek(item.tween, std::clamp(target - item.start, 0.f, item.end - item.start));
    if (!IsAlive(index, generation)) return false;
  }
  return true;
}

bool TweenManager::RewindChildren(uint32_t index) {
  TweenExtras& e = extras(index);
  // Latest first, so that tweens sharing a value leave it as the earliest one starts it.
  for (auto it = e.items.rbegin(); it != e.items.rend(); ++it) {
    if (it->tween != kNoTween && !Rewind(it->tween)) return false;
  }
  e.timeline = -1.f;
  return true;
}

bool TweenManager::Rewind(uint32_t index) {
  TweenState& s = state(index);
  if (!s.run.started) return true;
  s.completedLoops = 0;
  loopPosition(index) = 0.f;
  s.complete = false;
  if (s.run.isSequence) return RewindChildren(index);
  if (s.run.hasLife && !CheckLife(index)) return false;
  Render(index, s, 0, 0.f);
  return true;
}

// ---- building

bool TweenManager::CanBuild(uint32_t sequence) const {
  const TweenState& s = state(sequence);
  return s.run.alive && s.run.isSequence && !s.run.started;
}

bool TweenManager::CanNest(uint32_t sequence, uint32_t tween) const {
  if (!CanBuild(sequence)) return false;
  const TweenState& t = state(tween);
  if (!t.run.alive || t.run.nested || t.run.started) return false;
  for (uint32_t up = sequence; up != kNoTween; up = state(up).parent) {
    if (up == tween) return false;
  }
  return true;
}

void TweenManager::InsertTween(uint32_t sequence, float atTime, uint32_t tween, bool inFront) {
  if (!CanNest(sequence, tween)) return;
  TweenState& t = state(tween);
  if (t.loops < 0) t.loops = 1;
  t.parent = sequence;
  t.run.nested = true;
  t.speedBased = false;
  const float start = std::max(0.f, atTime) + t.delay;
  t.delay = 0.f;
  t.delayElapsed = 0.f;
  activeDirty_ = true;
  AddItem(sequence, {start, start + t.duration * static_cast<float>(t.loops), tween, {}}, inFront);
  extras(sequence).lastInsert = atTime;
}

void TweenManager::Prepend(uint32_t sequence, uint32_t tween) {
  if (!CanNest(sequence, tween)) return;
  const TweenState& t = state(tween);
  const float span = t.delay + t.duration * static_cast<float>(std::max(1, t.loops));
  Shift(sequence, span);
  InsertTween(sequence, 0.f, tween, true);
}

void TweenManager::InsertCallback(uint32_t sequence, float atTime, std::function<void()> callback,
                                  bool inFront) {
  if (!CanBuild(sequence) || !callback) return;
  const float at = std::max(0.f, atTime);
  AddItem(sequence, {at, at, kNoTween, std::move(callback)}, inFront);
}

void TweenManager::AddItem(uint32_t sequence, SequenceItem item, bool inFront) {
  std::vector<SequenceItem>& items = extras(sequence).items;
  const auto byStart = [](const SequenceItem& a, const SequenceItem& b) { return a.start < b.start; };
  const auto at = inFront ? std::lower_bound(items.begin(), items.end(), item, byStart)
                          : std::upper_bound(items.begin(), items.end(), item, byStart);
  TweenState& s = state(sequence);
  s.duration = std::max(s.duration, item.end);
  items.insert(at, std::move(item));
}

void TweenManager::Shift(uint32_t sequence, float seconds) {
  if (!CanBuild(sequence) || seconds <= 0.f) return;
  TweenExtras& e = extras(sequence);
  for (SequenceItem& item : e.items) {
    item.start += seconds;
    item.end += seconds;
  }
  e.lastInsert += seconds;
  state(sequence).duration += seconds;
}

}  // namespace gw
