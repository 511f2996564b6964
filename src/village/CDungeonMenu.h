#pragma once

#include <string>
#include <vector>

#include "model/CClearDungeonList.h"
#include "model/CDungeon.h"
#include "model/CDungeonList.h"

// The five entries of the dungeon selection and the rule that opens dungeons one after another.
// Entry n stands for the n-th dungeon of the catalogue, both when it is drawn and when it is
// touched, so what an entry shows is always the state of the dungeon it enters.
class CDungeonMenu {
public:
    static constexpr int kEntryCount = 5;
    static constexpr const char* kLockedTitle = "??????";

    struct Entry {
        bool open = false;
        std::string title;        // the dungeon's name, or "??????" when locked
        std::string description;  // the dungeon's message; empty when locked
    };

    // Open: the dungeon needs no other (ahead id -1) or the one it needs has been cleared.
    static bool isOpen(const CDungeon& dungeon, const CClearDungeonList& cleared);

    // Entry n (0-based) of the menu; past the end of the catalogue an entry is locked.
    static Entry entry(const CDungeonList& dungeons, const CClearDungeonList& cleared, int n);
    static std::vector<Entry> entries(const CDungeonList& dungeons, const CClearDungeonList& cleared);

    // The dungeon entry n enters, or the default dungeon (id -1) when that entry is locked.
    static CDungeon dungeonToEnter(const CDungeonList& dungeons, const CClearDungeonList& cleared, int n);
};
