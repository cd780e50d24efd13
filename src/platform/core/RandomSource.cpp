// SPDX-License-Identifier: MIT
#include "platform/core/RandomSource.h"

#include <chrono>
#include <unistd.h>

// Spreads a 64-bit seed over the generator's state, both halves counting, and derives such a seed
// from clock and process id.
void MersenneRandom::seed(std::uint64_t value)
{
    std::seed_seq seq{static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)};
    m_engine.seed(seq);
}

std::uint64_t MersenneRandom::clockSeed()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // The process id goes into the high bits.
    return static_cast<std::uint64_t>(ticks) ^ (static_cast<std::uint64_t>(::getpid()) << 40);
}
