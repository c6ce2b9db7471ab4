// Shared pieces of the desktop shell tests: a behaviour that records what the frame's input says and can
// ask the run to quit, the fixture assets folder it lives in, and scratch files named per process.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/app/desktop/RunOptions.h"
#include "platform/app/run/Application.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/input/Input.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "support/TempFolder.h"

namespace gw::testing {

class RunProbe : public Behaviour {
 public:
  struct Press {
    int frame;
    Vector3 position;
  };
  static inline std::vector<Press> presses;
  static inline std::vector<int> f1Frames;

  int quitAtFrame = 0;  // 0: never
  int loadAtFrame = 0;  // 0: never; else loads scene `loadBuildIndex` in that frame
  int loadBuildIndex = 0;
  static void Fields(FieldList<RunProbe>& f) {
    f.field("quitAtFrame", &RunProbe::quitAtFrame);
    f.field("loadAtFrame", &RunProbe::loadAtFrame);
    f.field("loadBuildIndex", &RunProbe::loadBuildIndex);
  }

  static void Reset() {
    presses.clear();
    f1Frames.clear();
  }

 protected:
  void Update() override {
    if (Input::GetMouseButtonDown(0)) presses.push_back({Time::frameCount(), Input::mousePosition()});
    if (Input::GetKeyDown(KeyCode::F1)) f1Frames.push_back(Time::frameCount());
    if (quitAtFrame > 0 && Time::frameCount() == quitAtFrame) Application::Quit();
    if (loadAtFrame > 0 && Time::frameCount() == loadAtFrame)
      World::Current().LoadScene(loadBuildIndex, "RunProbe on '" + name() + "'");
  }
};

inline RunOptions ProbeOptions() {
  RegisterComponent<RunProbe>("RunProbe");
  RunProbe::Reset();
  RunOptions options;
  options.headless = true;
  options.assetsDir = GW_DESKTOP_FIXTURES;
  options.scene = "Probe";
  return options;
}

// A file in a temporary folder of its own, removed again at the end of the test.
class ScratchFile {
 public:
  ScratchFile(const std::string& name, const std::string& text) : path_(folder_.Write(name, text)) {}

  const std::filesystem::path& path() const { return path_; }

 private:
  TempFolder folder_{"desktop"};
  std::filesystem::path path_;
};

}  // namespace gw::testing
