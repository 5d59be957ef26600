#include "book/section_drawing.h"

#include "engine/number_text.h"
#include "engine/traced.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace tovrane::book {
namespace {

// The drawing area, px.
constexpr double kLeft = 150, kTop = 20, kWidth = 200, kHeight = 240;

struct Section {
    double b, h, a, hf, hff; // mm
    int legs;
    double d, s; // mm, for the note
};

std::optional<Section> readSection(CheckKind kind, const DesignInputs& inputs)
{
    const auto read = [](const std::string& text) { return toNumber(text); };
    const auto b = read(inputs.b), h = read(inputs.h), a = read(inputs.a);
    auto hf = read(inputs.hf), hff = read(inputs.hff);
    const auto n = read(inputs.n), d = read(inputs.d), s = read(inputs.s);
    if (kind == CheckKind::Concentrated)
        hf = hff = 0.0;
    if (!b || !h || !a || !hf || !hff || !n || !d || !s)
        return std::nullopt;
    if (!(*b > 0 && *h > 0 && *a >= 0 && *a < *h && *hf >= 0 && *hff >= 0 && *hf + *hff < *h))
        return std::nullopt;
    // Absurd proportions would draw as a hairline; a section this slender is
    // a typing slip and is better left undrawn.
    if (*b / *h > 50 || *h / *b > 50)
        return std::nullopt;
    const int legs = std::clamp(static_cast<int>(std::lround(std::clamp(*n, 0.0, 12.0))), 0, 12);
    return Section{*b, *h, *a, *hf, *hff, legs, *d, *s};
}

// A coordinate with one decimal, with "." whatever the process's locale:
// a decimal comma would split the SVG's number lists.
std::string px(double value)
{
    char buffer[32];
    const std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    return std::string(buffer, written.ptr);
}

std::string mm(double value)
{
    return workingNumber(value);
}

// "h<tspan>0</tspan>" style labels.
std::string label(std::string_view symbol, std::string_view subscript, double value)
{
    std::string text(symbol);
    if (!subscript.empty())
        text +=
            "<tspan baseline-shift=\"sub\" font-size=\"9\">" + std::string(subscript) + "</tspan>";
    return text + " = " + mm(value);
}

class Svg {
public:
    void line(double x1, double y1, double x2, double y2, std::string_view style)
    {
        body_ += "<line x1=\"" + px(x1) + "\" y1=\"" + px(y1) + "\" x2=\"" + px(x2) + "\" y2=\"" +
                 px(y2) + "\" " + std::string(style) + "/>\n";
    }
    void text(double x, double y, std::string_view anchor, const std::string& content)
    {
        body_ += "<text x=\"" + px(x) + "\" y=\"" + px(y) + "\" text-anchor=\"" +
                 std::string(anchor) + "\">" + content + "</text>\n";
    }
    void raw(const std::string& element) { body_ += element; }

    // A dimension between two points on a vertical line at x, its text to
    // the side given.
    void verticalDimension(double x, double y1, double y2, bool textLeft, const std::string& what)
    {
        line(x, y1, x, y2, kDimension);
        line(x - 4, y1, x + 4, y1, kDimension);
        line(x - 4, y2, x + 4, y2, kDimension);
        text(textLeft ? x - 6 : x + 6, (y1 + y2) / 2 + 4, textLeft ? "end" : "start", what);
    }
    void horizontalDimension(double x1, double x2, double y, const std::string& what)
    {
        line(x1, y, x2, y, kDimension);
        line(x1, y - 4, x1, y + 4, kDimension);
        line(x2, y - 4, x2, y + 4, kDimension);
        text((x1 + x2) / 2, y + 16, "middle", what);
    }

    std::string finish(double width, double height) const
    {
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"section\" width=\"" + px(width) +
               "\" height=\"" + px(height) + "\" viewBox=\"0 0 " + px(width) + " " + px(height) +
               "\" font-size=\"12\">\n" + body_ + "</svg>\n";
    }

    static constexpr std::string_view kDimension = "stroke=\"#333\" stroke-width=\"0.8\"";

private:
    std::string body_;
};

} // namespace

std::string sectionSvg(CheckKind kind, const DesignInputs& inputs)
{
    return sectionDrawing(kind, inputs).svg;
}

