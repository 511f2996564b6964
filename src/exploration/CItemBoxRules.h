#pragma once

#include "model/CItem.h"

class CItemList;
class CRoom;
class CUser;

// Taking the item out of a room's item box.
class CItemBoxRules {
public:
    enum class Result {
        NotHere,   // a box of another room: nothing happens
        Empty,     // already taken
        BagFull,   // no free entry and it does not stack: the item stays for a later tap
        Taken,     // the item went into the bag (a new entry or onto its stack)
    };
    struct Outcome {
        Result result = Result::NotHere;
        CItem item;  // the item taken (Taken), or the one left in the box (BagFull)
    };

    // The tag an item box button of a room carries.
    static int boxTag(int room) { return room + 1000; }

    // A tap on the box of boxRoom while the party stands in currentRoom.
    static Outcome take(CUser& user, CRoom& room, int boxRoom, int currentRoom, const CItemList& items);
};
