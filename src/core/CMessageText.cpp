/*
 * Turns a message number and a few names into one finished line of text. compose() chooses the
 * route: action-driven types go to one of three composers that switch on the kind of action, and
 * the others take their pattern from a constant table by way of pattern(). Both routes put the
 * names in with fill(), and compose() then limits the length of the result. splitLines() is a
 * separate step that callers apply to a finished text. The table is indexed by message number, so
 * its entries must stay in the order of the message types; nothing here changes after start-up.
 */
#include "core/CMessageText.h"

#include <array>

#include "core/Utf8Text.h"

namespace {

// Fixed patterns by message number; nullptr marks the action-driven ones, "" the empty ones.
constexpr std::array<const char*, MESSAGE_TYPE_COUNT> kPatterns = {
    "",                                                                      // 0 none
    "Welcome to capital city!",                                              // 1
    "Welcome to murkvale. select your class.",                               // 2
    "Fighter has the highest defense and strong weapon skills. want it?",    // 3
    "Archer is faster than anyone and has good utilty skills. want it?",     // 4
    "Magician has powerful magic skills but has weak body. want it?",        // 5
    "Medic can recover other people. want it?",                              // 6
    "Where you want to go?",                                                 // 7
    "You can't be there yet.",                                               // 8
    "Welcome to general shop! What do you want?",                            // 9
    "What do you want?",                                                     // 10
    "This item is '%s' Buy it?",                                             // 11
    "Sell it?",                                                              // 12
    "Wait..You don't have enough gold.",                                     // 13
    "Thanks!",                                                               // 14
    "Thanks!",                                                               // 15
    "Impossible! your bag is full.",                                         // 16
    "Welcome to Tavern",                                                     // 17
    "What do you want?",                                                     // 18
    "'%s' is '%s'. Hire him?",                                               // 19
    "Fire him?",                                                             // 20
    "..You don't have enough money.",                                        // 21
    "Thanks!",                                                               // 22
    "Thanks!",                                                               // 23
    "Impossible! your party is full.",                                       // 24
    "Welcome to Hospital",                                                   // 25
    "What do you want?",                                                     // 26
    "This is '%s'.  want it?",                                               // 27
    "..You don't have enough money.",                                        // 28
    "Thanks!",                                                               // 29
    "[%s]'s Skill list. What do you want to learn?",                         // 30
    "All right. We are in. be careful",                                      // 31
    "Everyone all right?",                                                   // 32
    "That's very dagerous and powerful. but we against!",                    // 33
    "Oh! good. we got an item",                                              // 34
    "%s Oh shit damit!!",                                                    // 35
    "%s! but avoid it.",                                                     // 36
    "There are nothing in this room.",                                       // 37
    "Run away! hurry up!",                                                   // 38
    "it's weird. feel like trap...How to enter the room?",                   // 39
    "State check out.",                                                      // 40
    "Run away! hurry up!",                                                   // 41
    "[%s]'s status.",                                                        // 42
    "you can add bonus [%s]'s stat.",                                        // 43
    "Getting better and stronger!",                                          // 44
    "Reset bonus stat.",                                                     // 45
    "Cancel.",                                                               // 46
    "",                                                                      // 47
    "This class can not equip that item.",                                   // 48
    "Time to Battle!!",                                                      // 49
    "What the... there is boss monster!!",                                   // 50
    "We cannot run away from Boss monster",                                  // 51
    "[%s]'s turn. What should I do?",                                        // 52
    "[%s] is attacked the [%s].",                                            // 53
    "",                                                                      // 54
    "[%s]'s attack! but, [%s] avoided.",                                     // 55
    "[%s] is defend from enemy attack.",                                     // 56
    "[%s] used [%s] to [%s].",                                               // 57
    "",                                                                      // 58
    "",                                                                      // 59
    "[%s] used [%s] to [%s].",                                               // 60
    "[%s] try to escape.",                                                   // 61
    "[%s] fail to escape.",                                                  // 62
    "Impossible! not enough mana!",                                          // 63
    nullptr,                                                                 // 64 by action
    "[%s] is stuned.",                                                       // 65
    nullptr,                                                                 // 66 by action
    nullptr,                                                                 // 67 by action
    "[%s] is reserved for someone.",                                         // 68
};

using Kind = CMessageText::ActionKind;

// Builds the line for an action that went ahead. The patterns stand here and not in the table
// because the wording depends on action.kind: with actor Hero, target Rat and a single-target
// skill Fire the result is "[Hero] used [Fire] to [Rat]."
std::string composeAction(const std::string& actor, const std::string& target,
                          const CMessageText::Action& action) {
    switch (action.kind) {
        case Kind::Attack:
            return CMessageText::fill("[%s] is attacked the [%s].", actor, target);
        case Kind::SkillSingle:
        case Kind::Item:
            return CMessageText::fill("[%s] used [%s] to [%s].", actor, action.name, target);
        // A skill on all has no single target to name, so target is left unread.
        case Kind::SkillAll:
            return CMessageText::fill("[%s] used [%s].", actor, action.name);
        case Kind::None:
            break;
    }
    // Kind::None ends here, and so would a value outside the enum: the message line stays empty.
    return "";
}

// The line for an actor who died before the turn came. The closing name repeats the actor: Hero
// attacking Rat gives "[Hero] is attacked the [Rat].but,[Hero] was already dead."
std::string composeActorDead(const std::string& actor, const std::string& target,
                             const CMessageText::Action& action) {
    switch (action.kind) {
        case Kind::Attack:
            return CMessageText::fill("[%s] is attacked the [%s].but,[%s] was already dead.", actor,
                                      target, actor);
        case Kind::SkillSingle:
        case Kind::Item:
            return CMessageText::fill("[%s] used [%s] to [%s].but,[%s] was already dead.", actor,
                                      action.name, target, actor);
        // The fixed word "monsters" stands where the target would be, so this pattern takes three
        // arguments while the single-target one above takes four.
        case Kind::SkillAll:
            return CMessageText::fill("[%s] used [%s] to monsters.but,[%s] was already dead.",
                                      actor, action.name, actor);
        case Kind::None:
            break;
    }
    return "";
}

// The counterpart of composeActorDead() for a target that is already dead: the closing name is the
// target, so Hero attacking Rat ends in "[Rat] was already dead."
std::string composeTargetDead(const std::string& actor, const std::string& target,
                              const CMessageText::Action& action) {
    switch (action.kind) {
        case Kind::Attack:
            return CMessageText::fill("[%s] is attacked the [%s].but,[%s] was already dead.", actor,
                                      target, target);
        case Kind::SkillSingle:
        // Unlike in the other two composers, a skill on all shares the single-target wording here,
        // since the line has to name the one target that was dead.
        case Kind::SkillAll:
        case Kind::Item:
            // Four placeholders are as many as fill() has arguments for; a fifth would come out
            // empty.
            return CMessageText::fill("[%s] is used [%s] to [%s].but,[%s] was already dead.", actor,
                                      action.name, target, target);
        case Kind::None:
            break;
    }
    return "";
}

}  // namespace

