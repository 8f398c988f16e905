#pragma once

// The OpenGL functions of the renderer: three linked directly from the
// system's OpenGL library, all others looked up at run time into our own
// table by `loadFunctions`, so that the library depends on no window system.
// Only files below render/ include this header; code in
// Tumbra::Renderer3D::OpenGL calls the functions by their GL names.
#include <GL/glcorearb.h>

#include <array>
#include <cstddef>
#include <string_view>

extern "C" {
GLAPI void APIENTRY glColorMask(GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha);
GLAPI void APIENTRY glDepthFunc(GLenum func);
GLAPI void APIENTRY glDepthMask(GLboolean flag);
}

/// Every function looked up at run time, in the table's order, as
/// X(GL name, pointer type).
// clang-format off
#define TM_GL_LOOKED_UP_FUNCTIONS(X) \
    X(glActiveTexture, PFNGLACTIVETEXTUREPROC) \
    X(glAttachShader, PFNGLATTACHSHADERPROC) \
    X(glBindBuffer, PFNGLBINDBUFFERPROC) \
    X(glBindSampler, PFNGLBINDSAMPLERPROC) \
    X(glBindTexture, PFNGLBINDTEXTUREPROC) \
    X(glBindVertexArray, PFNGLBINDVERTEXARRAYPROC) \
    X(glBlendEquation, PFNGLBLENDEQUATIONPROC) \
    X(glBlendEquationSeparate, PFNGLBLENDEQUATIONSEPARATEPROC) \
    X(glBlendFuncSeparate, PFNGLBLENDFUNCSEPARATEPROC) \
    X(glBufferData, PFNGLBUFFERDATAPROC) \
    X(glClear, PFNGLCLEARPROC) \
    X(glClearColor, PFNGLCLEARCOLORPROC) \
    X(glCompileShader, PFNGLCOMPILESHADERPROC) \
    X(glCreateProgram, PFNGLCREATEPROGRAMPROC) \
    X(glCreateShader, PFNGLCREATESHADERPROC) \
    X(glDeleteBuffers, PFNGLDELETEBUFFERSPROC) \
    X(glDeleteProgram, PFNGLDELETEPROGRAMPROC) \
    X(glDeleteShader, PFNGLDELETESHADERPROC) \
    X(glDeleteTextures, PFNGLDELETETEXTURESPROC) \
    X(glDeleteVertexArrays, PFNGLDELETEVERTEXARRAYSPROC) \
    X(glDetachShader, PFNGLDETACHSHADERPROC) \
    X(glDisable, PFNGLDISABLEPROC) \
    X(glDisableVertexAttribArray, PFNGLDISABLEVERTEXATTRIBARRAYPROC) \
    X(glDrawElements, PFNGLDRAWELEMENTSPROC) \
    X(glDrawElementsBaseVertex, PFNGLDRAWELEMENTSBASEVERTEXPROC) \
    X(glEnable, PFNGLENABLEPROC) \
    X(glEnableVertexAttribArray, PFNGLENABLEVERTEXATTRIBARRAYPROC) \
    X(glGenBuffers, PFNGLGENBUFFERSPROC) \
    X(glGenTextures, PFNGLGENTEXTURESPROC) \
    X(glGenVertexArrays, PFNGLGENVERTEXARRAYSPROC) \
    X(glGetAttribLocation, PFNGLGETATTRIBLOCATIONPROC) \
    X(glGetError, PFNGLGETERRORPROC) \
    X(glGetIntegerv, PFNGLGETINTEGERVPROC) \
    X(glGetProgramInfoLog, PFNGLGETPROGRAMINFOLOGPROC) \
    X(glGetProgramiv, PFNGLGETPROGRAMIVPROC) \
    X(glGetShaderInfoLog, PFNGLGETSHADERINFOLOGPROC) \
    X(glGetShaderiv, PFNGLGETSHADERIVPROC) \
    X(glGetString, PFNGLGETSTRINGPROC) \
    X(glGetStringi, PFNGLGETSTRINGIPROC) \
    X(glGetUniformLocation, PFNGLGETUNIFORMLOCATIONPROC) \
    X(glGetVertexAttribPointerv, PFNGLGETVERTEXATTRIBPOINTERVPROC) \
    X(glGetVertexAttribiv, PFNGLGETVERTEXATTRIBIVPROC) \
    X(glIsEnabled, PFNGLISENABLEDPROC) \
    X(glIsProgram, PFNGLISPROGRAMPROC) \
    X(glLinkProgram, PFNGLLINKPROGRAMPROC) \
    X(glPixelStorei, PFNGLPIXELSTOREIPROC) \
    X(glPolygonMode, PFNGLPOLYGONMODEPROC) \
    X(glReadPixels, PFNGLREADPIXELSPROC) \
    X(glScissor, PFNGLSCISSORPROC) \
    X(glShaderSource, PFNGLSHADERSOURCEPROC) \
    X(glTexImage2D, PFNGLTEXIMAGE2DPROC) \
    X(glTexParameteri, PFNGLTEXPARAMETERIPROC) \
    X(glUniform1i, PFNGLUNIFORM1IPROC) \
    X(glUniform1f, PFNGLUNIFORM1FPROC) \
    X(glUniformMatrix4fv, PFNGLUNIFORMMATRIX4FVPROC) \
    X(glUseProgram, PFNGLUSEPROGRAMPROC) \
    X(glVertexAttribPointer, PFNGLVERTEXATTRIBPOINTERPROC) \
    X(glViewport, PFNGLVIEWPORTPROC) \
    X(glUniform2fv, PFNGLUNIFORM2FVPROC) \
    X(glUniform3fv, PFNGLUNIFORM3FVPROC) \
    X(glStencilMask, PFNGLSTENCILMASKPROC) \
    X(glStencilOp, PFNGLSTENCILOPPROC) \
    X(glStencilFunc, PFNGLSTENCILFUNCPROC) \
    X(glCullFace, PFNGLCULLFACEPROC) \
    X(glGetBooleanv, PFNGLGETBOOLEANVPROC) \
    X(glMapBuffer, PFNGLMAPBUFFERPROC) \
    X(glUnmapBuffer, PFNGLUNMAPBUFFERPROC) \
    X(glGetProgramResourceIndex, PFNGLGETPROGRAMRESOURCEINDEXPROC) \
    X(glShaderStorageBlockBinding, PFNGLSHADERSTORAGEBLOCKBINDINGPROC) \
    X(glBindBufferBase, PFNGLBINDBUFFERBASEPROC) \
    X(glDrawElementsInstanced, PFNGLDRAWELEMENTSINSTANCEDPROC) \
    X(glBufferStorage, PFNGLBUFFERSTORAGEPROC) \
    X(glBufferSubData, PFNGLBUFFERSUBDATAPROC) \
    X(glDrawElementsInstancedBaseInstance, PFNGLDRAWELEMENTSINSTANCEDBASEINSTANCEPROC) \
    X(glFlush, PFNGLFLUSHPROC) \
    X(glFinish, PFNGLFINISHPROC) \
    X(glGetBufferParameteriv, PFNGLGETBUFFERPARAMETERIVPROC) \
    X(glGetUniformBlockIndex, PFNGLGETUNIFORMBLOCKINDEXPROC) \
    X(glUniformBlockBinding, PFNGLUNIFORMBLOCKBINDINGPROC) \
    X(glBindBufferRange, PFNGLBINDBUFFERRANGEPROC) \
    X(glDrawArrays, PFNGLDRAWARRAYSPROC) \
    X(glClearStencil, PFNGLCLEARSTENCILPROC) \
    X(glTexImage3D, PFNGLTEXIMAGE3DPROC) \
    X(glGenFramebuffers, PFNGLGENFRAMEBUFFERSPROC) \
    X(glTexParameterfv, PFNGLTEXPARAMETERFVPROC) \
    X(glBindFramebuffer, PFNGLBINDFRAMEBUFFERPROC) \
    X(glFramebufferTexture, PFNGLFRAMEBUFFERTEXTUREPROC) \
    X(glDrawBuffer, PFNGLDRAWBUFFERPROC) \
    X(glReadBuffer, PFNGLREADBUFFERPROC) \
    X(glCheckFramebufferStatus, PFNGLCHECKFRAMEBUFFERSTATUSPROC) \
    X(glFramebufferTextureLayer, PFNGLFRAMEBUFFERTEXTURELAYERPROC) \
    X(glDeleteFramebuffers, PFNGLDELETEFRAMEBUFFERSPROC) \
    X(glClearDepth, PFNGLCLEARDEPTHPROC) \
    X(glGenQueries, PFNGLGENQUERIESPROC) \
    X(glQueryCounter, PFNGLQUERYCOUNTERPROC) \
    X(glGetQueryObjectiv, PFNGLGETQUERYOBJECTIVPROC) \
    X(glGetQueryObjectui64v, PFNGLGETQUERYOBJECTUI64VPROC) \
    X(glGetInteger64v, PFNGLGETINTEGER64VPROC) \
    X(glGetQueryiv, PFNGLGETQUERYIVPROC) \
    X(glFramebufferTexture2D, PFNGLFRAMEBUFFERTEXTURE2DPROC) \
    X(glBlitFramebuffer, PFNGLBLITFRAMEBUFFERPROC) \
    X(glDrawBuffers, PFNGLDRAWBUFFERSPROC) \
    X(glGetFramebufferAttachmentParameteriv, PFNGLGETFRAMEBUFFERATTACHMENTPARAMETERIVPROC) \
    X(glTexStorage2D, PFNGLTEXSTORAGE2DPROC) \
    X(glDepthRangef, PFNGLDEPTHRANGEFPROC) \
    X(glBlendFunc, PFNGLBLENDFUNCPROC) \
    X(glPointSize, PFNGLPOINTSIZEPROC) \
    X(glBindImageTexture, PFNGLBINDIMAGETEXTUREPROC) \
    X(glDispatchCompute, PFNGLDISPATCHCOMPUTEPROC) \
    X(glMemoryBarrier, PFNGLMEMORYBARRIERPROC) \
    X(glNamedBufferStorage, PFNGLNAMEDBUFFERSTORAGEPROC) \
    X(glNamedBufferData, PFNGLNAMEDBUFFERDATAPROC) \
    X(glNamedBufferSubData, PFNGLNAMEDBUFFERSUBDATAPROC) \
    X(glCreateBuffers, PFNGLCREATEBUFFERSPROC) \
    X(glDrawElementsInstancedBaseVertex, PFNGLDRAWELEMENTSINSTANCEDBASEVERTEXPROC) \
    X(glGetFloatv, PFNGLGETFLOATVPROC) \
    X(glClearTexImage, PFNGLCLEARTEXIMAGEPROC) \
    X(glFenceSync, PFNGLFENCESYNCPROC) \
    X(glDeleteSync, PFNGLDELETESYNCPROC) \
    X(glClientWaitSync, PFNGLCLIENTWAITSYNCPROC) \
    X(glDebugMessageCallback, PFNGLDEBUGMESSAGECALLBACKPROC) \
    X(glGetTexParameteriv, PFNGLGETTEXPARAMETERIVPROC) \
    X(glBindRenderbuffer, PFNGLBINDRENDERBUFFERPROC) \
    X(glGetRenderbufferParameteriv, PFNGLGETRENDERBUFFERPARAMETERIVPROC) \
    X(glGetTexLevelParameteriv, PFNGLGETTEXLEVELPARAMETERIVPROC) \
    X(glGenerateMipmap, PFNGLGENERATEMIPMAPPROC) \
    X(glTexStorage3D, PFNGLTEXSTORAGE3DPROC) \
    X(glTexSubImage3D, PFNGLTEXSUBIMAGE3DPROC) \
    X(glClearBufferfv, PFNGLCLEARBUFFERFVPROC) \
    X(glClearBufferiv, PFNGLCLEARBUFFERIVPROC) \
    X(glDrawArraysInstanced, PFNGLDRAWARRAYSINSTANCEDPROC) \
    X(glUniform2iv, PFNGLUNIFORM2IVPROC) \
    X(glUniformMatrix3fv, PFNGLUNIFORMMATRIX3FVPROC) \
    X(glDeleteQueries, PFNGLDELETEQUERIESPROC) \
    X(glBeginQuery, PFNGLBEGINQUERYPROC) \
    X(glEndQuery, PFNGLENDQUERYPROC) \
    X(glWaitSync, PFNGLWAITSYNCPROC) \
    X(glVertexAttribDivisor, PFNGLVERTEXATTRIBDIVISORPROC) \
    X(glVertexAttribIPointer, PFNGLVERTEXATTRIBIPOINTERPROC) \
    X(glEnablei, PFNGLENABLEIPROC) \
    X(glDisablei, PFNGLDISABLEIPROC) \
    X(glBlendEquationSeparatei, PFNGLBLENDEQUATIONSEPARATEIPROC) \
    X(glBlendFuncSeparatei, PFNGLBLENDFUNCSEPARATEIPROC)
