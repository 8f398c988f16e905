#pragma once

namespace Tumbra {
class ResourceGroup;
}

namespace Tumbra::Renderer3D::OpenGL {

/// The resource group "data" of the registry context, or the library's own
/// files when the context holds none (before start-up).
const ResourceGroup& resourceGroup();

}  // namespace Tumbra::Renderer3D::OpenGL
