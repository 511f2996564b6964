#include <gtest/gtest.h>

#include <memory>
#include <new>

#include "ScreenSeen.h"
#include "frontend/engine/Node.h"

namespace {

// A screen built in storage the test owns, so that the next screen is made at exactly the address the
// last one had, as the allocator does when the next floor replaces the last one.
struct ReusedStorage {
    alignas(engine::Node) unsigned char bytes[sizeof(engine::Node)];

    std::shared_ptr<engine::Node> makeScreen() {
        return std::shared_ptr<engine::Node>(new (bytes) engine::Node(), [](engine::Node* n) { n->~Node(); });
    }
};

TEST(ScreenSeen, TheSameScreenMetAgainIsNotNew) {
    ScreenSeen seen;
    auto floor = engine::Node::create();
    EXPECT_TRUE(seen.isNew(*floor));
    EXPECT_FALSE(seen.isNew(*floor));
    auto village = engine::Node::create();
    EXPECT_TRUE(seen.isNew(*village));
    EXPECT_TRUE(seen.isNew(*floor));  // only the last screen seen counts
}

TEST(ScreenSeen, ANewScreenAtTheLastOnesAddressIsNew) {
    ReusedStorage storage;
    ScreenSeen seen;
    auto first = storage.makeScreen();
    EXPECT_TRUE(seen.isNew(*first));
    const engine::Node* address = first.get();
    first.reset();  // the stairs: the floor is gone and its memory is free
    auto next = storage.makeScreen();
    ASSERT_EQ(next.get(), address);
    EXPECT_TRUE(seen.isNew(*next));
    EXPECT_FALSE(seen.isNew(*next));
}

}  // namespace
