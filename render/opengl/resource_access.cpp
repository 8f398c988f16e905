#include "render/opengl/resource_access.h"

#include "core/context/registry.h"
#include "core/resources/resource_group.h"

namespace Tumbra::Renderer3D::OpenGL {

const ResourceGroup& resourceGroup() {
    static const ResourceGroup kLibraryFiles;
    const ResourceGroup* group = TmGlobals->find<ResourceGroup>();
    return group ? *group : kLibraryFiles;
}

}  // namespace Tumbra::Renderer3D::OpenGL
