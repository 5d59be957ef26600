// form1 as it opens: lists, start texts, places, fonts, colours and the
// keyboard order. The expectations are written out here from the layout, not
// taken from the window's own table, so a slip in either shows.

#include "window_fixture.h"

#include "engine/design_inputs.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

namespace tovrane::ui::test {
namespace {

struct ListCase {
    const char* name;
    const char* startText;
    QStringList entries;
};

void PrintTo(const ListCase& row, std::ostream* os)
{
    *os << row.name;
}

class OpeningList : public WindowTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(OpeningList, ShowsItsStartTextAndEntriesInOrder)
{
    const ListCase& c = GetParam();
    QComboBox* list = combo(QString::fromUtf8(c.name));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isEditable());
    EXPECT_EQ(list->currentText(), c.startText);
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    EXPECT_EQ(entries, c.entries);
}

const QStringList kFlanges{"0",   "60",  "70",  "80",  "90",  "100", "110", "120", "150",
                           "180", "200", "250", "300", "350", "400", "500", "600", "700"};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Lists, OpeningList, ::testing::Values(
    ListCase{"fyv", "210",  {"210", "310", "360"}},
    ListCase{"c",   "20",   {"7.5", "10", "15", "20", "25", "30", "35", "40", "45", "50", "55", "60"}},
    ListCase{"b",   "240",  {"120", "150", "200", "240", "250", "300", "350", "400", "500", "550", "600", "700", "800", "900", "1000", "1200"}},
    ListCase{"h",   "350",  {"100", "150", "200", "250", "300", "350", "400", "450", "500", "550", "600", "650", "700", "750", "800", "850", "900", "1000", "70", "80", "90", "110", "120", "130"}},
    ListCase{"a",   "35",   {"35", "40", "60", "70", "15", "20"}},
    ListCase{"n",   "2",    {"2", "4"}},
    ListCase{"d",   "8",    {"4", "6", "8", "10", "12", "14"}},
    ListCase{"s",   "150",  {"100", "150", "200", "250", "300"}},
    ListCase{"asb", "0",    {"0", "201.1", "254.5", "314.2", "380.1", "490.9", "402", "509", "628", "760", "982", "804", "1017", "1256", "1520", "1964"}},
    ListCase{"sb",  "45",   {"30", "45", "60", "75"}},
    ListCase{"hff", "0",    kFlanges},
    ListCase{"hf",  "0",    kFlanges},
    ListCase{"aa",  "1000", {"600", "900", "1000", "1200", "1500", "1800", "2000", "2100", "2400", "2500", "2700", "3000"}}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

using OpeningWindow = WindowTest;

TEST_F(OpeningWindow, HasEmptyBoxesAndTheFocusInV)
{
    EXPECT_EQ(window->objectName(), "form1");
    EXPECT_EQ(window->windowTitle(), "Tovrane v2002.09.01    GBJ 10-89");
    EXPECT_EQ(window->size(), QSize(559, 446));
    EXPECT_FALSE(window->windowIcon().isNull());
    for (const char* name : {"vv", "vu", "psv", "psvmin"})
        EXPECT_EQ(box(name)->text(), "") << name;
    EXPECT_EQ(control<QLabel>("lbt")->text(), "");
    EXPECT_EQ(window->focusWidget(), box("vv"));
}

TEST_F(OpeningWindow, OpensWithTheInputsTheCommandLineAssumes)
{
    EXPECT_EQ(window->designInputs(), openingInputs());
}

TEST_F(OpeningWindow, TabVisitsTheControlsInKeyboardOrder)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    box("vv")->setFocus();
    const QStringList expected{
        "fyv",       "c",         "b",         "h",      "a",        "n",  "d",        "s",
        "asb",       "sb",        "hff",       "hf",     "Command1", "aa", "Command3", "Command10",
        "Command11", "Command12", "Command13", "psvmin", "psv",      "vu", "vv"};
    QStringList visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        // An editable list's line edit has the focus on behalf of its list.
        if (focus && focus->objectName().isEmpty() && focus->parentWidget())
            focus = focus->parentWidget();
        visited << (focus ? focus->objectName() : QStringLiteral("<none>"));
    }
    EXPECT_EQ(visited, expected);
}

TEST_F(OpeningWindow, ListTakesATypedValueAsTypedAndAddsNoEntry)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    for (const auto& [name, typed] :
         {std::pair{"b", "275"}, std::pair{"c", "22.5"}, std::pair{"fyv", "2"}}) {
        QComboBox* list = combo(name);
        const int entries = list->count();
        list->setFocus();
        list->lineEdit()->selectAll();
        QTest::keyClicks(list->lineEdit(), typed);
        QTest::keyClick(list->lineEdit(), Qt::Key_Return);
        QTest::keyClick(list->lineEdit(), Qt::Key_Tab);
        EXPECT_EQ(list->currentText(), typed) << name;
        EXPECT_EQ(list->count(), entries) << name;
    }
}

struct PlaceCase {
    const char* name;
    const char* parent;
    QRect pixels; // twips / 15
};

void PrintTo(const PlaceCase& row, std::ostream* os)
{
    *os << row.name;
}

