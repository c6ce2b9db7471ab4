// Keeps the stored preferences in the save store, as one record under "PlayerPrefs", so they live in the
// player's data folder with the rest of the progress.
#pragma once

#include "platform/prefs/PlayerPrefs.h"
#include "platform/save/SaveStore.h"

namespace gw {

class SaveStorePrefsBackend final : public PrefsBackend {
 public:
  static constexpr const char* kKey = "PlayerPrefs";

  // The store must outlive the backend.
  explicit SaveStorePrefsBackend(SaveStore& store) : store_(store) {}

  PrefMap Load() override;
  void Store(const PrefMap& values) override;

 private:
  SaveStore& store_;
};

}  // namespace gw
