/*
 * Shows the level's name once, as a fade driven by a single tween sequence. Start either hides the
 * object at once, when the name, the level or a widget is missing, or fills the text and runs the
 * sequence, whose completion calls the same Hide.
 */
#include "ui/panels/LevelNameBanner.h"

#include <string>

#include "flow/data/DataManager.h"
#include "flow/data/Level.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TextLabel.h"

void LevelNameBanner::Fields(gw::FieldList<LevelNameBanner>& f) {
  f.inject("dataManager", &LevelNameBanner::dataManager);
  f.field("nameText", &LevelNameBanner::nameText);
  f.field("group", &LevelNameBanner::group);
  f.field("fadeInDuration", &LevelNameBanner::fadeInDuration);
  f.field("holdDuration", &LevelNameBanner::holdDuration);
  f.field("fadeOutDuration", &LevelNameBanner::fadeOutDuration);
}

void LevelNameBanner::Start() {
  const Vellmark::LevelBuilder::Level* level = dataManager ? dataManager->GetCurrentLevelSO() : nullptr;
  if (!level || level->levelName.empty() || !nameText || !group) {
    Hide();
    return;
  }
  nameText->SetText(level->levelName);
  gw::CanvasGroup* fading = group.get();
  // Without this the plate would start at its authored opacity and the fade-in would have nothing
  // to do from there.
  fading->alpha = 0.f;
  auto getter = [fading] { return fading->alpha; };
  auto setter = [fading](float alpha) { fading->alpha = alpha; };
  // The default durations add up to 0.3 + 1.1 + 0.4 = 1.8 seconds. The lambdas hold a bare pointer
  // to the group while the sequence is tied to this banner's life, so the group must live as long
  // as the banner.
  gw::Tweens::Sequence()
      .Append(gw::Tweens::To(getter, setter, 1.f, fadeInDuration).SetEase(gw::Ease::OutQuad))
      .AppendInterval(holdDuration)
      .Append(gw::Tweens::To(getter, setter, 0.f, fadeOutDuration).SetEase(gw::Ease::InQuad))
      .OnComplete([this] { Hide(); })
      .SetTarget(this, LifeToken());
}

void LevelNameBanner::Hide() {
  gameObject().SetActive(false);
}
