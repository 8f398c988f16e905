#include "python/bindings/https_module.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "python/https/https.h"

namespace Tumbra::Bindings::https {

namespace py = pybind11;

namespace {

constexpr std::size_t kDefaultChunkSize = 65536;  ///< bytes, 64 KiB

/// The next chunk as bytes, or None when none waits.
py::object poll(TmHttpsResponse& response) {
    const std::optional<std::vector<std::uint8_t>> chunk = response.poll();
    if (!chunk) return py::none();
    return py::bytes(reinterpret_cast<const char*>(chunk->data()), chunk->size());
}

}  // namespace

void init(py::module_& root) {
    py::module_ module = root.def_submodule("https", "Internet module");
    py::class_<TmHttpsResponse>(module, "Response")
        .def_property_readonly("ready", &TmHttpsResponse::ready)
        .def_property_readonly("status", &TmHttpsResponse::status)
        .def_property_readonly("content_length", &TmHttpsResponse::contentLength)
        .def_property_readonly("exhausted", &TmHttpsResponse::exhausted)
        .def("poll", &poll,
             "Return the next buffered chunk as bytes, or None if not yet available");
    module.def("get", &Https::get, py::arg("url"), py::arg("chunk_size") = kDefaultChunkSize,
               "Download `url` on a background thread; returns immediately. Poll ready() then "
               "poll() each frame for body chunks");
}

}  // namespace Tumbra::Bindings::https
