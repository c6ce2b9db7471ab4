// Settings for a whole branch of UI elements: its alpha multiplies the colours of every graphic below,
// `interactable` false makes the buttons below unclickable, and `blocksRaycasts` false lets the pointer
// through every graphic below. Groups nest, multiplying and combining, unless one ignores its parents.
// A disabled group has no effect.
#pragma once

#include <cstdint>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/ui/UiKind.h"

namespace gw {

class CanvasGroup : public Behaviour {
 public:
  CanvasGroup() {
    SetKindTag(static_cast<uint8_t>(UiKind::CanvasGroup));
    ++generation_;
  }
  ~CanvasGroup() override { ++generation_; }
  static void Fields(FieldList<CanvasGroup>& f) {
    f.field("alpha", &CanvasGroup::alpha);
    f.field("interactable", &CanvasGroup::interactable);
    f.field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    f.field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
  }

  float alpha = 1.f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // Canvas groups made or destroyed so far: what canvases key their cached root groups on.
  static uint64_t generation() { return generation_; }

 private:
  static inline uint64_t generation_ = 0;
};

}  // namespace gw
