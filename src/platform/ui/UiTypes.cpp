/*
 * Binds six canvas component classes to the literal names that data files use, so existing data
 * still resolves after a class is renamed, provided its string here stays.
 */
#include "platform/ui/UiTypes.h"

#include "platform/data/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

namespace gw {

void RegisterUiTypes() {
  RegisterComponent<Canvas>("Canvas");
  RegisterComponent<RectTransform>("RectTransform");
  RegisterComponent<Image>("Image");
  RegisterComponent<TextLabel>("TextLabel");
  RegisterComponent<Button>("Button");
  RegisterComponent<CanvasGroup>("CanvasGroup");
}

}  // namespace gw
