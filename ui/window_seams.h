#pragma once
// The main window's link to the world: dice, clock and sleep from `world` (or the real
// ones), the beep to the desktop's bell, and each change the game shows at once (a die
// frame) handed to the window as it happens.
#include <functional>

#include "game/seams.h"

namespace marvolt {

class WindowSeams : public Seams {
public:
    // `world` null means the real clock and dice and the desktop's bell; else it must
    // outlive these seams. `changed` hears every change after `world` has.
    WindowSeams(Seams* world, std::function<void()> changed);

    float NextRandom() override { return world_->NextRandom(); }
    void ReseedFromClock() override { world_->ReseedFromClock(); }
    double SecondsSinceMidnight() override { return world_->SecondsSinceMidnight(); }
    void Sleep(double seconds) override { world_->Sleep(seconds); }
    void Beep() override;
    void Changed() override;

private:
    SystemSeams system_;
    Seams* world_;
    std::function<void()> changed_;
};

} // namespace marvolt
