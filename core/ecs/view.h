#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <tuple>
#include <type_traits>

#include "core/ecs/entity.h"
#include "core/ecs/storage.h"

namespace Tumbra::ecs {

/// The component types a view leaves out: registry.view<A>(exclude<B>).
template <typename... T>
struct exclude_t {};

template <typename... T>
inline constexpr exclude_t<T...> exclude{};

template <typename... T>
struct get_t {};

template <typename, typename>
class basic_view;

/// The entities that have every Get component and none of the Exclude ones.
/// Iteration walks the smallest Get storage backward, newest first, and is
/// safe while the visited entity is removed. A const Get type gives const
/// references.
template <typename... Get, typename... Exclude>
class basic_view<get_t<Get...>, exclude_t<Exclude...>> {
    static_assert(sizeof...(Get) > 0, "a view needs at least one component type");

    template <typename T>
    using storage_for = storage<std::remove_const_t<T>>;

    static constexpr std::size_t kGet = sizeof...(Get);

public:
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = entity;
        using difference_type = std::ptrdiff_t;
        using pointer = const entity*;
        using reference = entity;

        iterator() = default;
        iterator(const basic_view* view, std::size_t pos) : view_(view), pos_(pos) { skip(); }

        entity operator*() const { return view_->lead_->at(pos_ - 1); }
        iterator& operator++() {
            --pos_;
            skip();
            return *this;
        }
        iterator operator++(int) {
            iterator old = *this;
            ++*this;
            return old;
        }
        bool operator==(const iterator& other) const { return pos_ == other.pos_; }

    private:
        void skip() {
            if (!view_) return;
            pos_ = std::min(pos_, view_->lead_->size());
            while (pos_ && !view_->contains(view_->lead_->at(pos_ - 1))) --pos_;
        }

        const basic_view* view_ = nullptr;
        std::size_t pos_ = 0;
    };

    basic_view(storage_for<Get>&... get, const storage_for<Exclude>&... excluded)
        : get_{&get...}, exclude_{&excluded...} {
        refresh();
    }

    /// Chooses the smallest storage to lead the iteration again.
    void refresh() {
        lead_ = std::get<0>(get_);
        std::apply([this](auto*... s) { ((lead_ = s->size() < lead_->size() ? s : lead_), ...); },
                   get_);
    }

    /// The size of the leading storage: an upper bound of the view's size.
    std::size_t size_hint() const { return lead_->size(); }

    bool contains(entity e) const {
        return std::apply([e](auto*... s) { return (s->contains(e) && ...); }, get_) &&
               std::apply([e](auto*... s) { return (!s->contains(e) && ...); }, exclude_);
    }

    /// The components of e (one reference, or a tuple of them); throws if one is missing.
    template <typename... T>
    decltype(auto) get(entity e) const {
        if constexpr (sizeof...(T) == 0)
            return get<Get...>(e);
        else if constexpr (sizeof...(T) == 1)
            return get_one<T...>(e);
        else
            return std::tuple<decltype(get_one<T>(e))...>{get_one<T>(e)...};
    }

    iterator begin() const { return iterator{this, lead_->size()}; }
    iterator end() const { return iterator{}; }

    /// Calls func(entity, components...) or func(components...) for every
    /// entity of the view; tags give no argument.
    template <typename Func>
    void each(Func func) const {
        if constexpr (kGet == 1 && sizeof...(Exclude) == 0)
            std::get<0>(get_)->each(func);
        else
            each_of(func, std::make_index_sequence<kGet>{});
    }

private:
    template <typename T>
    T& get_one(entity e) const {
        return std::get<storage_for<T>*>(get_)->get_checked(e);
    }

    template <std::size_t I>
    using get_type = std::tuple_element_t<I, std::tuple<Get...>>;

    // The leading storage walks itself (segment by segment); the others are
    // looked up per entity.
    template <typename Func, std::size_t... I>
    void each_of(Func& func, std::index_sequence<I...> seq) const {
        (void)((lead_ == std::get<I>(get_) && (each_led<I>(func, seq), true)) || ...);
    }

    template <std::size_t L, typename Func, std::size_t... I>
    void each_led(Func& func, std::index_sequence<I...>) const {
        std::get<L>(get_)->each([&](entity e, auto&... lead_value) {
            std::array<std::size_t, kGet> positions{};
            if (!((I == L || (positions[I] = std::get<I>(get_)->find(e)) != sparse_set::npos) &&
                  ...))
                return;
            if (!std::apply([e](auto*... s) { return (!s->contains(e) && ...); }, exclude_)) return;
            auto args = std::tuple_cat(arg<I, L>(positions[I], lead_value...)...);
            std::apply(
                [&](auto&... refs) {
                    if constexpr (std::is_invocable_v<Func&, entity, decltype(refs)...>)
                        func(e, refs...);
                    else
                        func(refs...);
                },
                args);
        });
    }

    template <std::size_t I, std::size_t L, typename... Lead>
    auto arg([[maybe_unused]] std::size_t pos, [[maybe_unused]] Lead&... lead_value) const {
        using T = get_type<I>;
        if constexpr (is_tag_v<std::remove_const_t<T>>)
            return std::tuple<>{};
        else if constexpr (I == L)
            return std::tuple<T&>{lead_value...};
        else
            return std::tuple<T&>{std::get<I>(get_)->value_at(pos)};
    }

    std::tuple<storage_for<Get>*...> get_;
    std::tuple<const storage_for<Exclude>*...> exclude_;
    const sparse_set* lead_ = nullptr;
};

}  // namespace Tumbra::ecs
