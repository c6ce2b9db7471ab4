/*
 * Keeps a whole-number score and rewrites its label after each change.
 */
#include "ui/panels/Score.h"

#include "platform/ui/TextLabel.h"

#include <cstdint>
#include <string>

namespace {

// The score wraps around like a 32-bit counter instead of overflowing.
int WrappingAdd(int a, int b) {
  // Signed overflow is undefined in C++, while unsigned arithmetic wraps: 2147483647 + 1 becomes
  // -2147483648.
  return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int WrappingSubtract(int a, int b) {
  return static_cast<int>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

}  // namespace

void Score::Start() {
  // Replaces any score loaded through the field list.
  score = 0;
  UpdateScore();
}

int Score::IncreaseScore(int amount) {
  score = WrappingAdd(score, amount);
  return UpdateScore();
}

int Score::DecreaseScore(int amount) {
  // There is no floor at zero: 5 less 8 shows "$-3".
  score = WrappingSubtract(score, amount);
  return UpdateScore();
}

int Score::UpdateScore() {
  if (scoreText) scoreText->SetText("$" + std::to_string(score));
  return score;
}

void Score::Fields(gw::FieldList<Score>& f) {
  f.field("score", &Score::score);
  f.field("scoreText", &Score::scoreText);
}
