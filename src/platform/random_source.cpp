#include "platform/random_source.h"

#include <chrono>
#include <stdexcept>

namespace virav {

SeededRandom::SeededRandom(std::optional<std::uint64_t> fixedSeed) : fixedSeed_(fixedSeed) {
    Reseed();
}

void SeededRandom::Reseed() {
    if (fixedSeed_) {
        engine_.seed(*fixedSeed_ * 1000003u + reseeds_++);
        return;
    }
    // The clock alone can repeat within one tick; the counter keeps consecutive reseeds apart.
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<std::uint64_t>(now) ^ (reseeds_++ * 0x9E3779B97F4A7C15ull));
}

double SeededRandom::Next() {
    // 53 random bits scaled by hand, so that the same seed gives the same numbers with every standard
    // library.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

double ScriptedRandom::Next() {
    if (next_ >= values_.size()) {
        throw std::logic_error("ScriptedRandom: no numbers left");
    }
    return values_[next_++];
}

}  // namespace virav
