#pragma once

#include <cstdint>

#include "core/components/enum_names.h"
#include "core/components/field_table.h"
#include "core/shared/color.h"

/// How the renderer shows a body.
enum class TmDisplayType : std::int16_t {
    kOff = -1,
    kDefault = 0,
    kWire = 1,
    kConstant = 2,
    kShaded = 3,
    kMass = 4,         ///< grey levels of the mass
    kFriction = 5,     ///< grey levels of the friction
    kRestitution = 6,  ///< grey levels of the restitution
    kVelocity = 7,
    kContacts = 8,
};

/// Any value without a name of its own is "Contacts".
template <>
struct TmEnumNames<TmDisplayType> {
    static constexpr TmEnumName<TmDisplayType> kNames[] = {
        {TmDisplayType::kOff, "Off"},           {TmDisplayType::kDefault, "Default"},
        {TmDisplayType::kWire, "Wire"},         {TmDisplayType::kConstant, "Constant"},
        {TmDisplayType::kShaded, "Shaded"},     {TmDisplayType::kMass, "Mass"},
        {TmDisplayType::kFriction, "Friction"}, {TmDisplayType::kRestitution, "Restitution"},
        {TmDisplayType::kVelocity, "Velocity"}, {TmDisplayType::kContacts, "Contacts"}};
    static constexpr const char* kOther = "Contacts";
};

/// How the renderer draws an entity; the fields past `displayType` belong to
/// the renderer.
struct TmDrawableComponent {
    std::int16_t reserved = 0;
    bool flag = false;
    TmDisplayType displayType = TmDisplayType::kShaded;
    double drawScale = 1.0;
    bool visible = true;
    TmColor color{0.056f, 1.0f, 0.366f, 1.0f};
};

template <>
struct TmFieldTable<TmDrawableComponent> {
    using C = TmDrawableComponent;
    static constexpr std::tuple kFields{
        TmComponentField("displayType", &C::displayType),
        TmComponentField("flag", &C::flag).unsaved(),
        TmComponentField("drawScale", &C::drawScale).unsaved(),
        TmComponentField("visible", &C::visible).unsaved(),
        TmComponentField("color", &C::color).unsaved(),
    };
};
