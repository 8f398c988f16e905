// Compiled without NDEBUG in every test build (tests/CMakeLists.txt): the
// checks that storage::get makes where NDEBUG is not set.

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/ecs/entity_registry.h"

#ifdef NDEBUG
#error "this file tests the look-up checks of builds without NDEBUG"
#endif

using namespace Tumbra::ecs;

namespace {

// Local types only: their storages are this file's alone.
struct Position {
    double x = 0.0;
};

}  // namespace

TEST(EcsStorageChecks, GetThrowsForEveryEntityWithoutTheComponent) {
    registry reg;
    const entity e = reg.create();
    reg.emplace<Position>(e, 1.0);
    const entity neighbour = reg.create();
    entity farAway = null;
    for (int i = 0; i < 5000; ++i) farAway = reg.create();
    const entity stale = make_entity(to_index(e), to_version(e) + 1);

    storage<Position>& pool = reg.storage<Position>();
    const storage<Position>& readOnly = pool;
    EXPECT_EQ(pool.get(e).x, 1.0);
    EXPECT_EQ(&readOnly.get(e), &pool.get(e));
    // A neighbour on e's sparse page, an index on a page without entities,
    // another version of e, and the null entity.
    for (const entity missing : {neighbour, farAway, stale, entity{null}}) {
        EXPECT_THROW(pool.get(missing), std::logic_error) << to_integral(missing);
        EXPECT_THROW(readOnly.get(missing), std::logic_error) << to_integral(missing);
    }
    reg.erase<Position>(e);
    EXPECT_THROW(pool.get(e), std::logic_error);
}
