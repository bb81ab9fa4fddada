// The key queue: keys and presses a front end held back during a Delay come out in order, each
// press with its own place.
#include "platform/keys.h"

#include <gtest/gtest.h>

#include "platform/pal.h"

namespace {
struct Place {
    int x, y;
};

Place PlaceNow() {
    Place place{};
    KeyPressPlace(place.x, place.y);
    return place;
}
}  // namespace

TEST(KeyQueue, PressesHeldBackKeepTheirOwnPlaces) {
    KeyFlush();
    KeyPressAt(10, 20);
    KeyPush(KeyPointerPress);
    KeyPush(KeyF2);
    KeyPressAt(639, 199);
    KeyPush(KeyPointerPress);
    KeyPush(KeyWheelDown);

    EXPECT_EQ(KeyWait(), KeyPointerPress);
    EXPECT_EQ(PlaceNow().x, 10);
    EXPECT_EQ(PlaceNow().y, 20);
    EXPECT_EQ(KeyWait(), KeyF2);
    EXPECT_EQ(KeyWait(), KeyPointerPress);
    EXPECT_EQ(PlaceNow().x, 639);
    EXPECT_EQ(PlaceNow().y, 199);
    EXPECT_EQ(KeyWait(), KeyWheelDown);
    EXPECT_EQ(PlaceNow().x, 639);  // a wheel step leaves the last press's place as it was
}

TEST(KeyQueue, AHeldBackPressWithoutAPlaceIsDropped) {
    KeyFlush();
    KeyPush(KeyPointerPress);  // no KeyPressAt: no press
    KeyPressAt(640, 10);       // outside the screen: no place
    KeyPush(KeyPointerPress);
    KeyPush(KeyEnter);
    EXPECT_EQ(KeyWait(), KeyEnter);
}

// A press held back while the queue is full is lost with its place: the next press keeps its
// own place, and neither press nor place is taken for another.
TEST(KeyQueue, APressLostToAFullQueueTakesItsPlaceWithIt) {
    KeyFlush();
    for (int i = 0; i < 16; ++i) KeyPush(KeyWheelDown);
    KeyPressAt(10, 20);
    KeyPush(KeyPointerPress);  // the queue is full: lost
    for (int i = 0; i < 16; ++i) EXPECT_EQ(KeyWait(), KeyWheelDown);
    KeyPressAt(30, 40);
    KeyPush(KeyPointerPress);
    KeyPush(KeyEnter);
    EXPECT_EQ(KeyWait(), KeyPointerPress);
    EXPECT_EQ(PlaceNow().x, 30);
    EXPECT_EQ(PlaceNow().y, 40);
    EXPECT_EQ(KeyWait(), KeyEnter);
}
