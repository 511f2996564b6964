/*
 * Draws the pieces that several screens share (message lines, party bar, popup, item panel, item
 * pictures) on a bare layer and reads them back from the node tree. Child tags are the contract:
 * the tests find nodes by them, and so the numbers here must agree with those the drawing code
 * gives out. The redraw and highlight functions work on entries already on the screen, so a draw
 * has to come first. Taps are given in 480 x 320 design points, while node positions are compared
 * in window points.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "combat/CTurnAction.h"
#include "flow/HeadlessScreen.h"
#include "frontend/engine/Button.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/Menu.h"
#include "frontend/engine/Sprite.h"
#include "frontend/ui/CMessageManager.h"
#include "frontend/ui/CharactorBar.h"
#include "frontend/ui/ItemDescription.h"
#include "frontend/ui/PopupMenu.h"
#include "model/CItemList.h"
#include "model/CSkillList.h"
#include "model/ModelBuilders.h"

namespace {

using flow_test::HeadlessScreen;

// Null both when the tag is absent and when the node under it is not a label, so a non-null result
// proves the type too.
engine::Label* labelAt(engine::Node* parent, int tag) {
    return dynamic_cast<engine::Label*>(parent->getChildByTag(tag));
}

// The message functions write into labels that the screen already owns, tag 24 for the first line
// and 25 for the second, so these must be added before any message is set.
void addMessageLines(engine::Node* screen) {
    screen->addChild(engine::Label::create(" ", "Font/20px.fnt"), 6, 24);
    screen->addChild(engine::Label::create(" ", "Font/20px.fnt"), 6, 25);
}

TEST(MessageLines, SplitAfterTheThirtiethCharacter) {
    HeadlessScreen h;
    engine::Node* screen = h.screen();
    addMessageLines(screen);
    const std::string text29(29, 'a');
    // The closing "b" marks the thirtieth character: a split one place too early or too late would
    // move it or its neighbour to the wrong line.
    const std::string text30 = std::string(29, 'a') + "b";
    const struct {
        std::string text;
        std::string first;
        std::string second;
    } cases[] = {
        {"", "", ""},
        {text29, text29, ""},
        {text30, text30, ""},
        {text30 + "c", text30, "c"},
        {text30 + std::string(60, 'd'), text30, std::string(60, 'd')},  // the rest is not cut further
    };
    for (const auto& c : cases) {
        // Puts stale text into the second line, so a message of 30 characters or fewer passes only
        // if it clears that line.
        changeMessageLine2(screen, "old");
        changeMessageSmart(screen, c.text);
        EXPECT_EQ(labelAt(screen, 24)->getString(), c.first) << c.text;
        EXPECT_EQ(labelAt(screen, 25)->getString(), c.second) << c.text;
    }
    // Writes the first line alone; the second still holds the 60 characters left by the last row
    // of the table.
    changeMessageLine1(screen, "only one");
    EXPECT_EQ(labelAt(screen, 24)->getString(), "only one");
    EXPECT_EQ(labelAt(screen, 25)->getString(), std::string(60, 'd'));
}

TEST(MessageLines, AComposedTextStopsAt1023Characters) {
    HeadlessScreen h;
    engine::Node* screen = h.screen();
    addMessageLines(screen);
    // The bracket and the name make more than 2000 characters. Of the 1023 kept, the first line
    // takes 30, the bracket and 29 x, and the second gets the other 993.
    const std::string longName(2000, 'x');
    CMessageManager::setMessageLine(screen, MESSAGE_TYPE_SKILL_LIST, longName, "", "", "", CTurnAction(), nullptr,
                                    nullptr);
    EXPECT_EQ(labelAt(screen, 24)->getString(), "[" + std::string(29, 'x'));
    EXPECT_EQ(labelAt(screen, 25)->getString(), std::string(1023 - 30, 'x'));
}

TEST(MessageLines, ComposedTextsAndActions) {
    HeadlessScreen h;
    engine::Node* screen = h.screen();
    addMessageLines(screen);
    CSkillList skills;
    // The two skills differ in range, which decides whether the text names a target: "Fire Rain"
    // hits all and names none, "Stab" hits one and names the rat.
    skills.insertSkill(model_test::makeSkill(12, SKILL_TYPE_ATTACK, "Fire Rain", SKILL_RANGE_ALL));
    skills.insertSkill(model_test::makeSkill(13, SKILL_TYPE_ATTACK, "Stab", SKILL_RANGE_SINGLE));
    CItemList items;
    CItem potion = model_test::makeConsumable(3, true, 1);
    potion.setName("Potion");
    items.insertItem(potion);

    CMessageManager::setMessageLine(screen, MESSAGE_TYPE_JOB_FIGHTER, "", "", "", "", CTurnAction(), &skills, &items);
    // The split counts characters and ignores words, so "defense" is cut after its "s", the
    // thirtieth character.
    EXPECT_EQ(labelAt(screen, 24)->getString(), "Fighter has the highest defens");
    EXPECT_EQ(labelAt(screen, 25)->getString(), "e and strong weapon skills. want it?");

    // The last number of an action is the id looked up in the skill or item list, 12 giving "Fire
    // Rain" and 3 giving "Potion", and -1 where there is nothing to look up. Actor and target
    // names come from the call's own arguments. A defence has no message, so its row expects both
    // lines to be empty.
    const struct {
        CTurnAction action;
        int type;
        std::string text;
    } cases[] = {
        {CTurnAction(3, 0, TURN_TYPE_ATTACK, -1), MESSAGE_TYPE_ACTION, "[Ann2] is attacked the [Rat]."},
        {CTurnAction(3, 0, TURN_TYPE_SKILL, 12), MESSAGE_TYPE_ACTION, "[Ann2] used [Fire Rain]."},
        {CTurnAction(3, 0, TURN_TYPE_SKILL, 13), MESSAGE_TYPE_ACTION, "[Ann2] used [Stab] to [Rat]."},
        {CTurnAction(3, 4, TURN_TYPE_ITEM, 3), MESSAGE_TYPE_ACTION, "[Ann2] used [Potion] to [Rat]."},
        {CTurnAction(3, 0, TURN_TYPE_DEFENCE, -1), MESSAGE_TYPE_ACTION, ""},
        {CTurnAction(3, 0, TURN_TYPE_SKILL, 12), MESSAGE_TYPE_ACTOR_DEAD,
         "[Ann2] used [Fire Rain] to monsters.but,[Ann2] was already dead."},
        {CTurnAction(3, 0, TURN_TYPE_SKILL, 12), MESSAGE_TYPE_TARGET_DEAD,
         "[Ann2] is used [Fire Rain] to [Rat].but,[Rat] was already dead."},
    };
    for (const auto& c : cases) {
        CMessageManager::setMessageLine(screen, c.type, "", "Ann2", "Rat", "", c.action, &skills, &items);
        // The two lines are joined before comparing, so the table can hold whole sentences without
        // regard to where the split falls.
        EXPECT_EQ(labelAt(screen, 24)->getString() + labelAt(screen, 25)->getString(), c.text);
    }
}

// Builds a hero at 125 HP with companions in slots 0 and up. The count is set apart from the slots
// and has to match the number filled. Companion i gets id i + 1 and 40 HP.
CUser partyOf(int companions) {
    CUser hero = model_test::makeHero(OCCUPATION_FIGHTER, 1, Statpoint{5, 5, 5, 5}, 250, 250);
    hero.setHP(125);
    for (int i = 0; i < companions; ++i) {
        hero.setUserHasCharactor(model_test::makeCompanion(i + 1, 1, 40), i);
    }
    hero.setUserHasCharactorCount(companions);
    return hero;
}

// Entry 0 is the hero and entry i the companion in slot i - 1. Tags run in blocks of four, one per
// entry: HP fill from 4, MP fill from 8, HP number from 12, MP number from 16, name from 20, and
// 46 for both the entry's menu and the button in it. A fifth entry would run into the next block.
TEST(PartyBar, OneEntryPerMemberWithTagsFillsAndNumbers) {
    for (int companions = 0; companions <= 3; ++companions) {
        HeadlessScreen h;
        CUser hero = partyOf(companions);
        drawCharactorBar(h.screen(), &hero, [](engine::Button*) {});
        drawCharactorBar(h.screen(), &hero, [](engine::Button*) {});  // a redraw replaces, never doubles
        for (int i = 0; i <= 3; ++i) {
            engine::Node* menu = h.screen()->getChildByTag(46 + i);
            // Checks both directions: entries up to the last companion must exist, and those
            // beyond must not.
            ASSERT_EQ(menu != nullptr, i <= companions) << companions << " companions, entry " << i;
            if (menu == nullptr) {
                continue;
            }
            EXPECT_EQ(menu->getChildren().size(), 1u);
            engine::Node* button = menu->getChildByTag(46 + i);
            ASSERT_NE(button, nullptr);
            ASSERT_NE(labelAt(button, 20 + i), nullptr);
            ASSERT_NE(labelAt(button, 12 + i), nullptr);
            ASSERT_NE(labelAt(button, 16 + i), nullptr);
            ASSERT_NE(button->getChildByTag(4 + i), nullptr);
            ASSERT_NE(button->getChildByTag(8 + i), nullptr);
        }
        // A lookup by tag gives back a single node and would hide a doubled entry, so the children
        // are counted instead.
        int entries = 0;
        for (const auto& child : h.screen()->getChildren()) {
            entries += child->getTag() >= 46 && child->getTag() <= 49;
        }
        EXPECT_EQ(entries, companions + 1);
    }

    HeadlessScreen h;
    CUser hero = partyOf(1);
    drawCharactorBar(h.screen(), &hero, [](engine::Button*) {});
    engine::Node* heroEntry = h.screen()->getChildByTag(46)->getChildByTag(46);
    EXPECT_EQ(labelAt(heroEntry, 20)->getString(), "Ann2");
    EXPECT_EQ(labelAt(heroEntry, 12)->getString(), "125");
    // The maximum is the divisor of the gauge width below, and it is not the 250 the hero was
    // built with; dividing by 250 would give 25 instead of 23.
    ASSERT_EQ(hero.getMHP(), 275);
    EXPECT_EQ(heroEntry->getChildByTag(4)->getContentSize().width, 23);  // 125 / 275 x 51, truncated
    engine::Node* mateEntry = h.screen()->getChildByTag(47)->getChildByTag(47);
    EXPECT_EQ(labelAt(mateEntry, 21)->getString(), "mate1");
    // Numbers are padded to three places, hence the leading blank.
    EXPECT_EQ(labelAt(mateEntry, 13)->getString(), " 40");
}

// Every legal name (nine of the widest letters too) and every int an HP or MP can hold stays inside
// its entry: names scaled down to the entry's room, numbers to the room between caption and gauge end.
TEST(PartyBar, EveryLegalNameAndNumberFitsItsPlace) {
    // The extremes of int give the longest numbers, up to 11 characters with the sign. The lowest
    // one is written as a subtraction because 2147483648 does not fit an int as a literal.
    const struct {
        const char* name;
        int hp;
        int mp;
    } members[] = {
        {"WWWWWWWWW", 2147483647, -2147483647 - 1},
        {"MMMMMMMMM", -2147483647 - 1, 2147483647},
        {"Ann2", 125, 0},
        {"iiiiiiiii", 999999, 1000000000},
    };
    // The first window has the 3:2 shape of the design space and the second is much wider, so a
    // fit that holds for one shape alone is found out.
    for (const engine::Size window : {engine::Size{960, 640}, engine::Size{2400, 1080}}) {
        HeadlessScreen h("", window);
        CUser hero = partyOf(3);
        for (int i = 0; i < 4; ++i) {
            // Hero and companions share the base CPartyMember, so one loop can fill all four
            // entries; the hero takes i = 0 and the companions are shifted by one.
            CPartyMember& m = i == 0 ? static_cast<CPartyMember&>(hero) : hero.getUserHasCharactor()[i - 1];
            m.setName(members[i].name);
            m.setHP(members[i].hp);
            m.setMP(members[i].mp);
        }
        drawCharactorBar(h.screen(), &hero, [](engine::Button*) {});
        redrawCharactorHP(h.screen(), &hero);  // the redrawn numbers fit as the first ones did
        redrawCharactorMP(h.screen(), &hero);
        const float eps = 0.01f;
        for (int i = 0; i < 4; ++i) {
            engine::Node* entry = h.screen()->getChildByTag(46 + i)->getChildByTag(46 + i);
            // All boxes below are in window points, so they can be compared directly although the
            // labels are children of the entry.
            const engine::Rect box = entry->getWorldBoundingBox();
            engine::Label* name = labelAt(entry, 20 + i);
            ASSERT_EQ(name->getString(), members[i].name) << "the whole name is shown";
            const engine::Rect nameBox = name->getWorldBoundingBox();
            EXPECT_GE(nameBox.minX(), box.minX() - eps) << members[i].name;
            EXPECT_LE(nameBox.maxX(), box.maxX() + eps) << members[i].name << " at " << window.width;
            for (int tag : {12 + i, 16 + i}) {
                engine::Label* number = labelAt(entry, tag);
                const engine::Rect numberBox = number->getWorldBoundingBox();
                EXPECT_LE(numberBox.maxX(), box.maxX() + eps) << number->getString();
                EXPECT_GE(numberBox.minX(), box.minX() - eps) << number->getString();
                // Right of its caption ("HP" at the gauge's left end), so the two never overlap.
                const float gaugeLeft = box.minX() + (tag == 12 + i ? 5.0f : 63.0f) * box.size.width / 118;
                EXPECT_GT(numberBox.minX(), gaugeLeft + eps) << number->getString() << " at " << window.width;
                // In the entry's own 118 units the HP gauge runs from 5 to 58 and the MP gauge
                // from 63 to 116. On an entry 236 points wide the HP number must therefore lie
                // between 10 and 116 points from the left edge.
                const float gaugeRight = gaugeLeft + 53.0f * box.size.width / 118;
                EXPECT_LE(numberBox.maxX(), gaugeRight + eps) << number->getString();
            }
            // Room for the longest int, 11 characters, and its terminator. Comparing the full text
            // shows that a long number is shrunk, not cut.
            char hp[16];
            std::snprintf(hp, sizeof hp, "%3d", members[i].hp);
            EXPECT_EQ(labelAt(entry, 12 + i)->getString(), hp) << "every digit is shown";
        }
        if (const char* screens = std::getenv("MURKVALE_SCREENS_DIR")) {
            std::string error;
            EXPECT_TRUE(h.shot(std::string(screens) + "/party_bar_wide_names_" + std::to_string(int(window.width)) +
                                   ".png",
                               &error))
                << error;
        }
    }
}

TEST(PartyBar, FillWidthsStayInsideTheGauge) {
    // The full gauge is 51 wide and fractions are dropped: 99 of 100 gives 50.49 and so 50, which
    // keeps a full gauge for full values. Values below 0 and above the maximum are clamped, and a
    // maximum of 0 gives an empty gauge instead of a division by zero.
    const struct {
        int value, maximum, width;
    } cases[] = {{0, 100, 0}, {-5, 100, 0}, {50, 100, 25}, {99, 100, 50}, {100, 100, 51}, {150, 100, 51}, {5, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(charactor_bar::fillWidth(c.value, c.maximum), c.width) << c.value << "/" << c.maximum;
    }
}

TEST(PartyBar, RedrawKeepsPlacesAndShowsCurrentValues) {
    HeadlessScreen h;
    CUser hero = partyOf(2);
    drawCharactorBar(h.screen(), &hero, [](engine::Button*) {});
    // Entry 2 is the companion in slot 1. The pointer is kept across the redraws, so they must
    // update this button in place; its number and fill tags are the block starts plus 2.
    engine::Node* mate = h.screen()->getChildByTag(48)->getChildByTag(48);
    const engine::Vec2 numberAt = mate->getChildByTag(14)->getPosition();
    const engine::Vec2 fillAt = mate->getChildByTag(6)->getPosition();

    hero.getUserHasCharactor()[1].setHP(7);
    hero.getUserHasCharactor()[1].setMP(0);
    redrawCharactorHP(h.screen(), &hero);
    redrawCharactorMP(h.screen(), &hero);
    EXPECT_EQ(labelAt(mate, 14)->getString(), "  7");
    EXPECT_EQ(labelAt(mate, 18)->getString(), "  0");
    EXPECT_EQ(mate->getChildByTag(14)->getPosition(), numberAt);
    EXPECT_EQ(mate->getChildByTag(6)->getPosition(), fillAt);
    // MP of 0 empties the gauge, yet the fill node stays in the tree under its tag.
    EXPECT_EQ(mate->getChildByTag(10)->getContentSize().width, 0);
    // A new number laid over the old one would still satisfy the lookup by tag, so the labels are
    // counted.
    int numbers = 0;
    for (const auto& child : mate->getChildren()) {
        numbers += child->getTag() == 14;
    }
    EXPECT_EQ(numbers, 1);
}

TEST(PartyBar, TouchReportsTheEntryAndHighlightFollows) {
    HeadlessScreen h;
    CUser hero = partyOf(3);
    std::vector<int> touched;
    drawCharactorBar(h.screen(), &hero, [&](engine::Button* b) { touched.push_back(b->getTag()); });
    // Entries start at x 3, follow each other every 119 and are 118 wide, so this is x 300, y 31.
    // The callback must report tag 48, which is 46 + 2.
    h.tap(3 + 119 * 2 + 59, 5 + 26);  // the middle of entry 2
    h.tap(3 + 59, 5 + 26);
    EXPECT_EQ(touched, (std::vector<int>{48, 46}));

    // The highlight is nothing but a change of picture, so the path of the normal image tells
    // which entry is selected.
    auto image = [&](int i) {
        return dynamic_cast<engine::Button*>(h.screen()->getChildByTag(46 + i)->getChildByTag(46 + i))
            ->normalImagePath();
    };
    // Takes the entry's index, 0 for the hero, and not its tag.
    selectedCharactor(h.screen(), 2);
    EXPECT_EQ(image(2), "Interface/Dungeon/charactor_bar_selected.png");
    EXPECT_EQ(image(1), "Interface/Dungeon/charactor_bar.png");
    unselectedCharactorAll(h.screen(), &hero);
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(image(i), "Interface/Dungeon/charactor_bar.png");
    }
}

TEST(PartyBar, WithoutCallbackPlainPicturesAtTheSamePlaces) {
    HeadlessScreen h;
    CUser hero = partyOf(1);
    drawCharactorBar(h.screen(), &hero);
    engine::Node* holder = h.screen()->getChildByTag(47);
    ASSERT_NE(holder, nullptr);
    // The tags are the same as with a callback, but the holder is no menu and the body is a
    // sprite, so code that reaches an entry by tag must not count on a button.
    EXPECT_EQ(dynamic_cast<engine::Menu*>(holder), nullptr);
    auto* body = dynamic_cast<engine::Sprite*>(holder->getChildByTag(47));
    ASSERT_NE(body, nullptr);
    // Entry 1 begins one step of 119 to the right of the margin, at design x 122, and positions
    // are stored in window points.
    EXPECT_EQ(body->getPosition(), h.director().designToWindow({3 + 119, 5}));
    // The number and highlight functions must also work on the plain form, whose body has another
    // type.
    hero.getUserHasCharactor()[0].setHP(3);
    redrawCharactorHP(h.screen(), &hero);
    EXPECT_EQ(labelAt(body, 13)->getString(), "  3");
    selectedCharactor(h.screen(), 1);
    EXPECT_EQ(body->getImagePath(), "Interface/Dungeon/charactor_bar_selected.png");
}

TEST(PopupMenu, OpensOnceCoversTheScreenAndAnswers) {
    HeadlessScreen h;
    int under = 0, yes = 0, no = 0;
    auto menu = engine::Menu::create();
    auto button =
        engine::Button::create("Interface/Popup/popup_button.png", "Interface/Popup/popup_button_selected.png",
                               [&](engine::Button*) { ++under; });
    // Shares its point with the popup's yes button, so a touch that leaks through the popup would
    // show up in the counter.
    button->setPosition(h.director().designToWindow({160, 110}));  // exactly under the yes button
    menu->addChild(button, 0, 7);
    h.screen()->addChild(menu, 1, 77);

    ASSERT_TRUE(drawPopupMenuTwo(
        h.screen(), "really want exit this game?", "Yes", "No", [&](engine::Button*) { ++yes; },
        [&](engine::Button*) { ++no; }));
    // A second popup is refused while one is open, and the false result is how a caller learns of
    // it.
    EXPECT_FALSE(drawPopupMenuTwo(h.screen(), "again?", "Yes", "No", nullptr, nullptr));
    int popups = 0;
    for (const auto& child : h.screen()->getChildren()) {
        popups += child->getTag() == 1024;
    }
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(h.screen()->getChildByTag(1024)->getZOrder(), 1024);

    h.tap(40, 300);  // outside every button: swallowed by the popup
    h.tap(160, 110);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(under, 0);
    // The popup is still there after the yes answer: answering does not close it, so a caller has
    // to call disappearPopupMenu.
    h.tap(320, 110);
    EXPECT_EQ(no, 1);

    disappearPopupMenu(h.screen());
    // One frame passes before the result is looked at, so the test promises nothing about the
    // moment between the call and that frame.
    h.director().step();
    EXPECT_FALSE(hasPopupMenu(h.screen()));
    // The same point as the yes button before; now the touch gets through to the button below.
    h.tap(160, 110);
    EXPECT_EQ(under, 1);
}

// Every question stays inside the popup's stone frame (x 70..410, y 70..250 of the 480 x 320 panel),
// above its buttons (their tops at y 130): a one-line question too wide is broken at its spaces,
// one broken already keeps its lines, and many lines shrink.
TEST(PopupMenu, QuestionFitsItsFrameAboveTheButtons) {
    const char* const questions[] = {
        "really want exit this game?",
        "Sell all 12 of the Red Potion? It cannot be undone at all.",
        "do you want exit?\n[WARNING!]\nyou can't get exp.",
        "do you want downstair?\n[WARNING!]\nyou can't return this floor.",
        "The floor map could not\nbe written.\nReturn to the village?",
        "one\ntwo\nthree\nfour\nfive lines, the last of them long",
    };
    for (const engine::Size window : {engine::Size{960, 640}, engine::Size{2400, 1080}}) {
        HeadlessScreen h("", window);
        for (const char* question : questions) {
            SCOPED_TRACE(std::string(question) + " at " + std::to_string(static_cast<int>(window.width)));
            ASSERT_TRUE(drawPopupMenuTwo(h.screen(), question, "Yes", "No", nullptr, nullptr));
            engine::Node* panel = h.screen()->getChildByTag(popup_menu::kPopupTag);
            engine::Label* text = nullptr;
            for (const auto& child : panel->getChildren()) {
                // Keeps the first label among the panel's direct children, which is taken to be
                // the question.
                text = text != nullptr ? text : dynamic_cast<engine::Label*>(child.get());
            }
            ASSERT_NE(text, nullptr);
            std::string shown = text->getString();
            std::string asked = question;
            // A break at a space swaps one character for another, so after this step the texts are
            // equal only if no letter was lost, added or moved.
            std::replace(shown.begin(), shown.end(), '\n', ' ');
            std::replace(asked.begin(), asked.end(), '\n', ' ');
            EXPECT_EQ(shown, asked) << "the question is shown whole, at most broken at its spaces";
            if (std::string(question).find('\n') != std::string::npos) {
                EXPECT_EQ(text->getString(), question) << "lines broken by the question are kept";
            }
            // The box is in the panel's own 480 x 320 units, so the same limits serve both
            // windows. They leave 8 units to the frame at the sides and 4 at its top and above the
            // buttons.
            const engine::Rect box = text->getBoundingBox();
            EXPECT_GE(box.minX(), 78.0f);
            EXPECT_LE(box.maxX(), 402.0f);
            EXPECT_GE(box.minY(), 134.0f) << "clear of the buttons";
            EXPECT_LE(box.maxY(), 246.0f) << "inside the frame's top";
            EXPECT_GE(text->getScaleX(), 0.5f) << "still readable";
            // Without this the next question would be refused, as a popup would still be open.
            disappearPopupMenu(h.screen());
            h.director().step();
        }
    }
}

// Starts from a consumable and then overrides the type, so one helper serves all kinds. The
// description has no line break in it: 42 x run straight into "second line", and the panel has to
// break it there.
CItem makeItem(int id, const std::string& name, ItemType type, int count) {
    CItem item = model_test::makeConsumable(id, true, count);
    item.setName(name);
    item.setItemType(type);
    item.setEffectDescription(std::string(42, 'x') + "second line");
    return item;
}

TEST(ItemDescription, CombatModeCountsUsableItemsOnly) {
    CUser hero = partyOf(0);
    CInventory& bag = hero.getUserInventory();
    // The order of insertion gives the positions used below. Two items that cannot be used in
    // combat stand among those that can, so the two ways of counting give different results.
    bag.insertItem(model_test::own(makeItem(101, "Short Sword", ITEM_TYPE_EQUIPMENT, 1)));
    bag.insertItem(model_test::own(makeItem(1, "Potion", ITEM_TYPE_USE, 4)));
    bag.insertItem(model_test::own(makeItem(51, "Bone", ITEM_TYPE_ETC, 2)));
    bag.insertItem(model_test::own(makeItem(2, "Ether", ITEM_TYPE_USE, 3)));
    const struct {
        // In combat mode position 1 skips sword and bone and finds the Ether, id 2; in sell mode
        // the same position is the Potion, id 1. Position 2 is past the last usable item, and -1
        // and 4 lie outside the bag, so these find nothing.
        int position;
        ItemDescriptionType type;
        int id;  // -1: none
    } cases[] = {
        {0, ITEM_DESCRIPTION_COMBAT, 1}, {1, ITEM_DESCRIPTION_COMBAT, 2}, {2, ITEM_DESCRIPTION_COMBAT, -1},
        {0, ITEM_DESCRIPTION_DROP, 101}, {1, ITEM_DESCRIPTION_SELL, 1},   {3, ITEM_DESCRIPTION_DROP, 2},
        {4, ITEM_DESCRIPTION_DROP, -1},  {-1, ITEM_DESCRIPTION_DROP, -1},
    };
    for (const auto& c : cases) {
        const CUserHasItem* found = item_description::findItem(hero, c.position, c.type);
        EXPECT_EQ(found == nullptr ? -1 : found->getID(), c.id) << c.position << " mode " << c.type;
    }
}

TEST(ItemDescription, ButtonsByModeAndItemType) {
    CUser hero = partyOf(0);
    CInventory& bag = hero.getUserInventory();
    bag.insertItem(model_test::own(makeItem(101, "Short Sword", ITEM_TYPE_EQUIPMENT, 1)));
    bag.insertItem(model_test::own(makeItem(1, "Potion", ITEM_TYPE_USE, 4)));
    bag.insertItem(model_test::own(makeItem(51, "Bone", ITEM_TYPE_ETC, 2)));
    // In the drop and sell rows the second tag equals the position asked for; the combat row has
    // no such button. The bone, neither usable nor equipment, gets no third button when selling.
    // Counts are padded to five places.
    const struct {
        int position;
        ItemDescriptionType type;
        std::vector<int> tags;  // of the panel's buttons, in order
        std::string count;
    } cases[] = {
        {0, ITEM_DESCRIPTION_DROP, {231, 0, 200}, "    1"},
        {1, ITEM_DESCRIPTION_SELL, {231, 1, 201}, "    4"},
        {2, ITEM_DESCRIPTION_SELL, {231, 2}, "    2"},
        {0, ITEM_DESCRIPTION_COMBAT, {231, 200}, "    3"},  // the potion, one reserved
    };
    for (const auto& c : cases) {
        HeadlessScreen h;
        // The last argument is the number already reserved: in combat one of the four potions is
        // taken off, which leaves 3.
        drawItemDescription(h.screen(), &hero, c.position, c.type, nullptr, nullptr, nullptr,
                            c.type == ITEM_DESCRIPTION_COMBAT ? 1 : 0);
        engine::Node* panel = h.screen()->getChildByTag(150);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getZOrder(), 10);
        std::vector<int> tags;
        for (const auto& button : panel->getChildByTag(item_description::kMenuTag)->getChildren()) {
            tags.push_back(button->getTag());
        }
        EXPECT_EQ(tags, c.tags) << c.position << " mode " << c.type;
        bool countShown = false;
        std::vector<std::string> texts;
        for (const auto& child : panel->getChildren()) {
            // The count sits one level deeper than the name and description, inside another child
            // of the panel, so both levels are searched.
            for (const auto& grandchild : child->getChildren()) {
                if (auto* label = dynamic_cast<engine::Label*>(grandchild.get())) {
                    countShown = countShown || label->getString() == c.count;
                }
            }
            if (auto* label = dynamic_cast<engine::Label*>(child.get())) {
                texts.push_back(label->getString());
            }
        }
        EXPECT_TRUE(countShown) << c.count;
        // name, then the description in lines of 42 characters
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_EQ(texts[1], std::string(42, 'x'));
        EXPECT_EQ(texts[2], "second line");
    }
    HeadlessScreen h;
    // With three items in the bag, position 9 finds nothing, and then no panel at all is drawn.
    drawItemDescription(h.screen(), &hero, 9, ITEM_DESCRIPTION_DROP, nullptr, nullptr, nullptr, 0);
    EXPECT_EQ(h.screen()->getChildByTag(150), nullptr);
}

TEST(ItemImage, FolderByItemType) {
    // Not read again, but its constructor installs the director over the packaged assets that the
    // pictures come from.
    HeadlessScreen h;
    const struct {
        ItemType type;
        const char* name;
        const char* path;
    } cases[] = {
        {ITEM_TYPE_USE, "Potion", "Item/Use/Potion.png"},
        {ITEM_TYPE_EQUIPMENT, "Short Sword", "Item/Equipment/Short Sword.png"},
        {ITEM_TYPE_ETC, "Bone", "Item/Etc/Bone.png"},
    };
    for (const auto& c : cases) {
        // Id and count are the same for all rows, so type and name alone choose the path; the name
        // is used as it stands, blanks included.
        auto sprite = getItemImage(makeItem(1, c.name, c.type, 1));
        EXPECT_EQ(sprite->getImagePath(), c.path);
        EXPECT_EQ(sprite->getContentSize().width, 34);
        EXPECT_EQ(sprite->getContentSize().height, 34);
    }
}

}  // namespace
