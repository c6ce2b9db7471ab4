// The base of everything that lives in a scene (game objects and their components): an instance id and a
// life token. Weak handles (Ref) watch the token, so a handle to a destroyed object reads as empty and
// never dangles.
#pragma once

#include <memory>

namespace gw {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  int GetInstanceID() const { return instanceId_; }
  // Expires when the object is destroyed.
  std::weak_ptr<void> LifeToken() const { return life_; }
  // True once Destroy was asked for, before the end of the frame carries it out.
  bool IsDestroyPending() const { return destroyPending_; }

 protected:
  void ExpireLifeToken() { life_.reset(); }

 private:
  friend class World;
  friend class RefBase;

  int instanceId_;
  std::shared_ptr<char> life_;
  bool destroyPending_ = false;
};

}  // namespace gw
