// One authored tutorial: the level it belongs to (compared by identity with the level being played), its
// kind and flags, and one text per step. The saved tutorial record keeps a parallel list of these, of which
// only `isCompleted` matters.
#pragma once

#include <string>
#include <vector>

#include "flow/data/Level.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

struct TutorialItem {
  gw::Ref<Vellmark::LevelBuilder::Level> tutorialLevel;
  bool isPathTutorial = false;
  bool isCompleted = false;
  bool isBackgroundOff = false;
  bool shouldHideTutorialStep = false;
  std::vector<std::string> tutorialTexts;
  std::string levelIndex;

  static void Fields(gw::FieldList<TutorialItem>& f) {
    f.field("tutorialLevel", &TutorialItem::tutorialLevel);
    f.field("isPathTutorial", &TutorialItem::isPathTutorial);
    f.field("isCompleted", &TutorialItem::isCompleted);
    f.field("isBackgroundOff", &TutorialItem::isBackgroundOff);
    f.field("shouldHideTutorialStep", &TutorialItem::shouldHideTutorialStep);
    f.field("tutorialTexts", &TutorialItem::tutorialTexts);
    f.field("levelIndex", &TutorialItem::levelIndex);
  }
};
