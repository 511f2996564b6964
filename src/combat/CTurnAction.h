#pragma once

#include "combat/TurnType.h"

// One combatant's action in one turn: what was chosen, and (after the turn is resolved) the
// amounts its playback will apply. The four attacker… amounts belong to the record but no rule
// writes them; they stay 0.
class CTurnAction {
public:
    CTurnAction() = default;
    // `id` is stored as skillID for a skill, as itemID for an item, and ignored otherwise.
    CTurnAction(int attacker, int target, TurnType type, int id);

    TurnType getTurnType() const { return type_; }
    void setType(TurnType type) { type_ = type; }
    float getPlayTime() const { return playTime_; }  // seconds from the start of playback
    void setPlayTime(float seconds) { playTime_ = seconds; }
    int getAttacker() const { return attacker_; }
    void setAttacker(int attacker) { attacker_ = attacker; }
    int getTarget() const { return target_; }
    void setTarget(int target) { target_ = target; }
    int getSkillID() const { return skillID_; }
    void setSkillID(int id) { skillID_ = id; }
    int getItemID() const { return itemID_; }
    void setItemID(int id) { itemID_ = id; }
    int getIncreaseHP() const { return increaseHP_; }
    void setIncreaseHP(int value) { increaseHP_ = value; }
    int getIncreaseMP() const { return increaseMP_; }
    void setIncreaseMP(int value) { increaseMP_ = value; }
    int getDecreaseHP() const { return decreaseHP_; }
    void setDecreaseHP(int value) { decreaseHP_ = value; }
    int getDecreaseMP() const { return decreaseMP_; }
    void setDecreaseMP(int value) { decreaseMP_ = value; }
    int getAttackerIncreaseHP() const { return attackerIncreaseHP_; }
    void setAttackerIncreaseHP(int value) { attackerIncreaseHP_ = value; }
    int getAttackerIncreaseMP() const { return attackerIncreaseMP_; }
    void setAttackerIncreaseMP(int value) { attackerIncreaseMP_ = value; }
    int getAttackerDecreaseHP() const { return attackerDecreaseHP_; }
    void setAttackerDecreaseHP(int value) { attackerDecreaseHP_ = value; }
    int getAttackerDecreaseMP() const { return attackerDecreaseMP_; }
    void setAttackerDecreaseMP(int value) { attackerDecreaseMP_ = value; }
    bool getEscapeFlag() const { return escapeFlag_; }
    void setEscapeFlag(bool flag) { escapeFlag_ = flag; }

    bool isEmpty() const { return attacker_ == -1; }

private:
    TurnType type_ = TURN_TYPE_NONE;
    float playTime_ = 0.0f;
    int attacker_ = -1;  // combatant index; -1 = empty slot
    int target_ = -1;    // combatant index; for a range-all skill any index of the side
    int skillID_ = -1;
    int itemID_ = -1;
    int increaseHP_ = 0;
    int increaseMP_ = 0;
    int decreaseHP_ = 0;
    int decreaseMP_ = 0;
    int attackerIncreaseHP_ = 0;
    int attackerIncreaseMP_ = 0;
    int attackerDecreaseHP_ = 0;
    int attackerDecreaseMP_ = 0;
    bool escapeFlag_ = false;
};
