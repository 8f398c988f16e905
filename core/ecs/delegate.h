#pragma once

#include <functional>
#include <type_traits>

namespace Tumbra::ecs {

template <auto Candidate>
struct connect_arg_t {};

/// Names a function or member function as a template argument: connect_arg<&f>.
template <auto Candidate>
inline constexpr connect_arg_t<Candidate> connect_arg{};

template <typename>
class delegate;

/// A non-owning callable: a free function, or a member function (or a free
/// function taking the instance first) bound to an instance. Two delegates are
/// equal when they call the same function on the same instance.
template <typename Ret, typename... Args>
class delegate<Ret(Args...)> {
    using function_type = Ret(const void*, Args...);

public:
    delegate() = default;

    template <auto Candidate>
    explicit delegate(connect_arg_t<Candidate>) {
        connect<Candidate>();
    }

    template <auto Candidate, typename Type>
    delegate(connect_arg_t<Candidate>, Type& instance) {
        connect<Candidate>(instance);
    }

    /// Binds a free function callable with Args.
    template <auto Candidate>
    void connect() {
        static_assert(std::is_invocable_r_v<Ret, decltype(Candidate), Args...>,
                      "the function cannot be called with the delegate's arguments");
        instance_ = nullptr;
        fn_ = [](const void*, Args... args) -> Ret {
            return Ret(std::invoke(Candidate, std::forward<Args>(args)...));
        };
    }

    /// Binds a member function of Type, or a free function taking Type& first, to instance.
    template <auto Candidate, typename Type>
    void connect(Type& instance) {
        static_assert(
            std::is_invocable_r_v<Ret, decltype(Candidate), Type&, Args...>,
            "the function cannot be called with the instance and the delegate's arguments");
        instance_ = &instance;
        fn_ = [](const void* payload, Args... args) -> Ret {
            Type* self = static_cast<Type*>(const_cast<void*>(payload));
            return Ret(std::invoke(Candidate, *self, std::forward<Args>(args)...));
        };
    }

    void reset() {
        fn_ = nullptr;
        instance_ = nullptr;
    }

    explicit operator bool() const { return fn_ != nullptr; }

    /// The bound instance, or null for a free function.
    const void* instance() const { return instance_; }

    Ret operator()(Args... args) const { return fn_(instance_, std::forward<Args>(args)...); }

    bool operator==(const delegate& other) const {
        return fn_ == other.fn_ && instance_ == other.instance_;
    }

private:
    function_type* fn_ = nullptr;
    const void* instance_ = nullptr;
};

}  // namespace Tumbra::ecs
