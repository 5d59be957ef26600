/*
 * Builds the window's warning texts, each one string with the paths, names, reasons or codes
 * passed in spliced into fixed wording. Two private helpers turn a code point into UTF-8 and into
 * a named-character phrase, and both GBK messages use that phrase. familyRefusal gives no text
 * when offer(edition, family) is false, and otherwise words its reason by whether the family is
 * the seismic end.
 */
#include "form/window_texts.h"

#include "engine/check_family.h"
#include "engine/messages.h"

#include <cstdio>

namespace tovrane::form {
namespace {

// Encodes one code point as UTF-8 by its size. For example, U+00B2 is below 0x800, so it gives
// 0xC0|(0xB2>>6)=0xC2, then 0x80|(0xB2&0x3F)=0xB2.
std::string utf8(char32_t code)
{
    std::string text;
    // Each threshold is the first value that needs one more byte: 1 to 4 bytes in all.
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

// "字符“😀”（U+1F600）"
std::string namedCharacter(char32_t codePoint)
{
    // "%04X" pads to at least four digits, so U+00B2 prints "00B2" and U+1F600 prints "1F600".
    // Sixteen bytes hold any 32-bit value's eight digits plus the terminator.
    char hex[16];
    std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(codePoint));
    return "字符“" + utf8(codePoint) + "”（U+" + hex + "）";
}

} // namespace

std::string unrepresentableInReport(char32_t codePoint)
{
    return "Dear！" + namedCharacter(codePoint) + "无法以 GBK 编码写入计算书，请您修改后再保存！";
}

std::string unrepresentableInInputsFile(std::string_view path, char32_t codePoint)
{
    // The character phrase becomes the reason argument of warning::inputsFileUnwritable, so the
    // surrounding wording is that function's.
    return warning::inputsFileUnwritable(path, namedCharacter(codePoint) + "无法以 GBK 编码写入");
}

std::string reportMissing(std::string_view shownPath)
{
    // The path is shown as given and is not checked or quoted further.
    return "Dear！计算书“" + std::string(shownPath) +
           "”还不存在，请您先按“建立文本文件”或“保存数据”！";
}

std::string reportFolderMissing(std::string_view shownFolder, std::string_view shownPath)
{
    return "Dear！文件夹“" + std::string(shownFolder) + "”不存在，无法写入计算书“" +
           std::string(shownPath) + "”，请您先建立该文件夹！";
}

std::string reportNotAFile(std::string_view shownPath)
{
    return "Dear！计算书“" + std::string(shownPath) +
           "”不是普通文件（是文件夹、设备或管道），无法写入，请您检查！";
}

std::string reportUnwritable(std::string_view shownPath, std::string_view reason)
{
    return "Dear！无法写入计算书“" + std::string(shownPath) + "”（" + std::string(reason) +
           "），请您检查！";
}

std::string reportHoldsLines(std::string_view shownPath)
{
    return "Dear！计算书“" + std::string(shownPath) +
           "”中已有保存的计算结果，重新建立将把它们全部清除，请您确认是否清除并重新建立？";
}

std::string noTextEditor(std::string_view shownPath)
{
    // The editor lookup named here is xdg-mime's default for text/plain.
    return "Dear！系统没有设定打开文本文件的程序（xdg-mime 查不到 text/plain "
           "的默认程序），无法打开计算书“" +
           std::string(shownPath) + "”，请您安装或设定一个文本编辑器！";
}

std::string editorCannotStart(std::string_view editor, std::string_view shownPath)
{
    return "Dear！无法启动文本编辑器“" + std::string(editor) + "”打开计算书“" +
           std::string(shownPath) + "”，请您检查！";
}

std::string editorEnded(std::string_view editor, int exitCode, std::string_view shownPath)
{
    // The exit code is written as a decimal, so code 1 reads "状态 1".
    return "Dear！文本编辑器没有打开计算书（“" + std::string(editor) + "”结束于状态 " +
           std::to_string(exitCode) + "），计算书在“" + std::string(shownPath) +
           "”，请您用其他文本编辑器打开！";
}

std::string bookUnwritable(std::string_view path, std::string_view reason)
{
    return "Dear！无法保存计算书“" + std::string(path) + "”（" + std::string(reason) +
           "），请您检查！";
}

std::string pageReportPlace(std::string_view name)
{
    // This gives the place only, and callers wrap it in their own question or tooltip.
    return "浏览器中的 " + std::string(name);
}

std::string pageReportNotStored(std::string_view name)
{
    return "Dear！本浏览器不允许保存数据，计算书“" + std::string(name) +
           "”无法保存，请您检查浏览器设置！";
}

std::string pageReportUnreadable(std::string_view name)
{
    return "Dear！浏览器中保存的计算书“" + std::string(name) +
           "”不是本页写入的内容，无法读出，此次没有保存也没有下载，原内容保持不变；"
           "请您按“建立文本文件”重新建立计算书！";
}

std::string pageEditionNotKept(std::string_view title)
{
    return "Dear！浏览器无法保存数据（存储空间已满或不允许保存），所选规范 " + std::string(title) +
           " 只在本次访问中有效，请您检查浏览器设置！";
}

std::string pageSeismicGradeNotKept(std::string_view title)
{
    return "Dear！浏览器无法保存数据（存储空间已满或不允许保存），所选抗震等级“" +
           std::string(title) + "”只在本次访问中有效，请您检查浏览器设置！";
}

std::optional<std::string> familyRefusal(Edition edition, Family family)
{
    if (!offer(edition, family))
        return std::nullopt;
    // The edition title, the family's check title and the list of editions that offer the family
    // are all spliced into either wording.
    const std::string title(editionTitle(edition));
    const std::string choose = "，请选用 " + offeringTitles(family);
    const std::string check(familyRow(family).checkTitle);
    // A seismic grade is a choice of the window, not a check of its own.
    if (family == Family::SeismicEnd)
        return title + " 没有" + check + "条文" + choose;
    // Every family except the seismic end gets this wording, which says the program lacks that
    // check for the edition.
    return "本程序未包括 " + title + " 的" + check + choose;
}

} // namespace tovrane::form
