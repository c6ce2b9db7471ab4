// Registers the navigation component types (graph holder, path follower) so that scene and template
// files can name them.
#pragma once

namespace gw {
void RegisterNavTypes();
}  // namespace gw
