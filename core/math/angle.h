#pragma once

#include <compare>

namespace Tumbra::Math {

/// An angle in radians as its own type, so that a plain number is never taken
/// for an angle by mistake. Construction from and conversion to the number
/// are explicit.
template <typename T>
class Rad {
public:
    constexpr Rad() = default;
    constexpr explicit Rad(T radians) : mValue(radians) {}

    /// The angle in radians.
    constexpr explicit operator T() const { return mValue; }
    constexpr T value() const { return mValue; }

    constexpr Rad operator-() const { return Rad(-mValue); }
    constexpr Rad operator+(Rad other) const { return Rad(mValue + other.mValue); }
    constexpr Rad operator-(Rad other) const { return Rad(mValue - other.mValue); }
    constexpr Rad operator*(T factor) const { return Rad(mValue * factor); }
    constexpr Rad operator/(T divisor) const { return Rad(mValue / divisor); }
    /// The ratio of two angles, a plain number.
    constexpr T operator/(Rad other) const { return mValue / other.mValue; }
    constexpr Rad& operator+=(Rad other) {
        mValue += other.mValue;
        return *this;
    }
    constexpr Rad& operator-=(Rad other) {
        mValue -= other.mValue;
        return *this;
    }

    constexpr auto operator<=>(const Rad&) const = default;

private:
    T mValue{};
};

template <typename T>
constexpr Rad<T> operator*(T factor, Rad<T> angle) {
    return angle * factor;
}

using Radd = Rad<double>;
using Radf = Rad<float>;

}  // namespace Tumbra::Math
