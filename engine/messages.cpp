#include "engine/messages.h"

#include "engine/shown_text.h"

namespace tovrane::warning {

std::string notANumber(std::string_view field, std::string_view text)
{
    return "Dear！" + std::string(field) + " 的输入“" + shownText(text) +
           "”不是有效数字，请您检查！";
}

std::string notPositive(std::string_view field)
{
    return "Dear！" + std::string(field) + " 须大于 0，无法计算，请您检查！";
}

std::string notNegative(std::string_view field)
{
    return "Dear！" + std::string(field) + " 不能为负，无法计算，请您检查！";
}

std::string zeroDivisor(std::string_view field)
{
    return "Dear！" + std::string(field) + " 不能为 0，无法计算，请您检查！";
}

std::string inputsFileProblem(std::string_view path, std::size_t line, std::string_view what)
{
    return "Dear！输入文件“" + shownText(path) + "”第 " + std::to_string(line) + " 行：" +
           std::string(what) + "，请您检查！";
}

std::string inputsFileTooLarge(std::string_view path)
{
    return inputsFileProblem(path, 1, "文件过大，不是输入文件");
}

std::string inputsFileUnreadable(std::string_view path, std::string_view reason)
{
    return "Dear！无法读取输入文件“" + shownText(path) + "”（" + shownText(reason) +
           "），请您检查！";
}

std::string inputsFileUnwritable(std::string_view path, std::string_view reason)
{
    return "Dear！无法保存输入文件“" + shownText(path) + "”（" + shownText(reason) +
           "），请您检查！";
}

} // namespace tovrane::warning
