/*
 * Forwards to the given world or its own system_; only with system_ does the beep ring the
 * desktop's bell.
 */
#include "ui/window_seams.h"

#include <utility>

#include "ui/access/desktop_bell.h"

namespace marvolt {

WindowSeams::WindowSeams(Seams* world, std::function<void()> changed)
    : world_(world ? world : &system_), changed_(std::move(changed)) {}

void WindowSeams::Beep() {
    if (world_ == &system_) RingDesktopBell();
    else world_->Beep();
}

void WindowSeams::Changed() {
    world_->Changed();
    changed_();
}

} // namespace marvolt
