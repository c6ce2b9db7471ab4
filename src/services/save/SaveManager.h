// All of the game's persistent state goes through SaveManager: save a value (a plain value or a whole
// record) under a string key, and load it with a default, writing the default on the first read. The
// instance carries the play-time and watched-advertisement counters with their fixed keys.
// The store behind it is installed once per run (SaveManager::UseStore); a value that cannot be read
// back is moved aside under a backup key with a warning, and the default takes its place.
//
// A save the store refuses (a read-only save.db, another process holding the write lock past the busy
// timeout) never stops the game: the value stays in memory, loads read it from there, a warning names
// the failure once, SaveProblem() tells the on-screen notice, and the next save writes it again together
// with its own. Saves made while a SaveBatch is open are written in one transaction when it closes.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/keys/Keys.h"
#include "core/singleton/Singleton.h"
#include "platform/data/JsonFields.h"
#include "platform/scene/Fields.h"

namespace gw {
class SaveStore;
}  // namespace gw

namespace Tessaly::SaveManager {

class SaveManager : public Tessaly::Core::Singleton<SaveManager> {
 public:
  int watchedInterCount = 0;
  int watchedRewardedCount = 0;
  float lifeTimeElapsedTime = 0.f;
  bool timeSpentEventSentMin5 = false;
  bool timeSpentEventSentMin10 = false;
  bool timeSpentEventSentMin15 = false;
  bool timeSpentEventSentMin20 = false;
  bool timeSpentEventSentMin25 = false;
  bool timeSpentEventSentMin30 = false;
  bool timeSpentEventSentMin40 = false;
  bool timeSpentEventSentMin50 = false;

  static void Fields(gw::FieldList<SaveManager>& f);

  // The store every SaveValue/LoadValue goes to; it must outlive its use. Null: none (saves are dropped
  // with a warning, loads return their default). Installing a store forgets what earlier stores did not
  // save; a read-only store is reported at once.
  static void UseStore(gw::SaveStore* store);
  static gw::SaveStore* store();

  // Why the last attempt to write to the store failed, or nothing while every save has reached it.
  static std::optional<std::string> SaveProblem();
  // Every value saved so far has reached the store (false without a store or inside a batch).
  static bool IsEverythingSaved();

  template <typename T>
  static void SaveValue(const std::string& key, T value) {
    SaveText(key, gw::ToJsonText(value));
  }

  template <typename T>
  static T LoadValue(const std::string& key, T defaultValue) {
    if (!HasKey(key)) SaveValue(key, defaultValue);
    const std::optional<std::string> text = LoadText(key);
    if (!text) return defaultValue;
    T value = defaultValue;
    const gw::JsonReadOptions lenient{.rejectUnknownFields = false, .resolveRef = nullptr};
    if (auto problem = gw::FromJsonText(*text, value, lenient)) {
      KeepAside(key, *problem);
      SaveValue(key, defaultValue);
      return defaultValue;
    }
    return value;
  }

  void SaveLifeTimeElapsedTime();
  void SaveTimeSpentEvent();
  void SaveWatchedRewardedCount();
  void SaveWatchedInterCount();

 private:
  friend class SaveBatch;

  static bool HasKey(const std::string& key);
  static void SaveText(const std::string& key, const std::string& text);
  // Writes every value not yet in the store in one transaction; on failure keeps them for the next try.
  static void WriteUnsaved();
  static std::optional<std::string> LoadText(const std::string& key);
  static void KeepAside(const std::string& key, const std::string& problem);
};

// Groups the saves made while it lives into one transaction, written when the outermost batch closes:
// a win's gold and level advance are saved together or not at all. Batches nest. A batch left by an
// exception drops what was saved in it from the store's view (the values are not written).
class SaveBatch {
 public:
  SaveBatch();
  ~SaveBatch();
  SaveBatch(const SaveBatch&) = delete;
  SaveBatch& operator=(const SaveBatch&) = delete;

 private:
  int uncaughtAtStart_;
};

}  // namespace Tessaly::SaveManager
