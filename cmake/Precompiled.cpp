// Carries the precompiled headers; see Layers.cmake.
