// Internal to the tween service: what the manager keeps for each tween or sequence. The fields an update
// reads every frame and the tween's plugin (TweenState) are stored apart from the rarely read ones
// (TweenExtras), so that a frame over many tweens touches little memory.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenPlugin.h"
#include "platform/tween/TweenTypes.h"

namespace gw {

inline constexpr uint32_t kNoTween = 0xFFFFFFFFu;

// What an update checks of every tween, packed so that the common case, a plain tween playing with nothing
// to notify, is one comparison (IsPlainAndRunning).
struct alignas(8) RunFlags {
  bool alive = false;  // false once killed; the slot is recycled once no callback is running
  bool playing = true;
  bool started = false;  // OnStart fired (after the delay)
  bool isSequence = false;
  bool hasCallbacks = false;
  bool hasLife = false;
  bool nested = false;        // driven by a sequence (TweenState::parent)
  bool unscaledTime = false;  // advanced by the frame's real time: UI that plays while the game is paused
};

inline constexpr uint64_t kPlainRunning =
    std::bit_cast<uint64_t>(RunFlags{true, true, true, false, false, false, false, false});

inline bool IsPlainAndRunning(const RunFlags& flags) {
  return std::bit_cast<uint64_t>(flags) == kPlainRunning;
}

class TweenManager;

// Advances the plain running tweens of one plugin type from active-list position `first` on (up to `end`)
// as long as they stay within their loop, and returns how many it advanced; the rest is left to the
// manager's general step. Defined with the manager, which it belongs to.
template <class Plugin>
size_t RunPlainTweens(TweenManager& manager, size_t first, size_t end, float deltaTime);

// What a slot calls its plugin through, one table per plugin type: one pointer in the slot's hot fields,
// no vtable on the way, and consecutive tweens of one type run in one loop with the plugin's Apply inlined.
struct PluginOps {
  void (*apply)(std::byte* plugin, float t, int loop);
  size_t (*runPlain)(TweenManager& manager, size_t first, size_t end, float deltaTime);
};

// One slot: the fields an update of a plain running tween reads, then the plugin itself, then the rest. A
// playing tween with a small plugin (a value tween whose setter captures a pointer or two) reads one cache
// line per frame and writes none: the one field that changes every frame, the position within the loop,
// is kept apart in a dense array (TweenPool::loopPosition), so the slot's line is never written back.
struct alignas(64) TweenState {
  static constexpr size_t kPluginCapacity = 128;

  TweenState() = default;
  TweenState(const TweenState&) = delete;
  TweenState& operator=(const TweenState&) = delete;
  ~TweenState() { DestroyPlugin(); }

  template <class Plugin, class... Args>
  void EmplacePlugin(Args&&... args) {
    static_assert(std::is_base_of_v<TweenPlugin, Plugin>);
    static_assert(sizeof(Plugin) <= kPluginCapacity && alignof(Plugin) <= alignof(std::max_align_t),
                  "raise TweenState::kPluginCapacity");
    DestroyPlugin();
    Plugin* made = std::construct_at(reinterpret_cast<Plugin*>(pluginBytes), std::forward<Args>(args)...);
    plugin = made;
    ops = &kOps<Plugin>;
  }
  void DestroyPlugin() {
    if (plugin != nullptr) std::destroy_at(plugin);
    plugin = nullptr;
    ops = nullptr;
  }
  void Apply(float t, int loop) { ops->apply(pluginBytes, t, loop); }
  template <class Plugin>
  Plugin& PluginAs() {
    return *std::launder(reinterpret_cast<Plugin*>(pluginBytes));
  }

  // ---- read by every update
  const PluginOps* ops = nullptr;  // null for sequences
  float duration = 0.f;            // one loop; units per second until a speed-based tween starts
  RunFlags run;
  int completedLoops = 0;
  Ease ease = kDefaultEase;
  LoopType loopType = LoopType::Restart;
  bool valuesRead = false;  // the plugin has read its start value
  bool complete = false;
  alignas(std::max_align_t) std::byte pluginBytes[kPluginCapacity];

  // ---- read when a tween starts, loops, ends or is looked up
  TweenPlugin* plugin = nullptr;  // the plugin in pluginBytes, for its virtual rarely called half
  float delay = 0.f;
  float delayElapsed = 0.f;
  int loops = 1;  // -1: endless
  uint32_t generation = 0;
  uint32_t parent = kNoTween;  // the sequence driving this tween
  bool autoKill = true;
  bool relative = false;
  bool speedBased = false;
  bool inActiveList = false;  // survives recycling: the active list may still hold the index

 private:
  template <class Plugin>
  static void ApplyAs(std::byte* bytes, float t, int loop) {
    // Plugin is final: the call is direct and inlined.
    std::launder(reinterpret_cast<Plugin*>(bytes))->Apply(t, loop);
  }

 public:
  template <class Plugin>
  static constexpr PluginOps kOps{&ApplyAs<Plugin>, &RunPlainTweens<Plugin>};
};

static_assert(offsetof(TweenState, pluginBytes) == 32, "the hot fields and the plugin's front share a line");

// The loop a tween is in; a finished tween rests at the end of its last loop.
inline int CurrentSegment(const TweenState& s, int loops, bool complete) {
  return complete ? s.loops - 1 : loops;
}

// Linear progress through the tween's value at a position of a loop: yoyo loops run backwards.
inline float LoopProgress(const TweenState& s, int segment, float position) {
  const float t = s.duration > 0.f ? position / s.duration : 1.f;
  return s.loopType == LoopType::Yoyo && (segment & 1) != 0 ? 1.f - t : t;
}

struct TweenCallbacks {
  std::function<void()> onStart;
  std::function<void()> onUpdate;
  std::function<void()> onStepComplete;
  std::function<void()> onComplete;
  std::function<void()> onKill;
};

// One entry of a sequence's timeline: a nested tween or a callback.
struct SequenceItem {
  float start = 0.f;
  float end = 0.f;
  uint32_t tween = kNoTween;
  std::function<void()> callback;
};

struct TweenExtras {
  TweenCallbacks callbacks;
  std::string stringId;
  int intId = 0;
  bool hasIntId = false;
  const void* target = nullptr;
  std::weak_ptr<void> life;
  AnimationCurve curve;
  float speed = 0.f;  // units per second of a speed-based tween
  // Sequences: the timeline sorted by start time, where it was last driven to (-1 before its start) and
  // where the last tween went in (for Join).
  std::vector<SequenceItem> items;
  float timeline = -1.f;
  float lastInsert = 0.f;
};

}  // namespace gw
