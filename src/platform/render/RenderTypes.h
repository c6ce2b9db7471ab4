// Makes the rendering components and the shared material asset known to data files under their short
// names: "Camera", "VirtualCamera", "CameraBrain", "MeshRenderer", "SpriteRenderer", "ParticleSystem",
// "Light" and the data asset "Material". Safe to call more than once.
#pragma once

namespace gw {

void RegisterRenderTypes();

}  // namespace gw
