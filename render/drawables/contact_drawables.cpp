#include "render/drawables/contact_drawables.h"

#include <cmath>

#include "core/components/drawable_component.h"
#include "core/context/registry.h"
#include "core/options/option_cache.h"
#include "render/backend/immediate/immediate.h"

namespace Tumbra::Renderer3D {

namespace {

constexpr float byte(unsigned value) {
    return float(value) / 255.0f;
}

constexpr ContactStyle kPlain{{byte(0xdd), byte(0xdd), 0.0f, 1.0f}, {1.0f, 1.0f, byte(0x55), 1.0f}};
constexpr ContactStyle kConstraintForce{{byte(0xdd), 0.0f, byte(0xdd), 1.0f},
                                        {1.0f, byte(0x55), 1.0f, 1.0f}};
constexpr ContactStyle kFlag4{{0.0f, byte(0xdd), byte(0xdd), 1.0f}, {byte(0x55), 1.0f, 1.0f, 1.0f}};
constexpr TmColor kStaticOrKinematic{byte(0xee), byte(0xee), byte(0xdd), 1.0f};
constexpr ContactStyle kSameCharacter{
    {1.0f, byte(0x33), byte(0x33), 1.0f}, {1.0f, byte(0x66), byte(0x66), 1.0f}, 2.0f};

constexpr std::uint32_t kFlag4Bit = 4;

bool selected(ecs::entity body) {
    const auto* drawable = TmRegistry.try_get<TmDrawableComponent>(body);
    return drawable && drawable->flag;
}

void submitContact(const TmContactPointInfo& contact, float drawScale, std::uint32_t substeps,
                   double forceScale) {
    const ContactStyle style = contactStyle(contact.flags);
    const double scale = drawScale == 0.0f ? 1.0 : double(drawScale);
    const Math::Vector3d p =
        drawScale == 0.0f ? Math::Vector3d(0.0) : contact.position / double(drawScale);
    Immediate::setLineThickness(style.thickness);
    Immediate::setColor(style.point);
    Immediate::SphereFilled(p, float(0.5 / scale));
    const Math::Vector3d v = contact.impulse * double(substeps) / 1000.0;
    const double length = Math::length(v);
    const Math::Vector3d tip = length > 0.0 ? p + forceScale * std::cbrt(length) * v / length : p;
    Immediate::Line(p, tip);
    Immediate::setColor(style.tip);
    Immediate::SphereFilled(tip, float(0.25 / scale));
}

}  // namespace

ContactStyle contactStyle(std::uint32_t flags) {
    ContactStyle style = kPlain;
    if (flags & TmContactPointInfo::kConstraintForce)
        style = kConstraintForce;
    else if (flags & kFlag4Bit)
        style = kFlag4;
    if (flags & TmContactPointInfo::kStaticOrKinematic)
        style.point = style.tip = kStaticOrKinematic;
    if (flags & TmContactPointInfo::kSameCharacter) style = kSameCharacter;
    return style;
}

void submitContacts(const TmSimulationSample& simulation, float drawScale, std::uint32_t substeps,
                    std::uint32_t mask) {
    const double forceScale = TmGlobals->get<TmOptionCache>().drawForceScale;
    for (const auto& [body, contacts] : simulation.contacts) {
        if (!selected(body)) continue;
        for (const TmContactPointInfo& contact : contacts)
            if (contact.flags & mask) submitContact(contact, drawScale, substeps, forceScale);
    }
}

}  // namespace Tumbra::Renderer3D
