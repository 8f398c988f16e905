#pragma once

// Textures of the 2D interface, named after Dear ImGui's OpenGL 3 back end
// beside which they serve. Texture names are GLuint values; the header
// includes no GL header, so that the interface layer can call these.

/// Uploads RGBA8 pixels (rows first, width x height) into a new linear
/// texture, keeping the texture bound before; writes its name and returns true.
bool ImGui_ImplOpenGL3_LoadTextureFromMemory(const unsigned char* pixels, int width, int height,
                                             unsigned int* outTexture);

/// Deletes a texture; returns true.
bool ImGui_ImplOpenGL3_DeleteTexture(unsigned int texture);
