#pragma once

#include "data/CFileResult.h"
#include "data/CGameSettings.h"

// The settings of this run, read once from "settings.txt" in the writable directory (again when
// that directory changes, as between tests) and applied to the audio player. Any screen may ask.
//
// The combat screen runs its whole layer (turns, effects, waits) battleSpeedFactor() times faster
// through the engine's time scale, so a fast fight shows the same moments in the same order.
namespace game_settings {

const CGameSettings& current();
double battleSpeedFactor();

// The report of a damaged settings file found at loading (success otherwise), cleared once a change
// has been saved. The file itself is left as it was until then.
const CFileResult& loadProblem();

// Makes the settings current, applies them to the audio at once and writes the file. On a failed
// write the new settings still hold for this run; the result says why they could not be kept.
CFileResult change(const CGameSettings& settings);

// Sets the audio player's volumes from current() (reading the file first if needed).
void applyToAudio();

// Forgets what was read, so the next call reads the file again (tests).
void forget();

}  // namespace game_settings