class ControlPlace : public WindowTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(ControlPlace, SitsWhereTheLayoutPutsIt)
{
    QWidget* widget = control(GetParam().name);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->parentWidget()->objectName(), GetParam().parent);
    EXPECT_EQ(widget->geometry(), GetParam().pixels);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Places, ControlPlace, ::testing::Values(
    PlaceCase{"Frame1",    "form1",  QRect(32, 16, 497, 113)},
    PlaceCase{"Frame2",    "form1",  QRect(32, 144, 497, 169)},
    PlaceCase{"Frame5",    "form1",  QRect(32, 320, 497, 49)},
    PlaceCase{"vv",        "Frame1", QRect(64, 16, 65, 27)},
    PlaceCase{"s",         "Frame1", QRect(392, 80, 57, 27)},
    PlaceCase{"asb",       "Frame2", QRect(104, 16, 65, 24)},
    PlaceCase{"Label1",    "Frame2", QRect(360, 16, 105, 33)},
    PlaceCase{"Command1",  "Frame2", QRect(40, 88, 209, 33)},
    PlaceCase{"psvmin",    "Frame2", QRect(376, 136, 73, 25)},
    PlaceCase{"Command10", "Frame5", QRect(64, 16, 77, 25)},
    PlaceCase{"Line1",     "form1",  QRect(24, 384, 513, 1)},
    PlaceCase{"Line2",     "Frame2", QRect(344, 8, 1, 81)},
    PlaceCase{"lbt",       "form1",  QRect(440, 400, 57, 17)},
    PlaceCase{"Label29",   "form1",  QRect(264, 424, 353, 25)}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST_F(OpeningWindow, FontsColoursAndTooltips)
{
    const QFont motto = control("Label29")->font();
    EXPECT_EQ(motto.family(), "楷体_GB2312");
    EXPECT_TRUE(motto.italic());
    EXPECT_DOUBLE_EQ(motto.pointSizeF(), 10.5);
    EXPECT_EQ(control("Label29")->palette().color(QPalette::WindowText), QColor(0xFF, 0x00, 0xFF));
    EXPECT_EQ(control("vv")->font().family(), "宋体");
    EXPECT_DOUBLE_EQ(control("vv")->font().pointSizeF(), 14.25);
    EXPECT_EQ(control("Label23")->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0xC0));
    EXPECT_EQ(control("lbt")->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xFF));
    EXPECT_TRUE(control("lbt")->autoFillBackground());
    EXPECT_EQ(control("Line1")->palette().color(QPalette::Window), QColor(0xFF, 0x00, 0x00));
    EXPECT_EQ(control<QGroupBox>("Frame2")->title(), "计算界面");
    // The caption is red; the labels inside keep the standard colour.
    EXPECT_EQ(control("Frame1")->palette().color(QPalette::WindowText), QColor(0xFF, 0x00, 0x00));
    EXPECT_EQ(control("Label2")->palette().color(QPalette::WindowText),
              QApplication::palette().color(QPalette::WindowText));
    EXPECT_EQ(control("Label3")->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0x00));
    EXPECT_EQ(control("Label35")->toolTip(), "T、工形截面受压区的翼缘高度 ");
#ifdef Q_OS_WIN
    EXPECT_EQ(control("Command13")->toolTip(),
              "打开windows的记事本后请再打开计算结果文件c:\\My Documents\\Tovrane书.txt");
#else
    // The report buttons name the real report and the desktop's editor.
    const QString report = QDir::toNativeSeparators(reportPath);
    EXPECT_EQ(control("Command11")->toolTip(), QStringLiteral("建立计算结果文件") + report);
    EXPECT_EQ(control("Command12")->toolTip(), QStringLiteral("保存此次计算结果到") + report);
    EXPECT_EQ(control("Command13")->toolTip(),
              QStringLiteral("用系统文本编辑器打开计算结果文件") + report);
#endif
}

TEST_F(OpeningWindow, ChineseFacesResolveToFacesWithGb2312)
{
    // Asked for by name; where the named faces are missing a substitute that
    // covers GB2312 must be found, or the texts would show as boxes.
    const QStringList song{"宋体", "SimSun", "AR PL UMing CN", "Noto Serif CJK SC"};
    const QStringList kai{"楷体_GB2312", "KaiTi", "AR PL UKai CN", "AR PL UMing CN"};
    EXPECT_TRUE(song.contains(QFontInfo(control("Label1")->font()).family()))
        << QFontInfo(control("Label1")->font()).family().toStdString();
    EXPECT_TRUE(kai.contains(QFontInfo(control("Label29")->font()).family()))
        << QFontInfo(control("Label29")->font()).family().toStdString();
}

TEST_F(OpeningWindow, LoadDistanceCaptionWrapsOntoTwoLines)
{
    auto* label = control<QLabel>("Label1");
    const QFontMetrics metrics(label->font());
    const int lineHeight = metrics.lineSpacing();
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, label->width(), 1000), Qt::TextWordWrap, label->text());
    EXPECT_EQ((needed.height() + lineHeight / 2) / lineHeight, 2);
    EXPECT_LE(needed.height(), label->height());
}

} // namespace
} // namespace tovrane::ui::test
