/*
 * Keeps saves in up to three layers: the open batch, the values that failed to reach the store,
 * and the store itself. SaveText puts a text into the batch or, outside one, into the unsaved map,
 * which WriteUnsaved then sends whole. Loads search the layers from newest to oldest, so a refused
 * save still reads back. The layers live in one static state shared by SaveManager's static
 * methods and SaveBatch.
 */
#include "services/save/SaveManager.h"

#include <exception>
#include <vector>

#include "platform/log/Debug.h"
#include "platform/save/SaveStore.h"

namespace Tessaly::SaveManager {
namespace {

struct SaveState {
  gw::SaveStore* store = nullptr;
  std::map<std::string, std::string> unsaved;  // newer than the store: failed saves waiting for a retry
  std::map<std::string, std::string> batch;    // saved inside the open batch
  int batchDepth = 0;
  std::optional<std::string> problem;
};

// Built on the first call, so it exists whichever caller comes first.
SaveState& State() {
  static SaveState state;
  return state;
}

const std::string* Find(const std::map<std::string, std::string>& values, const std::string& key) {
  const auto it = values.find(key);
  return it == values.end() ? nullptr : &it->second;
}

// The newest value under `key` that the store does not have yet.
const std::string* NotInStore(const std::string& key) {
  // The batch is searched first because it is newer: with 100 waiting in unsaved and 120 in the
  // batch, the answer is 120.
  const SaveState& state = State();
  if (const std::string* text = Find(state.batch, key)) return text;
  return Find(state.unsaved, key);
}

// Logged once per distinct reason, so a store that keeps failing does not flood the log.
void ReportProblem(const std::string& reason) {
  SaveState& state = State();
  // An empty problem never equals a reason, so the first failure is logged; after WriteUnsaved
  // clears it, the same reason is logged again.
  if (state.problem == reason) return;
  state.problem = reason;
  gw::Debug::LogWarning("Progress could not be saved: " + reason +
                        "; it is kept while the game runs and saved again at the next save");
}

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
  // Call with no SaveBatch open: this resets the depth to 0, and a batch still alive would take it
  // to -1 on closing.
  State() = SaveState{};
  State().store = store;
  if (store && store->readOnly()) ReportProblem(store->ReadOnlyMessage());
}

gw::SaveStore* SaveManager::store() {
  return State().store;
}

std::optional<std::string> SaveManager::SaveProblem() {
  return State().problem;
}

bool SaveManager::IsEverythingSaved() {
  const SaveState& state = State();
  // The problem is checked as well because a read-only store sets one before anything is saved,
  // while unsaved is still empty.
  return state.store && state.batchDepth == 0 && state.unsaved.empty() && !state.problem;
}

bool SaveManager::HasKey(const std::string& key) {
  return NotInStore(key) || (State().store && State().store->HasKey(key));
}

void SaveManager::SaveText(const std::string& key, const std::string& text) {
  SaveState& state = State();
  if (!state.store) {
    gw::Debug::LogWarning("No save store: \"" + key + "\" was not saved");
    return;
  }
  if (state.batchDepth > 0) {
    state.batch[key] = text;
    return;
  }
  // Recorded before the write, so a failed attempt leaves the value where loads and the next save
  // find it.
  state.unsaved[key] = text;
  WriteUnsaved();
}

void SaveManager::WriteUnsaved() {
  SaveState& state = State();
  if (!state.store) return;
  std::vector<gw::SaveStore::Record> records;
  for (const auto& [key, text] : state.unsaved) records.push_back({key, text});
  try {
    state.store->SaveAll(records);
  } catch (const std::exception& error) {
    ReportProblem(error.what());
    return;
  }
  // Reached only when SaveAll did not throw, so no value leaves memory before the store has
  // accepted it.
  state.unsaved.clear();
  if (!state.problem) return;
  state.problem.reset();
  gw::Debug::Log("Progress is saved again");
}

std::optional<std::string> SaveManager::LoadText(const std::string& key) {
  if (const std::string* text = NotInStore(key)) return *text;
  return State().store ? State().store->Load(key) : std::nullopt;
}

// A failed move is only reported; LoadValue goes on to save the default either way.
void SaveManager::KeepAside(const std::string& key, const std::string& problem) {
  gw::SaveStore* store = State().store;
  if (!store) return;
  try {
    store->MoveAside(key, "it cannot be read back (" + problem + "); the default is used");
  } catch (const std::exception& error) {
    ReportProblem(error.what());
  }
}

// Remembers the exceptions already in flight, so a batch opened during unwinding can still close
// normally and be written.
SaveBatch::SaveBatch() : uncaughtAtStart_(std::uncaught_exceptions()) {
  ++State().batchDepth;
}

SaveBatch::~SaveBatch() {
  SaveState& state = State();
  // Inner batches only lower the depth. Values from an inner batch left by an exception therefore
  // stay, and are written if the outermost one closes normally.
  if (--state.batchDepth > 0) return;
  // Taken out before the exception check, so an abandoned batch is emptied too and cannot leak
  // into the next one.
  std::map<std::string, std::string> batch = std::move(state.batch);
  state.batch.clear();
  if (std::uncaught_exceptions() > uncaughtAtStart_ || batch.empty()) return;
  // merge skips keys already present: a batch value of 120 stays against an unsaved 100, and the
  // assignment below discards the old 100.
  batch.merge(state.unsaved);  // the batch's own values are the newer ones
  state.unsaved = std::move(batch);
  SaveManager::WriteUnsaved();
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
  // The keys are the prefix followed by the minutes, such as 5 or 10. Outside a SaveBatch each
  // flag is a separate write to the store.
  for (const auto& [minutes, sent] : flags) SaveValue(prefix + std::to_string(minutes), sent);
}

void SaveManager::SaveWatchedRewardedCount() {
  SaveValue(Keys::WATCHED_REWARDED_COUNT_SAVE_KEY, watchedRewardedCount);
}

void SaveManager::SaveWatchedInterCount() {
  SaveValue(Keys::WATCHED_INTER_COUNT_SAVE_KEY, watchedInterCount);
}

}  // namespace Tessaly::SaveManager
