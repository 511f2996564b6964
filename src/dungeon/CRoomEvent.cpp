/*
 * Stores the values of one event and guards indexed access to its five command rates, which stay
 * at 0 after construction until a setter changes them.
 */
#include "dungeon/CRoomEvent.h"

CRoomEvent::CRoomEvent(int id, const std::string& name, RoomEventType type,
                       RoomEventEffectType effectType, int decreaseHPRate, int decreaseMPRate,
                       int dropRate, int normalMonsterCount, int bossMonsterCount, int statusID)
    : id_(id),
      name_(name),
      type_(type),
      effectType_(effectType),
      decreaseHPRate_(decreaseHPRate),
      decreaseMPRate_(decreaseMPRate),
      dropRate_(dropRate),
      normalMonsterCount_(normalMonsterCount),
      bossMonsterCount_(bossMonsterCount),
      statusID_(statusID) {}

float CRoomEvent::getRoomCommandRate(int index) const {
    // The check must come before the cast, since a negative index would turn into a huge
    // std::size_t.
    if (index < 0 || index >= kRoomCommandCount) {
        return 0.0f;
    }
    return roomCommandRate_[static_cast<std::size_t>(index)];
}

void CRoomEvent::setRoomCommandRate(float slowly, float quickly, float search, float well,
                                    float back) {
    // The argument order fixes the index of each rate: slowly is 0 and back is 4.
    roomCommandRate_ = {slowly, quickly, search, well, back};
}

void CRoomEvent::setRoomCommandRate(int index, float rate) {
    if (index < 0 || index >= kRoomCommandCount) {
        return;
    }
    roomCommandRate_[static_cast<std::size_t>(index)] = rate;
}
