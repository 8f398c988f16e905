#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/context/name_component.h"
#include "scene/entities/create.h"
#include "scene/entities/name_cache.h"
#include "scene/entities/names.h"
#include "scene/entities/scene_fixture.h"

namespace {

using Tumbra::ecs::entity;
namespace Scene = Tumbra::Scene;

entity marker(const std::string& name) {
    return Scene::create(TmArchetype::kMarker, name, Tumbra::ecs::null);
}

using SceneNames = SceneFixture;

TEST_F(SceneNames, NamesInUseTakeTheNextNumberAndCountersNeverGoBack) {
    EXPECT_EQ(Scene::makeUniqueName("marker"), "marker");
    std::vector<std::string> names;
    std::vector<entity> hips;
    for (int i = 0; i < 4; ++i) hips.push_back(marker("hip"));
    for (const entity e : hips) names.push_back(Scene::getName(e));
    EXPECT_EQ(names, (std::vector<std::string>{"hip", "hip0", "hip1", "hip2"}));

    // The name leaves the cache with its entity; the counter stays.
    Scene::nameCache().erase(hips[1]);
    TmRegistry.destroy(hips[1]);
    EXPECT_EQ(Scene::getName(marker("hip")), "hip3");
    EXPECT_EQ(Scene::getName(marker("hip0")), "hip0");
    // Trailing digits are not parsed.
    EXPECT_EQ(Scene::getName(marker("hip1")), "hip10");
    EXPECT_EQ(Scene::getName(marker("hip1")), "hip11");
}

TEST_F(SceneNames, RenamingToTheOwnNameGivesASuffixedName) {
    const entity hip = marker("hip");
    EXPECT_EQ(Scene::setName(hip, "hip"), TmStatus::kSuccess);
    EXPECT_EQ(Scene::getName(hip), "hip0");
    EXPECT_EQ(Scene::setName(hip, "spine"), TmStatus::kSuccess);
    EXPECT_EQ(Scene::findByName("spine", TmArchetype::kAny), hip);
    EXPECT_EQ(Scene::findByName("hip0", TmArchetype::kAny), Tumbra::ecs::null);
    EXPECT_EQ(Scene::makeUniqueName("hip0"), "hip0");
}

TEST_F(SceneNames, NamesAndPathsOfEntitiesWithAndWithoutNames) {
    EXPECT_EQ(Scene::getName(Tumbra::ecs::null), "<invalid 4294967295>");
    const entity bare = TmRegistry.create();
    EXPECT_EQ(Scene::getName(bare),
              "<noname " + std::to_string(Tumbra::ecs::to_integral(bare)) + ">");

    const entity solver = Scene::create(TmArchetype::kSolver, "rSolver", Tumbra::ecs::null);
    EXPECT_EQ(Scene::getPath(solver), "/rSolver");
    EXPECT_EQ(Scene::getShortestPath(solver), "");
    TmNameComponent& name = TmRegistry.get<TmNameComponent>(solver);
    name.path = "|rSolver";
    name.shortestPath = "rSolver";
    EXPECT_EQ(Scene::getPath(solver), "|rSolver");
    EXPECT_EQ(Scene::getShortestPath(solver), "rSolver");

    // Nested entities keep the hierarchical path a host gives them.
    const entity hip = marker("hip");
    TmRegistry.get<TmNameComponent>(hip).path = "|rSolver|hip_rGroup|hip";
    EXPECT_EQ(Scene::getPath(hip), "|rSolver|hip_rGroup|hip");
    EXPECT_EQ(Scene::getName(hip), "hip");
}

TEST_F(SceneNames, FindByNameMatchesArchetypeMasks) {
    const entity scene = slot(TmDefault::kScene);
    EXPECT_EQ(Scene::findByName("defaultScene", TmArchetype::kSolver), scene);
    EXPECT_EQ(Scene::findByName("defaultScene", TmArchetype::kMarker), Tumbra::ecs::null);
    EXPECT_EQ(Scene::findByName("defaultScene", TmArchetype::kMarker | TmArchetype::kSolver),
              scene);
    EXPECT_EQ(Scene::findByName("nobody", TmArchetype::kAny), Tumbra::ecs::null);
}

TEST(SceneNameCache, KeepsBothDirectionsInStep) {
    Tumbra::TmNameCache cache;
    const entity a{5};
    const entity b{6};
    cache.emplace(a, "a");
    cache.update(a, "a", "b");
    EXPECT_FALSE(cache.exists(std::string("a")));
    EXPECT_EQ(cache.at("b"), a);
    EXPECT_EQ(cache.at(a), "b");
    cache.update(b, "b", "c");  // unknown entity: nothing
    EXPECT_FALSE(cache.exists(b));
    EXPECT_EQ(cache.erase("c"), 0u);
    EXPECT_EQ(cache.erase("b"), 1u);
    EXPECT_FALSE(cache.exists(a));
    EXPECT_EQ(cache.next("hip"), 0u);
    ++cache.next("hip");
    EXPECT_EQ(cache.next("hip"), 1u);
    try {
        cache.at(a);
        ADD_FAILURE() << "no throw";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "unordered_map::at: key not found");
    }
}

TEST(ScenePersistentIds, RoundTripAsUnsigned32BitValues) {
    struct Case {
        const char* text;
        std::uint32_t value;
    };
    const Case cases[] = {
        {"5", 5u},
        {"x", 0u},
        {"", 0u},
        {"  42 and more", 42u},
        {"+7", 7u},
        {"2147483648", 2147483648u},
        {"4294967294", 4294967294u},
        {"-1", 4294967295u},
        {"4294967296", 4294967295u},  // beyond 32 bits: the null entity
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tumbra::ecs::to_integral(Scene::persistentIdToEntity(c.text)), c.value) << c.text;

    // An entity of a high version, above 2^31, comes back as itself.
    const entity high = Tumbra::ecs::make_entity(17, 0xABC);
    ASSERT_GT(Tumbra::ecs::to_integral(high), 0x80000000u);
    EXPECT_EQ(Scene::getPersistentId(high), std::to_string(Tumbra::ecs::to_integral(high)));
    EXPECT_EQ(Scene::persistentIdToEntity(Scene::getPersistentId(high)), high);
    EXPECT_EQ(Scene::getPersistentId(entity{5}), "5");
}

}  // namespace