SectionDrawing sectionDrawing(CheckKind kind, const DesignInputs& inputs)
{
    const std::optional<Section> section = readSection(kind, inputs);
    if (!section)
        return {};
    const auto [b, h, a, hf, hff, legs, d, s] = *section;

    // The flange width is no input of the check: it is drawn wide enough to
    // read as a flange and said to be schematic.
    const bool flanged = hf > 0 || hff > 0;
    const double flangeWidth = b + 2 * std::max({hf, hff, b / 2});
    const double overallWidth = flanged ? flangeWidth : b;
    const double scale = std::min(kWidth / overallWidth, kHeight / h);
    // Sizes at the edge of the double range cannot be brought to the page.
    if (!std::isfinite(scale) || !(scale > 0))
        return {};
    const double centre = kLeft + kWidth / 2;
    const auto X = [&](double fromCentre) { return centre + fromCentre * scale; };
    const auto Y = [&](double fromTop) { return kTop + fromTop * scale; };

    Svg svg;
    const double top = hff > 0 ? flangeWidth / 2 : b / 2;
    const double bottom = hf > 0 ? flangeWidth / 2 : b / 2;
    const double web = b / 2;
    const std::pair<double, double> outline[] = {
        {-top, 0},         {top, 0},         {top, hff},  {web, hff},
        {web, h - hf},     {bottom, h - hf}, {bottom, h}, {-bottom, h},
        {-bottom, h - hf}, {-web, h - hf},   {-web, hff}, {-top, hff},
    };
    std::string points;
    for (const auto& [x, y] : outline)
        points += px(X(x)) + "," + px(Y(y)) + " ";
    svg.raw("<polygon points=\"" + points +
            "\" fill=\"#eef2f7\" stroke=\"#000\" stroke-width=\"1.5\"/>\n");

    // The stirrup inside the web, its legs evenly spread, and the tension bars.
    const double cover = std::min({25.0, b / 6, h / 10});
    const double stirrupLeft = -web + cover, stirrupRight = web - cover;
    svg.raw("<rect x=\"" + px(X(stirrupLeft)) + "\" y=\"" + px(Y(cover)) + "\" width=\"" +
            px((stirrupRight - stirrupLeft) * scale) + "\" height=\"" +
            px((h - 2 * cover) * scale) +
            "\" rx=\"3\" fill=\"none\" stroke=\"#c00000\" stroke-width=\"1.5\"/>\n");
    for (int leg = 1; leg + 1 < legs; ++leg) {
        const double x = stirrupLeft + (stirrupRight - stirrupLeft) * leg / (legs - 1);
        svg.line(X(x), Y(cover), X(x), Y(h - cover), "stroke=\"#c00000\" stroke-width=\"1.2\"");
    }
    const double barY = Y(h - a);
    for (int bar = 0; bar < 3; ++bar) {
        const double x = stirrupLeft + (stirrupRight - stirrupLeft) * (0.15 + 0.35 * bar);
        svg.raw("<circle cx=\"" + px(X(x)) + "\" cy=\"" + px(barY) +
                "\" r=\"3.5\" fill=\"#000\"/>\n");
    }

    // Dimensions: b below, h and h0 on the left, hf′, hf and a on the right.
    const double right = X(overallWidth / 2);
    const double left = X(-overallWidth / 2);
    svg.horizontalDimension(X(-web), X(web), Y(h) + 18, label("b", "", b));
    svg.verticalDimension(left - 20, Y(0), Y(h), true, label("h", "", h));
    svg.verticalDimension(left - 90, Y(0), barY, true, label("h", "0", h - a));
    svg.line(left - 94, barY, X(-web), barY, "stroke=\"#999\" stroke-dasharray=\"3,3\"");
    if (hff > 0)
        svg.verticalDimension(right + 16, Y(0), Y(hff), false, label("h", "f", hff) + "′");
    if (hf > 0)
        svg.verticalDimension(right + 16, Y(h - hf), Y(h), false, label("h", "f", hf));
    svg.verticalDimension(right + 90, barY, Y(h), false, label("a", "", a));

    std::string note = std::to_string(legs) + " 肢箍筋 Φ" + mm(d) + "@" + mm(s);
    if (flanged)
        note += "（翼缘宽度为示意）";
    svg.text(centre, Y(h) + 54, "middle", note);
    const double width = kLeft * 2 + kWidth, height = Y(h) + 66;
    return {svg.finish(width, height), width, height};
}

} // namespace tovrane::book
