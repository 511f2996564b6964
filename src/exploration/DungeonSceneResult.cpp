// The two result tables drawn over the floor: the combat table after a won fight and the floor table
// when the party takes the stairs or leaves after the last floor; and the loading page of the next floor.
#include <cstdio>
#include <string>

#include "exploration/CExpGain.h"
#include "exploration/CFloorRates.h"
#include "exploration/CFloorResult.h"
#include "exploration/DungeonScene.h"
#include "exploration/ResultTableTags.h"
#include "frontend/engine/Actions.h"
#include "frontend/engine/Director.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/ProgressBar.h"
#include "frontend/engine/Sprite.h"
#include "frontend/flow/SaveReport.h"
#include "frontend/ui/CharactorBar.h"
#include "frontend/ui/Effects.h"
#include "model/CExpTable.h"
#include "model/CUser.h"
#include "village/VillageScene.h"

using namespace engine;
namespace rt = result_table;

namespace {

// Higher than both result tables, which use their tags 2047 and 2048 as depth, so the loading page
// also hides the table it follows.
constexpr int kLoadingPageDepth = 65532;
constexpr double kGaugeDelay = 0.1;
// Seconds the loading page stands before the next floor is built.
constexpr double kNextFloorDelay = 1.8;
constexpr float kLineX = 145;
// One height per party line from the top down, the user first and the companions after.
constexpr float kLineHeights[CResultTableState::kLines] = {182, 136, 90, 44};
// The order must match the values array in drawResultTable. Rank comes last and has no entry
// there, because its letter is drawn separately.
const char* const kScoreLabels[] = {"Discovery", "Clear", "Walk", "Kill Enemy", "EXP", "Total", "Rank"};

// The format must hold exactly one int conversion. Text longer than 31 characters is cut, not
// overrun.
std::string printedInt(const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Returns the label so that the caller can scale or colour it; the parent already holds it. Labels
// that must be found again need a tag of their own, as the default is shared.
std::shared_ptr<Label> addLabel(Node* parent, const std::string& text, const std::string& font, Vec2 at,
                                Vec2 anchor = {0.5f, 0.5f}, int tag = rt::kTextTag) {
    auto label = Label::create(text, font);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    parent->addChild(label, 1, tag);
    return label;
}

std::shared_ptr<Sprite> addSprite(Node* parent, const std::string& path, Vec2 at, int tag, int z = 1) {
    auto sprite = Sprite::create(path);
    sprite->setPosition(at);
    parent->addChild(sprite, z, tag);
    return sprite;
}

// The table node over the whole window: the dungeon's picture stretched to it, and a 480 x 320 content
// node scaled uniformly and centred, on which everything else is laid out in design units.
std::shared_ptr<Node> makeTable(int dungeonType, Node*& content) {
    Director& d = Director::get();
    const Size win = d.getWinSize();
    auto table = Node::create();
    table->setContentSize(win);
    char bg[96];
    // The type appears twice in the path: type 3 gives "Map/room_type_3/room_type_3_bg.png".
    std::snprintf(bg, sizeof bg, "Map/room_type_%d/room_type_%d_bg.png", dungeonType, dungeonType);
    auto background = Sprite::create(bg);
    background->setPosition(win.width / 2, win.height / 2);
    background->setScale(d.scaleX(), d.scaleY());
    table->addChild(background, 0, rt::kBackgroundTag);

    auto layout = Node::create();
    layout->setContentSize({480, 320});
    layout->setAnchorPoint({0.5f, 0.5f});
    layout->setPosition(win.width / 2, win.height / 2);
    layout->setScale(d.screenScale());
    table->addChild(layout, 1, rt::kContentTag);
    addSprite(layout.get(), "Interface/ResultTable/result_table_background.png", {240, 160}, rt::kPanelTag, 0);
    // A plain pointer into the returned table, which owns the node. It is good as long as the
    // table lives, so the caller must hold on to the table until it is added to the screen.
    content = layout.get();
    return table;
}

void addTitle(Node* content, const std::string& image, const std::string& text) {
    auto title = addSprite(content, image, {144, 283}, rt::kTitleTag);
    // The label is a child of the title picture, so its position counts from that picture, not
    // from the table.
    addLabel(title.get(), text, "Font/20px.fnt", {128, 25.5f});
}

}  // namespace

// Draws a line for the user and each companion and also hands out the experience. Each call
// credits the party again, so a table must be drawn once per fight or floor.
void DungeonScene::drawMemberLines(Node* content, bool combat, int experience) {
    if (!refs_.user || !refs_.expTable) return;
    CUser& user = *refs_.user;
    const CExpTable& table = *refs_.expTable;
    const int companions = user.getUserHasCharactorCount();
    // Index 0 is the user and companion i sits at i + 1, the numbering used for lines, tags and
    // level effects alike. Unused lines stay 0.
    std::array<int, CResultTableState::kLines> levels{};
    levels[0] = user.getLevel();
    for (int i = 0; i < companions; ++i) levels[static_cast<std::size_t>(i + 1)] = user.getUserHasCharactor()[i].getLevel();
    // The serial names this opening of the table. The gauge effects below keep it to find out
    // later whether their table is still the one on show.
    const int serial = resultTable_.open(levels);

    // The arrays hold kLines entries, so there may be at most kLines - 1 companions.
    for (int member = 0; member <= companions; ++member) {
        // A reference to the real party member, so applyTo changes the party itself and not a
        // copy.
        CPartyMember& m = member == 0 ? static_cast<CPartyMember&>(user)
                                      : static_cast<CPartyMember&>(user.getUserHasCharactor()[member - 1]);
        // After a fight the share depends on the member's HP; for a finished floor each member
        // gets the full amount.
        const int gained = combat ? CExpGain::getCombatShare(m.getHP(), experience) : experience;
        // Must be worked out before applyTo, since it starts from the member's old level and
        // experience.
        const CExpGain gain(table, m.getLevel(), m.getExp(), gained);

        auto line = addSprite(content, "Interface/ResultTable/result_table_charactor_level_bar.png",
                              {kLineX, kLineHeights[member]}, rt::kLineTag + member);
        auto name = addLabel(line.get(), m.getName(), "Font/20px.fnt", {10, 28}, {0, 0.5f}, rt::kNameTag);
        name->setScale(0.8f);
        addLabel(line.get(), "LV.", "Font/20px.fnt", {200, 28}, {0, 0.5f}, rt::kLevelCaptionTag)->setScale(0.8f);
        // Shows the level from before the gain. The level effects raise the printed number later,
        // while the gauge is filling.
        addLabel(line.get(), CExpGain::getLevelText(gain.getLevelBefore()), "Font/20px.fnt", {262, 28}, {1, 0.5f},
                 rt::kLevelTag)
            ->setScale(0.8f);
        auto gauge = ProgressBar::create("Interface/ResultTable/result_table_gauge.png");
        gauge->setPosition(171.5f, 10.5f);
        gauge->setPercentage(static_cast<float>(gain.getBarStart()));
        line->addChild(gauge, 1, rt::kGaugeTag + member);

        // The experience is credited here, ahead of the animation. Leaving the table early
        // therefore costs the party nothing.
        gain.applyTo(m);
        if (gain.isAnimated()) {
            // The callback changes just the printed level, as the member already has the new one.
            // Without the serial check, an effect of a closed table could raise a level shown on
            // the next.
            expBarEffect(line.get(), &user, kGaugeDelay, static_cast<float>(gain.getBarStart()),
                         static_cast<float>(gain.getBarEnd()), member, gain.getLevelUps(),
                         [this, serial, member](Node*, CUser*) {
                             if (!resultTable_.isOpen(serial)) return;  // that table is gone
                             switch (member) {
                                 case 0: userLevelUpEffect(); break;
                                 case 1: charactor1LevelUpEffect(); break;
                                 case 2: charactor2LevelUpEffect(); break;
                                 default: charactor3LevelUpEffect(); break;
                             }
                         });
        }
    }
}

void DungeonScene::drawCombatResultTable(int /*turns*/, int /*monsters*/, int experience, int gold) {
    // The fight's gold and kills are already credited (increaseCombatInfoForResultTable).
    screenState_ = 3;
    removeChildByTag(kCombatResultTableTag);
    Node* content = nullptr;
    auto table = makeTable(dungeon_.getType(), content);
    addTitle(content, "Interface/ResultTable/combat_result_table_title.png", "One Step Ahead!");
    auto expBar = addSprite(content, "Interface/ResultTable/combat_result_table_exp_bar.png", {396.5f, 75},
                            rt::kExpBarTag);
    // Padded with zeros to six digits: 450 reads "000450". A larger number is printed in full.
    addLabel(expBar.get(), printedInt("%06d", experience), "Font/20px.fnt", {89.5f, 13});
    auto goldBar = addSprite(content, "Interface/ResultTable/combat_result_table_gold_bar.png", {396.5f, 45},
                             rt::kGoldBarTag);
    addLabel(goldBar.get(), printedInt("%06d", gold), "Font/20px.fnt", {89.5f, 13});
    drawMemberLines(content, true, experience);
    // The table is built detached and added last, with its tag doubling as its depth.
    addChild(table, kCombatResultTableTag, kCombatResultTableTag);
}

// Leaves the combat table. Closing resultTable_ makes gauge effects that are still pending see
// their serial as no longer open.
void DungeonScene::touchInCombatResultTable() {
    if (screenState_ != 3) return;
    resultTable_.close();
    removeChildByTag(kCombatResultTableTag);
    screenState_ = 0;
}

// Ends the floor: the counters gathered on the walk go into CFloorResult, which yields the printed
// texts, the rank and the score. That score is then paid out as experience by drawMemberLines.
void DungeonScene::drawResultTable() {
    screenState_ = 2;
    CFloorResult::Input in;
    in.roomCount = kRoomCount;
    in.visitedRooms = CFloorResult::countVisitedRooms(roomMarks_);
    in.eventCount = eventCount_;
    in.escapeCount = escapeCount_;
    in.remainingEvents = CFloorRates::remainingEvents(map_);
    in.hour = hour_;
    in.killCount = killCount_;
    const CFloorResult result(in);

    removeChildByTag(kFloorResultTableTag);
    Node* content = nullptr;
    auto table = makeTable(dungeon_.getType(), content);
    // Floors count from 1, so with a depth of 5, floor 5 is the last. touchInResultTable makes the
    // same split, and the two must agree or the title would announce the wrong way on.
    const bool lastFloor = floorNumber_ >= dungeon_.getDepth();
    addTitle(content, "Interface/ResultTable/result_table_title.png",
             lastFloor ? "return to capital" : "go to next stairs");
    auto nameBar = addSprite(content, "Interface/ResultTable/result_table_dungeon_name_bar.png", {110.5f, 230},
                             rt::kDungeonNameTag);
    addLabel(nameBar.get(), dungeon_.getName(), "Font/20px.fnt", {94.5f, 18.5f});

    // Right of the member lines, under the clear stamp; a little smaller so it keeps inside the panel.
    auto score = addSprite(content, "Interface/ResultTable/result_table_score_bar.png", {377, 196},
                           rt::kScoreBarTag);
    score->setScale(0.95f);
    // Same order as kScoreLabels without the rank: six values for seven labels.
    const std::string values[] = {result.getDiscoveryText(), result.getClearText(), result.getWalkText(),
                                  result.getKillText(),      result.getExpText(),   result.getTotalText()};
    const char* font = "Font/resul_table_10x10_font.fnt";
    for (int row = 0; row <= rt::kRankRow; ++row) {
        // Rows are 14 apart, from 97 for the first down to 97 - 6 * 14 = 13 for the rank, which is
        // the height given to the rank letter below.
        const float y = 97.0f - 14.0f * static_cast<float>(row);
        addLabel(score.get(), kScoreLabels[row], font, {12, y}, {0, 0.5f}, rt::kRowLabelTag + row);
        // The rank row gets its label here but no value, as values has no entry for it.
        if (row < rt::kRankRow) {
            addLabel(score.get(), values[row], font, {188, y}, {1, 0.5f}, rt::kRowValueTag + row);
        }
    }
    auto rank = addLabel(score.get(), result.getRankLetter(), "Font/30px.fnt", {188, 13}, {1, 0.5f},
                         rt::kRowValueTag + rt::kRankRow);
    rank->setScale(0.6f);
    const auto colour = CFloorResult::getRankColour(result.getRankNumber());
    // The three colour parts are narrowed to bytes, so they must lie between 0 and 255.
    rank->setColor(Color3(static_cast<std::uint8_t>(colour[0]), static_cast<std::uint8_t>(colour[1]),
                          static_cast<std::uint8_t>(colour[2])));

    // With false, the floor score goes to each member in full, whatever their HP.
    drawMemberLines(content, false, result.getFloorScore());

    if (bossDefeated_) {
        auto stamp = addSprite(content, "Interface/ResultTable/result_table_clear.png", {282, 290},
                               rt::kClearStampTag, 5);
        // Starts invisible and at size zero, then grows to full size in 0.4 seconds while fading
        // in over the first 0.2.
        stamp->setScale(0);
        stamp->setOpacity(0);
        stamp->runAction(together(scaleTo(0.4, 1.0f), fadeIn(0.2)));
    }
    addChild(table, kFloorResultTableTag, kFloorResultTableTag);
}

// Leaves the floor table: the caller's HP and MP bars are redrawn, the profile is saved, then the
// party goes on to the next floor or home. resultTaken_ lets that happen once.
void DungeonScene::touchInResultTable() {
    if (screenState_ != 2 || resultTaken_ || !refs_.user) return;
    CUser& user = *refs_.user;
    if (caller_) {
        redrawCharactorHP(caller_, &user);
        redrawCharactorMP(caller_, &user);
    }
    // A failed save shows its panel over the table; the table stays and the next touch tries again.
    if (!save_report::saveProfile(this, user).isOk()) return;
    // Set after the save went through. Set earlier, it would shut out the retry after a failed
    // save; left out, further touches during the loading delay would queue the next floor again.
    resultTaken_ = true;

    Director& director = Director::get();
    if (floorNumber_ < dungeon_.getDepth()) {
        drawLoadingPage();
        // The delay lets the loading page be drawn and seen before the next floor is built.
        runAction(sequence(delay(kNextFloorDelay), call([this] { gotoDownStairDungeonScene(); })));
        return;
    }
    // Home: this floor and the dungeon selection below it go. Passives learned or changed during the run
    // take effect on the hub, which is uncovered by the second pop.
    const auto& stack = director.sceneStack();
    // Looked up before the pops, while the positions still hold: the last entry is this floor, the
    // one before it the dungeon selection, the third from the end the hub. In a stack of 4 that is
    // index 1. The tag and cast leave hub null if another screen is there.
    VillageScene* hub = nullptr;
    if (stack.size() >= 3) {
        Node* below = stack[stack.size() - 3]->screen();
        if (below && below->getTag() == VillageScene::kScreenTag) hub = dynamic_cast<VillageScene*>(below);
    }
    // Popping may release this screen, so what follows uses locals and no member.
    director.popScene();
    director.popScene();
    if (hub) hub->applyCharactorStatusies();
}

// Raises the level printed on one member's line. The nodes are followed from table to content to
// line to label, and a missing one ends it before the stored level is raised, so number and label
// stay in step.
void DungeonScene::raiseShownLevel(int member) {
    // The floor table is tried first, as it lies above a combat table if both exist.
    Node* table = getChildByTag(kFloorResultTableTag);
    if (!table) table = getChildByTag(kCombatResultTableTag);
    if (!table || !resultTable_.isAnyOpen()) return;
    Node* content = table->getChildByTag(rt::kContentTag);
    Node* line = content ? content->getChildByTag(rt::kLineTag + member) : nullptr;
    auto* level = line ? dynamic_cast<Label*>(line->getChildByTag(rt::kLevelTag)) : nullptr;
    if (!level) return;
    level->setString(CExpGain::getLevelText(resultTable_.raiseShownLevel(member)));
}

// Fixed entry points for the four party lines: 0 is the user, 1 to 3 the companions.
// drawMemberLines picks one by the line's index.
void DungeonScene::userLevelUpEffect() { raiseShownLevel(0); }
void DungeonScene::charactor1LevelUpEffect() { raiseShownLevel(1); }
void DungeonScene::charactor2LevelUpEffect() { raiseShownLevel(2); }
void DungeonScene::charactor3LevelUpEffect() { raiseShownLevel(3); }

// Covers the screen until the next floor replaces it. A page already there is removed first, so
// there is at most one for gotoDownStairDungeonScene to take away.
void DungeonScene::drawLoadingPage() {
    Director& d = Director::get();
    const Size win = d.getWinSize();
    removeChildByTag(kLoadingPageTag);
    auto page = Sprite::create("Interface/Loading/loading.png");
    page->setPosition(win.width / 2, win.height / 2);
    page->setScale(d.scaleX(), d.scaleY());
    // The bar's place is given in the page's own coordinates, so it stretches along with the page.
    loadingBarEffect(page.get(), {240, 160});
    addChild(page, kLoadingPageDepth, kLoadingPageTag);
}
