/*
 * Drives a DevMenu with hand-made SDL events and frames of a fixed length, and checks which events
 * it keeps and how its panels behave. HandleEvent returns true for an event the menu takes; Batch
 * turns that round, so true in its result means the game gets the event. The menu learns where its
 * window is and which field is active only by drawing, so the tests open it, run a Frame and then
 * aim events at it. The panel tests use that first frame to find out where their widgets ended up.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <string>
#include <vector>

#include "platform/app/devui/DevMenu.h"
#include "platform/log/Debug.h"

namespace gw {
namespace {

constexpr float kFrame = 1.f / 60.f;

// The event starts zeroed, so only the scancode tells which key it is; the key symbol and
// modifiers stay 0.
SDL_Event Key(Uint32 type, SDL_Scancode scancode, bool repeat = false) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.scancode = scancode;
  event.key.repeat = repeat ? 1 : 0;
  return event;
}

// The casts drop the fraction, so a widget centre at 57.5 is pressed at 57, which is still on the
// widget.
SDL_Event Button(Uint32 type, float x, float y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event event{};
  event.type = type;
  event.button.button = button;
  event.button.x = static_cast<Sint32>(x);
  event.button.y = static_cast<Sint32>(y);
  return event;
}

SDL_Event Motion(float x, float y) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = static_cast<Sint32>(x);
  event.motion.y = static_cast<Sint32>(y);
  return event;
}

// SDL_strlcpy cuts the text to the event's fixed buffer and ends it with a null character, so a
// long string cannot run over.
SDL_Event Text(const char* text) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  SDL_strlcpy(event.text.text, text, sizeof(event.text.text));
  return event;
}

// A point well inside the menu's first-frame window and one well outside it.
constexpr float kInsideX = 100.f, kInsideY = 100.f;
constexpr float kOutsideX = 500.f, kOutsideY = 900.f;

// GoogleTest builds a new fixture for each test, so panels and held buttons do not carry over from
// one test to the next.
class DevMenuTest : public ::testing::Test {
 protected:
  // The menu has to take both halves, although the press has already opened or closed it when the
  // release arrives. No frame runs here, so callers that need a drawn window run one themselves.
  void PressF1() {
    EXPECT_TRUE(menu.HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_F1)));
    EXPECT_TRUE(menu.HandleEvent(Key(SDL_KEYUP, SDL_SCANCODE_F1)));
  }
  // The events of one frame, then the frame; the game's share of them.
  std::vector<bool> Batch(const std::vector<SDL_Event>& events) {
    // All events are handled before the frame runs, so each is judged by the layout of the frame
    // before plus whatever earlier events of the batch changed.
    std::vector<bool> passed;
    for (const SDL_Event& event : events) passed.push_back(!menu.HandleEvent(event));
    menu.Frame(kFrame);
    return passed;
  }
  // The pointer arrives a frame ahead of the press, so the widget under it is already known. Press
  // and release then share one frame, and callers run one more Frame before they check what the
  // click did.
  void Click(float x, float y) {
    Batch({Motion(x, y)});
    Batch({Button(SDL_MOUSEBUTTONDOWN, x, y), Button(SDL_MOUSEBUTTONUP, x, y)});
  }

  DevMenu menu;
};

TEST_F(DevMenuTest, F1OpensAndClosesTheMenuAndNeverReachesTheGame) {
  EXPECT_FALSE(menu.IsOpen());
  PressF1();
  EXPECT_TRUE(menu.IsOpen());
  EXPECT_TRUE(menu.HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_F1, /*repeat=*/true)));
  EXPECT_TRUE(menu.IsOpen()) << "a held key's repeats do not toggle";
  PressF1();
  EXPECT_FALSE(menu.IsOpen());
}

