#pragma once

#include <string>

class CExpTable;
class CPartyMember;

// One member's line on a result table when it gains experience: the level shown before the gain, the
// levels gained, the experience left over, and where its gauge starts and ends.
class CExpGain {
public:
    static constexpr int kFullGauge = 100;

    // The walk of the experience table from level with exp + gained (the sum kept within the int range).
    CExpGain(const CExpTable& table, int level, int exp, int gained);

    // Percent of the way from level to the next one, truncated, 0..100. A member at the top level has no
    // next entry (0): its gauge is full.
    static int getGaugePercent(const CExpTable& table, int level, int exp);
    // What a member takes from a won fight: the encounter's whole experience (it is not shared) while it
    // stands, nothing when it is down.
    static int getCombatShare(int hp, int experience);
    // The level as the table prints it after "LV.": "%2d".
    static std::string getLevelText(int level);

    // increaseLevel(levels gained, experience left): level, experience, bonus and skill points.
    void applyTo(CPartyMember& member) const;

    int getLevelBefore() const { return levelBefore_; }
    int getLevelAfter() const { return levelBefore_ + levelUps_; }
    int getGained() const { return gained_; }
    int getLevelUps() const { return levelUps_; }
    int getRestExp() const { return restExp_; }
    int getBarStart() const { return barStart_; }
    int getBarEnd() const { return barEnd_; }
    // The gauge moves when something was gained and the member was not already at the top level.
    bool isAnimated() const { return animated_; }
    // Seconds the gauge runs at 100 % per second, with 0.2 s after each level-up, delay not included.
    double getAnimationSeconds() const;

private:
    int levelBefore_;
    int gained_;
    int levelUps_;
    int restExp_;
    int barStart_;
    int barEnd_;
    bool animated_;
};
