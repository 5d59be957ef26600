#pragma once

#include "engine/design_inputs.h"
#include "fuzz_input.h"

namespace tovrane::fuzz {

// The window's opening inputs with V 150 kN; each field keeps its opening
// text, or takes a fuzzed text or number.
inline DesignInputs fuzzedInputs(FuzzInput& input)
{
    DesignInputs inputs = openingInputs();
    inputs.vv = "150";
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
