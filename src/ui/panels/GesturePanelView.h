// A gesture hint screen. Its content is laid out in the scene; it has no behaviour of its own beyond being
// shown and hidden.
#pragma once

#include "ui/views/ViewBase.h"

class GesturePanelView : public Tessaly::UIViewManager::ViewBase {};
