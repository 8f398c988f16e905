#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Tumbra::ecs {

/// A growable array of values kept in fixed pages, so that adding a value
/// never moves the others: a reference to a component stays valid until that
/// component, or the storage's last one, is removed.
template <typename T>
class value_pages {
public:
    static constexpr std::size_t kPageSize = 1024;

    value_pages() = default;
    value_pages(const value_pages&) = delete;
    value_pages& operator=(const value_pages&) = delete;

    ~value_pages() {
        clear();
        for (T* page : pages_)
            std::allocator<T>{}.deallocate(page, kPageSize);
    }

    T& operator[](std::size_t pos) { return pages_[pos / kPageSize][pos % kPageSize]; }
    const T& operator[](std::size_t pos) const { return pages_[pos / kPageSize][pos % kPageSize]; }
    std::size_t size() const { return size_; }

    template <typename... Args>
    T& emplace_back(Args&&... args) {
        if (size_ == pages_.size() * kPageSize) add_page();
        T* slot = pages_[size_ / kPageSize] + size_ % kPageSize;
        if constexpr (std::is_aggregate_v<T>)
            std::construct_at(slot, T{std::forward<Args>(args)...});
        else
            std::construct_at(slot, std::forward<Args>(args)...);
        ++size_;
        return *slot;
    }

    void pop_back() {
        --size_;
        std::destroy_at(pages_[size_ / kPageSize] + size_ % kPageSize);
    }

    void clear() {
        while (size_) pop_back();
    }

private:
    void add_page() {
        T* page = std::allocator<T>{}.allocate(kPageSize);
        try {
            pages_.push_back(page);
        } catch (...) {
            std::allocator<T>{}.deallocate(page, kPageSize);
            throw;
        }
    }

    std::vector<T*> pages_;
    std::size_t size_ = 0;
};

}  // namespace Tumbra::ecs
