#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Tumbra::Properties {

/// From the names of a block's properties to their slots: open addressing
/// over a power-of-two table of hash and slot, so a lookup costs one short
/// hash and, as a rule, one comparison of names. The names themselves stay
/// with the properties; `find` is given the way to them.
class NameIndex {
public:
    static constexpr std::uint16_t kNone = 0xFFFF;

    /// Records the slot of a name that is not in the index yet.
    void insert(std::string_view name, std::uint16_t slot) {
        if (2 * (count_ + 1) > table_.size()) grow();
        place({hash(name), slot});
        ++count_;
    }

    /// The slot of a name, or kNone; nameOf(slot) gives the name in a slot.
    template <typename NameOf>
    std::uint16_t find(std::string_view name, NameOf nameOf) const {
        if (table_.empty()) return kNone;
        const std::uint32_t key = hash(name);
        const std::size_t mask = table_.size() - 1;
        for (std::size_t i = key & mask;; i = (i + 1) & mask) {
            const Entry& entry = table_[i];
            if (entry.slot == kNone) return kNone;
            if (entry.hash == key && nameOf(entry.slot) == name) return entry.slot;
        }
    }

    void clear() {
        table_.clear();
        count_ = 0;
    }

private:
    struct Entry {
        std::uint32_t hash = 0;
        std::uint16_t slot = kNone;
    };

    /// FNV-1a: names are short.
    static std::uint32_t hash(std::string_view name) {
        std::uint32_t h = 2166136261u;
        for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
        return h;
    }

    void place(Entry entry) {
        const std::size_t mask = table_.size() - 1;
        std::size_t i = entry.hash & mask;
        while (table_[i].slot != kNone) i = (i + 1) & mask;
        table_[i] = entry;
    }

    void grow() {
        std::vector<Entry> old(table_.empty() ? 4 : 2 * table_.size());
        old.swap(table_);
        for (const Entry& entry : old)
            if (entry.slot != kNone) place(entry);
    }

    std::vector<Entry> table_;
    std::size_t count_ = 0;
};

}  // namespace Tumbra::Properties
