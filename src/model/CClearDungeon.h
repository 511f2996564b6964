#pragma once

// One dungeon the player has cleared, with its clear rate.
class CClearDungeon {
public:
    CClearDungeon() = default;
    CClearDungeon(int dungeonID, float clearRate) : dungeonID_(dungeonID), clearRate_(clearRate) {}

    int getDungeonID() const { return dungeonID_; }
    void setDungeonID(int id) { dungeonID_ = id; }
    float getClearRate() const { return clearRate_; }
    void setClearRate(float rate) { clearRate_ = rate; }

private:
    int dungeonID_ = -1;
    float clearRate_ = 0.0f;  // percent
};
