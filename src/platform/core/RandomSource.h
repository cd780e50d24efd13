// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <random>

// Uniform values in [0, 1) at float resolution; seeded once per run.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void seed(std::uint64_t value) = 0;
    virtual float next() = 0;
};

class MersenneRandom : public RandomSource
{
public:
    void seed(std::uint64_t value) override;
    // 24 random bits scaled by 2^-24: every float step in [0, 1) and never 1.0 itself.
    float next() override { return static_cast<float>(m_engine() >> 8) * (1.0f / 16777216.0f); }

    // A seed from the high-resolution clock and the process id, so two copies started together differ.
    static std::uint64_t clockSeed();

private:
    std::mt19937 m_engine;
};
