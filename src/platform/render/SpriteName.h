// A sprite name as the draw list stores it: a handle to the one copy of that name kept for the rest of
// the run, so that recording, copying and comparing quads allocates nothing once a name has been seen.
// Only the first use of a name stores it, and kept names are never dropped: they are the names of the
// pictures drawn (icons, and one short "text#N" per text label drawn), tens of bytes each. Empty stands
// for a plain colour. Lives on the main thread, like the sprite library.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace gw {

class SpriteName {
 public:
  SpriteName() = default;
  // Implicit, so that a quad's sprite is set from any string as before.
  // NOLINTBEGIN(google-explicit-constructor)
  SpriteName(std::string_view name);
  SpriteName(const char* name) : SpriteName(name ? std::string_view(name) : std::string_view()) {}
  SpriteName(const std::string& name) : SpriteName(std::string_view(name)) {}
  // NOLINTEND(google-explicit-constructor)

  bool empty() const { return name_ == nullptr; }
  // The name; the empty string for a plain colour. Valid for the rest of the run.
  const std::string& str() const;
  std::string_view view() const { return str(); }

  friend bool operator==(const SpriteName& a, const SpriteName& b) { return a.name_ == b.name_; }
  friend bool operator==(const SpriteName& a, std::string_view b) { return a.view() == b; }
  friend bool operator==(const SpriteName& a, const char* b) { return a.view() == std::string_view(b); }
  friend bool operator==(const SpriteName& a, const std::string& b) { return a.view() == b; }

 private:
  const std::string* name_ = nullptr;  // the kept copy; null for none
};

std::ostream& operator<<(std::ostream& out, const SpriteName& name);

}  // namespace gw
