// tovrane-check end to end: the program is run as a user would run it.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct ProgramRun {
    std::string output;
    int status = -1;
};

ProgramRun runProgram(const std::string& arguments, const std::string& standardInput = {})
{
    // ctest runs the cases as parallel processes: each needs a file of its own.
    const std::string inputFile =
        ::testing::TempDir() + "tovrane_check_stdin_" + std::to_string(getpid()) + ".csv";
    std::ofstream(inputFile, std::ios::binary) << standardInput;
    const std::string command =
        std::string(TOVRANE_CHECK_PATH) + " " + arguments + " <" + inputFile + " 2>&1";
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 4096> chunk{};
    while (const std::size_t n = std::fread(chunk.data(), 1, chunk.size(), pipe))
        run.output.append(chunk.data(), n);
    const int status = pclose(pipe);
    std::remove(inputFile.c_str());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(TovraneCheck, PrintsTheWorkedExampleStepByStep)
{
    const ProgramRun run = runProgram("general vv=150");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "vu 119.42\n"
                          "warning Dear！Vu<v 请您调整配筋！\n"
                          "psv 0.2793\n"
                          "psvmin 0.0952\n");
}

TEST(TovraneCheck, TakesFieldsForTheConcentratedCheck)
{
    const ProgramRun run = runProgram("concentrated vv=80 aa=600");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "vu 99.83\npsv 0.2793\npsvmin 0.0952\n");
}

TEST(TovraneCheck, PrintsJson)
{
    const ProgramRun run = runProgram("general --json vv=50");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "{\n"
                          "  \"check\": \"general\",\n"
                          "  \"steps\": [\n"
                          "    {\n"
                          "      \"kind\": \"warning\",\n"
                          "      \"text\": \"Dear！请您按构造要求配筋即可！\"\n"
                          "    }\n"
                          "  ]\n"
                          "}\n");
}

TEST(TovraneCheck, ChecksACsvBatchFromStandardInput)
{
    const ProgramRun run = runProgram("--csv -", "check,vv\ngeneral,100\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "check,vv,vu,psv,psvmin,warnings\r\n"
                          "general,100,119.42,0.2793,0.0952,\r\n");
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
    UsageCase{"MissingFile",   "--csv /nonexistent/beams.csv", "cannot read \"/nonexistent/beams.csv\""}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(TovraneCheck, HelpAndVersionSucceed)
{
    EXPECT_EQ(runProgram("--help").status, 0);
    const ProgramRun version = runProgram("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_NE(version.output.find("2002.09.0007"), std::string::npos);
}

} // namespace
