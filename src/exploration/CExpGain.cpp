/*
 * Works out a level gain once, in the constructor, for both the display and applyTo. The gauge
 * runs from barStart_ at the old level to barEnd_ at the new one.
 */
#include "exploration/CExpGain.h"

#include <algorithm>
#include <cstdio>

#include "model/CExpTable.h"
#include "model/CPartyMember.h"
#include "model/ModelMath.h"

CExpGain::CExpGain(const CExpTable& table, int level, int exp, int gained)
    : levelBefore_(level), gained_(gained) {
    const int total = saturatingAdd(exp, gained);
    // Both calls need the same level and total, or the leftover would not match the levels
    // counted.
    levelUps_ = table.getLevelUpCount(level, total);
    restExp_ = table.getLevelUpRestExp(level, total);
    barStart_ = getGaugePercent(table, level, exp);
    barEnd_ = getGaugePercent(table, level + levelUps_, restExp_);
    animated_ = gained != 0 && table.getExpByLevel(level + 1) > 0;
}

int CExpGain::getGaugePercent(const CExpTable& table, int level, int exp) {
    const int needed = table.getExpByLevel(level + 1);
    if (needed <= 0) return kFullGauge;
    const float percent = static_cast<float>(exp) / static_cast<float>(needed) * 100.0f;
    // Truncation keeps an unfinished level below full: 299 of 300 gives 99.
    return std::clamp(truncateToInt(percent), 0, kFullGauge);
}

int CExpGain::getCombatShare(int hp, int experience) { return hp > 0 ? experience : 0; }

std::string CExpGain::getLevelText(int level) {
    char text[16];
    std::snprintf(text, sizeof text, "%2d", level);
    return text;
}

void CExpGain::applyTo(CPartyMember& member) const { member.increaseLevel(levelUps_, restExp_); }

double CExpGain::getAnimationSeconds() const {
    if (!animated_) return 0.0;
    if (levelUps_ == 0) return (barEnd_ - barStart_) / 100.0;
    // Each middle level costs a full second plus the 0.2 pause. From 40 to 30 over two level-ups:
    // 0.6 + 0.2 + 1.2 + 0.3 = 2.3 seconds.
    return (100 - barStart_) / 100.0 + 0.2 + (levelUps_ - 1) * 1.2 + barEnd_ / 100.0;
}
