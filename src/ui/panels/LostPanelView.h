// The lose screen. Its content (labels and the retry button) is laid out in the scene; it has no
// behaviour of its own beyond being shown and hidden.
#pragma once

#include "ui/views/ViewBase.h"

class LostPanelView : public Tessaly::UIViewManager::ViewBase {};
