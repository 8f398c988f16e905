#pragma once

#include <memory>

namespace Tumbra {

/// The one object a subsystem keeps its state in: made at its first use,
/// destroyed by `release`, so that the next use starts from a new one and
/// nothing is reset by hand. Host thread only.
template <typename T>
class LazyOwner {
public:
    /// The object, made when there is none.
    T& get() {
        if (!object_) object_ = std::make_unique<T>();
        return *object_;
    }

    /// The object, or null before its first use and after its release.
    T* find() const { return object_.get(); }

    /// Destroys the object.
    void release() { object_.reset(); }

private:
    std::unique_ptr<T> object_;
};

}  // namespace Tumbra
