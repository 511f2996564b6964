/*
 * Reports a sound the asset files lack, and stays silent without asset files or a Director.
 */
#include "frontend/engine/RecordingAudioPlayer.h"

#include "frontend/engine/AssetFiles.h"
#include "frontend/engine/Director.h"

namespace engine {

void RecordingAudioPlayer::check(const std::string& path) const {
    if (files_ && !files_->exists(path) && Director::exists()) Director::get().reportMissingAsset(path, files_->resolve(path));
}

}  // namespace engine
