/*
 * Checks how key events pushed into the feed appear in the static Input queries, and how KeyCode
 * values convert to and from text. Events only take effect when Frame() steps the engine, so a
 * test pushes, steps and then reads. Axes are checked through the same path, as values derived
 * from the keys held after the step.
 */
#include <stdexcept>
#include <string_view>
#include <vector>

#include "InputTestSupport.h"

namespace gw {
namespace {

using KeyboardTest = InputTest;

TEST_F(KeyboardTest, KeyIsDownForOneFrameAndHeldUntilReleased) {
  feed.PushKey(KeyCode::Space, true);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_TRUE(Input::anyKey());
  // A frame without new events ends the "down" state but leaves the key held.
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  feed.PushKey(KeyCode::Space, false);
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  EXPECT_FALSE(Input::anyKey());
}

// The list follows the order of the pushes, not that of the enumeration: B comes before A. The
// second push of B adds no entry because B is already down.
TEST_F(KeyboardTest, KeysDownListsThisFramesPressesInOrder) {
  feed.PushKey(KeyCode::B, true);
  feed.PushKey(KeyCode::A, true);
  feed.PushKey(KeyCode::B, true);  // key repeat of a held key
  Frame();
  const auto down = Input::keysDown();
  EXPECT_EQ(std::vector<KeyCode>(down.begin(), down.end()), (std::vector<KeyCode>{KeyCode::B, KeyCode::A}));
  Frame();
  EXPECT_TRUE(Input::keysDown().empty());
}

// Both events are queued before the first frame. Applied together they would cancel out and the
// press would never be visible, so the release has to wait for the second frame.
TEST_F(KeyboardTest, QuickKeyPressIsNotLost) {
  feed.PushKey(KeyCode::Escape, true);
  feed.PushKey(KeyCode::Escape, false);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
}

struct AxisCase {
  std::vector<KeyCode> held;
  float horizontal;
  float vertical;
};

class AxisTest : public InputTest, public ::testing::WithParamInterface<AxisCase> {};

// One frame is enough for the full value, so the axis has no ramp. Opposite keys cancel to 0, and
// two keys for the same direction do not add up: A with LeftArrow gives -1, not -2.
TEST_P(AxisTest, ArrowsAndWasdDriveTheAxes) {
  for (KeyCode key : GetParam().held) feed.PushKey(key, true);
  Frame();
  EXPECT_EQ(Input::GetAxis("Horizontal"), GetParam().horizontal);
  EXPECT_EQ(Input::GetAxis("Vertical"), GetParam().vertical);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), GetParam().horizontal);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AxisTest,
    ::testing::Values(AxisCase{{}, 0, 0}, AxisCase{{KeyCode::RightArrow}, 1, 0},
                      AxisCase{{KeyCode::A}, -1, 0}, AxisCase{{KeyCode::UpArrow}, 0, 1},
                      AxisCase{{KeyCode::S}, 0, -1}, AxisCase{{KeyCode::D, KeyCode::W}, 1, 1},
                      AxisCase{{KeyCode::LeftArrow, KeyCode::RightArrow}, 0, 0},
                      AxisCase{{KeyCode::A, KeyCode::LeftArrow, KeyCode::DownArrow}, -1, -1}));

TEST_F(KeyboardTest, AxisFallsBackToZeroOnRelease) {
  feed.PushKey(KeyCode::D, true);
  Frame();
  feed.PushKey(KeyCode::D, false);
  Frame();
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.f);
}

TEST_F(KeyboardTest, UnknownAxisIsAnError) {
  EXPECT_THROW(Input::GetAxis("Mouse X"), std::invalid_argument);
}

struct NameCase {
  std::string_view name;
  KeyCode key;
};

// Matching is case-sensitive for words, so "space" gives None, yet the single letter "z" finds Z.
// A lone digit means the Alpha key, not the keypad one. Text that matches no key yields None
// rather than an error.
TEST(KeyCodeNames, ScriptsNameKeysByText) {
  const NameCase cases[] = {
      {"Space", KeyCode::Space},   {"Escape", KeyCode::Escape},
      {"F1", KeyCode::F1},         {"F12", KeyCode::F12},
      {"A", KeyCode::A},           {"z", KeyCode::Z},
      {"0", KeyCode::Alpha0},      {"9", KeyCode::Alpha9},
      {"Alpha5", KeyCode::Alpha5}, {"LeftArrow", KeyCode::LeftArrow},
      {"Return", KeyCode::Return}, {"Keypad3", KeyCode::Keypad3},
      {"", KeyCode::None},         {"None", KeyCode::None},
      {"Spacebar", KeyCode::None}, {"space", KeyCode::None},
  };
  for (const NameCase& c : cases) EXPECT_EQ(KeyCodeFromName(c.name), c.key) << c.name;
}

// Two keys sharing a name would fail here, since the lookup can return only one of them. Value 0
// is left out of the loop but still counts in the size of the name table. Count is not a key, so
// its name falls back to "None".
TEST(KeyCodeNames, EveryKeyRoundTripsThroughItsName) {
  for (int i = 1; i < kKeyCodeCount; ++i) {
    const auto key = static_cast<KeyCode>(i);
    EXPECT_EQ(KeyCodeFromName(KeyCodeName(key)), key) << KeyCodeName(key);
  }
  EXPECT_EQ(KeyCodeName(KeyCode::Count), "None");
  EXPECT_EQ(EnumNames<KeyCode>::Get().size(), static_cast<size_t>(kKeyCodeCount));
}

}  // namespace
}  // namespace gw
