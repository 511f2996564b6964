/*
 * Turns the player's settings into key=value text and back, and keeps both volumes in range when
 * they are set or stepped. parse goes line by line over a settings object that begins with the
 * defaults, stores accepted values in it at once, and keeps the first fault for the caller while
 * reading goes on. Settings with a faulty line are put back to their defaults after the last line,
 * so the order of good and bad lines does not matter.
 */
#include "data/CGameSettings.h"

#include <algorithm>
#include <cstddef>

namespace {

std::string trim(const std::string& s) {
    const std::size_t begin = s.find_first_not_of(" \t\r");
    if (begin == std::string::npos) {
        return {};
    }
    // This search cannot come back empty, since begin already found a character to keep. For " a "
    // both positions are 1 and the length is 1.
    const std::size_t end = s.find_last_not_of(" \t\r");
    return s.substr(begin, end - begin + 1);
}

// A whole decimal number of at most three digits ("080" is 80), so that "1e2", "-5" and "50%" are
// refused rather than read as something else.
bool readVolume(const std::string& text, int& out) {
    // The length limit also bounds value at 999, so the arithmetic below cannot overflow.
    if (text.empty() || text.size() > 3) {
        return false;
    }
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    if (value > CGameSettings::kMaxVolume) {
        return false;
    }
    // out is written on success alone; a refused text leaves the caller's number as it was.
    out = value;
    return true;
}

int clampVolume(int percent) { return std::clamp(percent, CGameSettings::kMinVolume, CGameSettings::kMaxVolume); }

}  // namespace

void CGameSettings::setMusicVolume(int percent) { musicVolume_ = clampVolume(percent); }

void CGameSettings::setEffectVolume(int percent) { effectVolume_ = clampVolume(percent); }

int CGameSettings::louder(int percent) {
    const int v = clampVolume(percent);
    // The division drops the remainder: 55 gives 5, plus 1 is 6, so 60. From 100 the result is
    // 110, which the outer clamp brings back to 100.
    return clampVolume((v / kVolumeStep + 1) * kVolumeStep);
}

int CGameSettings::quieter(int percent) {
    const int v = clampVolume(percent);
    // Rounds up to a multiple first, then takes one step off: 55 goes to 60 and then 50, while 50
    // stays 50 and then becomes 40. From 0 the result is -10, clamped to 0.
    return clampVolume((v + kVolumeStep - 1) / kVolumeStep * kVolumeStep - kVolumeStep);
}

std::string CGameSettings::serialise() const {
    // The leading std::string makes each + a string append; two bare character pointers could not
    // be added.
    return std::string(kMusicVolumeKey) + "=" + std::to_string(musicVolume_) + "\n" + kEffectVolumeKey + "=" +
           std::to_string(effectVolume_) + "\n" + kBattleSpeedKey + "=" +
           (battleSpeed_ == BattleSpeed::Fast ? "fast" : "normal") + "\n";
}

CGameSettings CGameSettings::parse(const std::string& text, const std::string& fileName, CFileResult& problem) {
    problem = CFileResult::success();
    CGameSettings settings;
    if (text.size() > kMaxFileSize) {
        problem = CFileResult::failure(fileName, 0,
                                              "is larger than " + std::to_string(kMaxFileSize) +
                                                  " bytes (not a settings file)");
        return settings;
    }
    if (text.find('\0') != std::string::npos) {
        problem = CFileResult::failure(fileName, 0, "holds a NUL byte (not a settings file)");
        return settings;
    }
    // Keeps the first fault; later ones do not replace it, though their settings are still marked
    // bad.
    auto fault = [&](int line, const std::string& message) {
        if (problem.isOk()) {
            problem = CFileResult::failure(fileName, line, message);
        }
    };
    bool seenMusic = false;
    bool seenEffect = false;
    bool seenSpeed = false;
    // A setting whose line was faulty stays at its default even when another line gives it.
    bool badMusic = false;
    bool badEffect = false;
    bool badSpeed = false;
    std::size_t start = 0;
    int lineNumber = 0;
    // The <= gives a text without a final line break its last line: end becomes text.size(), start
    // moves past it and the loop stops. A text that ends in a line break yields one more empty
    // line, which is skipped.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string line = trim(text.substr(start, end - start));
        ++lineNumber;
        start = end + 1;
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            fault(lineNumber, "\"" + line + "\" is not a setting (key=value)");
            continue;
        }
        const std::string key = trim(line.substr(0, equals));
        // The first '=' splits the line, so "a=b=c" has the value "b=c".
        const std::string value = trim(line.substr(equals + 1));
        bool* seen = nullptr;
        bool* bad = nullptr;
        if (key == kMusicVolumeKey) {
            seen = &seenMusic;
            bad = &badMusic;
        } else if (key == kEffectVolumeKey) {
            seen = &seenEffect;
            bad = &badEffect;
        } else if (key == kBattleSpeedKey) {
            seen = &seenSpeed;
            bad = &badSpeed;
        } else {
            continue;  // a setting of a later version
        }
        // seen is set before the value is judged, so a good line after a bad one of the same key
        // also counts as a repeat.
        if (*seen) {
            fault(lineNumber, key + " is given twice");
            *bad = true;
            continue;
        }
        *seen = true;
        bool ok = true;
        if (key == kBattleSpeedKey) {
            if (value == "normal") {
                settings.battleSpeed_ = BattleSpeed::Normal;
            } else if (value == "fast") {
                settings.battleSpeed_ = BattleSpeed::Fast;
            } else {
                ok = false;
                fault(lineNumber, key + " must be normal or fast, not \"" + value + "\"");
            }
        } else {
            int volume = 0;
            if (readVolume(value, volume)) {
                (key == kMusicVolumeKey ? settings.musicVolume_ : settings.effectVolume_) = volume;
            } else {
                ok = false;
                fault(lineNumber, key + " must be a whole number from 0 to 100, not \"" + value + "\"");
            }
        }
        if (!ok) {
            *bad = true;
        }
    }
    const CGameSettings defaults;
    if (badMusic) settings.musicVolume_ = defaults.musicVolume_;
    if (badEffect) settings.effectVolume_ = defaults.effectVolume_;
    if (badSpeed) settings.battleSpeed_ = defaults.battleSpeed_;
    return settings;
}
