// tovrane-check end to end: the program is run as a user would run it.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>
#ifdef _WIN32
#include <process.h>
#define popen _popen
#define pclose _pclose
#define getpid _getpid
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

struct ProgramRun {
    std::string output;
    int status = -1;
};

// Runs a shell command line, its standard error with its output.
ProgramRun runShell(const std::string& command);

ProgramRun runProgram(const std::string& arguments, const std::string& standardInput = {})
{
    // ctest runs the cases as parallel processes: each needs a file of its own.
    const std::string inputFile =
        ::testing::TempDir() + "tovrane_check_stdin_" + std::to_string(getpid()) + ".csv";
    std::ofstream(inputFile, std::ios::binary) << standardInput;
    ProgramRun run =
        runShell(std::string(TOVRANE_CHECK_PATH) + " " + arguments + " <" + inputFile + " 2>&1");
    std::remove(inputFile.c_str());
    return run;
}

ProgramRun runShell(const std::string& command)
{
    ProgramRun run;
#ifdef _WIN32
    FILE* pipe = popen(command.c_str(), "rb");
#else
    FILE* pipe = popen(command.c_str(), "r");
#endif
    if (!pipe)
        return run;
    std::array<char, 4096> chunk{};
    while (const std::size_t n = std::fread(chunk.data(), 1, chunk.size(), pipe))
        run.output.append(chunk.data(), n);
    const int status = pclose(pipe);
#ifdef _WIN32
    run.status = status; // the exit code itself
#else
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
    return run;
}

struct OutputCase {
    const char* name;
    const char* arguments;
    const char* standardInput;
    int status; // 0 the beam passes, 3 a warning; a batch 0
    const char* output;
};

void PrintTo(const OutputCase& row, std::ostream* os)
{
    *os << row.name;
}

class TovraneCheckOutput : public ::testing::TestWithParam<OutputCase> {};

