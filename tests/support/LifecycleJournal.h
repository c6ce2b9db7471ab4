// A behaviour that writes each lifecycle call it gets (Awake, OnEnable, Start, Update, FixedUpdate,
// LateUpdate, OnDisable, OnDestroy) as "<label>.<call>" into one journal that every recorder of a test
// shares, so a test can assert the exact order in which the engine made the calls, across objects; and a
// filter that keeps the entries of one kind of call.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"

namespace gw::testing {

using Journal = std::vector<std::string>;

class LifecycleRecorder : public Behaviour {
 public:
  static inline Journal* journal = nullptr;   // the running test's; calls made without one are dropped
  static inline std::string nextLabel = "?";  // read at construction, so Awake already knows it
  std::string label = nextLabel;
  int order = 0;

  static void Fields(FieldList<LifecycleRecorder>& f) {
    f.field("label", &LifecycleRecorder::label).field("order", &LifecycleRecorder::order);
  }

  int ExecutionOrder() const override { return order; }

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) {
    if (journal) journal->push_back(label + "." + what);
  }
};

// The entries of `journal` that end with `suffix`, in order.
inline Journal EntriesEndingWith(const Journal& journal, std::string_view suffix) {
  Journal entries;
  for (const std::string& entry : journal) {
    if (entry.ends_with(suffix)) entries.push_back(entry);
  }
  return entries;
}

}  // namespace gw::testing
