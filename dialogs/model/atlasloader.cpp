#include "dialogs/model/atlasloader.h"

#include <QMetaObject>
#include <utility>

namespace zn {

AtlasLoader::AtlasLoader(LoadFunction load) : load_(std::move(load)) {}

AtlasLoader::~AtlasLoader() {
    // Before the object goes: the thread posts its result to it.
    worker_.request_stop();
    if (worker_.joinable()) worker_.join();
}

void AtlasLoader::Start() {
    if (loading_ || !held_.expired()) return;
    loading_ = true;
    // The last load's thread has posted its result by now, and ends at once.
    if (worker_.joinable()) worker_.join();
    worker_ = std::jthread([this](std::stop_token stop) {
        Atlas atlas = load_ ? load_(stop) : Atlas();
        if (stop.stop_requested()) return;
        auto loaded = std::make_shared<const LoadedAtlas>(std::move(atlas));
        QMetaObject::invokeMethod(
            this, [this, loaded = std::move(loaded)] { Finish(loaded); }, Qt::QueuedConnection);
    });
}

void AtlasLoader::Finish(std::shared_ptr<const LoadedAtlas> atlas) {
    loading_ = false;
    held_ = atlas;
    emit Loaded(std::move(atlas));
}

}  // namespace zn
