#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ecs/entity_registry.h"

using namespace Tumbra::ecs;

namespace {

struct Position {
    double x = 0.0;
    double y = 0.0;
};

struct Name {
    std::string value;
};

struct Tag {};

std::uint32_t value(entity e) {
    return to_integral(e);
}

void countCall(int& count, registry&, entity) {
    ++count;
}

int gConstructed = 0;
void onConstructed(registry&, entity) {
    ++gConstructed;
}

}  // namespace

TEST(EcsEntity, LayoutAndNullTestOnIndexOnly) {
    const entity e = make_entity(5, 3);
    EXPECT_EQ(value(e), 5u | (3u << 20));
    EXPECT_EQ(to_index(e), 5u);
    EXPECT_EQ(to_version(e), 3u);
    EXPECT_EQ(value(entity{null}), 0xFFFFFFFFu);
    EXPECT_TRUE(make_entity(0xFFFFF, 7) == null);
    EXPECT_FALSE(e == null);
    EXPECT_TRUE(e != null);
}

TEST(EcsRegistry, ReleasedIndicesComeBackLastReleasedFirstWithTheNextVersion) {
    registry reg;
    // The entity-0 rule: create and destroy one entity, the next one is 1048576.
    reg.destroy(reg.create());
    const entity first = reg.create();
    EXPECT_EQ(value(first), 1048576u);

    const entity a = reg.create();
    const entity b = reg.create();
    reg.destroy(a);
    reg.destroy(b);
    EXPECT_FALSE(reg.valid(a));
    EXPECT_FALSE(reg.valid(b));
    EXPECT_EQ(reg.create(), make_entity(to_index(b), 1));
    EXPECT_EQ(reg.create(), make_entity(to_index(a), 1));
    EXPECT_EQ(reg.create(), make_entity(3, 0));
}

TEST(EcsRegistry, CountsHandedOutAndAlive) {
    registry reg;
    std::vector<entity> made;
    for (int i = 0; i < 5; ++i) made.push_back(reg.create());
    reg.destroy(made[1]);
    reg.destroy(made[3]);
    EXPECT_EQ(reg.size(), 5u);
    EXPECT_EQ(reg.released(), 2u);
    EXPECT_EQ(reg.alive(), 3u);
    reg.create();
    EXPECT_EQ(reg.released(), 1u);
    EXPECT_EQ(reg.alive(), 4u);
}

TEST(EcsRegistry, ValidComparesTheVersion) {
    registry reg;
    const entity old = reg.create();
    reg.destroy(old);
    const entity reused = reg.create();
    EXPECT_EQ(to_index(reused), to_index(old));
    EXPECT_TRUE(reg.valid(reused));
    EXPECT_FALSE(reg.valid(old));
    EXPECT_FALSE(reg.valid(null));
    EXPECT_FALSE(reg.valid(make_entity(99, 0)));
}

TEST(EcsRegistry, VersionWrapsWithinTwelveBits) {
    registry reg;
    entity e = reg.create();
    for (int i = 0; i < 4096; ++i) {
        reg.destroy(e);
        e = reg.create();
    }
    EXPECT_EQ(e, make_entity(0, 0));
}

TEST(EcsRegistry, IndexOfAllOnesIsNeverHandedOut) {
    registry reg;
    for (std::uint32_t i = 0; i < kIndexMask; ++i) reg.create();
    EXPECT_EQ(reg.size(), std::size_t{kIndexMask});
    EXPECT_THROW(reg.create(), std::logic_error);
    const entity last = make_entity(kIndexMask - 1, 0);
    reg.destroy(last);
    EXPECT_EQ(reg.create(), make_entity(kIndexMask - 1, 1));
}

TEST(EcsRegistry, MisuseThrowsInEveryBuild) {
    registry reg;
    const entity e = reg.create();
    reg.emplace<Position>(e);
    const entity dead = reg.create();
    reg.destroy(dead);

    EXPECT_THROW(reg.get<Name>(e), std::logic_error);
    EXPECT_THROW(reg.emplace<Position>(e), std::logic_error);
    EXPECT_THROW(reg.emplace<Name>(dead), std::logic_error);
    EXPECT_THROW(reg.emplace<Tag>(dead), std::logic_error);
    EXPECT_THROW(reg.emplace_or_replace<Name>(dead), std::logic_error);
    EXPECT_THROW(reg.replace<Name>(e), std::logic_error);
    EXPECT_THROW(reg.patch<Name>(e), std::logic_error);
    EXPECT_THROW(reg.erase<Name>(e), std::logic_error);
    EXPECT_THROW(reg.destroy(dead), std::logic_error);
    EXPECT_THROW(reg.destroy(null), std::logic_error);
    try {
        reg.get<Name>(e);
        FAIL();
    } catch (const std::logic_error& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("does not have"), std::string::npos) << text;
        EXPECT_NE(text.find("Name"), std::string::npos) << text;
    }
}

