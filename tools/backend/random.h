#pragma once

// Random is the one source of chance in the level generator. It is a small counter-based
// generator of our own, not a standard distribution, so that the same key gives the same level
// on every build and every machine.

#include <cstdint>
#include <string_view>

namespace backend {

// 64-bit FNV-1a of text: turns an object key into the seed of everything drawn for it.
constexpr uint64_t SeedOf(std::string_view text) {
    uint64_t hash = 14695981039346656037ull;
    for (char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

class Random {
public:
    explicit Random(uint64_t seed) : _state(seed) {}

    uint64_t Next() {
        // SplitMix64: every state gives a well-mixed output, so nearby seeds draw unrelated levels.
        uint64_t z = (_state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }

    // In [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    double Between(double low, double high) { return low + (high - low) * Unit(); }
    // In [0, count); 0 when count is 0.
    int Below(int count) {
        return count <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(count));
    }
    bool Chance(double probability) { return Unit() < probability; }

    // A generator of its own for a part of the work, so that drawing more in one part does not
    // change what another part draws.
    Random Fork(std::string_view purpose) { return Random(Next() ^ SeedOf(purpose)); }

private:
    uint64_t _state;
};

}  // namespace backend
