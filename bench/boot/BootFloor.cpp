// The floor of a windowed start: what any program on our platform layer pays before its first frame shows
// (SDL video, the window, an OpenGL 3.3 core context, one cleared and presented frame), and nothing of the
// game. It prints the same "first_frame" line the game prints with --events, so the boot bench times both
// the same way. Exit codes: 0 shown, 2 no display.
#include <epoxy/gl.h>

#include <iostream>

#include "platform/app/desktop/GlWindow.h"

int main() {
  try {
    gw::GlWindow window(540, 960, "Green Wave floor");
    glClearColor(0.1f, 0.1f, 0.1f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    window.Present();
    std::cout << "{\"frame\":1,\"type\":\"event\",\"name\":\"first_frame\"}" << std::endl;
  } catch (const std::exception& e) {
    std::cerr << "gw_boot_floor: " << e.what() << '\n';
    return 2;
  }
  return 0;
}
