#include "python/embedded/compiled_source.h"

#include "python/embedded/python_embedded.h"

namespace Tumbra::PythonEmbedded {

PyObject* CompiledSource::code(const std::string& source, const char* filename) {
    if (!code_ || source != source_ || filename != filename_) {
        clear();
        code_ = PythonRAII::PyNewRef(compile(source, filename));
        source_ = source;
        filename_ = filename;
    }
    return code_.get();
}

void CompiledSource::clear() {
    code_ = PythonRAII::PyNewRef();
    source_.clear();
    filename_.clear();
}

}  // namespace Tumbra::PythonEmbedded
