#include "ui/panels/SaveNotice.h"

#include <gtest/gtest.h>

#include "platform/app/Engine.h"
#include "platform/save/SaveStore.h"
#include "platform/save/SqliteDatabase.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/TextLabel.h"
#include "services/save/SaveManager.h"
#include "support/ObjectBuilders.h"
#include "support/TempFolder.h"

namespace {

using Tessaly::SaveManager::SaveManager;

// The notice shows while saves are refused and goes away with the first save that gets through.
TEST(SaveNoticeTest, ShowsWhileSavesFailAndHidesOnceOneGetsThrough) {
  const gw::testing::TempFolder folder{"save-notice"};
  gw::Engine engine;
  gw::SaveStore store(folder.path(), /*busyTimeoutMs=*/0);
  SaveManager::UseStore(&store);
  SaveNotice& notice = gw::GameObject::Create("SaveNotice").AddComponent<SaveNotice>();
  gw::GameObject& text = gw::testing::Child("Text", notice.transform());
  notice.noticeText = &text.AddComponent<gw::TextLabel>();
  text.SetActive(false);
  constexpr float kFrame = 1.f / 60.f;
  engine.Run(1, kFrame);
  EXPECT_FALSE(text.activeSelf()) << "nothing failed yet";
  {
    gw::SqliteDatabase other(store.file());
    gw::SqliteTransaction writeLock(other);
    SaveManager::SaveValue("PlayerData", 1);
    engine.Run(1, kFrame);
    EXPECT_TRUE(text.activeSelf());
  }
  SaveManager::SaveValue("PlayerData", 2);
  engine.Run(1, kFrame);
  EXPECT_FALSE(text.activeSelf());
  SaveManager::UseStore(nullptr);
}

}  // namespace
