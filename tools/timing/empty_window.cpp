// The game's window with nothing in it: what starting and memory cost before the game adds anything.
#include <GLES2/gl2.h>

#include <cstdio>

#include "engine/platform/window.h"

int main() {
    skarvel::Window window({.title = "Empty"});
    glClear(GL_COLOR_BUFFER_BIT);
    window.Present();
    std::puts("shown");
    std::fflush(stdout);
    std::getchar();  // Stays to be measured.
}