// clang-format on

/// The table: one pointer per looked-up function, named as the function;
/// null until `loadFunctions` succeeds. Tests may swap an entry for a
/// recording or faking stand-in and put it back.
namespace Tumbra::Renderer3D::OpenGL::Functions {
#define TM_GL_DECLARE_FUNCTION(name, type) extern type name;
TM_GL_LOOKED_UP_FUNCTIONS(TM_GL_DECLARE_FUNCTION)
#undef TM_GL_DECLARE_FUNCTION
}  // namespace Tumbra::Renderer3D::OpenGL::Functions

namespace Tumbra::Renderer3D::OpenGL {

using namespace Functions;

/// The number of looked-up functions.
inline constexpr std::size_t kLookedUpFunctionCount = 143;

/// Their names, in the table's order.
extern const std::array<std::string_view, kLookedUpFunctionCount> kLookedUpFunctionNames;

/// Looks every function of the table up in the OpenGL library the process
/// has loaded. Without a current context (GL_VERSION reads null) the table is
/// emptied again and false returned; true when a context is current and the
/// table holds glCompileShader. Entries the library lacks stay null.
bool loadFunctions();

/// Empties the table.
void unloadFunctions();

/// The number of table entries that hold a function.
std::size_t resolvedFunctionCount();

}  // namespace Tumbra::Renderer3D::OpenGL
