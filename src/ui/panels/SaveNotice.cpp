/*
 * Polls the save manager each frame and shows or hides the notice to match.
 */
#include "ui/panels/SaveNotice.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/TextLabel.h"
#include "services/save/SaveManager.h"

void SaveNotice::Fields(gw::FieldList<SaveNotice>& f) {
  f.field("noticeText", &SaveNotice::noticeText);
}

void SaveNotice::Update() {
  if (!noticeText) return;
  const bool failing = Tessaly::SaveManager::SaveManager::SaveProblem().has_value();
  gw::GameObject& notice = noticeText->gameObject();
  // Switches the label's object only when the state differs, so SetActive is not called every
  // frame.
  if (notice.activeSelf() != failing) notice.SetActive(failing);
}
