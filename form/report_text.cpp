#include "form/report_text.h"

#include <cstdio>

namespace tovrane::form {
namespace {

std::string utf8(char32_t code)
{
    std::string text;
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
    return text;
}

} // namespace

std::string reportDataLine(const ReportRow& line)
{
    std::string text;
    for (const std::string* piece : {&line.vv, &line.fyv, &line.c, &line.b, &line.h, &line.a,
                                     &line.vu, &line.psv, &line.psvmin}) {
        text += "  ";
        text += *piece;
    }
    if (!line.edition.empty())
        text += "  " + line.edition;
    return text;
}

std::string unrepresentableInReport(char32_t codePoint)
{
    char hex[16];
    std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(codePoint));
    return "Dear！字符“" + utf8(codePoint) + "”（U+" + hex +
           "）无法以 GBK 编码写入计算书，请您修改后再保存！";
}

std::string reportMissing(std::string_view shownPath)
{
    return "Dear！计算书“" + std::string(shownPath) +
           "”还不存在，请您先按“建立文本文件”或“保存数据”！";
}

} // namespace tovrane::form
