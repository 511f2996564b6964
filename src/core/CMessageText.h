#pragma once

#include <string>

#include "core/MessageType.h"

// Composes the game's one-line message texts. Pure: no screen, no catalogue. The screens'
// message lines show what compose() returns; the combat rules use it for the playback texts.
//
// The three action-driven types (MESSAGE_TYPE_ACTION, _ACTOR_DEAD, _TARGET_DEAD) need to know
// what the action was and the name of its skill or item; the caller looks those up (combat
// has the catalogues) and passes them as an Action.
class CMessageText {
public:
    enum class ActionKind {
        None,         // any other action: the line stays empty
        Attack,
        SkillSingle,  // a skill of range single
        SkillAll,     // a skill of range all
        Item,
    };

    struct Action {
        ActionKind kind = ActionKind::None;
        std::string name;  // the skill's or item's catalogue name
    };

    // Longest text a message line is given; longer compositions are cut.
    static constexpr std::size_t kMaxLength = 1023;
    // Characters that fit on the first message line.
    static constexpr std::size_t kLineLength = 30;

    // The text of `type` with its "%s" filled from t1..t4 as each type prescribes (t4 is read by
    // no type). Names are inserted verbatim, never interpreted. Unknown types give "".
    static std::string compose(int type, const std::string& t1, const std::string& t2,
                               const std::string& t3, const std::string& t4, const Action& action);
    // The same for types that read no action.
    static std::string compose(int type, const std::string& t1 = "", const std::string& t2 = "",
                               const std::string& t3 = "", const std::string& t4 = "");

    // The fixed text pattern of a type (with its "%s"), or "" for empty and action-driven types.
    static const char* pattern(int type);

    // Fills each "%s" of `pattern` in order with the next argument (missing ones give "").
    static std::string fill(const std::string& pattern, const std::string& a1 = "",
                            const std::string& a2 = "", const std::string& a3 = "",
                            const std::string& a4 = "");

    struct Lines {
        std::string first;
        std::string second;
    };
    // How a text is spread over the two message lines: under 30 characters all on line 1 and
    // line 2 empty; otherwise the first 30 on line 1 and the whole rest on line 2 (no wrapping).
    static Lines splitLines(const std::string& text);
};
