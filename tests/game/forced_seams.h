#pragma once
// Seams for tests: dice forced roll by roll, an instant clock that moves only
// when the game sleeps, and a count of beeps and repaint requests.
#include <deque>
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
    double SecondsSinceMidnight() override { return now; }
    void Sleep(double seconds) override {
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
};

} // namespace marvolt::test
