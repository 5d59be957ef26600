// toNumber and formatFixed: any text reads as a finite number or not at all;
// every shown text reads back, within half a unit of its last decimal plus
// what taking the value at 15 significant digits first may add.

#include "engine/number_text.h"
#include "fuzz_input.h"

#include <cstdio>
#include <cstdlib>

using namespace tovrane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    const bool asText = input.byte() & 1;
    const int decimals = 2 + input.byte() % 3;

    double value = 0;
    if (asText) {
        const std::optional<double> read = toNumber(input.rest());
        if (!read)
            return 0;
        FUZZ_ASSERT(std::isfinite(*read));
        value = *read;
    } else {
        value = input.number();
        if (!std::isfinite(value))
            return 0;
    }

    const std::string text = formatFixed(value, decimals);
    const std::optional<double> back = toNumber(text);
    FUZZ_ASSERT(back.has_value());
    const std::size_t point = text.find('.');
    FUZZ_ASSERT(point != std::string::npos && text.size() - point - 1 == std::size_t(decimals));
    const double tolerance = std::pow(10.0, -decimals) / 2 + std::fabs(value) * 1e-14;
    FUZZ_ASSERT(std::fabs(*back - value) <= tolerance);

    // A shown result reads back as formatFixed's text does, except so near
    // the largest double that 15 digits round past it.
    const ShownNumber shown = formatShown(value, decimals);
    if (shown.value) {
        FUZZ_ASSERT(shown.text == text);
        FUZZ_ASSERT(shown.value == back);
    } else {
        FUZZ_ASSERT(std::fabs(value) >= 1.797693134862315e308);
    }
    return 0;
}
