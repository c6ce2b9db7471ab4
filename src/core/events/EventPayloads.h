// Payload types of the game's notifications: which emoji a placed vehicle shows, and the steps of the
// first-level tutorial.
#pragma once

namespace gw {
struct Sprite;
}  // namespace gw

enum class EmojiTypes { WrongPlaced = 0, RightPlaced = 1 };

enum class TutorialSteps { SelectCar = 0, ActivateLight = 1, SelectTarget = 2, VehiclePlaced = 3 };
