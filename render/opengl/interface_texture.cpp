#include "render/opengl/interface_texture.h"

#include "render/opengl/gl_functions.h"

using namespace Tumbra::Renderer3D::OpenGL::Functions;

bool ImGui_ImplOpenGL3_LoadTextureFromMemory(const unsigned char* pixels, int width, int height,
                                             unsigned int* outTexture) {
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glBindTexture(GL_TEXTURE_2D, GLuint(previous));
    *outTexture = texture;
    return true;
}

bool ImGui_ImplOpenGL3_DeleteTexture(unsigned int texture) {
    glDeleteTextures(1, &texture);
    return true;
}
