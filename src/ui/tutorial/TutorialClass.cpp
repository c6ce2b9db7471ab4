/*
 * Exposes the ordered target list to data loading by name.
 */
#include "ui/tutorial/TutorialClass.h"

#include "platform/scene/Transform.h"

void TutorialClass::Fields(gw::FieldList<TutorialClass>& f) {
  f.field("tutorialTargets", &TutorialClass::tutorialTargets);
}
