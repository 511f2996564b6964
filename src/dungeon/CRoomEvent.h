#pragma once

#include <array>
#include <string>

#include "dungeon/RoomEventEffectType.h"
#include "dungeon/RoomEventType.h"

// What the party meets on entering a room: monsters, a trap, an item box, or nothing.
// Catalogue records come from "DefaultData/roomevent.dat"; rooms hold copies.
class CRoomEvent {
public:
    static constexpr int kRoomCommandCount = 5;  // SLOWLY, QUICKLY, SEARCH, WELL, BACK
    using RoomCommandRates = std::array<float, kRoomCommandCount>;

    // The default event: id 0, no name, ROOM_EVENT_NONE, no effect, all numbers 0, status -1.
    CRoomEvent() = default;
    // Command rates start at 0; set them with setRoomCommandRate.
    CRoomEvent(int id, const std::string& name, RoomEventType type, RoomEventEffectType effectType,
               int decreaseHPRate, int decreaseMPRate, int dropRate, int normalMonsterCount,
               int bossMonsterCount, int statusID);

    int getID() const { return id_; }
    void setID(int id) { id_ = id; }
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    RoomEventType getType() const { return type_; }
    void setType(RoomEventType type) { type_ = type; }
    RoomEventEffectType getEffectType() const { return effectType_; }
    void setEffectType(RoomEventEffectType effectType) { effectType_ = effectType; }

    // index 0..4 belongs to room command index+1; an index outside that range reads as 0.
    float getRoomCommandRate(int index) const;
    const RoomCommandRates& getRoomCommandRates() const { return roomCommandRate_; }
    // Copies all five rates.
    void setRoomCommandRate(const RoomCommandRates& rates) { roomCommandRate_ = rates; }
    void setRoomCommandRate(float slowly, float quickly, float search, float well, float back);
    // Sets one rate; an index outside 0..4 is ignored.
    void setRoomCommandRate(int index, float rate);

    int getDecreaseHPRate() const { return decreaseHPRate_; }
    void setDecreaseHPRate(int rate) { decreaseHPRate_ = rate; }
    int getDecreaseMPRate() const { return decreaseMPRate_; }
    void setDecreaseMPRate(int rate) { decreaseMPRate_ = rate; }
    int getDropRate() const { return dropRate_; }
    void setDropRate(int rate) { dropRate_ = rate; }
    int getNormalMonsterCount() const { return normalMonsterCount_; }
    void setNormalMonsterCount(int count) { normalMonsterCount_ = count; }
    int getBossMonsterCount() const { return bossMonsterCount_; }
    void setBossMonsterCount(int count) { bossMonsterCount_ = count; }
    int getStatusID() const { return statusID_; }
    void setStatusID(int id) { statusID_ = id; }

private:
    int id_ = 0;  // 0 only for the default event; file events count from 1 in line order
    std::string name_;
    RoomEventType type_ = ROOM_EVENT_NONE;
    RoomEventEffectType effectType_ = ROOM_EVENT_EFFECT_NONE;
    RoomCommandRates roomCommandRate_{};  // trap factor per command; <= 0 means avoided
    int decreaseHPRate_ = 0;              // percent of each member's maximum HP
    int decreaseMPRate_ = 0;              // percent of each member's maximum MP
    int dropRate_ = 0;                    // bonus passed to getDropItemByDropRate
    int normalMonsterCount_ = 0;          // monsters of an encounter
    int bossMonsterCount_ = 0;            // kept from the file; no rule reads it
    int statusID_ = -1;                   // status a trap inflicts; -1 = none
};
