// Payload types of the game's notifications: which emoji a placed vehicle shows, why a level was lost, and
// the steps of the first-level tutorial.
#pragma once

namespace gw {
struct Sprite;
}  // namespace gw

enum class EmojiTypes { WrongPlaced = 0, RightPlaced = 1 };

// Why a level was lost, as the lose screen tells the player.
enum class LoseReason { Unknown = 0, PedestrianHit = 1, PatrolHit = 2, CarCrash = 3, OutOfMoves = 4 };

enum class TutorialSteps { SelectCar = 0, ActivateLight = 1, SelectTarget = 2, VehiclePlaced = 3 };
