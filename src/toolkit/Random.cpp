/*
 * Supplies the random numbers and picks their source. Random() returns the source set by
 * SetRandomSource, or else one engine built on first use and shared by later calls.
 * SeedForActivation seeds that source, or one passed in, from SeedOverride() if it is set and from
 * the clock otherwise. These are unlocked function-local statics.
 */
#include "Random.h"

#include <chrono>

namespace zenoval {

std::uint32_t EngineRandom::Below(std::uint32_t n) {
    if (n <= 1) return 0;
    // Lemire's multiply-and-reject: uniform over 0 .. n - 1.
    std::uint64_t x = engine_() >> 32;
    std::uint64_t m = x * n;
    auto low = static_cast<std::uint32_t>(m);
    if (low < n) {
        // This is 2^32 mod n, the count of low halves to reject. For n = 3 it is 1, so only low =
        // 0 draws again and each result keeps 1431655765 values of x. It is below n, so low >= n
        // needs no division.
        const std::uint32_t threshold = static_cast<std::uint32_t>(-n) % n;
        while (low < threshold) {
            x = engine_() >> 32;
            m = x * n;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::uint32_t>(m >> 32);
}

std::uint32_t ScriptedRandom::Below(std::uint32_t n) {
    // Counts calls, including those that return 0 early; seeding does not reset it.
    ++drawn_;
    if (values_.empty() || n == 0) return 0;
    const std::uint32_t v = values_[next_];
    next_ = (next_ + 1) % values_.size();
    return v % n;
}

namespace {
EngineRandom& ProgramEngine() {
    static EngineRandom engine;
    return engine;
}
RandomSource*& Current() {
    static RandomSource* source = nullptr;
    return source;
}
}  // namespace

RandomSource& Random() {
    RandomSource* s = Current();
    return s ? *s : ProgramEngine();
}

void SetRandomSource(RandomSource* source) { Current() = source; }

std::optional<std::uint64_t>& SeedOverride() {
    static std::optional<std::uint64_t> seed;
    return seed;
}

std::uint64_t ClockSeed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

void SeedForActivation(RandomSource& source) { source.Seed(SeedOverride() ? *SeedOverride() : ClockSeed()); }

void SeedForActivation() { SeedForActivation(Random()); }

}  // namespace zenoval