TEST(EcsRegistry, RecycledEntityDoesNotSeeTheOldComponents) {
    registry reg;
    const entity old = reg.create();
    reg.emplace<Position>(old, 1.0, 2.0);
    reg.emplace<Tag>(old);
    reg.destroy(old);
    const entity reused = reg.create();
    ASSERT_EQ(to_index(reused), to_index(old));
    EXPECT_FALSE((reg.any_of<Position, Tag>(reused)));
    EXPECT_FALSE(reg.all_of<Position>(old));
    EXPECT_EQ(reg.try_get<Position>(old), nullptr);
    EXPECT_THROW(reg.get<Position>(old), std::logic_error);
}

TEST(EcsRegistry, ComponentOperations) {
    registry reg;
    const entity e = reg.create();
    Position& p = reg.emplace<Position>(e, 1.0, 2.0);
    EXPECT_EQ(p.y, 2.0);
    reg.emplace<Name>(e, "a");
    reg.emplace<Tag>(e);

    EXPECT_TRUE((reg.all_of<Position, Name, Tag>(e)));
    EXPECT_TRUE((reg.any_of<std::uint64_t, Tag>(e)));
    EXPECT_FALSE((reg.all_of<Position, std::uint64_t>(e)));

    reg.replace<Position>(e, 3.0, 4.0);
    EXPECT_EQ(reg.get<Position>(e).x, 3.0);
    reg.patch<Position>(
        e, [](Position& q) { q.x = 5.0; }, [](Position& q) { q.y = 6.0; });
    EXPECT_EQ(reg.get<Position>(e).y, 6.0);
    reg.emplace_or_replace<Name>(e, "b");
    EXPECT_EQ(reg.get<Name>(e).value, "b");

    const registry& readOnly = reg;
    EXPECT_EQ(readOnly.get<Name>(e).value, "b");
    EXPECT_THROW(readOnly.get<std::uint64_t>(e), std::logic_error);

    const Name& constName = reg.get<const Name>(e);
    EXPECT_EQ(&constName, reg.try_get<const Name>(e));

    auto [pos, name] = reg.get<Position, Name>(e);
    pos.x = 7.0;
    name.value = "c";
    EXPECT_EQ(reg.get<Position>(e).x, 7.0);
    EXPECT_EQ(reg.try_get<Name>(e)->value, "c");

    EXPECT_EQ((reg.remove<Position, std::uint64_t>(e)), 1u);
    EXPECT_EQ(reg.remove<Position>(e), 0u);
    reg.erase<Name, Tag>(e);
    EXPECT_FALSE((reg.any_of<Position, Name, Tag>(e)));
    reg.emplace_or_replace<Tag>(e);
    reg.emplace_or_replace<Tag>(e);
    EXPECT_TRUE(reg.all_of<Tag>(e));
}

TEST(EcsRegistry, PlainIntegersAndVectorsAsComponents) {
    registry reg;
    const entity e = reg.create();
    reg.emplace<std::uint64_t>(e, std::uint64_t{42});
    reg.emplace<std::vector<int>>(e, std::vector<int>{1, 2, 3});
    EXPECT_EQ(reg.get<std::uint64_t>(e), 42u);
    reg.get<std::vector<int>>(e).push_back(4);
    EXPECT_EQ(reg.get<std::vector<int>>(e).size(), 4u);
}

TEST(EcsRegistry, ReferencesSurviveLaterEmplaces) {
    registry reg;
    const entity first = reg.create();
    Name& name = reg.emplace<Name>(first, "first");
    for (int i = 0; i < 5000; ++i) reg.emplace<Name>(reg.create(), "other");
    EXPECT_EQ(&reg.get<Name>(first), &name);
    EXPECT_EQ(name.value, "first");
}

