#include "platform/scene/Object.h"

namespace gw {
namespace {
int NextInstanceId() {
  // Increasing ids double as creation order, which is the engine's scene order within a phase.
  static int next = 0;
  return ++next;
}
}  // namespace

Object::Object() : instanceId_(NextInstanceId()), life_(std::make_shared<char>(0)) {}

Object::~Object() = default;

}  // namespace gw
