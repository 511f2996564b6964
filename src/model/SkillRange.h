#pragma once

enum SkillRange : int {
    SKILL_RANGE_SINGLE = 0,  // one target
    SKILL_RANGE_ALL = 1,     // every member of the target side
};
