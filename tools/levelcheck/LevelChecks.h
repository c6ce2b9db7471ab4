// The checks the level checker runs on a level as the game builds it, before anything is tapped: missing
// references in cars, car areas, lights and keys; convoys without cars or without targets; routes that
// leave the road, final targets a car never drives off the screen to; padlocked lights without a key
// on some convoy's route; lights and convoys that a tap cannot reach (something else takes the tap, or
// they stand off the screen). Each problem is one line naming the object.
#pragma once

#include <string>
#include <vector>

namespace levelcheck {

class LevelSession;

std::vector<std::string> CheckLevel(LevelSession& session);

}  // namespace levelcheck
