#pragma once

#include <string>

#include "data/CFileResult.h"

// How fast fights play their turns.
enum class BattleSpeed {
    Normal,
    Fast,
};

// The player's settings: music volume, effect volume (percent, 0..100) and battle speed, with the
// text form they are kept in ("settings.txt" beside the profile):
//
//   music_volume=80
//   effect_volume=100
//   battle_speed=normal
//
// One `key=value` per line; blanks around either side and a carriage return at the line end are
// ignored, so are blank lines, lines starting with '#', and keys this game does not know (a later
// version's settings). A setting missing from the file keeps its default.
class CGameSettings {
public:
    static constexpr int kMinVolume = 0;
    static constexpr int kMaxVolume = 100;
    static constexpr int kVolumeStep = 10;  // one tap of - or + on the settings page
    static constexpr int kDefaultVolume = 100;
    static constexpr double kFastFactor = 2.0;
    // Longer than any file this game writes: anything bigger is not a settings file.
    static constexpr std::size_t kMaxFileSize = 4096;

    int getMusicVolume() const { return musicVolume_; }
    int getEffectVolume() const { return effectVolume_; }
    BattleSpeed getBattleSpeed() const { return battleSpeed_; }
    // Volumes are clamped to 0..100.
    void setMusicVolume(int percent);
    void setEffectVolume(int percent);
    void setBattleSpeed(BattleSpeed speed) { battleSpeed_ = speed; }

    // How many times faster than normal fights play: 1 at normal speed, 2 when fast.
    double battleSpeedFactor() const { return battleSpeed_ == BattleSpeed::Fast ? kFastFactor : 1.0; }

    // One step up or down, landing on a multiple of the step (55 goes to 60 or 50), within 0..100.
    static int louder(int percent);
    static int quieter(int percent);

    std::string serialise() const;

    // The settings read from a file's text. A fault (a line that is not `key=value`, a value out of
    // range or not understood, a setting given twice, a NUL byte, a file too big) makes the result
    // damaged: the first fault is reported with its line, and every setting it touched keeps its
    // default; the well-formed lines still count. problem is success when the text was sound.
    static CGameSettings parse(const std::string& text, const std::string& fileName, CFileResult& problem);

    bool operator==(const CGameSettings& other) const {
        return musicVolume_ == other.musicVolume_ && effectVolume_ == other.effectVolume_ &&
               battleSpeed_ == other.battleSpeed_;
    }
    bool operator!=(const CGameSettings& other) const { return !(*this == other); }

    static constexpr const char* kMusicVolumeKey = "music_volume";
    static constexpr const char* kEffectVolumeKey = "effect_volume";
    static constexpr const char* kBattleSpeedKey = "battle_speed";

private:
    int musicVolume_ = kDefaultVolume;
    int effectVolume_ = kDefaultVolume;
    BattleSpeed battleSpeed_ = BattleSpeed::Normal;
};
