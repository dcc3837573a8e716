#pragma once

// The one way the render layer reaches OpenGL. On the desktop libepoxy resolves the entry points of
// whichever context is current (desktop GL 3.3 core or OpenGL ES 3); a phone build links GLES 3 directly,
// and a browser build gets it as WebGL 2. Include this only from the render layer's sources.
#if defined(__ANDROID__) || defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
