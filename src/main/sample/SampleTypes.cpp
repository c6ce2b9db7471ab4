/*
 * Registers the behaviour on each call, but adds the icons only while the library has no "coin",
 * whose presence stands for the whole set.
 */
#include "main/sample/SampleTypes.h"

#include "main/sample/SampleLabelButton.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/TextLabel.h"
#include "ui/icons/GameIcons.h"

namespace gw::sample {

void RegisterSampleContent() {
  RegisterComponent<SampleLabelButton>("SampleLabelButton");
  if (!SpriteLibrary::Instance().Contains("coin")) icons::RegisterGameIcons(SpriteLibrary::Instance());
}

}  // namespace gw::sample
