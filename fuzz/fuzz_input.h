#pragma once

// Takes a fuzzer's bytes apart. Coverage alone does not steer a fuzzer into
// narrow numeric ranges, so besides texts the harnesses draw doubles
// directly: raw bit patterns, and values at the edges of the double range
// and on the ties of the shown decimals.

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace tovrane::fuzz {

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : bytes_(reinterpret_cast<const char*>(data), size)
    {
    }

    bool empty() const { return bytes_.empty(); }

    std::uint8_t byte()
    {
        if (bytes_.empty())
            return 0;
        const auto value = static_cast<std::uint8_t>(bytes_.front());
        bytes_.remove_prefix(1);
        return value;
    }

    // A text up to the next NUL byte (or the end).
    std::string text()
    {
        const std::size_t end = std::min(bytes_.find('\0'), bytes_.size());
        std::string out(bytes_.substr(0, end));
        bytes_.remove_prefix(std::min(end + 1, bytes_.size()));
        return out;
    }

    std::string rest()
    {
        std::string out(bytes_);
        bytes_ = {};
        return out;
    }

    // A double chosen by the next byte: a raw bit pattern, a value near an
    // edge of the range, or a value on or next to a shown tie.
    double number()
    {
        static constexpr std::array<double, 10> kEdges{
            std::numeric_limits<double>::max(),
            std::numeric_limits<double>::min(),
            std::numeric_limits<double>::denorm_min(),
            std::numeric_limits<double>::epsilon(),
            1e308,
            1e-308,
            4e15, // where formatFixed changes method
            1e-8,
            0.0,
            1.0,
        };
        const std::uint8_t how = byte();
        switch (how % 4) {
        case 0: {
            std::uint64_t bits = 0;
            for (int i = 0; i < 8; ++i)
                bits = bits << 8 | byte();
            double value = 0;
            std::memcpy(&value, &bits, sizeof value);
            return value;
        }
        case 1: {
            // An edge, nudged by a few units in the last place.
            double value = kEdges[byte() % kEdges.size()];
            for (int steps = byte() % 4; steps > 0; --steps)
                value = std::nextafter(value, how & 0x80 ? 0.0 : HUGE_VAL);
            return how & 0x40 ? -value : value;
        }
        case 2: {
            // A tie of two or four decimals: (k + 0.5) / 10^d, and its neighbours.
            const double whole = (byte() << 16 | byte() << 8 | byte()) + 0.5;
            const double tie = whole / (how & 0x10 ? 100.0 : 10000.0);
            const int side = byte() % 3;
            return side == 0 ? tie : std::nextafter(tie, side == 1 ? 0.0 : HUGE_VAL);
        }
        default:
            return static_cast<double>(static_cast<std::int8_t>(byte())) *
                   std::pow(10.0, static_cast<int>(byte() % 40) - 20);
        }
    }

    // A number written as a user might type it, or the shortest exact text.
    std::string numberText()
    {
        const double value = number();
        char buffer[64];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, written.ptr);
    }

private:
    std::string_view bytes_;
};

// Stops the fuzzer with a message when a property fails.
#define FUZZ_ASSERT(condition)                                                                     \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "property failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

} // namespace tovrane::fuzz
