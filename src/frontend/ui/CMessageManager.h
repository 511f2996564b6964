#pragma once

#include <string>

#include "core/CMessageText.h"
#include "core/MessageType.h"

class CItemList;
class CSkillList;
class CTurnAction;

namespace engine {
class Node;
}

// The two message lines every screen keeps as children: bitmap-font labels tagged
// kMessageLine1Tag and kMessageLine2Tag. A screen without them simply shows nothing.
class CMessageManager {
public:
    static constexpr int kMessageLine1Tag = 24;
    static constexpr int kMessageLine2Tag = 25;

    // Composes the text of `type` (t4 is read by no type) and shows it with changeMessageSmart.
    // The three action-driven types look at the action and take the skill's or item's name from
    // the catalogues (either may be null: the name is then empty).
    static void setMessageLine(engine::Node* screen, int type, const std::string& t1, const std::string& t2,
                               const std::string& t3, const std::string& t4, const CTurnAction& action,
                               const CSkillList* skills, const CItemList* items);

    // What the composer needs to know about an action: its kind (a skill by its range) and the
    // catalogue name of its skill or item.
    static CMessageText::Action describeAction(const CTurnAction& action, const CSkillList* skills,
                                               const CItemList* items);
};

// Under 30 characters: line 1 gets the text and line 2 is cleared; otherwise the first 30
// characters go to line 1 and the whole rest to line 2.
void changeMessageSmart(engine::Node* screen, const std::string& text);
void changeMessageLine1(engine::Node* screen, const std::string& text);
void changeMessageLine2(engine::Node* screen, const std::string& text);
