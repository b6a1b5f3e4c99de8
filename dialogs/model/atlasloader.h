// The world atlas for the settings dialog's search, read and indexed on a
// thread of its own, with its names in every language: that takes some
// 300 ms, which the dialog must not wait for. The main window's model keeps
// the loader, so that it outlives every dialog: a load that a closed dialog
// leaves running ends on its own, and one still running when the program ends
// is stopped and waited for.
//
// The atlas is kept only while someone holds it (an open dialog): it takes
// some 23 MB, more than half again what the program holds otherwise, for a
// search used now and then; the next dialog loads it again, unseen.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <stop_token>
#include <thread>

#include "cities/atlas.h"
#include "cities/citysearch.h"

namespace zn {

// An atlas and its search index, made once and then only read, on any thread.
struct LoadedAtlas {
    explicit LoadedAtlas(Atlas loaded) : atlas(std::move(loaded)), index(atlas) {}
    LoadedAtlas(const LoadedAtlas&) = delete;
    LoadedAtlas& operator=(const LoadedAtlas&) = delete;

    const Atlas atlas;
    const AtlasSearchIndex index;
};

// Lives on the window's thread.
class AtlasLoader : public QObject {
    Q_OBJECT
public:
    // Runs on the loader's thread; it should end soon once `stop` is
    // requested (its atlas is then dropped).
    using LoadFunction = std::function<Atlas(std::stop_token stop)>;

    explicit AtlasLoader(LoadFunction load);
    // Stops a running load and waits for it.
    ~AtlasLoader() override;

    // Starts a load, unless one is running or the last one's atlas is still
    // held.
    void Start();
    // The last atlas loaded while someone holds it; null before, and once
    // its holders have let it go.
    std::shared_ptr<const LoadedAtlas> Current() const { return held_.lock(); }
    bool Loading() const noexcept { return loading_; }

signals:
    // A load has ended, found or not (Atlas::Problem). Emitted on the
    // window's thread; a receiver that keeps `atlas` holds it.
    void Loaded(std::shared_ptr<const zn::LoadedAtlas> atlas);

private:
    void Finish(std::shared_ptr<const LoadedAtlas> atlas);

    LoadFunction load_;
    std::weak_ptr<const LoadedAtlas> held_;
    bool loading_ = false;
    std::jthread worker_;  // last: it ends before the members it reads
};

}  // namespace zn
