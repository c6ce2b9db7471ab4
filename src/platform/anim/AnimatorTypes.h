// The authored parts of an animator, as data files write them: its parameters (bool, int, float and
// trigger values the game sets by name or hash), its states (each a list of tracks: a tween of a local
// pose, a colour or an alpha, or a sprite swap, on the animator's own object or a child named by path)
// and the transitions between states with their conditions. Plain records with field lists; the
// Animator component reads them once, when it wakes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenTypes.h"

namespace gw {

enum class AnimatorParameterType : int32_t { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

// How a condition reads its parameter: If / IfNot for bools and triggers (a trigger only knows If),
// Greater / Less / Equals / NotEqual against `threshold` for ints and floats (Equals and NotEqual are
// meant for ints; on floats they compare exactly).
enum class AnimatorConditionMode : int32_t {
  If = 1,
  IfNot = 2,
  Greater = 3,
  Less = 4,
  Equals = 6,
  NotEqual = 7
};

// What a track animates. Local poses take `to` (Euler degrees for the rotation), Color takes `color`,
// Alpha takes `alpha` (both on the Graphic of the target), Sprite sets the target Image's `sprite` once
// the track's delay has passed.
enum class AnimatedProperty : int32_t { LocalScale, LocalPosition, LocalRotation, Color, Alpha, Sprite };

// Normal follows scaled game time; UnscaledTime keeps animating while the game is paused (time scale 0).
enum class AnimatorUpdateMode : int32_t { Normal = 0, UnscaledTime = 2 };

template <>
struct EnumNames<AnimatorParameterType> {
  static std::span<const EnumEntry> Get() {
    static constexpr EnumEntry kNames[] = {{1, "Float"}, {3, "Int"}, {4, "Bool"}, {9, "Trigger"}};
    return kNames;
  }
};
template <>
struct EnumNames<AnimatorConditionMode> {
  static std::span<const EnumEntry> Get() {
    static constexpr EnumEntry kNames[] = {{1, "If"},   {2, "IfNot"},  {3, "Greater"},
                                           {4, "Less"}, {6, "Equals"}, {7, "NotEqual"}};
    return kNames;
  }
};
template <>
struct EnumNames<AnimatedProperty> {
  static std::span<const EnumEntry> Get() {
    static constexpr EnumEntry kNames[] = {{0, "LocalScale"}, {1, "LocalPosition"}, {2, "LocalRotation"},
                                           {3, "Color"},      {4, "Alpha"},         {5, "Sprite"}};
    return kNames;
  }
};
template <>
struct EnumNames<AnimatorUpdateMode> {
  static std::span<const EnumEntry> Get() {
    static constexpr EnumEntry kNames[] = {{0, "Normal"}, {2, "UnscaledTime"}};
    return kNames;
  }
};

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  bool defaultBool = false;
  int defaultInt = 0;
  float defaultFloat = 0.f;

  static void Fields(FieldList<AnimatorParameter>& f) {
    f.field("name", &AnimatorParameter::name);
    f.field("type", &AnimatorParameter::type);
    f.field("defaultBool", &AnimatorParameter::defaultBool);
    f.field("defaultInt", &AnimatorParameter::defaultInt);
    f.field("defaultFloat", &AnimatorParameter::defaultFloat);
  }
};

struct AnimatorTrack {
  // Child path from the animator's object ("Picture", "Body/Lamp"); empty for the object itself.
  std::string path;
  AnimatedProperty property = AnimatedProperty::LocalScale;
  Vector3 to = Vector3::one();
  Color color = Color::white();
  float alpha = 1.f;
  std::string sprite;
  float duration = 0.f;
  float delay = 0.f;
  Ease ease = kDefaultEase;
  // -1 loops forever; 0 and 1 play once.
  int loops = 1;
  LoopType loopType = LoopType::Restart;

  static void Fields(FieldList<AnimatorTrack>& f) {
    f.field("path", &AnimatorTrack::path);
    f.field("property", &AnimatorTrack::property);
    f.field("to", &AnimatorTrack::to);
    f.field("color", &AnimatorTrack::color);
    f.field("alpha", &AnimatorTrack::alpha);
    f.field("sprite", &AnimatorTrack::sprite);
    f.field("duration", &AnimatorTrack::duration);
    f.field("delay", &AnimatorTrack::delay);
    f.field("ease", &AnimatorTrack::ease);
    f.field("loops", &AnimatorTrack::loops);
    f.field("loopType", &AnimatorTrack::loopType);
  }
};

struct AnimatorState {
  std::string name;
  std::vector<AnimatorTrack> tracks;

  static void Fields(FieldList<AnimatorState>& f) {
    f.field("name", &AnimatorState::name);
    f.field("tracks", &AnimatorState::tracks);
  }
};

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0.f;

  static void Fields(FieldList<AnimatorCondition>& f) {
    f.field("parameter", &AnimatorCondition::parameter);
    f.field("mode", &AnimatorCondition::mode);
    f.field("threshold", &AnimatorCondition::threshold);
  }
};

// From `from` (or from any state when `anyState`) to `to` once every condition holds and the current
// state has run for `exitTime` seconds; a transition with neither fires at once. An any-state transition
// skips its own target state unless `canTransitionToSelf`, so a held bool does not restart the state every
// frame.
struct AnimatorTransition {
  std::string from;
  bool anyState = false;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  float exitTime = 0.f;
  bool canTransitionToSelf = false;

  static void Fields(FieldList<AnimatorTransition>& f) {
    f.field("from", &AnimatorTransition::from);
    f.field("anyState", &AnimatorTransition::anyState);
    f.field("to", &AnimatorTransition::to);
    f.field("conditions", &AnimatorTransition::conditions);
    f.field("exitTime", &AnimatorTransition::exitTime);
    f.field("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);
  }
};

}  // namespace gw
