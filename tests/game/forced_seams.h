#pragma once
// Seams for tests: dice forced roll by roll, an instant clock that moves only
// when the game sleeps, and a count of beeps and repaint requests.
#include <deque>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/seams.h"

namespace marvolt::test {

class ForcedSeams : public Seams {
public:
    // The next roll shows these dice; every one of its eight frames per die shows the face too.
    void Force(int die1, int die2) { rolls_.emplace_back(die1, die2); }

    float NextRandom() override {
        if (frame_ == 0 && !rolls_.empty()) {
            current_ = rolls_.front();
            rolls_.pop_front();
        }
        const int face = frame_ < 8 ? current_.first : current_.second;
        frame_ = (frame_ + 1) % 16;
        return (static_cast<float>(face) - 0.5f) / 6.0f;
    }
    void ReseedFromClock() override { ++reseeds; }
    // A pause that polls the clock without sleeping, or asks for a sleep no die frame
    // needs, would hang a test on this clock; it is stopped with an exception instead.
    double SecondsSinceMidnight() override {
        if (++readsSinceSleep_ > 1000) throw std::runtime_error("the clock is read over and over without a sleep");
        return now;
    }
    void Sleep(double seconds) override {
        readsSinceSleep_ = 0;
        if (seconds > 1.0) throw std::runtime_error("a sleep of " + std::to_string(seconds) + " s");
        ++sleeps;
        now += seconds;
        if (now >= 86400.0) now -= 86400.0;
    }
    void Beep() override { ++beeps; }
    void Changed() override { ++changes; }

    double now = 12 * 3600.0;
    int beeps = 0, changes = 0, sleeps = 0, reseeds = 0;

private:
    std::deque<std::pair<int, int>> rolls_;
    std::pair<int, int> current_{5, 5};
    int frame_ = 0;
    int readsSinceSleep_ = 0;
};

} // namespace marvolt::test
