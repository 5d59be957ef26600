#include "book/section_drawing.h"

#include "book/typefaces.h"
#include "engine/number_text.h"
#include "engine/traced.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace tovrane::book {
namespace {

// The drawing area, px.
constexpr double kLeft = 150, kTop = 20, kWidth = 200, kHeight = 200;

struct Section {
    double b, h, a, hf, hff; // mm
    int legs;
    double d, s; // mm, for the note
    // A beam in torsion: the flange widths given (else drawn schematic) and
    // the core inside the stirrups, ccor from each face.
    std::optional<double> topWidth, bottomWidth, core;
};

std::optional<Section> readSection(CheckKind kind, const DesignInputs& inputs)
{
    const auto read = [](const std::string& text) { return toNumber(text); };
    const auto b = read(inputs.b), h = read(inputs.h), a = read(inputs.a);
    auto hf = read(inputs.hf), hff = read(inputs.hff);
    const auto n = read(inputs.n), d = read(inputs.d), s = read(inputs.s);
    if (kind == CheckKind::Concentrated || kind == CheckKind::ConcentratedTorsion)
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
    Section section{*b, *h, *a, *hf, *hff, legs, *d, *s, {}, {}, {}};
    if (isTorsion(kind)) {
        // A width counts where it is given above b, up to 50 b to stay drawable.
        const auto width = [&](const std::string& text, double height) -> std::optional<double> {
            const std::optional<double> given = read(text);
            if (height > 0 && given && *given > *b && *given < 50 * *b)
                return given;
            return std::nullopt;
        };
        section.topWidth = width(inputs.bff, *hff);
        section.bottomWidth = width(inputs.bf, *hf);
        if (const std::optional<double> ccor = read(inputs.ccor);
            ccor && *ccor > 0 && 2 * *ccor < std::min(*b, *h))
            section.core = ccor;
    }
    return section;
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

// Runs as SVG: tspans for the italic and the subscript pieces.
std::string svgRuns(const std::vector<TextRun>& runs)
{
    std::string text;
    for (const TextRun& run : runs) {
        if (run.subscript)
            text += "<tspan baseline-shift=\"sub\" font-size=\"9\">" + run.text + "</tspan>";
        else if (run.italic)
            text += "<tspan font-style=\"italic\">" + run.text + "</tspan>";
        else
            text += run.text;
    }
    return text;
}

// A dimension's text, "h′f = 100": the symbol in italic with its prime and
// subscript, then the size in millimetres.
struct Label {
    std::string_view symbol;
    std::string_view subscript;
    bool prime = false;
    double value = 0;

    std::vector<TextRun> runs() const
    {
        std::vector<TextRun> pieces{{std::string(symbol), true, false}};
        if (prime)
            pieces.push_back({"′", false, false});
        if (!subscript.empty())
            pieces.push_back({std::string(subscript), false, true});
        pieces.push_back({" = " + mm(value), false, false});
        return pieces;
    }
    // Wide enough for a mask behind the text at 12 px.
    double width() const
    {
        return 7.0 * static_cast<double>(symbol.size() + (prime ? 1 : 0) + 3 + mm(value).size()) +
               5.0 * static_cast<double>(subscript.size());
    }
};

constexpr std::string_view kOutline = "stroke=\"#000\" stroke-width=\"1.5\"";
constexpr std::string_view kThin = "stroke=\"#000\" stroke-width=\"0.6\"";
constexpr double kTick = 3.5;     // half the oblique tick's run, px
constexpr double kGap = 2;        // between the section and an extension line
constexpr double kOvershoot = 3;  // an extension line past its dimension line
constexpr double kLabelRoom = 18; // the least span that holds a label on its line

// Builds the SVG twice over, with and without its texts, and keeps the
// texts as data too.
class Svg {
public:
    void line(double x1, double y1, double x2, double y2, std::string_view style)
    {
        shape("<line x1=\"" + px(x1) + "\" y1=\"" + px(y1) + "\" x2=\"" + px(x2) + "\" y2=\"" +
              px(y2) + "\" " + std::string(style) + "/>\n");
    }
    void text(double x, double y, DrawingText::Anchor anchor, std::vector<TextRun> runs)
    {
        constexpr std::string_view kAnchors[] = {"start", "middle", "end"};
        body_ += "<text x=\"" + px(x) + "\" y=\"" + px(y) + "\" text-anchor=\"" +
                 std::string(kAnchors[static_cast<int>(anchor)]) + "\">" + svgRuns(runs) +
                 "</text>\n";
        texts_.push_back({x, y, anchor, std::move(runs)});
    }
    void shape(const std::string& element)
    {
        body_ += element;
        shapes_ += element;
    }

    // A vertical dimension on the line x from y1 down to y2, with extension
    // lines from the faces at face1 (level y1) and face2 (level y2) where
    // given, oblique ticks at the ends, and the label across the line on a
    // white mask, or below its foot when the span is too short to hold it.
    void verticalDimension(double x, double y1, std::optional<double> face1, double y2,
                           std::optional<double> face2, const Label& label)
    {
        if (face1)
            extension(*face1, y1, x);
        if (face2)
            extension(*face2, y2, x);
        dimensionLine(x, y1, x, y2, label);
        if (y2 - y1 >= kLabelRoom)
            maskedText(x, (y1 + y2) / 2, label);
        else
            maskedText(x, y2 + 12, label);
    }
    // A horizontal dimension on the line y from x1 to x2, from the faces at
    // level face, or with no extension lines when the line runs between the
    // faces themselves.
    void horizontalDimension(double x1, double x2, double y, std::optional<double> face,
                             const Label& label)
    {
        if (face) {
            line(x1, *face + kGap, x1, y + kOvershoot, kThin);
            line(x2, *face + kGap, x2, y + kOvershoot, kThin);
        }
        dimensionLine(x1, y, x2, y, label);
        if (face)
            text((x1 + x2) / 2, y + 15, DrawingText::Anchor::Middle, label.runs());
        else if (label.width() + 8 <= x2 - x1)
            maskedText((x1 + x2) / 2, y - 8, label);
        else // a web too narrow for its label: beside it
            text(x2 + 6, y + 4, DrawingText::Anchor::Start, label.runs());
    }

    SectionDrawing finish(double width, double height)
    {
        const std::string open =
            "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"section\" width=\"" + px(width) +
            "\" height=\"" + px(height) + "\" viewBox=\"0 0 " + px(width) + " " + px(height) +
            "\" font-family=\"" + std::string(kLatinFace) + "\" font-size=\"12\">\n";
        return {open + body_ + "</svg>\n", open + shapes_ + "</svg>\n", std::move(texts_), width,
                height};
    }

private:
    // The line with its ticks, grouped with the size it stands for.
    void dimensionLine(double x1, double y1, double x2, double y2, const Label& label)
    {
        shape("<g class=\"dimension\" data-mm=\"" + mm(label.value) + "\">\n");
        line(x1, y1, x2, y2, kThin);
        tick(x1, y1);
        tick(x2, y2);
        shape("</g>\n");
    }
    // From the face at faceX, level y, across to just past the line at x.
    void extension(double faceX, double y, double x)
    {
        const double direction = x < faceX ? -1 : 1;
        line(faceX + direction * kGap, y, x + direction * kOvershoot, y, kThin);
    }
    // The architectural tick: a short stroke at 45°.
    void tick(double x, double y)
    {
        line(x - kTick, y + kTick, x + kTick, y - kTick, "stroke=\"#000\" stroke-width=\"1.2\"");
    }
    void maskedText(double x, double centreY, const Label& label)
    {
        const double width = label.width();
        shape("<rect x=\"" + px(x - width / 2) + "\" y=\"" + px(centreY - 8) + "\" width=\"" +
              px(width) + "\" height=\"15.0\" fill=\"#fff\"/>\n");
        text(x, centreY + 4, DrawingText::Anchor::Middle, label.runs());
    }

    std::string body_;
    std::string shapes_;
    std::vector<DrawingText> texts_;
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
    const auto [b, h, a, hf, hff, legs, d, s, topWidth, bottomWidth, core] = *section;

    // The flange width is no input of the shear check: it is drawn wide
    // enough to read as a flange and said to be schematic. A beam in torsion
    // draws the widths given.
    const bool flanged = hf > 0 || hff > 0;
    const double flangeWidth = b + 2 * std::max({hf, hff, b / 2});
    const double topSpan = hff > 0 ? topWidth.value_or(flangeWidth) : b;
    const double bottomSpan = hf > 0 ? bottomWidth.value_or(flangeWidth) : b;
    const bool schematic = (hff > 0 && !topWidth) || (hf > 0 && !bottomWidth);
    const double overallWidth = std::max(topSpan, bottomSpan);
    const double scale = std::min(kWidth / overallWidth, kHeight / h);
    // Sizes at the edge of the double range cannot be brought to the page.
    if (!std::isfinite(scale) || !(scale > 0))
        return {};
    const double centre = kLeft + kWidth / 2;
    const auto X = [&](double fromCentre) { return centre + fromCentre * scale; };
    const auto Y = [&](double fromTop) { return kTop + fromTop * scale; };

    Svg svg;
    const double top = topSpan / 2;
    const double bottom = bottomSpan / 2;
    const double web = b / 2;
    const std::pair<double, double> outline[] = {
        {-top, 0},         {top, 0},         {top, hff},  {web, hff},
        {web, h - hf},     {bottom, h - hf}, {bottom, h}, {-bottom, h},
        {-bottom, h - hf}, {-web, h - hf},   {-web, hff}, {-top, hff},
    };
    std::string points;
    for (const auto& [x, y] : outline)
        points += px(X(x)) + "," + px(Y(y)) + " ";
    svg.shape("<polygon points=\"" + points + "\" fill=\"#eef2f7\" " + std::string(kOutline) +
              "/>\n");

    // The stirrup inside the web, its legs evenly spread, and the tension bars.
    // A beam in torsion: the stirrup's inner face bounds the core, ccor in.
    const double cover = core.value_or(std::min({25.0, b / 6, h / 10}));
    const double stirrupLeft = -web + cover, stirrupRight = web - cover;
    svg.shape("<rect x=\"" + px(X(stirrupLeft)) + "\" y=\"" + px(Y(cover)) + "\" width=\"" +
              px((stirrupRight - stirrupLeft) * scale) + "\" height=\"" +
              px((h - 2 * cover) * scale) +
              "\" rx=\"3\" fill=\"none\" stroke=\"#c00000\" stroke-width=\"1.5\"/>\n");
    for (int leg = 1; leg + 1 < legs; ++leg) {
        const double x = stirrupLeft + (stirrupRight - stirrupLeft) * leg / (legs - 1);
        svg.line(X(x), Y(cover), X(x), Y(h - cover), "stroke=\"#c00000\" stroke-width=\"1.2\"");
    }
    const double barY = Y(h - a);
    const double firstBar = stirrupLeft + (stirrupRight - stirrupLeft) * 0.15;
    const double lastBar = stirrupLeft + (stirrupRight - stirrupLeft) * 0.85;
    for (int bar = 0; bar < 3; ++bar) {
        const double x = stirrupLeft + (stirrupRight - stirrupLeft) * (0.15 + 0.35 * bar);
        svg.shape("<circle cx=\"" + px(X(x)) + "\" cy=\"" + px(barY) +
                  "\" r=\"3.5\" fill=\"#000\"/>\n");
    }

    // The bars' centroid, carried out to h0 on the left and a on the right.
    const double left = X(-overallWidth / 2), right = X(overallWidth / 2);
    const double innerLeft = left - 40, outerLeft = left - 105;
    const double innerRight = right + 40, outerRight = right + 105;
    const std::string centroid =
        "stroke=\"#000\" stroke-width=\"0.6\" stroke-dasharray=\"6,2,1,2\"";
    svg.line(X(firstBar), barY, innerLeft - kOvershoot, barY, centroid);
    svg.line(X(lastBar), barY, innerRight + kOvershoot, barY, centroid);

    // b below the web, or along the web between the flanges of an I; h0
    // inside h on the left; hf′ and a inside hf on the right.
    if (hf > 0)
        svg.horizontalDimension(X(-web), X(web), Y((hff + h - hf) / 2), std::nullopt,
                                {"b", "", false, b});
    else
        svg.horizontalDimension(X(-web), X(web), Y(h) + 18, Y(h), {"b", "", false, b});
    svg.verticalDimension(innerLeft, Y(0), X(-top), barY, std::nullopt, {"h", "0", false, h - a});
    svg.verticalDimension(outerLeft, Y(0), X(-top), Y(h), X(-bottom), {"h", "", false, h});
    if (hff > 0)
        svg.verticalDimension(innerRight, Y(0), X(top), Y(hff), X(top), {"h", "f", true, hff});
    svg.verticalDimension(innerRight, barY, std::nullopt, Y(h), X(bottom), {"a", "", false, a});
    if (hf > 0)
        svg.verticalDimension(outerRight, Y(h - hf), X(bottom), Y(h), X(bottom),
                              {"h", "f", false, hf});

    if (topWidth && hff > 0)
        svg.horizontalDimension(X(-top), X(top), Y(0) - 14, Y(0), {"b", "f", true, *topWidth});
    std::string note = std::to_string(legs) + "肢 Φ" + mm(d) + "@" + mm(s);
    if (core)
        note += "，核心 " + mm(b - 2 * *core) + " × " + mm(h - 2 * *core) + "（箍筋内表面以内）";
    if (flanged && schematic)
        note += "（翼缘宽度为示意）";
    // A member with axial force: N at the section's centre, into the page
    // in compression (⊗) and out of it in tension (⊙).
    const std::optional<double> axial = isColumn(kind) ? toNumber(inputs.nn) : std::nullopt;
    if (axial) {
        const double cx = X(0), cy = Y(h / 2);
        svg.shape("<circle cx=\"" + px(cx) + "\" cy=\"" + px(cy) +
                  "\" r=\"7\" fill=\"#fff\" stroke=\"#000\" stroke-width=\"1.2\"/>\n");
        if (kind == CheckKind::Compression) {
            svg.line(cx - 5, cy - 5, cx + 5, cy + 5, "stroke=\"#000\" stroke-width=\"1.2\"");
            svg.line(cx - 5, cy + 5, cx + 5, cy - 5, "stroke=\"#000\" stroke-width=\"1.2\"");
        } else {
            svg.shape("<circle cx=\"" + px(cx) + "\" cy=\"" + px(cy) +
                      "\" r=\"2\" fill=\"#000\"/>\n");
        }
        svg.text(cx, cy + 24, DrawingText::Anchor::Middle,
                 {{"N", true},
                  {" = " + mm(std::fabs(*axial)) + " kN（" +
                   (kind == CheckKind::Compression ? "压" : "拉") + "）"}});
    }
    svg.text(centre, Y(h) + 54, DrawingText::Anchor::Middle, {{note}});
    return svg.finish(kLeft * 2 + kWidth, Y(h) + 66);
}

} // namespace tovrane::book
