/*
 * Runs ConfettiFall on four pieces at a fixed frame step and compares snapshots of their
 * positions. The pieces must hold still until startDelay has passed, then keep moving within
 * bounds taken from the component's own settings, and hold still again after the object is
 * switched off and on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/app/Engine.h"
#include "platform/ui/RectTransform.h"
#include "support/ObjectBuilders.h"
#include "ui/win/ConfettiFall.h"

namespace WinTests {
namespace {

using gw::testing::Child;

// Confetti that has slid in must keep moving while the win panel stays open, and stay on the screen.
class ConfettiFallTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  ConfettiFallTest() {
    // The starts are spread over both sides, above and far below the centre, so pieces enter the
    // fall at different heights.
    for (const gw::Vector2 start : {gw::Vector2{-470.f, -563.f}, gw::Vector2{495.f, -280.f},
                                    gw::Vector2{-15.f, 760.f}, gw::Vector2{0.f, -950.f}}) {
      auto& rect = Child("Piece", confetti.transform()).AddComponent<gw::RectTransform>();
      rect.SetSizeDelta({60.f, 40.f});
      rect.SetAnchoredPosition(start);
      pieces.push_back(&rect);
    }
  }

  // Copies the positions in the order of pieces, so the same index means the same piece in every
  // snapshot.
  std::vector<gw::Vector2> Positions() const {
    std::vector<gw::Vector2> positions;
    for (const gw::RectTransform* piece : pieces) positions.push_back(piece->anchoredPosition());
    return positions;
  }

  gw::Engine engine;
  gw::GameObject& confetti = gw::GameObject::Create("Confetti");
  ConfettiFall& fall = confetti.AddComponent<ConfettiFall>();
  std::vector<gw::RectTransform*> pieces;
};

TEST_F(ConfettiFallTest, PiecesRestWhileSlidingInThenKeepFallingAndComeBackAtTheTop) {
  const std::vector<gw::Vector2> slidIn = Positions();
  engine.RunSeconds(fall.startDelay - 0.1f, kFrame);
  for (size_t i = 0; i < pieces.size(); ++i)
    EXPECT_TRUE(Positions()[i] == slidIn[i]) << "left to its slide-in";

  // The frames a player compares: 3 s and about 16 s after the panel opened.
  engine.RunSeconds(3.1f - fall.startDelay, kFrame);
  // The two runs add up to 3 s whatever startDelay is: (startDelay - 0.1) + (3.1 - startDelay).
  // The 13 steps below then reach 16 s.
  std::vector<gw::Vector2> before = Positions();
  for (int second = 0; second < 13; ++second) {
    engine.RunSeconds(1.f, kFrame);
    const std::vector<gw::Vector2> now = Positions();
    for (size_t i = 0; i < pieces.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_FALSE(now[i] == before[i]) << "a piece froze";
      EXPECT_LT(std::abs(now[i].y), 0.5f * fall.fallHeight + 60.f) << "fell off the screen for good";
      // Measured from the slid-in x, not from the last second's, so a slow drift adds up and is
      // caught.
      EXPECT_LT(std::abs(now[i].x - slidIn[i].x), 2.5f * fall.swayWidth) << "drifted sideways";
    }
    before = now;
  }
}

TEST_F(ConfettiFallTest, ReopeningThePanelLetsTheSlideInRunFirstAgain) {
  engine.RunSeconds(4.f, kFrame);
  confetti.SetActive(false);
  confetti.SetActive(true);
  // Taken after reopening and before any frame: the pieces must rest wherever they are now, not at
  // their first positions.
  const std::vector<gw::Vector2> reopened = Positions();
  engine.RunSeconds(fall.startDelay - 0.1f, kFrame);
  for (size_t i = 0; i < pieces.size(); ++i) EXPECT_TRUE(Positions()[i] == reopened[i]);
}

}  // namespace
}  // namespace WinTests
