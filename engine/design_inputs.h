#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tovrane {

// The texts of the fourteen input controls for one check, exactly as the
// controls show them (untrimmed). Each field is named after its control.
struct DesignInputs {
    std::string vv;  // design shear force V, kN
    std::string fyv; // design strength of stirrups and bent-up bars, N/mm²
    std::string c;   // concrete grade, the number after "C"
    std::string b;   // beam width, mm
    std::string h;   // beam height, mm
    std::string a;   // tension bars' resultant to the near face, mm
    std::string hf;  // tension-zone flange height, mm (0: none)
    std::string hff; // compression-zone flange height hf′, mm (0: none)
    std::string n;   // stirrup legs
    std::string d;   // stirrup diameter, mm
    std::string s;   // stirrup spacing, mm
    std::string asb; // bent-up bar area, mm² (0: none)
    std::string sb;  // bend angle of the bent-up bars, degrees
    std::string aa;  // concentrated load to the edge of the support, mm

    bool operator==(const DesignInputs&) const = default;
};

// The same inputs once converted, in the units of the comments above. The
// number type is double, or Traced when the check writes its working.
template <class Num> struct BasicInputNumbers {
    Num vv{}, fyv{}, c{}, b{}, h{}, a{}, hf{}, hff{};
    Num n{}, d{}, s{}, asb{}, sb{}, aa{};
};
using InputNumbers = BasicInputNumbers<double>;

// One field by name, for the front ends that address inputs by name.
struct InputField {
    std::string_view name;
    std::string DesignInputs::*text;
    double InputNumbers::*number;
};

inline constexpr std::array<InputField, 14> kInputFields{{
    {"vv", &DesignInputs::vv, &InputNumbers::vv},
    {"fyv", &DesignInputs::fyv, &InputNumbers::fyv},
    {"c", &DesignInputs::c, &InputNumbers::c},
    {"b", &DesignInputs::b, &InputNumbers::b},
    {"h", &DesignInputs::h, &InputNumbers::h},
    {"a", &DesignInputs::a, &InputNumbers::a},
    {"hf", &DesignInputs::hf, &InputNumbers::hf},
    {"hff", &DesignInputs::hff, &InputNumbers::hff},
    {"n", &DesignInputs::n, &InputNumbers::n},
    {"d", &DesignInputs::d, &InputNumbers::d},
    {"s", &DesignInputs::s, &InputNumbers::s},
    {"asb", &DesignInputs::asb, &InputNumbers::asb},
    {"sb", &DesignInputs::sb, &InputNumbers::sb},
    {"aa", &DesignInputs::aa, &InputNumbers::aa},
}};

std::optional<InputField> findInputField(std::string_view name);

// The texts a fresh window opens with: every list at its first shown entry,
// no shear force typed yet.
DesignInputs openingInputs();

} // namespace tovrane
