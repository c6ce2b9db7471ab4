// A placeholder behaviour kept in the play scene beside the tutorial panel; it has no work of its own (the
// panel plays the tutorials). The name is spelled so on purpose: scenes name it that way.
#pragma once

#include "platform/scene/Behaviour.h"

class TutorialMananager : public gw::Behaviour {};
