// An animator: a small state machine authored in data files that plays tweens and sprite swaps on its
// object and its children, driven by parameters the game sets (bools, ints, floats and triggers, by
// name or by the name's hash). Each frame, in LateUpdate (so values set in any Update count the same
// frame), the animator enters its default state if it has none yet, then takes the first transition
// whose conditions all hold, any-state transitions first, then those from the current state, in
// authored order; at most one transition per frame. A trigger stays set until a transition that tests
// it fires (which consumes it) or ResetTrigger clears it. A state entered in a frame is sampled at its
// time 0 that frame and moves on from the next one, on scaled time or, with `updateMode` UnscaledTime,
// on real time, so a paused game keeps its interface animations running.
//
// The authored lists are read once, when the animator wakes (or on the first call before that); a
// transition naming a state that does not exist is dropped with a warning. Unknown parameter names or
// hashes, or a parameter used as another type, log one warning each and change nothing. Disabling the
// animator stops its tweens where they stand; enabling it again starts over from the default state with
// the parameters as they were. Leaving a state does not undo what it animated: each state sets the
// values it needs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorHash.h"
#include "platform/anim/AnimatorParameters.h"
#include "platform/anim/AnimatorStatePlayer.h"
#include "platform/anim/AnimatorTypes.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"

namespace gw {

class Animator : public Behaviour {
 public:
  static void Fields(FieldList<Animator>& f) {
    f.field("parameters", &Animator::parameters);
    f.field("states", &Animator::states);
    f.field("transitions", &Animator::transitions);
    f.field("defaultState", &Animator::defaultState);
    f.field("updateMode", &Animator::updateMode);
  }

  // The hash SetBool(int, ...) and friends take; the same for a name in every run.
  static constexpr int StringToHash(std::string_view name) { return AnimatorHash(name); }

  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value, name); }
  void SetBool(int id, bool value) { SetBool(id, value, {}); }
  bool GetBool(std::string_view name) { return GetBool(StringToHash(name), name); }
  bool GetBool(int id) { return GetBool(id, {}); }
  void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value, name); }
  void SetInteger(int id, int value) { SetInteger(id, value, {}); }
  int GetInteger(std::string_view name) { return GetInteger(StringToHash(name), name); }
  int GetInteger(int id) { return GetInteger(id, {}); }
  void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value, name); }
  void SetFloat(int id, float value) { SetFloat(id, value, {}); }
  float GetFloat(std::string_view name) { return GetFloat(StringToHash(name), name); }
  float GetFloat(int id) { return GetFloat(id, {}); }
  void SetTrigger(std::string_view name) { SetTriggerValue(StringToHash(name), true, name); }
  void SetTrigger(int id) { SetTriggerValue(id, true, {}); }
  void ResetTrigger(std::string_view name) { SetTriggerValue(StringToHash(name), false, name); }
  void ResetTrigger(int id) { SetTriggerValue(id, false, {}); }

  // Enters the named state now, whatever the transitions say; an unknown name warns and changes nothing.
  void Play(std::string_view stateName);
  // Empty before the first state is entered.
  const std::string& currentStateName() const;
  bool IsInState(std::string_view stateName) const { return currentStateName() == stateName; }
  // Seconds spent in the current state, on the animator's clock.
  float stateTime() const { return player_.time(); }

  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  // Empty: the first state.
  std::string defaultState;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

 protected:
  void Awake() override { Build(); }
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct CompiledCondition {
    AnimatorCondition condition;
    int hash = 0;
  };
  struct CompiledTransition {
    int from = -1;  // -1: any state
    int to = 0;
    std::vector<CompiledCondition> conditions;
    float exitTime = 0.f;
    bool canTransitionToSelf = false;
  };

  void Build();
  int StateIndex(std::string_view name) const;
  void CompileTransitions();
  bool Fires(const CompiledTransition& transition);
  const CompiledTransition* FindTransition();
  void Consume(const CompiledTransition& transition);
  void Enter(int state);

  void SetBool(int id, bool value, std::string_view name);
  bool GetBool(int id, std::string_view name);
  void SetInteger(int id, int value, std::string_view name);
  int GetInteger(int id, std::string_view name);
  void SetFloat(int id, float value, std::string_view name);
  float GetFloat(int id, std::string_view name);
  void SetTriggerValue(int id, bool value, std::string_view name);

  bool built_ = false;
  AnimatorParameters values_;
  std::vector<CompiledTransition> compiled_;
  int current_ = -1;
  AnimatorStatePlayer player_;
};

}  // namespace gw
