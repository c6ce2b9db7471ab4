// The checks the level checker runs on a level as the game builds it, before anything is tapped: missing
// references in cars, car areas, lights and keys; convoys without cars or without targets; routes that
// leave the road, final targets a car never drives off the screen to; padlocked lights without a key
// on some convoy's route; lights and convoys that a tap cannot reach (something else takes the tap, or
// they stand off the screen), cars whose path follower has no speed above 0. Each problem is one line
// naming the object.
#pragma once

#include <string>
#include <vector>

namespace levelcheck {

class LevelSession;

std::vector<std::string> CheckLevel(LevelSession& session);
// The game's shared data as the session loaded it, checked once per run: an empty level list or empty
// entries in it, negative gold rewards. Each problem names its file and the place in it. (Scenes that
// failed to load, such as a boot scene asking for a build index the scene list lacks, are among the
// errors CheckLevel reports from the build.)
std::vector<std::string> CheckGameData(LevelSession& session);

}  // namespace levelcheck