TEST(EcsStorage, SwapAndPopAndNewestFirstIteration) {
    registry reg;
    std::vector<entity> made;
    for (int i = 0; i < 4; ++i) {
        made.push_back(reg.create());
        reg.emplace<int>(made.back(), i);
    }
    reg.erase<int>(made[1]);
    auto& pool = reg.storage<int>();
    ASSERT_EQ(pool.size(), 3u);
    // The last one moved into the freed slot.
    EXPECT_EQ(pool.at(1), made[3]);
    EXPECT_EQ(pool.value_at(1), 3);

    std::vector<int> seen;
    pool.each([&](entity, int& v) { seen.push_back(v); });
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 0}));
}

TEST(EcsStorage, RemovingTheVisitedEntityDuringIterationVisitsEveryOneOnce) {
    registry reg;
    for (int i = 0; i < 10; ++i) reg.emplace<int>(reg.create(), i);
    std::vector<int> seen;
    reg.view<int>().each([&](entity e, int& v) {
        seen.push_back(v);
        reg.destroy(e);
    });
    EXPECT_EQ(seen, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_TRUE(reg.storage<int>().empty());

    for (int i = 0; i < 10; ++i) {
        const entity e = reg.create();
        reg.emplace<int>(e, i);
        reg.emplace<Tag>(e);
    }
    seen.clear();
    for (const entity e : reg.view<int, Tag>()) {
        seen.push_back(reg.get<int>(e));
        if (reg.get<int>(e) % 2 == 0) reg.remove<Tag>(e);
    }
    EXPECT_EQ(seen, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(reg.storage<Tag>().size(), 5u);
}

TEST(EcsStorage, RemovingSeveralDuringIterationStopsSafely) {
    registry reg;
    std::vector<entity> made;
    for (int i = 0; i < 6; ++i) {
        made.push_back(reg.create());
        reg.emplace<int>(made.back(), i);
    }
    int calls = 0;
    reg.view<int>().each([&](entity, int&) {
        ++calls;
        for (const entity e : made)
            if (reg.valid(e)) reg.destroy(e);
    });
    EXPECT_EQ(calls, 1);
}

TEST(EcsStorage, AddingDuringIterationVisitsTheEarlierOnesOnce) {
    // Two pages of values and of tags at the start; the callbacks add as many
    // again (new pages among them), which the walk does not visit.
    registry reg;
    std::vector<int> expected;
    for (int i = 0; i < 2000; ++i) {
        const entity e = reg.create();
        reg.emplace<int>(e, i);
        reg.emplace<Tag>(e);
        expected.insert(expected.begin(), i);
    }
    std::vector<int> seen;
    reg.view<int>().each([&](int& v) {
        seen.push_back(v);
        reg.emplace<int>(reg.create(), -1);
    });
    EXPECT_EQ(seen, expected);

    seen.clear();
    reg.view<Tag>().each([&](entity e) {
        seen.push_back(reg.get<int>(e));
        reg.emplace<Tag>(reg.create());
    });
    EXPECT_EQ(seen, expected);
}

TEST(EcsStorage, GetFindsEveryComponentAcrossPagesAfterRemovals) {
    // Two sparse pages and three value pages; the removals move values
    // between pages. get loads the position without checks in this build.
    registry reg;
    std::vector<entity> made;
    for (int i = 0; i < 5000; ++i) {
        made.push_back(reg.create());
        reg.emplace<Position>(made.back(), double(i));
    }
    for (int i = 0; i < 5000; i += 3) reg.erase<Position>(made[i]);
    storage<Position>& pool = reg.storage<Position>();
    for (int i = 0; i < 5000; ++i) {
        if (i % 3 == 0) continue;
        EXPECT_EQ(&pool.get(made[i]), reg.try_get<Position>(made[i])) << i;
        EXPECT_EQ(pool.get(made[i]).x, double(i)) << i;
    }
}

TEST(EcsRegistry, DestroyRemovesFromEveryStorageWithSignals) {
    registry reg;
    const entity e = reg.create();
    reg.emplace<Position>(e);
    reg.emplace<Name>(e, "n");
    reg.emplace<Tag>(e);
    int destroyed = 0;
    struct Counter {
        int* count;
        void on(registry& r, entity x) {
            EXPECT_TRUE(r.valid(x));
            ++*count;
        }
    } counter{&destroyed};
    reg.on_destroy<Position>().connect<&Counter::on>(counter);
    reg.on_destroy<Tag>().connect<&Counter::on>(counter);
    reg.destroy(e);
    EXPECT_EQ(destroyed, 2);
    EXPECT_TRUE(reg.storage<Name>().empty());
    EXPECT_TRUE(reg.storage<Tag>().empty());
}

TEST(EcsRegistry, EachWalksLiveEntitiesInDescendingOrderWhileDestroying) {
    registry reg;
    std::vector<entity> made;
    for (int i = 0; i < 6; ++i) made.push_back(reg.create());
    reg.destroy(made[2]);
    std::vector<entity> seen;
    reg.each([&](entity e) {
        seen.push_back(e);
        reg.destroy(e);
        if (reg.valid(made[0])) reg.destroy(made[0]);
    });
    EXPECT_EQ(seen, (std::vector<entity>{made[5], made[4], made[3], made[1]}));
    EXPECT_EQ(reg.alive(), 0u);
}

TEST(EcsRegistry, ClearKeepsTheContextAndReusesLowestIndicesFirst) {
    registry reg;
    reg.ctx().emplace<Name>("kept");
    int destroyed = 0;
    reg.on_destroy<Position>().connect<&countCall>(destroyed);
    for (int i = 0; i < 3; ++i) reg.emplace<Position>(reg.create());
    reg.clear();
    EXPECT_EQ(destroyed, 3);
    EXPECT_EQ(reg.alive(), 0u);
    EXPECT_EQ(reg.size(), 3u);
    EXPECT_TRUE(reg.storage<Position>().empty());
    EXPECT_EQ(reg.ctx().get<Name>().value, "kept");
    EXPECT_EQ(reg.create(), make_entity(0, 1));
    EXPECT_EQ(reg.create(), make_entity(1, 1));
}

TEST(EcsSignals, ConstructUpdateDestroyInOrderAndDisconnect) {
    registry reg;
    std::vector<std::string> log;
    struct Listener {
        std::vector<std::string>* log;
        void constructed(registry& r, entity e) {
            log->push_back("construct " + r.get<Name>(e).value);
        }
        void updated(registry& r, entity e) { log->push_back("update " + r.get<Name>(e).value); }
        void destroyed(registry& r, entity e) { log->push_back("destroy " + r.get<Name>(e).value); }
    } listener{&log};
    reg.on_construct<Name>().connect<&Listener::constructed>(listener);
    reg.on_update<Name>().connect<&Listener::updated>(listener);
    reg.on_destroy<Name>().connect<&Listener::destroyed>(listener);
    reg.on_construct<Name>().connect<&Listener::constructed>(listener);

    const entity e = reg.create();
    reg.emplace<Name>(e, "a");
    reg.replace<Name>(e, "b");
    reg.patch<Name>(e, [](Name& n) { n.value = "c"; });
    reg.emplace_or_replace<Name>(e, "d");
    reg.erase<Name>(e);
    reg.emplace_or_replace<Name>(e, "e");
    EXPECT_EQ(log, (std::vector<std::string>{"construct a", "update b", "update c", "update d",
                                             "destroy d", "construct e"}));

    reg.on_update<Name>().disconnect<&Listener::updated>(listener);
    reg.on_destroy<Name>().disconnect(listener);
    log.clear();
    reg.replace<Name>(e, "f");
    reg.destroy(e);
    EXPECT_TRUE(log.empty());
}

TEST(EcsSignals, FreeFunctionHandlers) {
    registry reg;
    gConstructed = 0;
    reg.on_construct<Tag>().connect<&onConstructed>();
    reg.on_construct<Tag>().connect<&onConstructed>();
    reg.emplace<Tag>(reg.create());
    EXPECT_EQ(gConstructed, 1);
    reg.on_construct<Tag>().disconnect<&onConstructed>();
    reg.emplace<Tag>(reg.create());
    EXPECT_EQ(gConstructed, 1);
}

TEST(EcsView, SeveralTypesLeadBySmallestAndExclude) {
    registry reg;
    std::vector<entity> made;
    for (int i = 0; i < 8; ++i) {
        const entity e = reg.create();
        made.push_back(e);
        reg.emplace<int>(e, i);
        if (i % 2 == 0) reg.emplace<Position>(e, double(i), 0.0);
        if (i % 4 == 0) reg.emplace<Tag>(e);
    }
    auto both = reg.view<int, Position>();
    EXPECT_EQ(both.size_hint(), 4u);
    std::vector<int> seen;
    both.each([&](entity e, int& i, Position& p) {
        EXPECT_EQ(p.x, double(i));
        EXPECT_EQ(reg.get<int>(e), i);
        seen.push_back(i);
    });
    EXPECT_EQ(seen, (std::vector<int>{6, 4, 2, 0}));

    seen.clear();
    reg.view<const int, Tag>().each([&](const int& i) { seen.push_back(i); });
    EXPECT_EQ(seen, (std::vector<int>{4, 0}));

    seen.clear();
    reg.view<int>(exclude<Position>).each([&](int i) { seen.push_back(i); });
    EXPECT_EQ(seen, (std::vector<int>{7, 5, 3, 1}));

    seen.clear();
    for (const entity e : reg.view<Position>(exclude<Tag>)) seen.push_back(reg.get<int>(e));
    EXPECT_EQ(seen, (std::vector<int>{6, 2}));

    EXPECT_TRUE(both.contains(made[2]));
    EXPECT_FALSE(both.contains(made[3]));
    EXPECT_EQ(both.get<Position>(made[4]).x, 4.0);
    auto [i, p] = both.get(made[6]);
    EXPECT_EQ(i, 6);
    EXPECT_EQ(p.x, 6.0);
    EXPECT_THROW(both.get<Position>(made[3]), std::logic_error);
}

TEST(EcsContext, OneObjectPerTypeSurvivingClear) {
    registry reg;
    auto& ctx = reg.ctx();
    EXPECT_EQ(ctx.find<Name>(), nullptr);
    EXPECT_FALSE(ctx.contains<Name>());
    EXPECT_THROW(ctx.get<Name>(), std::logic_error);

    Name& name = ctx.emplace<Name>("one");
    ctx.emplace<Position>(1.0, 2.0);
    EXPECT_THROW(ctx.emplace<Name>("two"), std::logic_error);
    EXPECT_EQ(&ctx.get<Name>(), &name);
    EXPECT_EQ(ctx.find<Position>()->y, 2.0);
    EXPECT_EQ(ctx.size(), 2u);

    reg.clear();
    EXPECT_TRUE(ctx.contains<Position>());

    EXPECT_TRUE(ctx.erase<Name>());
    EXPECT_FALSE(ctx.erase<Name>());
    EXPECT_EQ(ctx.find<Name>(), nullptr);
    EXPECT_EQ(ctx.size(), 1u);
}

TEST(EcsContext, DestroysInReverseOrderOfCreation) {
    std::vector<int> order;
    struct Noisy {
        std::vector<int>* order;
        int id;
        Noisy(std::vector<int>* o, int i) : order(o), id(i) {}
        Noisy(const Noisy&) = delete;
        ~Noisy() { order->push_back(id); }
    };
    struct Other : Noisy {
        using Noisy::Noisy;
    };
    {
        context ctx;
        ctx.emplace<Noisy>(&order, 1);
        ctx.emplace<Other>(&order, 2);
    }
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
}

// An owner that makes a context object of its own and erases it again when
// it goes, by erase or with the whole context: each object goes once, and the
// context stays whole (it corrupted its list before).
TEST(EcsContext, AnObjectsDestructorMayEraseAnother) {
    struct Part {
        std::vector<std::string>* gone;
        ~Part() { gone->push_back("part"); }
    };
    struct Owner {
        context* ctx;
        std::vector<std::string>* gone;
        ~Owner() {
            ctx->erase<Part>();
            gone->push_back("owner");
            EXPECT_EQ(ctx->find<Owner>(), nullptr) << "out of the context while it goes";
        }
    };
    for (const bool erased : {true, false}) {
        std::vector<std::string> gone;
        {
            context ctx;
            ctx.emplace<Name>("kept");
            ctx.emplace<Owner>(&ctx, &gone);
            ctx.emplace<Part>(&gone);
            ctx.emplace<Position>(1.0, 2.0);
            if (erased) {
                EXPECT_TRUE(ctx.erase<Owner>());
                EXPECT_EQ(ctx.size(), 2u);
                EXPECT_EQ(ctx.get<Name>().value, "kept");
                EXPECT_EQ(ctx.get<Position>().y, 2.0);
            }
        }
        // With the context, the part (newer) goes first and the owner finds it gone.
        const std::vector<std::string> expected = {"part", "owner"};
        EXPECT_EQ(gone, expected) << (erased ? "erased" : "with the context");
    }
}

TEST(EcsStorage, LookUpComparesTheVersionAtEveryVersion) {
    // The storage's look-up keeps the version beside the position: a handle of
    // another version never finds the component, the last version included.
    for (const std::uint32_t version : {0u, 1u, 4094u, 4095u}) {
        registry reg;
        entity e = reg.create();
        for (std::uint32_t i = 0; i < version; ++i) {
            reg.destroy(e);
            e = reg.create();
        }
        ASSERT_EQ(to_version(e), version);
        // A neighbour on the same sparse page, so that e's look-up reads a tombstone.
        reg.emplace<Position>(reg.create());
        EXPECT_FALSE(reg.all_of<Position>(e)) << "version " << version;
        reg.emplace<Position>(e, double(version));
        EXPECT_EQ(reg.get<Position>(e).x, double(version)) << "version " << version;
        for (const std::uint32_t other : {0u, 1u, 4094u, 4095u}) {
            if (other == version) continue;
            const entity stale = make_entity(to_index(e), other);
            EXPECT_FALSE(reg.all_of<Position>(stale))
                << "version " << version << ", other " << other;
            EXPECT_EQ(reg.try_get<Position>(stale), nullptr) << "version " << version;
        }
    }
}

TEST(EcsStorage, WalksAcrossPagesWhileACallbackRemovesMany) {
    // Several pages of values, tags and two-component views; at one element the
    // callback destroys the oldest 2500 entities, so the walk goes on from the
    // new end on another page.
    registry reg;
    std::vector<entity> made;
    for (int i = 0; i < 3000; ++i) {
        made.push_back(reg.create());
        reg.emplace<int>(made.back(), i);
        reg.emplace<Position>(made.back(), double(i), 0.0);
        reg.emplace<Tag>(made.back());
    }
    const auto destroyOldest = [&] {
        for (int i = 0; i < 2500; ++i)
            if (reg.valid(made[i])) reg.destroy(made[i]);
    };
    int calls = 0;
    reg.view<int>().each([&](entity e, int& v) {
        ++calls;
        EXPECT_EQ(v, reg.get<int>(e)) << "call " << calls;
        if (calls == 1000) destroyOldest();
    });
    EXPECT_EQ(reg.storage<int>().size(), 500u);
    EXPECT_LE(calls, 3000);

    std::vector<int> seen;
    reg.view<Position, int>().each([&](entity e, Position& p, int& v) {
        EXPECT_EQ(p.x, double(v)) << "entity " << value(e);
        seen.push_back(v);
    });
    EXPECT_EQ(seen.size(), 500u);

    int tags = 0;
    reg.view<Tag>().each([&](entity e) {
        EXPECT_TRUE(reg.all_of<int>(e));
        ++tags;
    });
    EXPECT_EQ(tags, 500);
}

TEST(EcsSignals, DestroyHandlerThatMovesTheEntityBeingRemoved) {
    // Removing b from the handler moves a (the last one) into b's slot; the
    // removal of a then takes it from there.
    registry reg;
    const entity b = reg.create();
    const entity c = reg.create();
    const entity a = reg.create();
    reg.emplace<Position>(b, 2.0, 0.0);
    reg.emplace<Position>(c, 3.0, 0.0);
    reg.emplace<Position>(a, 1.0, 0.0);
    struct Remover {
        entity a;
        entity b;
        void on(registry& r, entity e) {
            if (e == a) r.remove<Position>(b);
        }
    } remover{a, b};
    reg.on_destroy<Position>().connect<&Remover::on>(remover);
    reg.erase<Position>(a);
    auto& pool = reg.storage<Position>();
    ASSERT_EQ(pool.size(), 1u);
    EXPECT_EQ(pool.at(0), c);
    EXPECT_EQ(reg.get<Position>(c).x, 3.0);
    EXPECT_FALSE(reg.all_of<Position>(a));
    EXPECT_FALSE(reg.all_of<Position>(b));
}
