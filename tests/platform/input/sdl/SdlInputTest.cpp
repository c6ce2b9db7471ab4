/*
 * Checks the way from SDL events through SdlInputBridge and the InputFeed to the Input queries.
 * The fixture builds events by hand and passes them to the bridge, and the engine then runs one
 * frame so that the feed applies them. Along the way the bridge translates scancodes and button
 * numbers and turns window coordinates with a top-left origin into game pixels with a bottom-left
 * one. SetWindowSize supplies the sizes this conversion depends on, so it has to come before the
 * pointer events.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/app/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/sdl/SdlInput.h"

namespace gw {
namespace {

class SdlInputTest : public ::testing::Test {
 protected:
  SdlInputTest() {
    engine.AddSystem(feed);
    // The first pair is the window size in event units, the second the size in pixels. Equal pairs
    // mean a scale of 1.
    bridge.SetWindowSize(540, 960, 540, 960);
  }

  // Handle must report the event as taken even when it is a repeat that has no effect on Input.
  void Key(SDL_Scancode scancode, bool down, int repeat = 0) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = scancode;
    e.key.repeat = static_cast<Uint8>(repeat);
    EXPECT_TRUE(bridge.Handle(e));
  }

  void Button(Uint8 button, bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    EXPECT_TRUE(bridge.Handle(e));
  }

  Engine engine;
  InputFeed feed;
  // Initialised from feed, so it has to be declared after it.
  SdlInputBridge bridge{feed};
};

// A scancode names a place on the keyboard, not the character printed there. SDL numbers digits
// from 1 to 9 and puts 0 last, on the main row and the keypad alike, so both zeros need a check of
// their own. A key without a counterpart gives None.
TEST(SdlKeyMap, ScancodesMapByKeyboardPlace) {
  EXPECT_EQ(KeyCodeFromScancode(SDL_SCANCODE_A), KeyCode::A);
  EXPECT_EQ(KeyCodeFromScancode(SDL_SCANCODE_Z), KeyCode::Z);
  EXPECT_EQ(KeyCodeFromScancode(SDL_SCANCODE_1), KeyCode::Alpha1);
  EXPECT_EQ(KeyCodeFromScancode(SDL_SCANCODE_9), KeyCode::Alpha9);
  EXPECT_EQ(KeyCodeFromScancode(SDL_SCANCODE_0), KeyCode::Alpha0);
  EXPECT_EQ(KeyCodeFromScancode(SDL_SCANCODE_KP_0), KeyCode::Keypad0);
  EXPECT_EQ(KeyCodeFromScancode(SDL_SCANCODE_KP_7), KeyCode::Keypad7);
  EXPECT_EQ(KeyCodeFromScancode(SDL_SCANCODE_F1), KeyCode::F1);
  EXPECT_EQ(KeyCodeFromScancode(SDL_SCANCODE_F10), KeyCode::F10);
  EXPECT_EQ(KeyCodeFromScancode(SDL_SCANCODE_F12), KeyCode::F12);
  EXPECT_EQ(KeyCodeFromScancode(SDL_SCANCODE_SPACE), KeyCode::Space);
  EXPECT_EQ(KeyCodeFromScancode(SDL_SCANCODE_LEFT), KeyCode::LeftArrow);
  EXPECT_EQ(KeyCodeFromScancode(SDL_SCANCODE_UP), KeyCode::UpArrow);
  EXPECT_EQ(KeyCodeFromScancode(SDL_SCANCODE_GRAVE), KeyCode::BackQuote);
  EXPECT_EQ(KeyCodeFromScancode(SDL_SCANCODE_VOLUMEUP), KeyCode::None);
}

TEST_F(SdlInputTest, KeyEventsReachInputAndRepeatsAreDropped) {
  Key(SDL_SCANCODE_W, true);
  engine.Run(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
  EXPECT_EQ(Input::GetAxis("Vertical"), 1.f);
  // The last argument marks the event as an automatic repeat; it must not count as a new press
  // while W is held.
  Key(SDL_SCANCODE_W, true, 1);
  engine.Run(1);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
  Key(SDL_SCANCODE_W, false);
  engine.Run(1);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
}

// SDL numbers left as 1 and right as 3, while Input uses 0 and 1. The vertical axis is flipped
// within 960 rows: y 0 becomes 960 - 1 - 0 = 959, and y 959 becomes 0.
TEST_F(SdlInputTest, MouseButtonsAreNumberedFromZeroWithTheOriginBottomLeft) {
  Button(SDL_BUTTON_LEFT, true, 10, 0);
  engine.Run(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vector3(10, 959, 0));
  Button(SDL_BUTTON_RIGHT, true, 10, 959);
  engine.Run(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_EQ(Input::mousePosition(), Vector3(10, 0, 0));
}

TEST_F(SdlInputTest, HighDensityWindowsScaleToPixels) {
  // The scale is 540 / 270 = 2, so x 100 becomes 200. The flip uses the pixel height, which puts
  // the top row at 959 rather than 479.
  bridge.SetWindowSize(270, 480, 540, 960);
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 100;
  e.motion.y = 0;
  EXPECT_TRUE(bridge.Handle(e));
  engine.Run(1);
  EXPECT_EQ(Input::mousePosition(), Vector3(200, 959, 0));
}

// A wide window pillar-boxes the game into a 720-pixel column starting 240 pixels in.
TEST_F(SdlInputTest, APillarBoxedGameReadsPointersFromItsColumnAndIgnoresPressesOnTheBars) {
  bridge.SetWindowSize(1200, 960, 1200, 960, 240, 720);
  Button(SDL_BUTTON_LEFT, true, 100, 500);  // on the left bar
  engine.Run(1);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetMouseButton(0));

  // The column starts at 240, so x becomes 250 - 240 = 10, and y becomes 960 - 1 - 500 = 459.
  Button(SDL_BUTTON_LEFT, true, 250, 500);
  engine.Run(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vector3(10, 459, 0));

  // The column ends at 240 + 720 = 960, so this release lies outside it. Unlike a press, it must
  // still be passed on, or the button would stay held.
  Button(SDL_BUTTON_LEFT, false, 1100, 500);  // dragged onto the right bar and let go there
  engine.Run(1);
  EXPECT_TRUE(Input::GetMouseButtonUp(0)) << "a press that began on the game still ends";
  EXPECT_FALSE(Input::GetMouseButton(0));
}

// A false result tells the caller that the event was not consumed.
TEST_F(SdlInputTest, OtherEventsAreLeftAlone) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  EXPECT_FALSE(bridge.Handle(e));
}

}  // namespace
}  // namespace gw
