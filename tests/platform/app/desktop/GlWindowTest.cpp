/*
 * Checks that constructing a GlWindow with no display configured throws NoDisplayError. A guard
 * clears the display variables and has to be built before the window, so that the constructor
 * already finds them missing.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/app/desktop/GlWindow.h"

namespace gw {
namespace {

// Hides the display variables for one test and puts them back afterwards.
class NoDisplayEnvironment {
 public:
  NoDisplayEnvironment() {
    for (Saved& saved : saved_) {
      // The value is copied into a string because the pointer from getenv may not stay valid once
      // unsetenv has run.
      if (const char* value = std::getenv(saved.name)) saved.value = value;
      unsetenv(saved.name);
    }
  }
  ~NoDisplayEnvironment() {
    for (const Saved& saved : saved_) {
      // A variable that was unset stays unset, while one that was set but empty is put back as
      // empty.
      if (saved.value) setenv(saved.name, saved.value->c_str(), 1);
    }
  }
  NoDisplayEnvironment(const NoDisplayEnvironment&) = delete;
  NoDisplayEnvironment& operator=(const NoDisplayEnvironment&) = delete;

 private:
  struct Saved {
    const char* name;
    std::optional<std::string> value;
  };
  Saved saved_[3] = {{"DISPLAY", {}}, {"WAYLAND_DISPLAY", {}}, {"SDL_VIDEODRIVER", {}}};
};

TEST(GlWindowTest, AWindowWithoutADisplayIsRefusedInsteadOfRunningInvisibly) {
  const NoDisplayEnvironment noDisplay;
  try {
    GlWindow window(540, 960, "test");
    FAIL() << "opened a window on \"" << window.videoDriver() << "\"";
  } catch (const NoDisplayError& e) {
    EXPECT_NE(std::string(e.what()).find("no display"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace gw
