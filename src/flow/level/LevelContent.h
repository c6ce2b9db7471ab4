// Building a level's content from its template, shared by the traffic and parking scenes: the copy is
// placed at the world origin with the template's own rotation, every injected field of it is filled
// through the scene's container, and only then does anything of it wake. A caller can finish the copy in
// between (`beforeWake`), for instance hand it its level definition.
#pragma once

#include <functional>
#include <string>

namespace gw {
class DiContainer;
class GameObject;
}  // namespace gw

namespace LevelContent {

// The copy of `levelTemplate`; `builder` names the caller in the warning of a missing container.
gw::GameObject& Instantiate(const gw::GameObject& levelTemplate, gw::DiContainer* diContainer,
                            const std::string& builder,
                            const std::function<void(gw::GameObject&)>& beforeWake = nullptr);
// Has the active path graph rescanned for new content; a warning when the scene has none.
void RescanPaths();

}  // namespace LevelContent
