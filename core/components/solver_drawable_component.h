#pragma once

#include <cstdint>

#include "core/components/enum_names.h"
#include "core/components/field_table.h"
#include "core/shared/color.h"

/// When a solver draws its members' limits.
enum class TmDrawLimits : std::int16_t {
    kNever = 0,
    kSelected = 1,  ///< of the selected members
    kAlways = 2,
};

/// How a solver draws its ghosts.
enum class TmGhostDisplayType : std::int16_t {
    kConstant = 0,
    kShaded = 1,
    kOutline = 2,
};

/// Which members a solver draws.
enum class TmDrawMode : std::int16_t {
    kAll = 0,
    kSelected = 1,
};

template <>
struct TmEnumNames<TmDrawLimits> {
    static constexpr TmEnumName<TmDrawLimits> kNames[] = {{TmDrawLimits::kNever, "Never"},
                                                          {TmDrawLimits::kSelected, "Selected"},
                                                          {TmDrawLimits::kAlways, "Always"}};
    static constexpr const char* kOther = "Unknown";
};

template <>
struct TmEnumNames<TmGhostDisplayType> {
    static constexpr TmEnumName<TmGhostDisplayType> kNames[] = {
        {TmGhostDisplayType::kConstant, "Constant"},
        {TmGhostDisplayType::kShaded, "Shaded"},
        {TmGhostDisplayType::kOutline, "Outline"}};
    static constexpr const char* kOther = "Unknown";
};

template <>
struct TmEnumNames<TmDrawMode> {
    static constexpr TmEnumName<TmDrawMode> kNames[] = {{TmDrawMode::kAll, "All"},
                                                        {TmDrawMode::kSelected, "Selected"}};
    static constexpr const char* kOther = "Unknown";
};

/// How a solver and its members are drawn; read by the renderer. Filled from
/// the solver's properties of the same names.
struct TmSolverDrawableComponent {
    float drawVelocityScale = 1.0f;
    float drawLimitScale = 1.0f;
    float drawLineWidth = 1.0f;  ///< pixels
    float drawDepth = 0.0f;      ///< -0.1 to 0.1
    bool drawShapes = true;
    bool drawConstraints = true;
    bool drawDrives = true;
    bool drawHierarchy = false;
    bool drawDestinations = false;
    bool drawVelocities = false;
    bool drawTrajectories = false;
    bool drawFields = true;
    bool drawGhosts = false;
    bool drawComs = false;
    bool drawContacts = false;  ///< the physics scene records contacts only while set
    bool drawBuffer = false;
    bool drawPopulations = false;
    bool drawInertia = false;
    TmDrawLimits drawLimits = TmDrawLimits::kSelected;
    std::int32_t drawGhostsPast = 3;       ///< frames
    std::int32_t drawGhostsFuture = 3;     ///< frames
    std::int32_t drawGhostsIncrement = 5;  ///< frames between two ghosts
    TmColor drawGhostsPastColor{0.449f, 0.659f, 1.0f, 1.0f};
    TmColor drawGhostsFutureColor{0.255f, 0.071f, 0.071f, 1.0f};
    TmGhostDisplayType drawGhostsDisplayType = TmGhostDisplayType::kConstant;
    std::int32_t drawFieldIterations = 10;  ///< never below 1
    float drawFieldScale = 1.0f;
    TmDrawMode drawMode = TmDrawMode::kAll;
};

template <>
struct TmFieldTable<TmSolverDrawableComponent> {
    using C = TmSolverDrawableComponent;
    static constexpr std::tuple kFields{
        TmComponentField("drawVelocityScale", &C::drawVelocityScale),
        TmComponentField("drawLimitScale", &C::drawLimitScale),
        TmComponentField("drawLineWidth", &C::drawLineWidth).inUnit("pixels"),
        TmComponentField("drawDepth", &C::drawDepth).between(-0.1, 0.1),
        TmComponentField("drawShapes", &C::drawShapes),
        TmComponentField("drawConstraints", &C::drawConstraints),
        TmComponentField("drawDrives", &C::drawDrives),
        TmComponentField("drawHierarchy", &C::drawHierarchy),
        TmComponentField("drawDestinations", &C::drawDestinations),
        TmComponentField("drawVelocities", &C::drawVelocities),
        TmComponentField("drawTrajectories", &C::drawTrajectories),
        TmComponentField("drawFields", &C::drawFields),
        TmComponentField("drawGhosts", &C::drawGhosts),
        TmComponentField("drawComs", &C::drawComs),
        TmComponentField("drawContacts", &C::drawContacts),
        TmComponentField("drawBuffer", &C::drawBuffer),
        TmComponentField("drawPopulations", &C::drawPopulations),
        TmComponentField("drawInertia", &C::drawInertia),
        TmComponentField("drawLimits", &C::drawLimits),
        TmComponentField("drawGhostsPast", &C::drawGhostsPast).inUnit("frames"),
        TmComponentField("drawGhostsFuture", &C::drawGhostsFuture).inUnit("frames"),
        TmComponentField("drawGhostsIncrement", &C::drawGhostsIncrement).inUnit("frames"),
        TmComponentField("drawGhostsPastColor", &C::drawGhostsPastColor),
        TmComponentField("drawGhostsFutureColor", &C::drawGhostsFutureColor),
        TmComponentField("drawGhostsDisplayType", &C::drawGhostsDisplayType),
        TmComponentField("drawFieldIterations", &C::drawFieldIterations).atLeast(1),
        TmComponentField("drawFieldScale", &C::drawFieldScale),
        TmComponentField("drawMode", &C::drawMode),
    };
};
