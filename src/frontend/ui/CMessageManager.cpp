/*
 * Turns a message type, its texts and a battle action into the two message labels of a screen.
 * setMessageLine describes the action, has CMessageText compose the sentence, cuts it to the
 * maximum length and passes it on to be split. The writes end in setLine, which finds a label by
 * tag and does nothing if the screen or label is absent.
 */
#include "frontend/ui/CMessageManager.h"

#include "combat/CTurnAction.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/Node.h"
#include "model/CItemList.h"
#include "model/CSkillList.h"

namespace {

void setLine(engine::Node* screen, int tag, const std::string& text) {
    if (screen == nullptr) {
        return;
    }
    if (auto* label = dynamic_cast<engine::Label*>(screen->getChildByTag(tag))) {
        label->setString(text);
    }
}

}  // namespace

CMessageText::Action CMessageManager::describeAction(const CTurnAction& action, const CSkillList* skills,
                                                     const CItemList* items) {
    using Kind = CMessageText::ActionKind;
    CMessageText::Action described;
    switch (action.getTurnType()) {
        case TURN_TYPE_ATTACK:
            described.kind = Kind::Attack;
            break;
        case TURN_TYPE_SKILL: {
            // Copied into a local so that range and name come from one skill; without a catalogue
            // a default-constructed CSkill supplies both.
            const CSkill skill = skills != nullptr ? skills->getSkillByID(action.getSkillID()) : CSkill();
            described.kind = skill.getRange() == SKILL_RANGE_ALL ? Kind::SkillAll : Kind::SkillSingle;
            described.name = skill.getName();
            break;
        }
        case TURN_TYPE_ITEM:
            described.kind = Kind::Item;
            described.name = items != nullptr ? items->getItemByID(action.getItemID()).getName() : std::string();
            break;
        // Other turn types keep the defaults of CMessageText::Action.
        default:
            break;
    }
    return described;
}

void CMessageManager::setMessageLine(engine::Node* screen, int type, const std::string& t1, const std::string& t2,
                                     const std::string& t3, const std::string& t4, const CTurnAction& action,
                                     const CSkillList* skills, const CItemList* items) {
    std::string text = CMessageText::compose(type, t1, t2, t3, t4, describeAction(action, skills, items));
    // Cut before splitting, so the limit applies to both lines together: a text five characters
    // over loses its last five.
    if (text.size() > CMessageText::kMaxLength) {
        text.resize(CMessageText::kMaxLength);
    }
    changeMessageSmart(screen, text);
}

void changeMessageSmart(engine::Node* screen, const std::string& text) {
    const CMessageText::Lines lines = CMessageText::splitLines(text);
    // Both labels are written each time, so a short text also replaces an old second line.
    setLine(screen, CMessageManager::kMessageLine1Tag, lines.first);
    setLine(screen, CMessageManager::kMessageLine2Tag, lines.second);
}

// Writes one label without splitting or cutting, and leaves the other line as it was.
void changeMessageLine1(engine::Node* screen, const std::string& text) {
    setLine(screen, CMessageManager::kMessageLine1Tag, text);
}

void changeMessageLine2(engine::Node* screen, const std::string& text) {
    setLine(screen, CMessageManager::kMessageLine2Tag, text);
}
