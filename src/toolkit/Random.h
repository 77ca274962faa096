#pragma once
// Where the simulations take their random whole numbers from. A simulation
// window is given its source (the program hands both windows its generator)
// and seeds it from the clock, or from a fixed seed given at start, each time
// it is activated; a test hands in a seeded engine or a scripted sequence
// instead. Numbers that only decorate (the pointer of the wheel's dialog)
// come from a source of their own, so they never shift a seeded run.
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace zenoval {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform whole number 0 .. n - 1 (n >= 1), without modulo bias.
    virtual std::uint32_t Below(std::uint32_t n) = 0;
    virtual void Seed(std::uint64_t seed) = 0;
};

class EngineRandom final : public RandomSource {
public:
    explicit EngineRandom(std::uint64_t seed = 1) : engine_(seed) {}
    std::uint32_t Below(std::uint32_t n) override;
    void Seed(std::uint64_t seed) override { engine_.seed(seed); }

private:
    std::mt19937_64 engine_;
};

// Hands out the given numbers in turn, from the start again after the last
// (each reduced below n, so a script of 0..359 fits any range). Seeding rewinds.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<std::uint32_t> values) : values_(std::move(values)) {}
    std::uint32_t Below(std::uint32_t n) override;
    void Seed(std::uint64_t) override { next_ = 0; }
    std::size_t Drawn() const { return drawn_; }

private:
    std::vector<std::uint32_t> values_;
    std::size_t next_ = 0;
    std::size_t drawn_ = 0;
};

// The source a simulation window uses when it was given none. SetRandomSource
// replaces it (nullptr: back to the program's own engine); the caller keeps
// ownership of what it hands in.
RandomSource& Random();
void SetRandomSource(RandomSource* source);

// A seed fixed for the whole run (the command line's --seed); without one
// every activation seeds from the clock.
std::optional<std::uint64_t>& SeedOverride();
// Seeds a source for a new activation: the fixed seed, or the clock.
void SeedForActivation(RandomSource& source);
// The same for the source of windows given none.
void SeedForActivation();
// A seed from the clock.
std::uint64_t ClockSeed();

}  // namespace zenoval