const char* CMessageText::pattern(int type) {
    // The range tests must stay in front of the table access, as a negative type cast to size_t
    // would become a huge index. The null test keeps the action-driven entries from reaching
    // fill(), which would build a std::string from a null pointer.
    if (type < 0 || type >= MESSAGE_TYPE_COUNT || kPatterns[static_cast<std::size_t>(type)] == nullptr) {
        return "";
    }
    return kPatterns[static_cast<std::size_t>(type)];
}

// Walks the pattern once and appends to a separate string, so inserted text is not scanned again:
// a name "A%sB" put into "[%s] fail to escape." gives "[A%sB] fail to escape." Surplus arguments
// are ignored.
std::string CMessageText::fill(const std::string& pattern, const std::string& a1,
                               const std::string& a2, const std::string& a3,
                               const std::string& a4) {
    // Pointers to the caller's strings, which avoids copying them; they are used only during this
    // call.
    const std::string* args[] = {&a1, &a2, &a3, &a4};
    std::size_t next = 0;
    std::string out;
    // Each argument is inserted at most once, so this sum is an upper bound and the appends below
    // need no further allocation.
    out.reserve(pattern.size() + a1.size() + a2.size() + a3.size() + a4.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Only the exact pair "%s" counts as a placeholder. Another '%' is copied as it stands, so
        // "%%" stays two signs, and the length test lets a '%' at the very end through without
        // reading past it.
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's') {
            if (next < 4) {
                out += *args[next];
            }
            // Counts on even when the arguments have run out, so that later placeholders vanish
            // from the text too.
            ++next;
            // Steps over the 's'; the loop's own increment then moves past the pair.
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

// In the combat types t2 is the one who acts and t3 the one acted upon, while t1 is the name of a
// skill or item, or the only argument of the simpler types. A new pattern whose placeholders
// follow another order needs its own case here.
std::string CMessageText::compose(int type, const std::string& t1, const std::string& t2,
                                  const std::string& t3, const std::string& /*t4*/,
                                  const Action& action) {
    std::string text;
    switch (type) {
        // For these three types the skill or item name comes from action.name, and t1 is not read.
        case MESSAGE_TYPE_ACTION:
            text = composeAction(t2, t3, action);
            break;
        case MESSAGE_TYPE_ACTOR_DEAD:
            text = composeActorDead(t2, t3, action);
            break;
        case MESSAGE_TYPE_TARGET_DEAD:
            text = composeTargetDead(t2, t3, action);
            break;
        // Types whose arguments are not simply t1, t2, ... in order.
        case MESSAGE_TYPE_TAVERN_HIRE_ASK:
            // The pattern names the person first and the class second, the reverse of the
            // parameters: t1 "Medic" and t2 "Bob" give "'Bob' is 'Medic'. Hire him?"
            text = fill(pattern(type), t2, t1);
            break;
        case MESSAGE_TYPE_USED_SKILL:
        case MESSAGE_TYPE_USED_ITEM:
            // The actor goes first, then the skill or item, then the target: t1 "Fire", t2 "Hero",
            // t3 "Rat" give "[Hero] used [Fire] to [Rat]."
            text = fill(pattern(type), t2, t1, t3);
            break;
        // These lines name only the one whose turn it is, and that name is in t2. Letting them
        // fall to the default would print t1 in its place.
        case MESSAGE_TYPE_TURN:
        case MESSAGE_TYPE_DEFEND:
        case MESSAGE_TYPE_TRY_ESCAPE:
        case MESSAGE_TYPE_ESCAPE_FAILED:
        case MESSAGE_TYPE_STUNNED:
            text = fill(pattern(type), t2);
            break;
        case MESSAGE_TYPE_ATTACKED:
        case MESSAGE_TYPE_AVOIDED:
            text = fill(pattern(type), t2, t3);
            break;
        // Unknown numbers land here as well: pattern() gives "" for them, and filling that leaves
        // the text empty.
        default:
            // Everything else reads t1 (if it has a "%s" at all).
            text = fill(pattern(type), t1);
            break;
    }
    // The limit is in characters, so the text may take more than kMaxLength bytes. Exactly 1023
    // characters stay whole; 1024 lose the last one.
    if (Utf8Text::countCharacters(text) > kMaxLength) {
        // prefix() returns a view into text itself. The explicit std::string copies those bytes
        // before the assignment replaces the buffer they lie in.
        text = std::string(Utf8Text::prefix(text, kMaxLength));
    }
    return text;
}

std::string CMessageText::compose(int type, const std::string& t1, const std::string& t2,
                                  const std::string& t3, const std::string& t4) {
    // A default Action has kind None, so the action-driven types give an empty line when called
    // this way.
    return compose(type, t1, t2, t3, t4, Action());
}

CMessageText::Lines CMessageText::splitLines(const std::string& text) {
    // Counted in characters, so a letter is never cut in two between the lines.
    const std::size_t cut = Utf8Text::offsetOfCharacter(text, kLineLength);
    return {text.substr(0, cut), text.substr(cut)};
}
