#include "simulation/bullet/contact_report.h"

#include <cmath>
#include <utility>
#include <vector>

#include "core/components/contact_point_info.h"
#include "core/context/registry.h"
#include "scene/connections/member_caches.h"
#include "simulation/bullet/body.h"
#include "simulation/bullet/conversions.h"

namespace Tumbra::Physics {

namespace {

using ContactList = std::vector<TmContactPointInfo>;

constexpr double kSmallestImpulse = 1e-8;

bool isMovingFreely(const Body& body) {
    return !body.rigid().isStaticOrKinematicObject();
}

/// Both entities belong to one character (a null character is none).
bool shareCharacter(ecs::entity a, ecs::entity b) {
    const auto* first = std::as_const(TmRegistry).try_get<TmCharacterComponent>(a);
    const auto* second = std::as_const(TmRegistry).try_get<TmCharacterComponent>(b);
    return first && second && TmRegistry.valid(first->entity) && first->entity == second->entity;
}

ContactList* contactsOf(ecs::entity entity) {
    return TmRegistry.valid(entity) ? TmRegistry.try_get<ContactList>(entity) : nullptr;
}

void record(const btPersistentManifold& manifold) {
    const Body* first = bodyOf(*manifold.getBody0());
    const Body* second = bodyOf(*manifold.getBody1());
    if (!first || !second) return;
    ContactList* firstList = contactsOf(first->entity());
    ContactList* secondList = contactsOf(second->entity());
    if (!firstList || !secondList) return;
    std::uint32_t flags = TmContactPointInfo::kContact;
    if (!isMovingFreely(*first) || !isMovingFreely(*second))
        flags |= TmContactPointInfo::kStaticOrKinematic;
    if (shareCharacter(first->entity(), second->entity()))
        flags |= TmContactPointInfo::kSameCharacter;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        if (std::abs(point.getAppliedImpulse()) < kSmallestImpulse) continue;
        const TmContactPointInfo contact{
            .position = toTm(point.m_positionWorldOnB),
            .normal = toTm(point.m_normalWorldOnB),
            .impulse = toTm(point.m_normalWorldOnB * point.getAppliedImpulse()),
            .flags = flags,
        };
        firstList->push_back(contact);
        secondList->push_back(contact);
    }
}

}  // namespace

void reportContacts(btDynamicsWorld* world, btScalar) {
    btDispatcher& dispatcher = *world->getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
        record(*dispatcher.getManifoldByIndexInternal(i));
}

}  // namespace Tumbra::Physics
