/*
 * Runs the animation state machine. The authored transitions are compiled once into state indices
 * and parameter hashes; then LateUpdate advances the current state, looks for a transition that
 * fires, uses up its triggers and enters its target. Parameter values live in values_, the playing
 * state in player_, and current_ is -1 while no state is entered. Play and the parameter calls run
 * Build first, so they also work before Awake.
 */
#include "platform/anim/Animator.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace gw {
namespace {

using Type = AnimatorParameterType;

const std::string& NoState() {
  static const std::string empty;
  return empty;
}

}  // namespace

void Animator::Build() {
  if (built_) return;
  // Parameters set before Awake keep their values, because the Build in Awake then returns at once
  // instead of resetting them.
  built_ = true;
  values_.Reset(parameters, gameObject().name());
  CompileTransitions();
}

int Animator::StateIndex(std::string_view name) const {
  const auto it =
      std::find_if(states.begin(), states.end(), [name](const AnimatorState& s) { return s.name == name; });
  return it == states.end() ? -1 : static_cast<int>(it - states.begin());
}

void Animator::CompileTransitions() {
  compiled_.clear();
  for (const AnimatorTransition& t : transitions) {
    // Here -1 can mean "any state" or "name not found"; the check below tells them apart by
    // t.anyState.
    const int from = t.anyState ? -1 : StateIndex(t.from);
    const int to = StateIndex(t.to);
    if (to < 0 || (!t.anyState && from < 0)) {
      const std::string& missing = to < 0 ? t.to : t.from;
      values_.WarnOnce("state:" + missing,
                       "has no state \"" + missing + "\"; a transition to or from it is dropped");
      continue;
    }
    CompiledTransition compiled{from, to, {}, t.exitTime, t.canTransitionToSelf};
    for (const AnimatorCondition& c : t.conditions)
      compiled.conditions.push_back({c, StringToHash(c.parameter)});
    compiled_.push_back(std::move(compiled));
  }
}

void Animator::LateUpdate() {
  Build();
  if (current_ < 0) {
    // An empty defaultState gives index 0 even when there are no states, hence the states.empty()
    // test before Enter indexes the list.
    const int initial = defaultState.empty() ? 0 : StateIndex(defaultState);
    if (initial < 0) values_.WarnOnce("default", "has no state \"" + defaultState + "\" to start in");
    if (initial < 0 || states.empty()) return;
    // The new state is not advanced this frame, but its transitions are still tested below, so one
    // with exitTime 0 can leave it at once.
    Enter(initial);
  } else {
    player_.Advance(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime()
                                                                   : Time::deltaTime());
  }
  const CompiledTransition* transition = FindTransition();
  if (transition == nullptr) return;
  Consume(*transition);
  Enter(transition->to);
}

bool Animator::Fires(const CompiledTransition& transition) {
  if (transition.from >= 0 && transition.from != current_) return false;
  if (transition.from < 0 && transition.to == current_ && !transition.canTransitionToSelf) return false;
  // With an exitTime of 0.5 the transition is held back at 0.4 and may fire from 0.5 on. One
  // without conditions then fires on time alone, since all_of is true for an empty list.
  if (player_.time() < transition.exitTime) return false;
  return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                     [this](const CompiledCondition& c) { return values_.Holds(c.condition, c.hash); });
}

const Animator::CompiledTransition* Animator::FindTransition() {
  for (const bool anyState : {true, false}) {
    for (const CompiledTransition& t : compiled_) {
      if ((t.from < 0) == anyState && Fires(t)) return &t;
    }
  }
  return nullptr;
}

// Clears triggers only; a bool or number that was tested keeps its value and can fire again.
void Animator::Consume(const CompiledTransition& transition) {
  for (const CompiledCondition& c : transition.conditions) {
    AnimatorParameters::Value* value = values_.Find(c.hash);
    if (value != nullptr && value->type == Type::Trigger) value->boolValue = false;
  }
}

void Animator::Enter(int state) {
  current_ = state;
  player_.Play(states[static_cast<size_t>(state)], transform(), values_);
}

void Animator::OnDisable() {
  player_.Stop();
  // The -1 is what makes the next LateUpdate enter the starting state again.
  current_ = -1;
}

void Animator::Play(std::string_view stateName) {
  Build();
  const int state = StateIndex(stateName);
  if (state < 0) {
    // The key is the one CompileTransitions uses, so a missing state is logged once between them.
    values_.WarnOnce("state:" + std::string(stateName),
                     "has no state \"" + std::string(stateName) + "\" to play");
    return;
  }
  // No transition is consumed on this path, so triggers already set stay set.
  Enter(state);
}

const std::string& Animator::currentStateName() const {
  return current_ < 0 ? NoState() : states[static_cast<size_t>(current_)].name;
}

void Animator::SetBool(int id, bool value, std::string_view name) {
  Build();
  if (auto* p = values_.Access(id, name, {Type::Bool})) p->boolValue = value;
}

// Also reads a trigger, which is true while it waits to be consumed; SetBool accepts bools only. A
// failed lookup reads as false.
bool Animator::GetBool(int id, std::string_view name) {
  Build();
  const auto* p = values_.Access(id, name, {Type::Bool, Type::Trigger});
  return p != nullptr && p->boolValue;
}

void Animator::SetInteger(int id, int value, std::string_view name) {
  Build();
  if (auto* p = values_.Access(id, name, {Type::Int})) p->intValue = value;
}

int Animator::GetInteger(int id, std::string_view name) {
  Build();
  const auto* p = values_.Access(id, name, {Type::Int});
  return p != nullptr ? p->intValue : 0;
}

void Animator::SetFloat(int id, float value, std::string_view name) {
  Build();
  if (auto* p = values_.Access(id, name, {Type::Float})) p->floatValue = value;
}

float Animator::GetFloat(int id, std::string_view name) {
  Build();
  const auto* p = values_.Access(id, name, {Type::Float});
  return p != nullptr ? p->floatValue : 0.f;
}

void Animator::SetTriggerValue(int id, bool value, std::string_view name) {
  Build();
  if (auto* p = values_.Access(id, name, {Type::Trigger})) p->boolValue = value;
}

}  // namespace gw
