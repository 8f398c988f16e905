#pragma once

#include <bit>
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/ecs/make_value.h"

namespace Tumbra::ecs {

/// A growable array of values kept in segments that double in size (64, 128,
/// 256, ... values), so that adding a value never moves the others: a
/// reference to a component stays valid until that component, or the
/// storage's last one, is removed. Long runs of neighbours stay contiguous for
/// fast iteration.
template <typename T>
class value_pages {
    static constexpr std::size_t kFirstShift = 6;
    static constexpr std::size_t kFirst = std::size_t{1} << kFirstShift;

public:
    /// A segment: the index of its first value and its values.
    struct segment {
        std::size_t first;
        T* data;
    };

    value_pages() = default;
    value_pages(const value_pages&) = delete;
    value_pages& operator=(const value_pages&) = delete;

    ~value_pages() {
        clear();
        for (std::size_t k = 0; k < segments_.size(); ++k)
            std::allocator<T>{}.deallocate(segments_[k], kFirst << k);
    }

    T& operator[](std::size_t pos) {
        const segment s = segment_of(pos);
        return s.data[pos - s.first];
    }
    const T& operator[](std::size_t pos) const { return const_cast<value_pages&>(*this)[pos]; }

    /// The segment that holds pos.
    segment segment_of(std::size_t pos) const {
        const std::size_t k = std::bit_width((pos >> kFirstShift) + 1) - 1;
        return {kFirst * ((std::size_t{1} << k) - 1), segments_[k]};
    }

    std::size_t size() const { return size_; }

    template <typename... Args>
    T& emplace_back(Args&&... args) {
        if (size_ == capacity()) add_segment();
        T* slot = &(*this)[size_];
        ::new (static_cast<void*>(slot)) T(make_value<T>(std::forward<Args>(args)...));
        ++size_;
        return *slot;
    }

    void pop_back() {
        --size_;
        std::destroy_at(&(*this)[size_]);
    }

    void clear() {
        while (size_) pop_back();
    }

private:
    std::size_t capacity() const { return kFirst * ((std::size_t{1} << segments_.size()) - 1); }

    void add_segment() {
        const std::size_t count = kFirst << segments_.size();
        T* data = std::allocator<T>{}.allocate(count);
        try {
            segments_.push_back(data);
        } catch (...) {
            std::allocator<T>{}.deallocate(data, count);
            throw;
        }
    }

    std::vector<T*> segments_;
    std::size_t size_ = 0;
};

}  // namespace Tumbra::ecs
