// A saved record as the game reads it back: the input is stored under each key of the save store and read
// with SaveManager::LoadValue, as DataManager reads the player, level and tutorial records and the sound
// switch and play-time counters are read. An unreadable value goes aside and the default comes back; the
// store lives on a RAM disk when there is one, so saves cost no disk flushes.
#include <unistd.h>

#include "FuzzSupport.h"
#include "core/keys/Keys.h"
#include "flow/data/LevelData.h"
#include "flow/data/PlayerData.h"
#include "flow/data/TutorialData.h"
#include "platform/save/SaveStore.h"
#include "services/save/SaveManager.h"

namespace {

using Tessaly::SaveManager::SaveManager;

std::filesystem::path StoreFolder() {
  const std::filesystem::path ram = "/dev/shm";
  if (std::filesystem::is_directory(ram) && ::access(ram.c_str(), W_OK) == 0)
    return fuzz::ScratchFolder("saved-record", ram);
  return fuzz::ScratchFolder("saved-record");
}

gw::SaveStore& Store() {
  static gw::SaveStore store = [] {
    fuzz::SilenceLog();
    return gw::SaveStore(StoreFolder());
  }();
  return store;
}

template <typename T>
void LoadBack(std::string_view text, const char* key, T defaultValue) {
  gw::SaveStore& store = Store();
  store.Save(key, text);
  SaveManager::UseStore(&store);
  fuzz::Refusable([&] { (void)SaveManager::LoadValue(key, defaultValue); });
  SaveManager::UseStore(nullptr);
  for (const std::string& stored : store.Keys()) store.Delete(stored);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  LoadBack(text, Keys::PLAYER_DATA, PlayerData{});
  LoadBack(text, Keys::LEVEL_DATA, Ombrin::Holders::LevelData{});
  LoadBack(text, Keys::TUTORIAL_DATA, TutorialData{});
  LoadBack(text, Keys::SOUNDS_ENABLED, true);
  LoadBack(text, Keys::WATCHED_INTER_COUNT_SAVE_KEY, 0);
  LoadBack(text, Keys::LIFE_TIME_ELAPSED_TIME_SAVE_KEY, 0.f);
  return 0;
}
