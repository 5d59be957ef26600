#pragma once

#include <string>
#include <string_view>

namespace tovrane::book {

// Text made safe to stand in HTML content or in a quoted attribute.
std::string escapeHtml(std::string_view text);

// A symbol or a formula with the subscripts of the code's notation:
// "fc × b × h0" becomes f<sub>c</sub> × b × h<sub>0</sub>. Escaped.
std::string notationHtml(std::string_view text);

} // namespace tovrane::book