// Closed, the menu lets everything through, even over where its window was.
TEST_F(DevMenuTest, AClosedMenuTakesNothing) {
  // Drawing one frame gives the menu a window around the inside point; without it, the test could
  // not show that a closed menu forgets that place.
  menu.SetOpen(true);
  menu.Frame(kFrame);
  menu.SetOpen(false);
  menu.Frame(kFrame);
  EXPECT_EQ(Batch({Motion(kInsideX, kInsideY), Button(SDL_MOUSEBUTTONDOWN, kInsideX, kInsideY),
                   Button(SDL_MOUSEBUTTONUP, kInsideX, kInsideY), Key(SDL_KEYDOWN, SDL_SCANCODE_A),
                   Key(SDL_KEYUP, SDL_SCANCODE_A), Text("a")}),
            std::vector<bool>(6, true));
  EXPECT_FALSE(menu.WantsPointer());
  EXPECT_FALSE(menu.WantsKeyboard());
}

TEST_F(DevMenuTest, TheOpenMenuTakesThePointerOverItsWindowOnly) {
  menu.SetOpen(true);
  menu.Frame(kFrame);
  // Pressed on the first frame the pointer is there: the window's place from the last frame decides.
  EXPECT_EQ(Batch({Motion(kInsideX, kInsideY), Button(SDL_MOUSEBUTTONDOWN, kInsideX, kInsideY)}),
            (std::vector<bool>{true, false}));
  EXPECT_TRUE(menu.WantsPointer());
  EXPECT_EQ(Batch({Button(SDL_MOUSEBUTTONUP, kInsideX, kInsideY)}), std::vector<bool>{false});

  // The motion is handled before the frame in the same batch, so the menu still counts as hovered
  // and keeps it. Only after that frame does WantsPointer turn false.
  EXPECT_EQ(Batch({Motion(kOutsideX, kOutsideY)}), std::vector<bool>{false})
      << "still hovering until the frame";
  EXPECT_FALSE(menu.WantsPointer());
  // The press lands outside and goes to the game, so the motion after it is the game's too, though
  // it ends over the window.
  EXPECT_EQ(Batch({Button(SDL_MOUSEBUTTONDOWN, kOutsideX, kOutsideY), Motion(kInsideX, kInsideY)}),
            (std::vector<bool>{true, true}))
      << "a drag that began in the game stays the game's over the menu";
  // A frame has now run with the pointer over the window, yet the release still goes where its
  // press went.
  EXPECT_EQ(Batch({Button(SDL_MOUSEBUTTONUP, kInsideX, kInsideY)}), std::vector<bool>{true});
}

// Whatever happens in between, a release goes where its press went.
TEST_F(DevMenuTest, AReleaseFollowsItsPress) {
  menu.SetOpen(true);
  menu.Frame(kFrame);
  // No motion comes first, so the press has to be judged by its own coordinates.
  EXPECT_TRUE(menu.HandleEvent(Button(SDL_MOUSEBUTTONDOWN, kInsideX, kInsideY)));
  PressF1();  // closes
  // The menu is closed and the pointer is elsewhere, but the menu took the press and so has to
  // take the release.
  EXPECT_TRUE(menu.HandleEvent(Button(SDL_MOUSEBUTTONUP, kOutsideX, kOutsideY)));
  EXPECT_FALSE(menu.HandleEvent(Button(SDL_MOUSEBUTTONDOWN, kOutsideX, kOutsideY)));

  PressF1();  // opens, while the game holds the button
  menu.Frame(kFrame);
  EXPECT_FALSE(menu.HandleEvent(Button(SDL_MOUSEBUTTONUP, kInsideX, kInsideY)));
}

TEST_F(DevMenuTest, PanelsDrawInOrderWhileTheMenuIsOpen) {
  std::vector<std::string> drawn;
  menu.AddPanel("First", [&] { drawn.push_back("First"); });
  menu.AddPanel("Second", [&] { drawn.push_back("Second"); });
  // A closed menu runs a frame without calling its panels.
  menu.Frame(kFrame);
  EXPECT_TRUE(drawn.empty());
  menu.SetOpen(true);
  menu.Frame(kFrame);
  EXPECT_EQ(drawn, (std::vector<std::string>{"First", "Second"}));

  menu.RemovePanel("First");
  // Removing a name that was never added does nothing and does not throw.
  menu.RemovePanel("Missing");
  drawn.clear();
  menu.Frame(kFrame);
  EXPECT_EQ(drawn, std::vector<std::string>{"Second"});
}

