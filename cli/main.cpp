// tovrane-check: the shear checks from the shell, one beam at a time or a
// CSV batch.

#include "cli/batch.h"
#include "cli/check_kind.h"
#include "cli/inputs_from_arguments.h"
#include "cli/step_output.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace {

using namespace tovrane;
using namespace tovrane::cli;

constexpr int kUsageError = 2;

int fail(const std::string& message)
{
    std::cerr << "tovrane-check: " << message << '\n';
    return kUsageError;
}

bool readAll(const std::string& path, std::string& text)
{
    if (path == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), {});
        return true;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::ostringstream content;
    content << file.rdbuf();
    text = std::move(content).str();
    return true;
}

int checkOne(CheckKind kind, const std::vector<std::string>& assignments, bool json)
{
    DesignInputs inputs = openingInputs();
    if (const std::string error = applyAssignments(assignments, inputs); !error.empty())
        return fail(error);
    const ShearCheckResult result = runCheck(kind, inputs);
    std::cout << (json ? stepsAsJson(kind, result) : stepsAsText(result));
    return 0;
}

int checkBatch(const std::string& path)
{
    std::string text;
    if (!readAll(path, text))
        return fail("cannot read \"" + path + "\"");
    if (const std::string error = runBatch(text, std::cout); !error.empty())
        return fail(path + ": " + error);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Checks the stirrups of reinforced-concrete beams against the shear force.\n"
                 "Fields: vv fyv c b h a hf hff n d s asb sb aa; a field not given takes the\n"
                 "window's opening text (vv empty, fyv 210, c 20, b 240, h 350, a 35, hf 0,\n"
                 "hff 0, n 2, d 8, s 150, asb 0, sb 45, aa 1000).",
                 "tovrane-check"};
    app.set_version_flag("--version", "tovrane-check 2002.09.0007");
    app.require_subcommand(0, 1);

    std::string csvPath;
    app.add_option("--csv", csvPath,
                   "Check every row of a CSV file (- for standard input): a 'check' column "
                   "(general or concentrated) and any of the fields");

    std::vector<std::string> assignments;
    bool json = false;
    const auto addCheck = [&](const char* name, const char* description) {
        CLI::App* command = app.add_subcommand(name, description);
        command->add_option("FIELD=TEXT", assignments, "Input texts, e.g. vv=150 b=250");
        command->add_flag("--json", json, "Print the steps as one JSON object");
        return command;
    };
    CLI::App* general = addCheck("general", "Rectangular, T or I beam under general loading");
    CLI::App* concentrated = addCheck("concentrated", "Rectangular beam under concentrated loads");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int status = app.exit(e);
        return status == 0 ? 0 : kUsageError;
    }

    if (!csvPath.empty()) {
        if (app.get_subcommands().size() > 0)
            return fail("--csv takes no check on the command line; the CSV names one per row");
        return checkBatch(csvPath);
    }
    if (general->parsed())
        return checkOne(CheckKind::General, assignments, json);
    if (concentrated->parsed())
        return checkOne(CheckKind::Concentrated, assignments, json);
    return fail("name a check (general or concentrated) or give --csv FILE; see --help");
}
