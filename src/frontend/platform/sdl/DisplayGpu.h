#pragma once

struct SDL_Window;

namespace platform::display_gpu {

// Whether the display a window is on renders OpenGL on a GPU, judged without opening OpenGL (on a
// display without one, opening it loads a software rasteriser that costs more start-up time and memory
// than the whole title screen, and then draws slower than the software canvas).
// On X11 the server's direct-rendering extensions tell: DRI3 or DRI2 (Mesa's drivers) or NV-GLX
// (NVIDIA's). A virtual display (Xvfb, a VNC server) offers none of them. Elsewhere (Wayland, phones,
// the browser, other systems) a GPU is assumed; SDL still falls back when it has no accelerated renderer.
bool rendersOnGpu(SDL_Window* window);

// The X11 judgement on the server's extension names, for tests.
bool x11ExtensionsShowGpu(bool (*hasExtension)(const char* name, void* context), void* context);

}  // namespace platform::display_gpu
