// The headless input script (--script FILE) through InputScript::Parse.
#include "FuzzSupport.h"
#include "platform/app/desktop/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Refusable([&] {
    const gw::InputScript script = gw::InputScript::Parse("script.json", fuzz::Text(data, size));
    // What the script player relies on: frames from 0, in order.
    for (size_t i = 0; i < script.steps.size(); ++i) {
      if (script.steps[i].frame < 0 || (i > 0 && script.steps[i].frame < script.steps[i - 1].frame))
        __builtin_trap();
    }
  });
  return 0;
}
