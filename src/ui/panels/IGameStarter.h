// What the main menu's play button asks of the loading scene: start the game (load the play scene). The
// loading controller implements it; the menu holds it by a weak handle and knows nothing else of it.
#pragma once

class IGameStarter {
 public:
  virtual ~IGameStarter() = default;
  virtual void StartGame() = 0;
};
