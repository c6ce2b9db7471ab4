// A script's key steps in the window app come through SDL's queue like real keys: the development menu
// hears F1 first, and a game run without the menu gets every key.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/app/desktop/ScriptKeyEvents.h"
#include "platform/app/desktop/ScriptPlayer.h"
#include "platform/app/devui/DevMenu.h"
#include "platform/input/InputFeed.h"
#include "platform/input/sdl/SdlInput.h"

namespace gw {
namespace {

class ScriptKeyEventsTest : public ::testing::Test {
 protected:
  ScriptKeyEventsTest() { SDL_Init(SDL_INIT_EVENTS); }
  ~ScriptKeyEventsTest() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

  // Plays the script's first frame as the window app does, then pumps the queue into the menu and the
  // game's input as the app's event pump does.
  void PlayAndPump(const char* script) {
    ScriptPlayer player(InputScript::Parse("keys.json", script));
    player.RouteKeysThrough(PushScriptKeyEvents);
    player.Play(0, feed);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (menu.HandleEvent(event)) continue;
      input.Handle(event);
    }
  }

  InputFeed feed;
  SdlInputBridge input{feed};
  DevMenu menu;
};

TEST_F(ScriptKeyEventsTest, AScriptedF1OpensTheMenuAndNeverReachesTheGame) {
  PlayAndPump(R"([{"frame": 0, "key": "F1"}])");
  EXPECT_TRUE(menu.IsOpen());
  EXPECT_FALSE(feed.HasPendingEvents());
}

TEST_F(ScriptKeyEventsTest, WithoutTheMenuTheGameGetsTheKey) {
  menu.Disable();
  PlayAndPump(R"([{"frame": 0, "key": "F1"}, {"frame": 0, "key": "Space"}])");
  EXPECT_FALSE(menu.IsOpen());
  EXPECT_TRUE(feed.HasPendingEvents());
}

}  // namespace
}  // namespace gw
