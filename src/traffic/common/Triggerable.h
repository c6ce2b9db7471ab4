// The common base of car areas and cars, so both can stand in one authored list of things a light or
// an area sets off. It has no operations of its own.
#pragma once

#include "platform/scene/Behaviour.h"

class Triggerable : public gw::Behaviour {
 protected:
  Triggerable() = default;
};
