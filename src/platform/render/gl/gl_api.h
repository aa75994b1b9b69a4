#pragma once

// The GL entry points: WebGL2 through emscripten's GLES 3.0 header in the browser, the
// system's core-profile header elsewhere, resolved by the driver's library at link time.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#endif
