// The combat screen: set-up, layout, monsters with their HP and name bars, the back key.
#include "combat/CombatScene.h"

#include <cstdio>

#include "combat/CCombatBackground.h"
#include "combat/CombatantIndex.h"
#include "exploration/DungeonScene.h"
#include "frontend/engine/Actions.h"
#include "frontend/engine/Director.h"
#include "frontend/flow/GameSettings.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/Menu.h"
#include "frontend/engine/Sprite.h"
#include "frontend/ui/CMessageManager.h"
#include "frontend/ui/CharactorBar.h"
#include "frontend/ui/PopupMenu.h"
#include "model/CMonster.h"

namespace {

constexpr const char* kNormalMusic = "Dungeon/normal_combat.mp3";
constexpr const char* kBossMusic = "Dungeon/boss_combat.mp3";
constexpr const char* kHourBar = "Interface/Dungeon/hour_bar.png";
constexpr const char* kTurnBar = "Interface/Combat/turn_bar.png";
constexpr const char* kMessageBar = "Interface/Dungeon/message_bar.png";
constexpr const char* kHPFill = "Interface/Combat/monster_hp_bar.png";
constexpr const char* kHPFrame = "Interface/Combat/monster_void_hp_bar.png";
constexpr const char* kNameBar = "Interface/Combat/monster_name_bar.png";
constexpr const char* kNameBarSelected = "Interface/Combat/monster_name_bar_selected.png";
constexpr const char* kSmallFont = "Font/10px.fnt";
constexpr const char* kFont = "Font/20px.fnt";
// Size of a full gauge before screen scaling; redrawMonsterHP cuts the fill to a share of this
// width.
constexpr float kHPFillWidth = 101;
constexpr float kHPFillHeight = 4;
constexpr float kMonsterDrop = 50;  // design points a monster falls from when the fight begins

// The format must take exactly one int. Text beyond 31 characters is cut off by snprintf instead
// of overrunning the buffer.
std::string formatted(const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The braces fill CombatCatalogues by position, so the order here has to follow its fields:
// skills, skill effects, statuses, items. Only pointers are copied, and the catalogues must
// outlive the fight.
CombatCatalogues cataloguesOf(const GameRefs& refs) {
    return {refs.skillList, refs.skillHasEffectList, refs.statusList, refs.itemList};
}

}  // namespace

std::shared_ptr<engine::Scene> CombatScene::scene(DungeonScene* dungeon, const CMonsterList& monsters,
                                                  const GameRefs& refs) {
    return engine::Scene::wrap(create(dungeon, monsters, refs));
}

CombatScene::CombatScene(DungeonScene* dungeon, const CMonsterList& monsters, const GameRefs& refs)
    : dungeon_(dungeon),
      refs_(refs),
      combat_(monsters, refs.user != nullptr ? *refs.user : spareUser_, cataloguesOf(refs)) {
    // Without a user, the screen is pointed at the same spare party that combat_ was given, so the
    // bars show the party that is really fighting and the drawing code gets a non-null user.
    if (refs_.user == nullptr) {
        refs_.user = &spareUser_;
    }
}

std::shared_ptr<CombatScene> CombatScene::create(DungeonScene* dungeon, const CMonsterList& monsters,
                                                 const GameRefs& refs) {
    std::shared_ptr<CombatScene> layer(new CombatScene(dungeon, monsters, refs));
    // Runs after construction, once the shared_ptr owns the layer, because it adds child nodes and
    // hands out callbacks that capture this.
    layer->setUp();
    return layer;
}

void CombatScene::setUp() {
    // A fast battle speed plays every turn, effect and wait of the fight in less time, in the same order.
    setTimeScale(game_settings::battleSpeedFactor());
    setBackKeyEnabled(true);
    setTag(kScreenTag);
    setTouchHandling(0, true);
    // The rules' set-up: totals, boss flag, reseed, passives, the opening tick and the first command
    // phase. The music follows the boss flag it found.
    const std::vector<CEffectCue> openingTicks = combat_.start();
    sound_.playBGMusic(combat_.isBossCombat() ? kBossMusic : kNormalMusic);

    // The nodes come before anything that looks them up by tag: the opening cues are placed at
    // monster sprites and party bars, and the two message lines write into labels that
    // settingBackground adds.
    settingBackground();
    settingCharactor();
    settingMonster();
    for (const CEffectCue& cue : openingTicks) {
        playCue(this, cue);
    }
    redrawCharactorHP(this, refs_.user);
    redrawCharactorMP(this, refs_.user);
    changeMessageLine1(this, "THERE IS MONSTER!!");
    changeMessageLine2(this, "WHAT THE FUCK!!");
    showCommandPhase();
}

// Centre x of a monster. Two monsters stand at the quarter points; otherwise the first is in the
// middle, the second left and the third right. With a width of 480, two give 120 and 360, three
// give 240, 80 and 400, and a single one gives 240.
float CombatScene::monsterX(int place, int count, float width) {
    if (count == 2) {
        return place == 0 ? width / 4 : width - width / 4;
    }
    switch (place) {
        case 0: return width / 2;
        case 1: return width / 6;
        default: return width - width / 6;
    }
}

// Builds the fixed parts of the screen. Pictures are stretched by sx and sy to fill the window,
// while text uses the uniform scale s so letters keep their proportions. Depth runs from the
// background at 0, through monsters at 2 and their gauges at 3 and 4, to bars at 5 and text at 6.
void CombatScene::settingBackground() {
    engine::Director& d = engine::Director::get();
    const engine::Size win = d.getWinSize();
    const float sx = d.scaleX();
    const float sy = d.scaleY();
    const float s = d.screenScale();
    const int type = CCombatBackground::dungeonTypeOf(combat_.getMonsterList(), refs_.dungeonHasMonsterList,
                                                      refs_.dungeonList);
    auto background = engine::Sprite::create(CCombatBackground::backgroundPath(type), engine::Rect(0, 0, 480, 320));
    background->setPosition(win.width / 2, win.height / 2);
    background->setScale(sx, sy);
    addChild(background, 0);

    auto hourBar = engine::Sprite::create(kHourBar, engine::Rect(0, 0, 90, 24));
    // With the top left corner as anchor, the bars and message lines are placed by their distance
    // down from the window's upper edge.
    hourBar->setAnchorPoint({0, 1});
    hourBar->setScale(sx, sy);
    hourBar->setPosition(0, win.height);
    addChild(hourBar, 5);
    auto turnBar = engine::Sprite::create(kTurnBar, engine::Rect(0, 0, 77, 30));
    turnBar->setAnchorPoint({0, 1});
    turnBar->setScale(sx, sy);
    turnBar->setPosition(8 * sx, win.height - 25 * sy);
    addChild(turnBar, 5);
    auto messageBar = engine::Sprite::create(kMessageBar, engine::Rect(0, 0, 390, 40));
    messageBar->setAnchorPoint({0, 1});
    messageBar->setScale(sx, sy);
    messageBar->setPosition(90 * sx, win.height);
    addChild(messageBar, 5);

    // Both lines start as a blank and get consecutive tags, so later messages only replace their
    // text. They begin 15 points inside the message bar, whose left edge is at 90, with their tops
    // 2 and 18 points below the window's edge.
    for (int line = 0; line < 2; ++line) {
        auto label = engine::Label::create(" ", kFont);
        label->setAnchorPoint({0, 1});
        label->setScale(s);
        label->setPosition((90 + 15) * sx, win.height - (2 + 16 * static_cast<float>(line)) * s);
        addChild(label, 6, CMessageManager::kMessageLine1Tag + line);
    }
    // A fight may be opened without a dungeon screen behind it; the hour then reads 0.
    const int hour = dungeon_ != nullptr ? dungeon_->getDuringHour() : 0;
    auto hourLabel = engine::Label::create(formatted("%3d", hour), kFont);
    hourLabel->setColor({255, 204, 204});
    hourLabel->setScale(s);
    hourLabel->setAnchorPoint({0, 1});
    hourLabel->setPosition(6 * sx, win.height - 2 * sy);
    addChild(hourLabel, 6, kHourLabelTag);
    auto turnLabel = engine::Label::create(formatted("%2d", combat_.getTurnCount()), kFont);
    turnLabel->setColor({255, 204, 204});
    turnLabel->setScale(s);
    turnLabel->setAnchorPoint({0, 0.5f});
    // The label is anchored at half its height, so 25 + 15 puts it on the middle line of the turn
    // bar, which starts 25 points down and is 30 high.
    turnLabel->setPosition((8 + 48) * sx, win.height - (25 + 15) * sy);
    addChild(turnLabel, 6, kTurnLabelTag);
}

void CombatScene::settingCharactor() {
    drawCharactorBar(this, refs_.user, [this](engine::Button* b) { charactorCallBack(b); });
}

void CombatScene::settingMonster() { drawNormalMonster(true); }

// Adds one sprite per monster of the encounter, tagged by its place in the list. At the start of
// the fight they drop in while fading; on a later redraw they fade in where they stand, over twice
// the time.
void CombatScene::drawNormalMonster(bool entering) {
    engine::Director& d = engine::Director::get();
    const engine::Size win = d.getWinSize();
    const float s = d.screenScale();
    const CMonsterList& monsters = combat_.getMonsterList();
    const int count = static_cast<int>(monsters.size());
    shownMonsterCount_ = count;
    for (int i = 0; i < count; ++i) {
        // The picture is found by the monster's name, so renaming a monster in the data also
        // requires renaming its image.
        auto sprite = engine::Sprite::create("Monster/MonsterImg/" + monsters[static_cast<std::size_t>(i)].getName() +
                                             ".png");
        sprite->setScale(s);
        const engine::Vec2 place{monsterX(i, count, win.width), win.height / 2};
        // Starts invisible because both branches below run a fade-in.
        sprite->setOpacity(0);
        if (entering) {
            sprite->setPosition(place.x, place.y + kMonsterDrop * s);
            sprite->runAction(engine::together(engine::moveTo(0.5, place), engine::fadeIn(0.5)));
        } else {
            sprite->setPosition(place);
            sprite->runAction(engine::fadeIn(1.0));
        }
        addChild(sprite, 2, kMonsterTag + i);
    }
}

void CombatScene::redrawNormalMonster() {
    // Clears each possible place, not just the current count, so no old sprite stays behind under
    // a tag that is about to be used again.
    for (int i = 0; i < CombatantIndex::kMaxMonsters; ++i) {
        removeChildByTag(kMonsterTag + i);
    }
    drawNormalMonster(false);
}

void CombatScene::drawMonsterHP() {
    engine::Director& d = engine::Director::get();
    const float width = d.getWinSize().width;
    const float s = d.screenScale();
    // Removing the old gauges first makes repeated calls harmless; otherwise a second set would
    // pile up under the same tags.
    disappearMonsterHP();
    const int count = combat_.monsterCount();
    for (int i = 0; i < count; ++i) {
        auto frame = engine::Sprite::create(kHPFrame, engine::Rect(0, 0, 134, 15));
        frame->setScale(s);
        frame->setPosition(monsterX(i, count, width), 70 * s);
        addChild(frame, 3, kMonsterHPFrameTag + i);
    }
    // Comes after the frames because each fill takes its position from its frame's box.
    redrawMonsterHP();
}

// Replaces the fills to match the real HP, which changes during playback. A place without a frame
// only loses its fill, so a call while the gauges are hidden draws nothing.
void CombatScene::redrawMonsterHP() {
    engine::Director& d = engine::Director::get();
    const float s = d.screenScale();
    for (int i = 0; i < CombatantIndex::kMaxMonsters; ++i) {
        removeChildByTag(kMonsterHPFillTag + i);
        engine::Node* frame = getChildByTag(kMonsterHPFrameTag + i);
        if (frame == nullptr || i >= combat_.monsterCount()) {
            continue;
        }
        const int hp = combat_.realHP(i);
        const int max = combat_.maxHP(i);
        // The share of HP times the full width: 30 of 40 HP gives 0.75 * 101 = 75.75, drawn as 75
        // pixels. A maximum of 0 gives an empty gauge instead of a division by zero.
        float width = max > 0 ? static_cast<float>(hp) / static_cast<float>(max) * kHPFillWidth : 0.0f;
        // HP below 0 or above the maximum must not give a negative picture width or a fill that
        // sticks out of its frame.
        width = width < 0 ? 0 : (width > kHPFillWidth ? kHPFillWidth : width);
        // Truncation can empty the gauge of a monster that still lives: 1 of 200 HP is 0.505 and
        // becomes 0. An empty gauge is therefore no sign of death.
        const int pixels = static_cast<int>(width);
        if (pixels <= 0) {
            continue;  // an empty gauge: nothing to draw
        }
        auto fill = engine::Sprite::create(kHPFill, engine::Rect(0, 0, static_cast<float>(pixels), kHPFillHeight));
        fill->setAnchorPoint({0, 0});
        fill->setScale(s);
        const engine::Rect box = frame->getBoundingBox();
        // The fill is anchored at its lower left corner, 27 points right and 5 up from the
        // frame's, so its left end stays put and it shrinks from the right as HP falls.
        fill->setPosition(box.origin.x + 27 * s, box.origin.y + 5 * s);
        addChild(fill, 4, kMonsterHPFillTag + i);
    }
}

void CombatScene::disappearMonsterHP() {
    for (int i = 0; i < CombatantIndex::kMaxMonsters; ++i) {
        removeChildByTag(kMonsterHPFillTag + i);
        removeChildByTag(kMonsterHPFrameTag + i);
    }
}

// Puts a touchable name bar over each monster, at the same x as its sprite, with the name and
// level drawn on top as separate labels.
void CombatScene::drawNormalMonsterNameBar() {
    engine::Director& d = engine::Director::get();
    const engine::Size win = d.getWinSize();
    const float s = d.screenScale();
    disappearNormalMonsterNameBar();
    const int count = combat_.monsterCount();
    for (int i = 0; i < count; ++i) {
        const float x = monsterX(i, count, win.width);
        const float y = win.height / 2;
        auto menu = engine::Menu::create();
        auto button = engine::Button::create(kNameBar, kNameBarSelected, [this](engine::Button* b) {
            monsterTouchCallback(b);
        });
        button->setScale(s);
        button->setPosition(x, y);
        // The button carries the monster's place in its tag, which reaches monsterTouchCallback
        // with the button. The menu around it gets the same tag in the layer, and that is the one
        // disappearNormalMonsterNameBar removes, taking the button along.
        menu->addChild(button, 0, kNameBarTag + i);
        addChild(menu, 5, kNameBarTag + i);

        auto name = engine::Label::create(combat_.nameOf(i), kSmallFont);
        name->setScale(s);
        // The name hangs upward from the bar's middle and the level below hangs downward, so the
        // two lines stay apart whatever the height of the text.
        name->setAnchorPoint({0.5f, 0});
        name->setPosition(x, y + 1 * s);
        addChild(name, 6, kMonsterNameTag + i);
        auto level = engine::Label::create(formatted("LV. %2d", combat_.levelOf(i)), kSmallFont);
        level->setScale(s);
        level->setAnchorPoint({0.5f, 1});
        level->setPosition(x, y - 2 * s);
        addChild(level, 6, kMonsterLevelTag + i);
    }
}

void CombatScene::disappearNormalMonsterNameBar() {
    // Runs over the maximum number of places, so bars from a larger earlier group go too.
    for (int i = 0; i < CombatantIndex::kMaxMonsters; ++i) {
        removeChildByTag(kNameBarTag + i);
        removeChildByTag(kMonsterNameTag + i);
        removeChildByTag(kMonsterLevelTag + i);
    }
}

// Takes a finished effect's node off the screen. Removal may destroy the node, so it must not be
// used afterwards.
void CombatScene::effectActionFinished(engine::Node* node) {
    if (node != nullptr) {
        node->removeFromParent();
    }
}

bool CombatScene::onTouchBegan(const engine::Touch&) { return true; }  // claimed and ignored

void CombatScene::onBackKey() {
    // With a popup already open the key does nothing, so pressing it repeatedly cannot stack
    // several exit questions.
    if (hasPopupMenu(this)) {
        return;
    }
    drawPopupMenuTwo(
        this, "really want exit this game?", "Yes", "No", [this](engine::Button* b) { exitYesCallback(b); },
        [this](engine::Button* b) { popupMenuNoCallback(b); });
}

void CombatScene::exitYesCallback(engine::Button*) { engine::Director::get().end(); }

// Only takes the question away; the fight's state is left as it was, and the back key can ask
// again.
void CombatScene::popupMenuNoCallback(engine::Button*) { disappearPopupMenu(this); }
