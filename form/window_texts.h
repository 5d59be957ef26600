#pragma once

// Texts the window's own commands show, beside the layout table, for both
// front ends: every warning ("Dear！…") of the window, its report and its
// books that the check itself does not give.

#include "engine/check_family.h"
#include "engine/edition.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tovrane::form {

// 计算过程 before any check has run, as HTML.
inline constexpr std::string_view kNoCheckYet =
    "<h2>计算过程</h2><p>还没有进行验算。请输入剪力设计值 V，"
    "按“一般矩形、T形和工字形梁”或“集中荷载作用下矩形梁”，"
    "这里即显示该次验算的计算书。</p>";

// The line atop 计算过程 and 配箍设计 while the inputs or the edition on
// screen are not those they show.
inline constexpr std::string_view kWorkingOutdated =
    "窗口中的输入或规范已改动，下面仍是上次验算的计算书；请重新验算。";
inline constexpr std::string_view kDesignOutdated =
    "窗口中的输入或规范已改动，下表仍按改动前的输入；请重新验算或再按 F3。";

// The line atop 计算过程 while a list of beams is open: what its PDF holds.
inline std::string listBookNote(std::size_t beams)
{
    return "已打开 " + std::to_string(beams) +
           " 根梁的列表：“保存为 PDF”写出整个列表的计算书，先是汇总，再是每根梁，"
           "各页页眉为该梁的构件名称。";
}

// 保存数据 writes nothing when the inputs on screen have no results: none
// was run, one stopped on its inputs, or an input changed since.
inline constexpr std::string_view kNoResultsToSave =
    "Dear！当前的输入还没有验算结果，请您先按验算按钮，再保存数据！";

// 保存数据 refuses a text with a line break: a report line is one line.
inline std::string lineBreakInReport(std::string_view control)
{
    return "Dear！" + std::string(control) + " 的输入含有换行，不能写入计算书，请您检查！";
}

// "Dear！字符“😀”（U+1F600）无法以 GBK 编码写入计算书，请您修改后再保存！"
std::string unrepresentableInReport(char32_t codePoint);

// 保存输入 of a list read in GBK, which has no code for a character of it:
// "Dear！无法保存输入文件“梁输入.csv”（字符“²”（U+00B2）无法以 GBK 编码写入），请您检查！"
std::string unrepresentableInInputsFile(std::string_view path, char32_t codePoint);

// The report's file, named as the system shows paths.
// "Dear！计算书“…”还不存在，请您先按“建立文本文件”或“保存数据”！"
std::string reportMissing(std::string_view shownPath);
std::string reportFolderMissing(std::string_view shownFolder, std::string_view shownPath);
// A folder, a device or a pipe at the report's place.
std::string reportNotAFile(std::string_view shownPath);
std::string reportUnwritable(std::string_view shownPath, std::string_view reason);
// 建立文本文件 over a report that holds more than its title block asks
// first; keeping the lines is the answer to Enter, Escape or closing it.
std::string reportHoldsLines(std::string_view shownPath);
inline constexpr std::string_view kKeepReportLines = "保留原有内容";
inline constexpr std::string_view kRecreateReport = "清除并重新建立";

// Why a file chosen to be written (the report, the inputs, a book) is left
// as it is, as a warning gives the reason in brackets.
inline constexpr std::string_view kNotARegularFile = "不是普通文件，是文件夹、设备或管道";
inline constexpr std::string_view kReadOnlyFile = "文件为只读";

// Opening the report in the system's text editor.
std::string noTextEditor(std::string_view shownPath);
std::string editorCannotStart(std::string_view editor, std::string_view shownPath);
std::string editorEnded(std::string_view editor, int exitCode, std::string_view shownPath);

// Why an edition does not offer a family's window and checks (the 抗震等级
// menu and F4 for the seismic end, F5 for shear and torsion), or nothing.
std::optional<std::string> familyRefusal(Edition edition, Family family);

// What F4 says before a grade is chosen.
inline constexpr std::string_view kNoSeismicGradeChosen =
    "尚未选择抗震等级：请在“抗震等级”菜单中选择一级至四级。";

// 计算过程's 保存为 PDF.
std::string bookUnwritable(std::string_view path, std::string_view reason);

// The browser page keeps its report, its edition, its seismic grade and its
// book's heading in the browser's storage, which a locked-down or full
// browser may refuse or hold something else in.
inline constexpr std::string_view kPageReportName = "Tovrane书.txt";
// "浏览器中的 Tovrane书.txt": the report named by its place, as a question
// about it and the report buttons' tooltips name it.
std::string pageReportPlace(std::string_view name);
// "Dear！本浏览器不允许保存数据，计算书“Tovrane书.txt”无法保存，请您检查浏览器设置！"
std::string pageReportNotStored(std::string_view name);
// What the storage holds under the report's key is not what the page wrote.
std::string pageReportUnreadable(std::string_view name);
// A choice kept for this visit only: the edition, by title, the grade.
std::string pageEditionNotKept(std::string_view title);
std::string pageSeismicGradeNotKept(std::string_view title);
inline constexpr std::string_view kPageHeadingNotKept =
    "Dear！浏览器无法保存数据（存储空间已满或不允许保存），"
    "计算书的工程名称、构件和计算人只在本次访问中有效，请您检查浏览器设置！";

} // namespace tovrane::form
