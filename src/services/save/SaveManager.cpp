#include "services/save/SaveManager.h"

#include "platform/log/Debug.h"
#include "platform/save/SaveStore.h"

namespace Tessaly::SaveManager {
namespace {
gw::SaveStore* g_store = nullptr;
}  // namespace

void SaveManager::Fields(gw::FieldList<SaveManager>& f) {
  f.field("watchedInterCount", &SaveManager::watchedInterCount);
  f.field("watchedRewardedCount", &SaveManager::watchedRewardedCount);
  f.field("lifeTimeElapsedTime", &SaveManager::lifeTimeElapsedTime);
  f.field("timeSpentEventSentMin5", &SaveManager::timeSpentEventSentMin5);
  f.field("timeSpentEventSentMin10", &SaveManager::timeSpentEventSentMin10);
  f.field("timeSpentEventSentMin15", &SaveManager::timeSpentEventSentMin15);
  f.field("timeSpentEventSentMin20", &SaveManager::timeSpentEventSentMin20);
  f.field("timeSpentEventSentMin25", &SaveManager::timeSpentEventSentMin25);
  f.field("timeSpentEventSentMin30", &SaveManager::timeSpentEventSentMin30);
  f.field("timeSpentEventSentMin40", &SaveManager::timeSpentEventSentMin40);
  f.field("timeSpentEventSentMin50", &SaveManager::timeSpentEventSentMin50);
}

void SaveManager::UseStore(gw::SaveStore* store) {
  g_store = store;
}
gw::SaveStore* SaveManager::store() {
  return g_store;
}

bool SaveManager::HasKey(const std::string& key) {
  return g_store && g_store->HasKey(key);
}

void SaveManager::SaveText(const std::string& key, const std::string& text) {
  if (!g_store) {
    gw::Debug::LogWarning("No save store: \"" + key + "\" was not saved");
    return;
  }
  g_store->Save(key, text);
}

std::optional<std::string> SaveManager::LoadText(const std::string& key) {
  return g_store ? g_store->Load(key) : std::nullopt;
}

void SaveManager::KeepAside(const std::string& key, const std::string& problem) {
  if (g_store) g_store->MoveAside(key, "it cannot be read back (" + problem + "); the default is used");
}

void SaveManager::SaveLifeTimeElapsedTime() {
  SaveValue(Keys::LIFE_TIME_ELAPSED_TIME_SAVE_KEY, lifeTimeElapsedTime);
}

void SaveManager::SaveTimeSpentEvent() {
  const std::string prefix = Keys::TIME_SPENT_EVENT_SAVE_KEY;
  const std::pair<int, bool> flags[] = {{5, timeSpentEventSentMin5},   {10, timeSpentEventSentMin10},
                                        {15, timeSpentEventSentMin15}, {20, timeSpentEventSentMin20},
                                        {25, timeSpentEventSentMin25}, {30, timeSpentEventSentMin30},
                                        {40, timeSpentEventSentMin40}, {50, timeSpentEventSentMin50}};
  for (const auto& [minutes, sent] : flags) SaveValue(prefix + std::to_string(minutes), sent);
}

void SaveManager::SaveWatchedRewardedCount() {
  SaveValue(Keys::WATCHED_REWARDED_COUNT_SAVE_KEY, watchedRewardedCount);
}

void SaveManager::SaveWatchedInterCount() {
  SaveValue(Keys::WATCHED_INTER_COUNT_SAVE_KEY, watchedInterCount);
}

}  // namespace Tessaly::SaveManager
