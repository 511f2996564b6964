#include "exploration/CRoomCheck.h"

#include "dungeon/CRoom.h"
#include "exploration/CTrapRules.h"

namespace {
// Whether the list still holds an event the draw can resolve (not the default, not a boss).
bool hasDrawableEvent(const CRoomEventList& events) {
    for (const CRoomEvent& event : events) {
        if (event.getID() != 0 && event.getType() != ROOM_EVENT_BOSS) {
            return true;
        }
    }
    return false;
}
}  // namespace

std::vector<CRoomCheck::Outcome> CRoomCheck::resolve(CRoom& room, bool bossRoom, int roomCommand) {
    CRoomEventList& events = room.getEventList();
    std::vector<Outcome> outcomes;
    if (bossRoom) {
        while (events.size() > 1 && hasDrawableEvent(events)) {
            const int drawn = events.getEventByNormalEvents().getID();
            if (drawn != 0) {  // the default entry stays: it marks the list as a room's
                events.removeEvents(drawn);
            }
        }
        Outcome boss;
        boss.kind = Outcome::Kind::Boss;
        outcomes.push_back(boss);
        return outcomes;
    }
    if (events.size() <= 1) {
        outcomes.push_back(Outcome{});
        return outcomes;
    }
    // A list of boss events only would be drawn forever: such events are never resolved here.
    while (events.size() > 1 && hasDrawableEvent(events)) {
        const CRoomEvent event = events.getEventByNormalEvents();
        const float factor = CTrapRules::factor(event, roomCommand);
        Outcome outcome;
        outcome.event = event;
        switch (event.getType()) {
            case ROOM_EVENT_MONSTER:
                outcome.kind = Outcome::Kind::Monsters;
                outcome.monsters = event.getNormalMonsterCount();
                break;
            case ROOM_EVENT_ITEM_BOX:
                outcome.kind = Outcome::Kind::ItemBox;
                break;
            case ROOM_EVENT_TRAP:
                outcome.kind = Outcome::Kind::Trap;
                outcome.factor = factor;
                break;
            default:
                continue;  // the default entry came up: draw again
        }
        events.removeEvents(event.getID());
        outcomes.push_back(outcome);
    }
    return outcomes;
}
