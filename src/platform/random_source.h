#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace virav {

// Uniform numbers in [0, 1). The draw and the placement of correct answers reseed before each of their runs;
// a clock-seeded source makes every run different, a fixed seed makes a whole session reproducible.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual void Reseed() = 0;
    virtual double Next() = 0;
};

class SeededRandom final : public RandomSource {
  public:
    // Without a seed every reseed takes the clock; with one, reseeds step through seeds derived from it, so a
    // run with --seed N repeats exactly and successive reseeds still give different sequences.
    explicit SeededRandom(std::optional<std::uint64_t> fixedSeed = std::nullopt);
    void Reseed() override;
    double Next() override;

  private:
    std::optional<std::uint64_t> fixedSeed_;
    std::uint64_t reseeds_ = 0;
    std::mt19937_64 engine_;
};

// Plays back a fixed list of numbers, for tests that must steer a draw row by row. Running out is a test bug.
class ScriptedRandom final : public RandomSource {
  public:
    explicit ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {}
    void Reseed() override {}
    double Next() override;

  private:
    std::vector<double> values_;
    std::size_t next_ = 0;
};

}  // namespace virav
