#pragma once
// What the rules need from the world, and nothing more. The window plugs in the
// real clock, random source, beep and painting; tests plug in forced dice, an
// instant clock and a beep counter.
#include <cstdint>

namespace marvolt {

class Seams {
public:
    virtual ~Seams() = default;

    // A uniform value in [0, 1).
    virtual float NextRandom() = 0;
    // Reseed the random source from the clock, after every die frame.
    virtual void ReseedFromClock() = 0;
    // Seconds since midnight, with sub-second resolution.
    virtual double SecondsSinceMidnight() = 0;
    // Wait about that long without using the processor; may return early.
    virtual void Sleep(double seconds) = 0;
    virtual void Beep() = 0;
    // The model changed in a way the player should see now (a die frame before its pause).
    virtual void Changed() = 0;
};

// The real clock, random source and sleep, from the standard library.
// Beep and Changed do nothing here: a front end overrides them.
class SystemSeams : public Seams {
public:
    SystemSeams();
    float NextRandom() override;
    void ReseedFromClock() override;
    double SecondsSinceMidnight() override;
    void Sleep(double seconds) override;
    void Beep() override {}
    void Changed() override {}

private:
    std::uint64_t state_;
};

} // namespace marvolt