TEST_P(TovraneCheckOutput, PrintsTheCheckWithItsStatus)
{
    const ProgramRun run = runProgram(GetParam().arguments, GetParam().standardInput);
    EXPECT_EQ(run.status, GetParam().status);
    EXPECT_EQ(run.output, GetParam().output);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Checks, TovraneCheckOutput, ::testing::Values(
    OutputCase{"WorkedExampleStepByStep", "general vv=150", "", 3,
               "vu 119.42 kN\n"
               "warning Dear！Vu<v 请您调整配筋！\n"
               "psv 0.2793 %\n"
               "psvmin 0.0952 %\n"},
    OutputCase{"ConcentratedCheckPasses", "concentrated vv=80 aa=600", "", 0,
               "vu 99.83 kN\npsv 0.2793 %\npsvmin 0.0952 %\n"},
    // The published example of a beam in shear and torsion (A1,req 41.61 mm²).
    OutputCase{"TorsionPasses", "--code gb50010-2002 torsion vv=85 t=20 b=300 h=500 c=30 s=100", "", 0,
               "code gb50010-2002\na1req 41.61 mm²\npsv 0.3351 %\npsvmin 0.1907 %\nastlreq 416.20 mm²\n"},
    // Another member without λ or aa: λ = 1.5 under a uniform load, never the
    // beam's aa of 1000 (1.75 / 2.5 × 1.43 × 400 × 360 + 0.07 × 800000 +
    // 270 × 100.53 / 100 × 360 = 289.91 kN); in tension the capacity warning
    // cites the tension clause.
    OutputCase{"OtherMemberWithoutAa", "--code gb50010-2010 compression vv=200 nn=800 frame=0 b=400 h=400 a=40 c=30 fyv=270 s=100", "", 0,
               "code gb50010-2010\nvu 289.91 kN\npsv 0.2513 %\n"},
    OutputCase{"TensionCapacityClause", "--code gb50010-2010 tension vv=150 nn=800 hn=3000 b=400 h=400 a=40 c=30 fyv=270 s=100", "", 3,
               "code gb50010-2010\nvu 97.72 kN\n"
               "warning Dear！Vu<V（GB 50010-2010 第 6.3.14 条），请您调整配筋！\n"
               "psv 0.2513 %\n"},
    // The edition may be named before or after the check.
    OutputCase{"CodeBeforeTheCheck", "--code gb50010-2010 general vv=150", "", 3,
               "code gb50010-2010\n"
               "vu 102.55 kN\n"
               "warning Dear！Vu<V（GB 50010-2010 第 6.3.4 条），请您调整配筋！\n"
               "psv 0.2793 %\n"
               "psvmin 0.1257 %\n"},
    OutputCase{"CodeAfterTheCheck", "general --code gb50010-2002 vv=100", "", 0,
               "code gb50010-2002\nvu 113.63 kN\npsv 0.2793 %\npsvmin 0.1257 %\n"},
    OutputCase{"DefaultCodeNamedAlike", "general --code gbj10-89 vv=100", "", 0,
               "vu 119.42 kN\npsv 0.2793 %\npsvmin 0.0952 %\n"},
    // Detailing stirrups sufficing is a note: the beam passes.
    OutputCase{"Json", "general --json vv=50", "", 0,
               "{\n"
               "  \"check\": \"general\",\n"
               "  \"code\": \"gbj10-89\",\n"
               "  \"ok\": true,\n"
               "  \"steps\": [\n"
               "    {\n"
               "      \"kind\": \"warning\",\n"
               "      \"id\": \"detailing\",\n"
               "      \"text\": \"Dear！请您按构造要求配筋即可！\"\n"
               "    }\n"
               "  ]\n"
               "}\n"},
    OutputCase{"DesignStops", "general --design vv=50", "", 3,
               "warning Dear！请您按构造要求配筋即可！\n"},
    OutputCase{"DetailingPasses2010", "--code gb50010-2010 general vv=50", "", 0,
               "code gb50010-2010\n"
               "warning Dear！V≤Vc（GB 50010-2010 第 6.3.7 条），请您按构造要求配筋即可！\n"},
    // ... unless the detailing rules are broken.
    OutputCase{"DetailingRulesBroken", "--code gb50010-2010 general vv=50 s=400", "", 3,
               "code gb50010-2010\n"
               "warning Dear！V≤Vc（GB 50010-2010 第 6.3.7 条），请您按构造要求配筋即可！\n"
               "warning Dear！箍筋间距大于最大间距 300 mm（GB 50010-2010 表 9.2.9），请调整！\n"},
    OutputCase{"CsvBatchFromStandardInput", "--csv -", "check,vv\ngeneral,100\ngeneral,150\n", 0,
               "check,vv,vu,psv,psvmin,utilisation,warnings\r\n"
               "general,100,119.42,0.2793,0.0952,0.837,\r\n"
               "general,150,119.42,0.2793,0.0952,1.256,Dear！Vu<v 请您调整配筋！\r\n"},
    OutputCase{"CsvBatchByEdition", "--csv - --code gb50010-2010", "check,vv\ngeneral,100\n", 0,
               "check,vv,code,vu,psv,psvmin,utilisation,warnings\r\n"
               "general,100,gb50010-2010,102.55,0.2793,0.1257,0.975,\r\n"},
    // A grade-2 frame beam's end, its design shear from the end moments
    // (the worked example of the seismic engine tests).
    OutputCase{"SeismicGrade", "--code gb50010-2010 --seismic 2 general b=300 h=650 a=40 c=25 "
               "fyv=300 n=2 d=8 s=100 ln=6900 mbl=-420 mbr=393 vgb=110", "", 0,
               "code gb50010-2010\nseismic 2\nvb 251.39 kN\nvu 331.28 kN\npsv 0.3351 %\n"
               "psvmin 0.1185 %\n"},
    OutputCase{"SeismicJsonNamesTheGrade", "--code gb50010-2010 --json general seismic=4 vv=150 "
               "b=300 h=650 a=40 c=25 fyv=300 s=100 d=6", "", 0,
               "{\n  \"check\": \"general\",\n  \"code\": \"gb50010-2010\",\n  \"seismic\": 4,\n"
               "  \"ok\": true,\n  \"steps\": [\n"
               "    {\n      \"kind\": \"result\",\n      \"box\": \"vu\",\n      \"text\": \"236.58\",\n"
               "      \"value\": 236.58\n    },\n"
               "    {\n      \"kind\": \"result\",\n      \"box\": \"psv\",\n      \"text\": \"0.1885\",\n"
               "      \"value\": 0.1885\n    },\n"
               "    {\n      \"kind\": \"result\",\n      \"box\": \"psvmin\",\n      \"text\": \"0.1101\",\n"
               "      \"value\": 0.1101\n    }\n  ]\n}\n"},
    // Seismic columns add vb; an empty grade cell takes the field's opening text.
    OutputCase{"SeismicBatch", "--csv -",
               "check,code,seismic,vv,b,h,a,c,fyv,s,ln,mbl,mbr,vgb\n"
               "general,gb50010-2010,2,,300,650,40,25,300,100,6900,-420,393,110\n"
               "general,gb50010-2010,,150,300,650,40,25,300,100,,,,\n", 0,
               "check,code,seismic,vv,b,h,a,c,fyv,s,ln,mbl,mbr,vgb,vb,vu,psv,psvmin,utilisation,warnings\r\n"
               "general,gb50010-2010,2,,300,650,40,25,300,100,6900,-420,393,110,251.39,331.28,0.3351,0.1185,0.759,\r\n"
               "general,gb50010-2010,0,150,300,650,40,25,300,100,,,,,,,,,,"
               "Dear！V≤Vc（GB 50010-2010 第 6.3.7 条），请您按构造要求配筋即可！\r\n"},
    // --seismic is the grade of rows without one, and the output names it.
    OutputCase{"SeismicBatchByOption", "--csv - --code gb50010-2010 --seismic 3", "check,vv\ngeneral,90\n", 0,
               "check,vv,code,seismic,vu,psv,psvmin,utilisation,warnings\r\n"
               "general,90,gb50010-2010,3,93.25,0.2793,0.1362,0.965,"
               "Dear！梁端加密区箍筋间距大于最大间距 87.5 mm（GB 50010-2010 第 11.3.6 条），请调整！\r\n"}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

// A grade cell is refused as an unknown code cell is: the line at fault,
// status 2, nothing written.
TEST(TovraneCheck, RefusesABatchRowsSeismicGradeWithItsLine)
{
    const struct {
        const char* arguments;
        const char* input;
        const char* message;
    } rows[] = {
        {"--csv - --code gb50010-2010", "check,seismic,vv\ngeneral,two,150\n",
         "tovrane-check: -: line 2: unknown seismic grade \"two\" (expected 0, 1, 2, 3 or 4)"},
        {"--csv -", "check,seismic,vv\ngeneral,0,150\ngeneral,2,150\n",
         "tovrane-check: -: line 3: gbj10-89 has no seismic clauses (seismic grade \"2\")"},
        // --seismic is judged by each row's own edition.
        {"--csv - --seismic 2", "check,code,vv\ngeneral,gb50010-2010,150\ngeneral,,150\n",
         "tovrane-check: -: line 3: gbj10-89 has no seismic clauses (seismic grade \"2\")"},
    };
    for (const auto& row : rows) {
        const ProgramRun run = runProgram(row.arguments, row.input);
        EXPECT_EQ(run.status, 2) << row.input;
        EXPECT_EQ(run.output.rfind(row.message, 0), 0u) << run.output; // and nothing before it
    }
}

TEST(TovraneCheck, DesignsTheStirrupsOfTheWorkedExample)
{
    const ProgramRun run = runProgram("general --design vv=150");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "required 0.9784 mm²/mm\n"
                          "n 2 d 4 s none\n"
                          "n 2 d 6 s 50 asv/s 1.1310\n"
                          "n 2 d 8 s 100 asv/s 1.0053\n"
                          "n 2 d 10 s 160 asv/s 0.9817 lightest\n"
                          "n 2 d 12 s 230 asv/s 0.9835\n"
                          "n 2 d 14 s 300 asv/s 1.0263\n"
                          "n 4 d 4 s 50 asv/s 1.0053\n"
                          "n 4 d 6 s 110 asv/s 1.0282\n"
                          "n 4 d 8 s 200 asv/s 1.0053\n"
                          "n 4 d 10 s 300 asv/s 1.0472\n"
                          "n 4 d 12 s 300 asv/s 1.5080\n"
                          "n 4 d 14 s 300 asv/s 2.0525\n");
    const nlohmann::json designed =
        nlohmann::json::parse(runProgram("general --design --json vv=150").output);
    EXPECT_EQ(designed["required"], 0.9784); // a number, as shown
    EXPECT_EQ(designed["arrangements"][3]["areaPerSpacing"], 0.9817);
    EXPECT_EQ(designed["arrangements"][3]["lightest"], true);

    const nlohmann::json stopped =
        nlohmann::json::parse(runProgram("general --design --json vv=50").output);
    EXPECT_EQ(stopped["warnings"],
              nlohmann::json::parse(
                  R"([{"id": "detailing", "text": "Dear！请您按构造要求配筋即可！"}])"));
    EXPECT_EQ(stopped["ok"], false);
    EXPECT_FALSE(stopped.contains("arrangements"));
}

TEST(TovraneCheck, ExplainsTheWorking)
{
    const ProgramRun text = runProgram("general --explain vv=150");
    EXPECT_EQ(text.status, 3);
    EXPECT_NE(text.output.find("psvmin 0.0952 %\nfc = fc(C) = fc(C20) = 10 N/mm²\n"),
              std::string::npos);
    EXPECT_NE(text.output.find("\nh0 = h − a = 350 − 35 = 315 mm\n"), std::string::npos);

    const ProgramRun json = runProgram("concentrated --explain --json vv=150");
    EXPECT_EQ(json.status, 3);
    const nlohmann::json document = nlohmann::json::parse(json.output);
    EXPECT_EQ(document["steps"][0]["text"], "89.02");
    EXPECT_EQ(document["steps"][0]["value"], 89.02);
    EXPECT_EQ(document["steps"][1]["id"], "capacity");
    EXPECT_EQ(document["ok"], false);
    std::map<std::string, nlohmann::json> lines;
    for (const auto& line : document["working"])
        lines[line["symbol"]] = line;
    EXPECT_EQ(lines["h0"]["value"], 315);
    EXPECT_EQ(lines["h0"]["substituted"], "350 − 35");
    EXPECT_EQ(lines["kd"]["value"].get<double>(), 0.2 / 4.5); // full precision
    EXPECT_NEAR(lines["Vu"]["value"].get<double>(), 89.018, 0.0005);
    EXPECT_EQ(lines["Vu"]["unit"], "kN");

    // A later edition cites the clause of every line it can.
    const ProgramRun cited = runProgram("--code gb50010-2010 general --explain vv=150");
    EXPECT_NE(cited.output.find("\nVmax = limit × βc × fc × b × h0 = 0.25 × 1 × 9.6 × 240 × 315 = "
                                "181440 N [6.3.1]\n"),
              std::string::npos)
        << cited.output;
}

TEST(TovraneCheck, WritesTheCalculationBook)
{
    const std::string path =
        ::testing::TempDir() + "tovrane_book_" + std::to_string(getpid()) + ".html";
    const ProgramRun run =
        runProgram("general --book " + path +
                   " --design vv=150 --project Tower --member KL-3 --engineer Zhang");
    EXPECT_EQ(run.status, 0) << run.output; // the design gives a table
    std::ifstream file(path, std::ios::binary);
    const std::string html{std::istreambuf_iterator<char>(file), {}};
    std::remove(path.c_str());
    EXPECT_NE(html.find("<svg"), std::string::npos);
    EXPECT_NE(html.find("0.9784 mm²/mm"), std::string::npos);
    EXPECT_NE(html.find("<td class=\"name\">工程名称：</td><td>Tower</td>"), std::string::npos);
    EXPECT_NE(html.find("@top-right { content: \"构件：KL-3\""), std::string::npos);
    EXPECT_NE(html.find("<td class=\"line\">Zhang</td>"), std::string::npos);

    const ProgramRun unwritable = runProgram("general --book /nonexistent/dir/book.html vv=150");
    EXPECT_NE(unwritable.status, 0);
    EXPECT_NE(unwritable.output.find("cannot write the calculation book"), std::string::npos);
}

// --csv with --book: one book for the file, each beam checked as the batch
// checks its row (the edition given for rows without one, an empty cell as
// the field's opening text), so the summary shows the batch's numbers.
TEST(TovraneCheck, WritesOneBookForAProjectFile)
{
    const std::string stem = ::testing::TempDir() + "tovrane_project_" + std::to_string(getpid());
    const std::string csv = "check,member,code,vv,b,hf,n,d,s\r\n"
                            "general,KL-1 支座,,100,,,2,8,150\r\n"
                            "general,KL-2,gbj10-89,250,250,,2,6,200\r\n"
                            "concentrated,L-3,,80,200,,,8,200\r\n";
    std::ofstream(stem + ".csv", std::ios::binary) << csv;
    const ProgramRun rows = runProgram("--csv " + stem + ".csv --code gb50010-2010");
    const ProgramRun run = runProgram("--code gb50010-2010 --csv " + stem + ".csv --book " + stem +
                                      ".html --project Tower --engineer Zhang");
    // The design tables change no verdict: KL-2 still fails the book.
    const ProgramRun designed = runProgram("--code gb50010-2010 --csv " + stem + ".csv --book " +
                                           stem + "-designed.html --design");
    std::remove((stem + "-designed.html").c_str());
    EXPECT_EQ(designed.status, 3) << designed.output;
    // Read and closed before it is removed: Windows removes no open file.
    const std::string html = [&] {
        std::ifstream file(stem + ".html", std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(file), {}};
    }();
    std::remove((stem + ".csv").c_str());
    std::remove((stem + ".html").c_str());
    EXPECT_EQ(run.status, 3) << run.output; // KL-2 fails
    EXPECT_EQ(run.output, "");

    // Each batch row's vu, psv and psvmin in the summary, beside its member.
    std::istringstream lines(rows.output);
    std::string line;
    std::getline(lines, line); // the header
    const std::vector<std::string> members{"KL-1 支座", "KL-2", "L-3"};
    for (const std::string& member : members) {
        ASSERT_TRUE(std::getline(lines, line)) << rows.output;
        std::vector<std::string> cells;
        std::istringstream row(line);
        for (std::string cell; std::getline(row, cell, ',');)
            cells.push_back(cell);
        ASSERT_GE(cells.size(), 12u) << line;
        const std::size_t at = html.find(">" + member + "</a></td>");
        ASSERT_NE(at, std::string::npos) << member;
        const auto cell = [](const std::string& text) {
            return "<td class=\"number\">" + text + "</td>";
        };
        EXPECT_NE(html.find(cell(cells[9]) + cell(cells[10]) + cell(cells[11]), at),
                  std::string::npos)
            << member << ": " << line;
    }
    EXPECT_NE(html.find("<td class=\"name\">工程名称：</td><td>Tower</td>"), std::string::npos);
    EXPECT_NE(html.find("@page beam-3 {"), std::string::npos);
    EXPECT_NE(html.find("@top-right { content: \"构件：L-3\""), std::string::npos);
    EXPECT_EQ(html.find("beam-4"), std::string::npos);
    EXPECT_EQ(html.find("（GBJ 10-89）"), html.rfind("（GBJ 10-89）")); // KL-2 alone

    // Every beam passing: status 0.
    std::ofstream(stem + ".csv", std::ios::binary) << "check,vv\ngeneral,100\n";
    const ProgramRun passing = runProgram("--csv " + stem + ".csv --book " + stem + ".html");
    std::remove((stem + ".csv").c_str());
    std::remove((stem + ".html").c_str());
    EXPECT_EQ(passing.status, 0) << passing.output;
}

// A project's file saved by a spreadsheet on Chinese Windows is GBK: the
// batch gives its rows back in UTF-8 with a byte-order mark, and the book
// names each member as it reads, both as from the same file in UTF-8.
TEST(TovraneCheck, ReadsAGbkFileInTheBatchAndTheBook)
{
    const std::string stem = ::testing::TempDir() + "tovrane_gbk_" + std::to_string(getpid());
    // 支座 D6A7 D7F9, 跨中 BFE7 D6D0.
    std::ofstream(stem + ".csv", std::ios::binary)
        << "member,check,vv\r\nKL-1 "
           "\xD6\xA7\xD7\xF9,general,150\r\n\xBF\xE7\xD6\xD0,general,100\r\n";
    const ProgramRun batch = runProgram("--csv " + stem + ".csv");
    const ProgramRun book = runProgram("--csv " + stem + ".csv --book " + stem + ".html");
    const std::string html = [&] {
        std::ifstream file(stem + ".html", std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(file), {}};
    }();
    std::remove((stem + ".csv").c_str());
    std::remove((stem + ".html").c_str());

    EXPECT_EQ(batch.status, 0) << batch.output;
    EXPECT_EQ(batch.output,
              "\xEF\xBB\xBF"
              "member,check,vv,vu,psv,psvmin,utilisation,warnings\r\n"
              "KL-1 支座,general,150,119.42,0.2793,0.0952,1.256,Dear！Vu<v 请您调整配筋！\r\n"
              "跨中,general,100,119.42,0.2793,0.0952,0.837,\r\n");
    EXPECT_EQ(book.status, 3) << book.output; // KL-1 fails
    EXPECT_NE(html.find(">KL-1 支座</a></td>"), std::string::npos);
    EXPECT_NE(html.find(">跨中</a></td>"), std::string::npos);
    EXPECT_NE(html.find("@top-right { content: \"构件：跨中\""), std::string::npos);
}

struct UsageCase {
    const char* name;
    const char* arguments;
    const char* message; // part of what is printed
};

void PrintTo(const UsageCase& row, std::ostream* os)
{
    *os << row.name;
}

class TovraneCheckUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(TovraneCheckUsage, ExitsWithStatus2AndSaysWhy)
{
    const ProgramRun run = runProgram(GetParam().arguments, "check,vv\ngeneral,1\nshear,2\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find(GetParam().message), std::string::npos) << run.output;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Errors, TovraneCheckUsage, ::testing::Values(
    UsageCase{"UnknownField",  "general width=240",   "unknown field \"width\""},
    UsageCase{"NotAnAssignment", "general 150",       "\"150\" is not FIELD=TEXT"},
    UsageCase{"RepeatedField", "general vv=1 vv=2",   "field \"vv\" is given twice"},
    UsageCase{"UnknownCheck",  "shear vv=150",        "shear"},
    UsageCase{"NoCheck",       "",                    "name a check"},
    UsageCase{"BadCsvRow",     "--csv -",             "-: line 3: unknown check \"shear\""},
    UsageCase{"MissingFile",   "--csv /nonexistent/beams.csv", "cannot read \"/nonexistent/beams.csv\""},
    UsageCase{"SymbolForField", "general V=150",      "unknown field \"V\" (did you mean vv?)"},
    UsageCase{"UnknownCode",   "--code gb50010 general vv=150",
              "unknown code \"gb50010\" (expected gbj10-89, gb50010-2002 or gb50010-2010)"},
    UsageCase{"BookAsJson",    "general vv=150 --book b.html --json", "cannot be --json"},
    UsageCase{"BookWithoutName", "general vv=150 --book \"\"", "--book needs a file name"},
    UsageCase{"BookTakesAFlag", "general vv=150 --book --json", "--book needs a file name, not \"--json\""},
    UsageCase{"HeadingWithoutBook", "general vv=150 --member KL-3", "give --book too"},
    UsageCase{"ExplainedDesign", "general vv=150 --design --explain", "give one"},
    UsageCase{"CsvAsJson",     "--csv - --json",     "--json and --explain are for one beam"},
    UsageCase{"CsvExplained",  "--csv - --book b.html --explain", "--json and --explain are for one beam"},
    // A batch without a book: the book's heading would go nowhere.
    UsageCase{"CsvWithProject",  "--csv - --project Tower",   "--project and --engineer head a calculation book; give --book too"},
    UsageCase{"CsvWithEngineer", "--csv - --engineer Zhang",  "give --book too"},
    // The member column names each beam of a project's book.
    UsageCase{"CsvWithMember",   "--member KL-3 --csv -",     "--member names one beam; with --csv, the member column names each"},
    UsageCase{"CsvBookWithMember", "--csv - --book b.html --member KL-3", "the member column names each"},
    UsageCase{"CsvBookTakesAFlag", "--csv - --book --json", "--book needs a file name, not \"--json\""},
    // A second --code would take the place of the first, even with the same name.
    UsageCase{"CodeTwice",       "--code gbj10-89 --code gbj10-89 general vv=150", "--code is given more than once"},
    UsageCase{"CodeTwiceAroundTheCheck", "--code gb50010-2010 general --code=gbj10-89 vv=150", "--code is given more than once"},
    UsageCase{"CodeTwiceInABatch", "--csv - --code=gb50010-2010 --code gb50010-2010", "--code is given more than once"},
    UsageCase{"UnknownSeismicGrade", "--code gb50010-2010 --seismic 5 general vv=150",
              "unknown seismic grade \"5\" (expected 0, 1, 2, 3 or 4)"},
    UsageCase{"SeismicGradeUnderGbj", "--seismic 2 general vv=150", "gbj10-89 has no seismic clauses"},
    UsageCase{"SeismicFieldUnderGbj", "general vv=150 seismic=1", "gbj10-89 has no seismic clauses"},
    UsageCase{"SeismicBatchUnderGbj", "--csv - --seismic 1", "gbj10-89 has no seismic clauses"},
    UsageCase{"TorsionUnderGbj", "torsion vv=85 t=20", "gbj10-89 is not covered for torsion"},
    UsageCase{"SeismicTorsion", "--code gb50010-2010 --seismic 2 torsion vv=85 t=20",
              "a check in torsion is non-seismic"},
    UsageCase{"ColumnUnderGbj", "compression vv=170 nn=712 hn=3000",
              "gbj10-89 is not covered for members with axial force; check members with axial force by gb50010-2002 or gb50010-2010"},
    UsageCase{"ColumnFlagNotZeroOrOne", "--code gb50010-2010 tension vv=90 nn=300 lambda=2 corner=yes",
              "corner is 0 or 1, not \"yes\""},
    UsageCase{"SeismicOtherMember", "--code gb50010-2002 --seismic 3 compression vv=90 nn=300 frame=0",
              "a seismic grade is checked for a frame column"}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

#ifndef _WIN32
// A folder of the test's own, removed at its end: one folder, not one in
// another named by a parameterised test's "Name/Row".
std::string folderName()
{
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

struct TestFolder {
    std::string path =
        ::testing::TempDir() + "tovrane_check_" + std::to_string(getpid()) + "_" + folderName();
    TestFolder() { std::system(("rm -rf '" + path + "' && mkdir -p '" + path + "'").c_str()); }
    ~TestFolder() { std::system(("rm -rf '" + path + "'").c_str()); }
};

struct InputCase {
    const char* name;
    const char* command; // for sh; @DIR@ is the test's folder, @CHECK@ the program
    int status;
    const char* output; // part of what is printed
};

void PrintTo(const InputCase& row, std::ostream* os)
{
    *os << row.name;
}

class BatchInput : public ::testing::TestWithParam<InputCase> {};

std::string replaced(std::string text, const std::string& name, const std::string& value)
{
    for (std::size_t at; (at = text.find(name)) != std::string::npos;)
        text.replace(at, name.size(), value);
    return text;
}

// Runs a row's command in a fresh folder that holds beams.csv; @DIR@ in
// the expected output is the folder too.
void expectCommandGives(const InputCase& row)
{
    const TestFolder folder;
    std::ofstream(folder.path + "/beams.csv", std::ios::binary) << "check,vv\ngeneral,100\n";
    const auto filledIn = [&](const char* text) {
        return replaced(replaced(text, "@DIR@", folder.path), "@CHECK@", TOVRANE_CHECK_PATH);
    };
    const ProgramRun run = runShell(filledIn(row.command) + " 2>&1");
    EXPECT_EQ(run.status, row.status) << run.output;
    EXPECT_NE(run.output.find(filledIn(row.output)), std::string::npos) << run.output;
}

// Any input that cannot be read twice is copied first, in $TMPDIR; a copy
// that fails is a failure (1), not a usage error; the output is never
// written into the input.
TEST_P(BatchInput, IsReadTwiceOrRefused)
{
    expectCommandGives(GetParam());
}

constexpr const char* kRow = "general,100,119.42,0.2793,0.0952,0.837,";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Inputs, BatchInput, ::testing::Values(
    InputCase{"DevStdinOnAPipe", "cat @DIR@/beams.csv | @CHECK@ --csv /dev/stdin",                        0, kRow},
    InputCase{"Fifo",            "mkfifo @DIR@/fifo && { cat @DIR@/beams.csv > @DIR@/fifo & @CHECK@ --csv @DIR@/fifo; }", 0, kRow},
    InputCase{"TmpdirHonoured",  "cat @DIR@/beams.csv | TMPDIR=@DIR@ @CHECK@ --csv -",                       0, kRow},
    InputCase{"CopyCannotBeMade", "cat @DIR@/beams.csv | TMPDIR=@DIR@/missing @CHECK@ --csv -",             1,
              "cannot make a temporary file for \"-\""},
    // A book write that fails part-way (the file size limit) keeps the old book.
    InputCase{"BookFailsPartWay", "printf 'old book' > @DIR@/book.html; (trap '' XFSZ; ulimit -f 4; "
                                  "@CHECK@ general vv=150 --book @DIR@/book.html); echo \" status $?\"; cat @DIR@/book.html",
              0, " status 1\nold book"},
    // A project's book never takes the place of the file it is made from.
    InputCase{"BookIntoInput", "@CHECK@ --csv @DIR@/beams.csv --book @DIR@/beams.csv 2>&1; echo \"status $?\"; cat @DIR@/beams.csv",
              0, "the book would replace its input file \"@DIR@/beams.csv\"; write it to another file\nstatus 2\ncheck,vv\ngeneral,100\n"},
    // A file the batch refuses gives the batch's reason and no book.
    InputCase{"BookOfAMalformedFile", "printf 'check,vv\\ngeneral,1\\nshear,2\\n' | @CHECK@ --csv - --book @DIR@/p.html 2>&1; echo \"status $?\"; ls @DIR@",
              0, "-: line 3: unknown check \"shear\" (expected general, concentrated, torsion, concentrated-torsion, compression or tension)\nstatus 2\nbeams.csv\n"},
    InputCase{"OutputIntoInput", "@CHECK@ --csv @DIR@/beams.csv >> @DIR@/beams.csv; echo \"status $?\"; cat @DIR@/beams.csv",
              0, "status 2\ncheck,vv\ngeneral,100\n"}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

class BookFile : public ::testing::TestWithParam<InputCase> {};

// The book goes where its name leads: through a symbolic link to the file at
// the end of it (the link kept), with the permissions an earlier book had, a
// new one's from the umask, under a name as long as the system takes, and no
// temporary file is left beside it.
TEST_P(BookFile, IsWrittenWhereItsNameLeads)
{
    expectCommandGives(GetParam());
}

#define BOOK "@CHECK@ general vv=150 --book "
#define STATUS "; echo \"status $?\"; "
// clang-format off
INSTANTIATE_TEST_SUITE_P(Books, BookFile, ::testing::Values(
    // A seismic check's book names the grade.
    InputCase{"Seismic",          "cd @DIR@ && @CHECK@ --code gb50010-2010 --seismic 2 general b=300 h=650 a=40 c=25 fyv=300 s=100 "
                                  "ln=6900 mbl=-413 mbr=400 vgb=110 --book s.html" STATUS "grep -o '<h1>[^<]*</h1>' s.html",
              0, "status 0\n<h1>箍筋抗剪计算书（GB 50010-2010 · 抗震二级）</h1>\n"},
    InputCase{"ThroughALink",     "cd @DIR@ && printf old > t.html && ln -s t.html l.html && " BOOK "l.html" STATUS
                                  "test -L l.html && echo link kept; grep -c '<svg' t.html; LC_ALL=C ls -A",
              0, "status 3\nlink kept\n1\nbeams.csv\nl.html\nt.html\n"},
    InputCase{"ThroughAChain",    "cd @DIR@ && mkdir a b && printf old > b/t.html && ln -s ../b/t.html a/l1.html && ln -s a/l1.html l2.html && "
                                  BOOK "l2.html" STATUS "test -L l2.html && test -L a/l1.html && echo links kept; grep -c '<svg' b/t.html; ls -A b",
              0, "status 3\nlinks kept\n1\nt.html\n"},
    InputCase{"KeepsTheMode",     "cd @DIR@ && printf old > b.html && chmod 600 b.html && " BOOK "b.html" STATUS "stat -c 'mode %a' b.html",
              0, "status 3\nmode 600\n"},
    InputCase{"LinkKeepsTheMode", "cd @DIR@ && printf old > t.html && chmod 640 t.html && ln -s t.html l.html && " BOOK "l.html" STATUS "stat -c 'mode %a' t.html; grep -c '<svg' t.html",
              0, "status 3\nmode 640\n1\n"},
    InputCase{"NewBookByUmask",   "cd @DIR@ && umask 027 && " BOOK "b.html" STATUS "stat -c 'mode %a' b.html",
              0, "status 3\nmode 640\n"},
    // A dangling link names where the book is kept: its file is made there.
    InputCase{"DanglingLink",     "cd @DIR@ && ln -s new.html l.html && " BOOK "l.html" STATUS "test -L l.html && grep -c '<svg' new.html",
              0, "status 3\n1\n"},
    InputCase{"LinkIntoNoFolder", "cd @DIR@ && ln -s missing/new.html l.html && " BOOK "l.html 2>&1" STATUS,
              0, "cannot write the calculation book \"l.html\": its link leads to \"missing/new.html\": No such file or directory\nstatus 1\n"},
    InputCase{"LinkLoop",         "cd @DIR@ && ln -s l1 l2 && ln -s l2 l1 && " BOOK "l1 2>&1" STATUS,
              0, "cannot write the calculation book \"l1\": Too many levels of symbolic links\nstatus 1\n"},
    // 83 characters of three bytes: 254 bytes with .html, where 255 is the most.
    InputCase{"LongestName",      "cd @DIR@ && n=$(printf '梁%.0s' $(seq 83)).html && printf '%s' \"$n\" | wc -c && "
                                  BOOK "\"$n\"" STATUS "grep -c '<svg' \"$n\"; ls -A | wc -l",
              0, "254\nstatus 3\n1\n2\n"}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

class RefusedBook : public ::testing::TestWithParam<InputCase> {};

// A book is written only over a regular file the user may write: a pipe,
// a device, a socket or a folder at its name is left as it is, and so is a
// book made read-only, by its mode bits even for root, who may write any
// file; each is a failure (1) that says why.
TEST_P(RefusedBook, IsLeftAsItIsAndFailsTheRun)
{
    expectCommandGives(GetParam());
}

#define FAILS "cannot write the calculation book \"@DIR@/"
#define PROJECT "@CHECK@ --csv @DIR@/beams.csv --book "
// clang-format off
INSTANTIATE_TEST_SUITE_P(Books, RefusedBook, ::testing::Values(
    InputCase{"Fifo",           "mkfifo @DIR@/fifo && " BOOK "@DIR@/fifo 2>&1" STATUS "stat -c %F @DIR@/fifo",
              0, FAILS "fifo\": it is a named pipe, not a regular file\nstatus 1\nfifo\n"},
    InputCase{"ProjectToAFifo", "mkfifo @DIR@/fifo && " PROJECT "@DIR@/fifo 2>&1" STATUS "stat -c %F @DIR@/fifo",
              0, FAILS "fifo\": it is a named pipe, not a regular file\nstatus 1\nfifo\n"},
    InputCase{"Folder",         "mkdir @DIR@/b.html && " BOOK "@DIR@/b.html 2>&1" STATUS "ls -A @DIR@/b.html | wc -l",
              0, FAILS "b.html\": it is a folder, not a regular file\nstatus 1\n0\n"},
    InputCase{"Socket",         "perl -MIO::Socket::UNIX -e 'IO::Socket::UNIX->new(Local => $ARGV[0], Listen => 1) or die' @DIR@/sock && "
                                BOOK "@DIR@/sock 2>&1" STATUS "stat -c %F @DIR@/sock",
              0, FAILS "sock\": it is a socket, not a regular file\nstatus 1\nsocket\n"},
    // A device of the test's own where it may make one (as root), else
    // /dev/null itself, which only root could replace: either is still the
    // device afterwards. Root that may not make one tries no system device.
    InputCase{"Device",         "d=@DIR@/null; mknod $d c 1 3 2>/dev/null || if [ $(id -u) != 0 ]; then d=/dev/null; "
                                "else echo no device can be made here; exit; fi; " BOOK "$d 2>&1" STATUS "stat -c %F $d",
              0, ": it is a device, not a regular file\nstatus 1\ncharacter special file\n"},
    // Through a link to a pipe, the pipe is named.
    InputCase{"LinkToAFifo",    "cd @DIR@ && mkfifo fifo && ln -s fifo l.html && " BOOK "l.html 2>&1" STATUS "stat -c %F fifo",
              0, "cannot write the calculation book \"l.html\": its link leads to \"fifo\": it is a named pipe, not a regular file\nstatus 1\nfifo\n"},
    InputCase{"ReadOnly",       "printf old > @DIR@/b.html && chmod 444 @DIR@/b.html && " BOOK "@DIR@/b.html 2>&1" STATUS "cat @DIR@/b.html",
              0, FAILS "b.html\": it is read-only; make it writable (chmod u+w) or write another file\nstatus 1\nold"},
    InputCase{"ProjectReadOnly", "printf old > @DIR@/p.html && chmod 400 @DIR@/p.html && " PROJECT "@DIR@/p.html 2>&1" STATUS "cat @DIR@/p.html",
              0, FAILS "p.html\": it is read-only; make it writable (chmod u+w) or write another file\nstatus 1\nold"},
    InputCase{"LinkToReadOnly", "cd @DIR@ && printf old > t.html && chmod 444 t.html && ln -s t.html l.html && " BOOK "l.html 2>&1" STATUS "cat t.html",
              0, "cannot write the calculation book \"l.html\": its link leads to \"t.html\": it is read-only; make it writable (chmod u+w) or write another file\nstatus 1\nold"}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on
#undef PROJECT
#undef FAILS
#undef BOOK

class FailedOutput : public ::testing::TestWithParam<InputCase> {};

// An output that cannot be written fails the run (1) and says so, whatever
// is written: help, the version or a batch; a closed standard output is an
// output that fails, never taken for the input file.
TEST_P(FailedOutput, IsSaidAndFailsTheRun)
{
    expectCommandGives(GetParam());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Outputs, FailedOutput, ::testing::Values(
    InputCase{"HelpIntoAFullDevice",    "@CHECK@ --help 2>&1 >/dev/full" STATUS,         0,
              "tovrane-check: cannot write the output: No space left on device\nstatus 1\n"},
    InputCase{"VersionIntoAFullDevice", "@CHECK@ --version 2>&1 >/dev/full" STATUS,      0,
              "tovrane-check: cannot write the output: No space left on device\nstatus 1\n"},
    InputCase{"CheckHelpIntoAFullDevice", "@CHECK@ general --help 2>&1 >/dev/full" STATUS, 0,
              "tovrane-check: cannot write the output: No space left on device\nstatus 1\n"},
    InputCase{"BatchIntoAFullDevice",   "@CHECK@ --csv @DIR@/beams.csv 2>&1 >/dev/full" STATUS, 0,
              "tovrane-check: @DIR@/beams.csv: cannot write the output: No space left on device\nstatus 1\n"},
    InputCase{"BatchOutputClosed",      "@CHECK@ --csv @DIR@/beams.csv 2>&1 >&-" STATUS, 0,
              "tovrane-check: @DIR@/beams.csv: cannot write the output: Bad file descriptor\nstatus 1\n"},
    InputCase{"CheckOutputClosed",      "@CHECK@ general vv=150 2>&1 >&-" STATUS,          0,
              "tovrane-check: cannot write the output: Bad file descriptor\nstatus 1\n"}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on
#undef STATUS
#endif

#ifndef _WIN32
// Every number written is the same under a locale with a decimal comma.
TEST(TovraneCheck, WritesTheSameNumbersUnderADecimalCommaLocale)
{
    for (const char* arguments : {"general vv=150 a=37.5 --explain", "concentrated vv=150 --json",
                                  "--code gb50010-2010 general vv=150 --design --json"}) {
        SCOPED_TRACE(arguments);
        const ProgramRun inC =
            runShell(std::string("LC_ALL=C ") + TOVRANE_CHECK_PATH + " " + arguments);
        const ProgramRun withComma =
            runShell(std::string("LC_ALL=de_DE.UTF-8 ") + TOVRANE_CHECK_PATH + " " + arguments);
        EXPECT_EQ(withComma.output, inC.output);
        EXPECT_NE(inC.output.find('.'), std::string::npos);
    }
    const ProgramRun batch =
        runShell("printf 'check,vv,a\\ngeneral,150,37.5\\n' | LC_ALL=de_DE.UTF-8 " +
                 std::string(TOVRANE_CHECK_PATH) + " --csv -");
    EXPECT_NE(batch.output.find("general,150,37.5,"), std::string::npos) << batch.output;
}
#endif

TEST(TovraneCheck, HelpAndVersionSucceed)
{
    const ProgramRun help = runProgram("--help");
    EXPECT_EQ(help.status, 0);
    // Every field with its meaning and unit, and the exit statuses.
    for (const char* part :
         {"vv   design shear force, kN", "aa   concentrated load", "--code",
          "Exit status: 0 the beam passes (detailing stirrups sufficing is a note); 3"})
        EXPECT_NE(help.output.find(part), std::string::npos) << part;
    const ProgramRun version = runProgram("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_NE(version.output.find("2002.09.0007"), std::string::npos);
}

} // namespace
