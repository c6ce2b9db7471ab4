// The sample scene's one behaviour: a button that, when clicked, rewrites a label with how many times it
// has been clicked ("Green light! 1", "Green light! 2", ...) and reports "sample_clicked" as a run
// event, so a script can check the whole path from a tap to the screen.
#pragma once

#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

namespace gw {
class TextLabel;
}  // namespace gw

namespace gw::sample {

class SampleLabelButton : public Behaviour {
 public:
  static void Fields(FieldList<SampleLabelButton>& f) {
    f.field("label", &SampleLabelButton::label);
    f.field("clickedText", &SampleLabelButton::clickedText);
  }

  Ref<TextLabel> label;
  std::string clickedText = "Clicked";

  int clicks() const { return clicks_; }
  void OnClick();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int clicks_ = 0;
};

}  // namespace gw::sample
