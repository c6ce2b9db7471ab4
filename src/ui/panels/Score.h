// A stand-alone score label: a whole-number score shown as "$" and the number, reset to 0 on its first
// frame.
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

namespace gw {
class TextLabel;
}  // namespace gw

class Score : public gw::Behaviour {
 public:
  int score = 0;
  gw::Ref<gw::TextLabel> scoreText;

  static void Fields(gw::FieldList<Score>& f);

  // Each returns the score after the change.
  int IncreaseScore(int amount);
  int DecreaseScore(int amount);
  // Writes the score into the label and returns it.
  int UpdateScore();

 protected:
  void Start() override;
};
