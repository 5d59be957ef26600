#include "engine/messages.h"

#include "engine/shown_text.h"

namespace tovrane::warning {

std::string notANumber(std::string_view field, std::string_view text)
{
    return "Dear！" + std::string(field) + " 的输入“" + shownText(text) +
           "”不是有效数字，请您检查！";
}

std::string zeroDivisor(std::string_view field)
{
    return "Dear！" + std::string(field) + " 不能为 0，无法计算，请您检查！";
}

} // namespace tovrane::warning
