#include "engine/warning_catalogue.h"

#include <algorithm>

namespace tovrane {
namespace {

// clang-format off
constexpr std::array<WarningCatalogue, 3> kCatalogues{{
    {Edition::Gbj10_89,
     {warning::kSectionLimit025, warning::kSectionLimit020, warning::kSectionLimitBetween},
     warning::kDetailingSuffices,
     warning::kCapacityShort,
     warning::kBelowMinimumRatio,
     {}, {}, {}},
    {Edition::Gb50010_2002,
     {"Dear！不满足 V≤0.25βcfcbh0（GB 50010-2002 第 7.5.1 条），请您调整截面尺寸或砼强度！",
      "Dear！不满足 V≤0.2βcfcbh0（GB 50010-2002 第 7.5.1 条），请您调整截面尺寸或砼强度！",
      "Dear！V 超过按 hw/b 插值的截面限制（GB 50010-2002 第 7.5.1 条），请您调整截面尺寸或砼强度！"},
     "Dear！V≤Vc（GB 50010-2002 第 7.5.7 条），请您按构造要求配筋即可！",
     "Dear！Vu<V（GB 50010-2002 第 7.5.4 条），请您调整配筋！",
     "Dear！配箍率小于最小配箍率 0.24ft/fyv（GB 50010-2002 第 10.2.10 条），请调整！",
     "Dear！箍筋间距大于最大间距 {} mm（GB 50010-2002 表 10.2.10），请调整！",
     "Dear！箍筋直径小于最小直径 {} mm（GB 50010-2002 第 10.2.11 条），请调整！",
     "Dear！GB 50010-2002 中没有混凝土强度等级 C{}（C15～C80，级差 5），请您检查！"},
    {Edition::Gb50010_2010,
     {"Dear！不满足 V≤0.25βcfcbh0（GB 50010-2010 第 6.3.1 条），请您调整截面尺寸或砼强度！",
      "Dear！不满足 V≤0.2βcfcbh0（GB 50010-2010 第 6.3.1 条），请您调整截面尺寸或砼强度！",
      "Dear！V 超过按 hw/b 插值的截面限制（GB 50010-2010 第 6.3.1 条），请您调整截面尺寸或砼强度！"},
     "Dear！V≤Vc（GB 50010-2010 第 6.3.7 条），请您按构造要求配筋即可！",
     "Dear！Vu<V（GB 50010-2010 第 6.3.4 条），请您调整配筋！",
     "Dear！配箍率小于最小配箍率 0.24ft/fyv（GB 50010-2010 第 9.2.9 条），请调整！",
     "Dear！箍筋间距大于最大间距 {} mm（GB 50010-2010 表 9.2.9），请调整！",
     "Dear！箍筋直径小于最小直径 {} mm（GB 50010-2010 第 9.2.9 条），请调整！",
     "Dear！GB 50010-2010 中没有混凝土强度等级 C{}（C15～C80，级差 5），请您检查！"},
}};
// clang-format on

} // namespace

const WarningCatalogue& warningCatalogue(Edition edition)
{
    return *std::ranges::find(kCatalogues, edition, &WarningCatalogue::edition);
}

std::string filledIn(std::string_view text, std::string_view value)
{
    const std::size_t at = text.find("{}");
    if (at == std::string_view::npos)
        return std::string(text);
    std::string out(text.substr(0, at));
    out += value;
    out += text.substr(at + 2);
    return out;
}

} // namespace tovrane
