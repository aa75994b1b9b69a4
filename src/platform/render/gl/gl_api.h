#pragma once

// The GL entry points, declared by the system's core-profile header and resolved by the
// driver's library at link time.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
