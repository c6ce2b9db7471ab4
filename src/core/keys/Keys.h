// String constants shared across the game: animator parameters, tags, layers and save keys. Plain
// `const char*` so each converts to std::string and std::string_view without ceremony and concatenates
// with a std::string (the time-spent key takes a minute suffix). Never instantiated.
#pragma once

// As static constexpr members these are implicitly inline, so they need no definition elsewhere
// and are ready before any dynamic initialisation. Comparing two of them with == compares
// addresses, not text, so turn one side into a std::string_view first.
struct Keys {
  Keys() = delete;

  static constexpr const char* ANIM_RUN = "Run";
  static constexpr const char* ANIM_IDLE = "Idle";
  static constexpr const char* ANIM_MODE = "AnimMode";
  static constexpr const char* RESOURCES_PATH_OBJECT_NAME = "";
  static constexpr const char* TAG_UNTAGGED = "Untagged";
  static constexpr const char* TAG_PLAYER = "Player";
  static constexpr const char* TAG_FINISH = "Finish";
  static constexpr const char* TAG_RESPAWN = "Respawn";
  static constexpr const char* TAG_EDITOR_ONLY = "EditorOnly";
  static constexpr const char* TAG_MAIN_CAMERA = "MainCamera";
  static constexpr const char* LAYER_DEFAULT = "Default";
  static constexpr const char* LAYER_TRANSPARENT_FX = "TransparentFX";
  static constexpr const char* LAYER_IGNORE_RAYCAST = "Ignore Raycast";
  static constexpr const char* LAYER_WATER = "Water";
  static constexpr const char* LAYER_UI = "UI";
  // Saved values are found by the text, not by the constant's name: renaming the constant is
  // harmless, but editing the string detaches whatever was stored under the old one.
  static constexpr const char* PLAYED_LEVEL_COUNT = "playedLevelCount";
  static constexpr const char* CURRENT_LEVEL = "currentLevel";
  static constexpr const char* TIME_SPENT_EVENT_SAVE_KEY = "timeSpentEvent";
  // Here and in the next two keys the ending SaveKey is part of the stored text, unlike in
  // timeSpentEvent.
  static constexpr const char* WATCHED_REWARDED_COUNT_SAVE_KEY = "watchedRewardedCountSaveKey";
  static constexpr const char* WATCHED_INTER_COUNT_SAVE_KEY = "watchedInterCountSaveKey";
  static constexpr const char* LIFE_TIME_ELAPSED_TIME_SAVE_KEY = "lifeTimeElapsedTimeSaveKey";
  static constexpr const char* EDITOR = "Editor";
  // Same text as LAYER_DEFAULT but a separate constant, so changing one leaves the other as it
  // was.
  static constexpr const char* DEFAULT = "Default";
  static constexpr const char* SOUNDS_ENABLED = "SoundsEnabled";
  // The text has the plural Vibrations while the constant is singular, so search for both
  // spellings when tracing its uses.
  static constexpr const char* VIBRATION_ENABLED = "VibrationsEnabled";
  static constexpr const char* ORE_LIST = "OreList";
  static constexpr const char* PLAYER_DATA = "PlayerData";
  static constexpr const char* REGISTER_DATA = "RegisterData";
  static constexpr const char* LEVEL_DATA = "LevelData";
  static constexpr const char* PARKING_DATA = "ParkingData";
  static constexpr const char* ACHIEVEMENT_DATA = "AchievementData";
  static constexpr const char* AI_DATA = "AIData";
  static constexpr const char* TUTORIAL_DATA = "TutorialData";
};
