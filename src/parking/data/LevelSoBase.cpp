/*
 * Lists the base's one field, which GridLevelSO takes in through f.base.
 */
#include "parking/data/LevelSoBase.h"

#include "platform/scene/GameObject.h"

void LevelSoBase::Fields(gw::FieldList<LevelSoBase>& f) {
  f.field("levelEnvironment", &LevelSoBase::levelEnvironment);
}
