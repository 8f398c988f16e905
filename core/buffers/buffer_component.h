#pragma once

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "core/buffers/sample_types.h"
#include "core/components/field_table.h"
#include "core/shared/enums.h"

namespace Tumbra {

namespace detail {

/// Stores the sample at the index, marked kActive; a buffer too short first
/// grows to the index with copies of the sample marked kCopied.
template <typename Sample>
void storeSample(std::vector<Sample>& samples, unsigned long index, Sample sample) {
    if (index >= samples.size()) {
        sample.state = TmSampleState::kCopied;
        samples.resize(index, sample);
        samples.push_back(std::move(sample));
    } else {
        samples[index] = std::move(sample);
    }
    samples[index].state = TmSampleState::kActive;
}

}  // namespace detail

/// A solver's frame buffer: samples indexed by relative frame (0 is the first
/// frame of the playback range) and two cursors. Held by value in the
/// registry, never deleted through this base.
class TmBufferComponent {
public:
    /// The sample index that readers use for this solver.
    std::uint64_t currentIndex = 0;
    /// The last index the buffer has been brought up to.
    std::uint64_t touchedIndex = 0;

    /// The number of samples.
    virtual std::uint64_t size() const = 0;
    /// True when there is no sample.
    virtual bool empty() const = 0;
    /// Stores a copy of *sample, which must be of the buffer's own sample
    /// type, at the index, marked kActive. A gap before it is filled with
    /// copies marked kCopied. The cursors stay. Always kSuccess.
    virtual TmStatus insert(unsigned long index, const TmBufferSample* sample) = 0;
    /// Null when empty, else the sample at the index or the last one when the
    /// index lies beyond it. Valid until the buffer grows.
    virtual TmBufferSample* sample(unsigned long index) = 0;

protected:
    TmBufferComponent() = default;
    TmBufferComponent(const TmBufferComponent&) = default;
    TmBufferComponent(TmBufferComponent&&) = default;
    TmBufferComponent& operator=(const TmBufferComponent&) = default;
    TmBufferComponent& operator=(TmBufferComponent&&) = default;
    ~TmBufferComponent() = default;
};

/// A buffer over one sample type; the buffer owns its samples.
template <typename Sample>
class TmBufferComponentImpl : public TmBufferComponent {
public:
    using SampleType = Sample;

    /// Contiguous, addressed by index.
    std::vector<Sample> samples;

    std::uint64_t size() const override { return samples.size(); }
    bool empty() const override { return samples.empty(); }

    TmStatus insert(unsigned long index, const TmBufferSample* sample) override {
        detail::storeSample(samples, index, static_cast<const Sample&>(*sample));
        return TmStatus::kSuccess;
    }

    Sample* sample(unsigned long index) override {
        if (samples.empty()) return nullptr;
        return &samples[std::min<std::uint64_t>(index, samples.size() - 1)];
    }
};

struct TmOutputBufferComponent final : TmBufferComponentImpl<TmOutputSample> {};
struct TmAnimationBufferComponent final : TmBufferComponentImpl<TmAnimationSample> {};
struct TmSimulationBufferComponent final : TmBufferComponentImpl<TmSimulationSample> {};

}  // namespace Tumbra

// The frame buffers' fields sit in their bases: the base of all buffers
// holds the indices, the buffer over a sample type adds the samples. Each
// base has the table of its own fields, which `FieldTable::fieldOf` finds
// (`&TmOutputBufferComponent::currentIndex` names a member of
// TmBufferComponent); a buffer's table joins them, bases first.
template <>
struct TmFieldTable<Tumbra::TmBufferComponent> {
    using C = Tumbra::TmBufferComponent;
    static constexpr std::tuple kFields{
        TmComponentField("currentIndex", &C::currentIndex).readOnly(),
        TmComponentField("touchedIndex", &C::touchedIndex).readOnly(),
    };
};

template <typename Sample>
struct TmFieldTable<Tumbra::TmBufferComponentImpl<Sample>> {
    using C = Tumbra::TmBufferComponentImpl<Sample>;
    static constexpr std::tuple kFields{
        TmComponentField("samples", &C::samples).readOnly(),
    };
};

namespace Tumbra::FieldTable {

/// The table of the buffer over `Sample`: its bases' fields.
template <typename Sample>
struct BufferTable {
    static constexpr std::tuple kFields =
        std::tuple_cat(TmFieldTable<TmBufferComponent>::kFields,
                       TmFieldTable<TmBufferComponentImpl<Sample>>::kFields);
};

}  // namespace Tumbra::FieldTable

template <>
struct TmFieldTable<Tumbra::TmOutputBufferComponent>
    : Tumbra::FieldTable::BufferTable<Tumbra::TmOutputSample> {};
template <>
struct TmFieldTable<Tumbra::TmAnimationBufferComponent>
    : Tumbra::FieldTable::BufferTable<Tumbra::TmAnimationSample> {};
template <>
struct TmFieldTable<Tumbra::TmSimulationBufferComponent>
    : Tumbra::FieldTable::BufferTable<Tumbra::TmSimulationSample> {};
