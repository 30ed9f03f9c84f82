// Shown first, kept second: a failing disk never costs the user a tape line.
#include "tape/kept_tape.h"

namespace tavrel {

// Emptying the shared slot disables any flush still queued. The pending lines are then written
// right away so they are not lost.
KeptTapeSurface::~KeptTapeSurface() {
    *self_ = nullptr;
    flush();
}

void KeptTapeSurface::append(std::string_view text) {
    shown_.append(text);
    if (!store_) return;
    pending_ += text;
    if (!defer) {
        flush();
        return;
    }
    // Only one deferred flush is queued per batch. Later appends in the same step only add to
    // pending_.
    if (flushQueued_) return;
    flushQueued_ = true;
    defer([weak = std::weak_ptr<KeptTapeSurface*>(self_)] {
        auto self = weak.lock();
        if (!self || !*self) return;
        (*self)->flushQueued_ = false;
        (*self)->flush();
    });
}

void KeptTapeSurface::flush() {
    if (pending_.empty()) return;
    const std::string lines = std::move(pending_);
    pending_.clear();
    // A failed write drops the store, so all later appends are only shown.
    if (store_ && !store_->append(lines)) failed();
}

void KeptTapeSurface::clearText() {
    shown_.clearText();
    pending_.clear();
    if (store_ && !store_->clear()) failed();
}

void KeptTapeSurface::failed() {
    const std::string reason = store_->error();
    store_.reset();
    if (onFailure) onFailure(reason);
}

}  // namespace tavrel
