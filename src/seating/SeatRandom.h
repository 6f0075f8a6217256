#pragma once

#include <cstdint>
#include <random>
#include <vector>

// The random numbers of the seat orders: one generator, seeded once when it is made, so
// that two orders drawn one after the other differ and a seed repeats an order exactly.
class SeatRandom
{
public:
    explicit SeatRandom(std::uint32_t seed)
        : m_engine(seed)
    {
    }

    // A whole number below bound (bound > 0), every value equally likely.
    std::uint32_t Below(std::uint32_t bound);

    // Fisher-Yates: every order of the items equally likely.
    template <typename T>
    void Shuffle(std::vector<T>& items)
    {
        for (std::size_t i = items.size(); i > 1; --i)
            std::swap(items[i - 1], items[Below(std::uint32_t(i))]);
    }

private:
    std::mt19937 m_engine;
};
