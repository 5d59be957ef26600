#pragma once

// Every text the engine shows the user, in one place. Fixed warnings are
// string constants; warnings that repeat an input are built by the functions
// at the end, which show the input so that it cannot pass for output.

#include <cstddef>
#include <string>
#include <string_view>

namespace tovrane::warning {

inline constexpr std::string_view kEnterShearForce = "Dear！请您输入V值！";
inline constexpr std::string_view kSectionLimit025 = "Dear！V≤0.25fcbh0 请您调整截面尺寸或砼强度！";
inline constexpr std::string_view kSectionLimit020 = "Dear！V≤0.2fcbh0 请您调整截面尺寸或砼强度！";
inline constexpr std::string_view kSectionLimitBetween = "Dear！请您调整截面尺寸或砼强度！";
inline constexpr std::string_view kDetailingSuffices = "Dear！请您按构造要求配筋即可！";
inline constexpr std::string_view kCapacityShort = "Dear！Vu<v 请您调整配筋！";
inline constexpr std::string_view kBelowMinimumRatio = "Dear！不满足最小配筋率的要求，请调整！";

// Inputs the formulas cannot take.
inline constexpr std::string_view kZeroEffectiveDepth =
    "Dear！h 与 a 相等，有效高度 h0 为 0，无法计算，请您检查！";
inline constexpr std::string_view kNegativeEffectiveDepth =
    "Dear！a 大于 h，有效高度 h0 为负，无法计算，请您检查！";
inline constexpr std::string_view kOutOfRange =
    "Dear！输入的数值过大，计算结果超出数值范围，请您检查！";

// "Dear！b 的输入“12a”不是有效数字，请您检查！"
std::string notANumber(std::string_view field, std::string_view text);

// "Dear！s 不能为 0，无法计算，请您检查！"
std::string zeroDivisor(std::string_view field);

// "Dear！ln 须大于 0，无法计算，请您检查！": a length that must be positive.
std::string notPositive(std::string_view field);
// "Dear！hf′ 不能为负，…"
std::string notNegative(std::string_view field);

// "Dear！输入文件“beam.csv”第 2 行：未知的列“width”，请您检查！"
std::string inputsFileProblem(std::string_view path, std::size_t line, std::string_view what);

// The same for a file larger than any inputs file (kLargestInputsFile),
// which is not read at all: said of its first line.
std::string inputsFileTooLarge(std::string_view path);

// "Dear！无法读取输入文件“beam.csv”（…），请您检查！"
std::string inputsFileUnreadable(std::string_view path, std::string_view reason);

// "Dear！无法保存输入文件“beam.csv”（…），请您检查！"
std::string inputsFileUnwritable(std::string_view path, std::string_view reason);

} // namespace tovrane::warning
