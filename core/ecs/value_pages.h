#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "core/ecs/make_value.h"

namespace Tumbra::ecs {

/// A growable array of values kept in pages of kPageSize values each, so that
/// adding a value never moves the others: a reference to a component stays
/// valid until that component, or the storage's last one, is removed. A
/// position finds its value with one shift and one mask. Pages are cut from
/// blocks that double the page count, so that consecutive pages lie side by
/// side in memory and a walk over the values is one stream per block, not a
/// page here and there among other allocations.
template <typename T>
class value_pages {
    static constexpr std::size_t kPageBytes = 32 * 1024;

public:
    /// Values per page: a power of two, at most 1024, and a page of at most
    /// 32 KiB unless one value is larger.
    static constexpr std::size_t kPageSize =
        std::bit_floor(std::clamp<std::size_t>(kPageBytes / sizeof(T), 1, 1024));
    static constexpr std::size_t kPageShift = std::countr_zero(kPageSize);
    static constexpr std::size_t kPageMask = kPageSize - 1;

    value_pages() = default;
    value_pages(const value_pages&) = delete;
    value_pages& operator=(const value_pages&) = delete;

    ~value_pages() {
        clear();
        for (const block& b : blocks_) std::allocator<T>{}.deallocate(b.first, b.pages * kPageSize);
    }

    T& operator[](std::size_t pos) { return page_of(pos)[pos & kPageMask]; }
    const T& operator[](std::size_t pos) const { return page_of(pos)[pos & kPageMask]; }

    /// The values of the page that holds pos; pos & kPageMask indexes it.
    T* page_of(std::size_t pos) const { return pages_[pos >> kPageShift]; }

    std::size_t size() const { return size_; }

    template <typename... Args>
    T& emplace_back(Args&&... args) {
        if (size_ == pages_.size() * kPageSize) add_page();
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
    struct block {
        T* first;
        std::size_t pages;
    };

    void add_page() {
        if (pages_.size() == reserved_) add_block();
        pages_.push_back(blocks_.back().first + (pages_.size() - block_start_) * kPageSize);
    }

    void add_block() {
        const std::size_t pages = std::max<std::size_t>(reserved_, 1);
        pages_.reserve(reserved_ + pages);
        blocks_.reserve(blocks_.size() + 1);
        blocks_.push_back({std::allocator<T>{}.allocate(pages * kPageSize), pages});
        block_start_ = reserved_;
        reserved_ += pages;
    }

    std::vector<T*> pages_;
    std::vector<block> blocks_;
    std::size_t reserved_ = 0;     // pages in blocks_
    std::size_t block_start_ = 0;  // the first page of the last block
    std::size_t size_ = 0;
};

}  // namespace Tumbra::ecs
