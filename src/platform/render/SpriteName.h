// A sprite name as the draw list stores it: a handle to the one copy of that name kept for the rest of
// the run, so that recording, copying and comparing quads allocates nothing once a name has been seen.
// Only the first use of a name stores it. The names kept are those of pictures actually drawn (icons and
// text labels), a short string each. Empty stands for a plain colour. Lives on the main thread, like the
// sprite library.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace gw {

class SpriteName {
 public:
  SpriteName() = default;
  SpriteName(std::string_view name);                                    // NOLINT(google-explicit-constructor)
  SpriteName(const char* name) : SpriteName(std::string_view(name)) {}  // NOLINT(google-explicit-constructor)
  SpriteName(const std::string& name)
      : SpriteName(std::string_view(name)) {}  // NOLINT(google-explicit-constructor)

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
