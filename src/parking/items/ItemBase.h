// What a grid vehicle can be sent to and stand on: a cell, a parking lot or a hydraulic platform. Each
// says whether it is taken (`status`) and takes or gives up the object standing on it (SetItem).
#pragma once

#include <span>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"

namespace gw {
class GameObject;
}  // namespace gw

enum class Status { Empty = 0, Full = 1 };

template <>
struct gw::EnumNames<Status> {
  static std::span<const EnumEntry> Get() {
    static constexpr EnumEntry kNames[] = {{0, "Empty"}, {1, "Full"}};
    return kNames;
  }
};

class ItemBase : public gw::Behaviour {
 public:
  static void Fields(gw::FieldList<ItemBase>& f) { f.field("status", &ItemBase::status); }

  // Puts `go` on the item, or clears it with null, with the item's reactions.
  virtual void SetItem(gw::GameObject* go) = 0;

  Status status = Status::Empty;
};
