#include <chrono>
#include <ctime>
#include <thread>

#include "seams.h"
#include "splitmix64.h"

namespace marvolt {

namespace {

unsigned long long NowTicks() {
    return static_cast<unsigned long long>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}


} // namespace

SystemSeams::SystemSeams() : state_(NowTicks()) {}

float SystemSeams::NextRandom() {
    // 24 random bits make every float in [0, 1) on a 2^-24 grid equally likely.
    return static_cast<float>(SplitMix64Next(state_) >> 40) * (1.0f / 16777216.0f);
}

void SystemSeams::ReseedFromClock() {
    // Stirs the clock into the state rather than replacing it, so two reseeds
    // within one clock tick still give different faces.
    state_ ^= NowTicks();
    SplitMix64Next(state_);
}

double SystemSeams::SecondsSinceMidnight() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto whole = floor<seconds>(now);
    const std::time_t t = system_clock::to_time_t(whole);
    std::tm local{};
    localtime_r(&t, &local);
    const double subsecond = duration<double>(now - whole).count();
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + subsecond;
}

void SystemSeams::Sleep(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

} // namespace marvolt