TEST_F(DevMenuTest, BadPanelsAreRefused) {
  menu.AddPanel("Cheats", [] {});
  // A panel is removed by its name, so names must be unique and not empty. A null draw function is
  // refused when it is added, not when it is first drawn.
  EXPECT_THROW(menu.AddPanel("Cheats", [] {}), std::invalid_argument);
  EXPECT_THROW(menu.AddPanel("", [] {}), std::invalid_argument);
  EXPECT_THROW(menu.AddPanel("Empty", nullptr), std::invalid_argument);
  // The panel list may not change while it is being drawn: the RemovePanel call fails, and the log
  // blames the panel that made it.
  menu.AddPanel("Meddler", [&] { menu.RemovePanel("Cheats"); });
  menu.SetOpen(true);
  LogCapture log;
  menu.Frame(kFrame);
  EXPECT_TRUE(log.Contains("the \"Meddler\" panel failed", LogType::Error));
}

TEST_F(DevMenuTest, AFailingPanelIsLoggedAndTheMenuGoesOn) {
  int calls = 0;
  // The counter shows that a panel that throws stays in the menu: two frames give two calls.
  menu.AddPanel("Broken", [&] {
    ++calls;
    throw std::runtime_error("no level 99");
  });
  menu.SetOpen(true);
  LogCapture log;
  menu.Frame(kFrame);
  menu.Frame(kFrame);
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(log.Contains("the \"Broken\" panel failed: no level 99", LogType::Error));
}

// A click shorter than a frame presses the button under it, and the game never sees it.
TEST_F(DevMenuTest, AClickPressesAPanelButton) {
  int presses = 0;
  ImVec2 centre;
  menu.AddPanel("Buttons", [&] {
    if (ImGui::Button("Press me")) ++presses;
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    centre = ImVec2((min.x + max.x) / 2.f, (min.y + max.y) / 2.f);
  });
  menu.SetOpen(true);
  // This frame fills in centre, which is (0, 0) until the panel has been drawn once.
  menu.Frame(kFrame);
  Click(centre.x, centre.y);
  menu.Frame(kFrame);
  EXPECT_EQ(presses, 1);
}

// While a field is typed into, keys and text are the menu's; F1 still closes it.
TEST_F(DevMenuTest, TypingIntoAFieldKeepsTheKeyboard) {
  int value = 0;
  ImVec2 centre;
  menu.AddPanel("Field", [&] {
    // A step of 0 leaves out the plus and minus buttons. The item's rectangle also covers the
    // label on the right, so the click aims 10 pixels in from the left edge, which is in the field
    // itself.
    ImGui::InputInt("Value", &value, 0);
    const ImVec2 min = ImGui::GetItemRectMin();
    centre = ImVec2(min.x + 10.f, (min.y + ImGui::GetItemRectMax().y) / 2.f);
  });
  menu.SetOpen(true);
  menu.Frame(kFrame);
  EXPECT_FALSE(menu.HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_W)));
  EXPECT_FALSE(menu.HandleEvent(Key(SDL_KEYUP, SDL_SCANCODE_W))) << "no field active: keys go to the game";
  Click(centre.x, centre.y);
  menu.Frame(kFrame);  // the field became active in the last frame
  EXPECT_TRUE(menu.WantsKeyboard());
  // The digit comes from the text event, but the menu also keeps the key events around it, so the
  // game does not act on the 7.
  EXPECT_EQ(Batch({Key(SDL_KEYDOWN, SDL_SCANCODE_7), Text("7"), Key(SDL_KEYUP, SDL_SCANCODE_7)}),
            std::vector<bool>(3, false));
  EXPECT_EQ(Batch({Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN)}), std::vector<bool>{false});
  // Return ends the editing, yet its release a frame later is still the menu's, as the press was.
  EXPECT_EQ(Batch({Key(SDL_KEYUP, SDL_SCANCODE_RETURN)}), std::vector<bool>{false});
  EXPECT_EQ(value, 7);
  PressF1();
  EXPECT_FALSE(menu.IsOpen());
  // No frame has run since F1, so closing has to let go of the keyboard at once.
  EXPECT_FALSE(menu.WantsKeyboard());
}

}  // namespace
}  // namespace gw
