#pragma once

// Class of the hero, of a companion, and the class a skill belongs to. Stored as an integer
// in the data and save files; any integer read from a file is a valid value of this type.
enum Occupation : int {
    OCCUPATION_NONE = 0,  // an empty record; shown as "NULL"
    OCCUPATION_FIGHTER = 1,
    OCCUPATION_ARCHER = 2,
    OCCUPATION_MAGICIAN = 3,
    OCCUPATION_MEDIC = 4,
};

// The class's display name; "NULL" for class 0 and for values outside 1..4.
inline const char* getOccupationName(Occupation job) {
    switch (job) {
        case OCCUPATION_FIGHTER: return "Fighter";
        case OCCUPATION_ARCHER: return "Archer";
        case OCCUPATION_MAGICIAN: return "Magician";
        case OCCUPATION_MEDIC: return "Medic";
        default: return "NULL";
    }
}
