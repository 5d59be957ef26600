#pragma once

#include "engine/design_inputs.h"
#include "fuzz_input.h"

namespace tovrane::fuzz {

// The window's opening inputs with V 150 kN, T 20 kN·m, N 500 kN and Hn 3 m;
// each field keeps that text, or takes a fuzzed text or number.
inline DesignInputs fuzzedInputs(FuzzInput& input)
{
    DesignInputs inputs = openingInputs();
    inputs.vv = "150";
    inputs.t = "20";
    inputs.nn = "500";
    inputs.hn = "3000";
    for (const InputField& field : kInputFields) {
        const std::uint8_t how = input.byte();
        if (how % 3 == 1)
            inputs.*field.text = input.text();
        else if (how % 3 == 2)
            inputs.*field.text = input.numberText();
    }
    return inputs;
}

} // namespace tovrane::fuzz
