// tovrane-check: the shear checks from the shell, one beam at a time or a
// CSV batch.
//
// Exit status: 0 when all was written; 1 when reading or writing failed
// part-way (said on stderr); 2 for a usage error, an input that cannot be
// opened or a malformed batch (said on stderr, nothing written). A reader that stops early
// (`| head`) ends the program quietly.

#include "book/calculation_book.h"
#include "cli/batch.h"
#include "cli/byte_io.h"
#include "cli/inputs_from_arguments.h"
#include "cli/step_output.h"
#include "engine/check_rules.h"
#include "engine/shear_check.h"
#include "engine/shown_text.h"
#include "engine/stirrup_design.h"
#include "tovrane_version.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <ctime>
#include <fstream>
#include <iostream>
#include <unistd.h>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

using namespace tovrane;
using namespace tovrane::cli;

constexpr int kOutputFailed = 1;
constexpr int kUsageError = 2;

int fail(const std::string& message, int status = kUsageError)
{
    std::cerr << "tovrane-check: " << shownText(message) << '\n';
    return status;
}

// Ends the run after the output: a failure to write is never passed as
// success, a reader that went away ends it quietly.
int finish(ByteSink& output, int status = 0)
{
    output.flush();
    if (output.readerGone()) {
#ifdef SIGPIPE
        std::signal(SIGPIPE, SIG_DFL);
        std::raise(SIGPIPE);
        return 128 + SIGPIPE;
#else
        return kOutputFailed;
#endif
    }
    if (!output.failure().empty())
        return fail(output.failure(), kOutputFailed);
    return status;
}

// What a one-beam run prints besides the steps.
struct OneBeamOptions {
    bool json = false;
    bool explain = false;
    bool design = false;
    std::string bookPath;
};

std::string today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    char date[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", &local);
    return date;
}

int writeBook(CheckKind kind, const DesignInputs& inputs, const OneBeamOptions& options)
{
    const std::string html = book::renderCalculationBook(
        book::bookOf(kind, inputs, options.design, std::string(kVersion), today()));
    std::ofstream file(options.bookPath, std::ios::binary | std::ios::trunc);
    file << html;
    file.close();
    if (!file)
        return fail("cannot write the calculation book \"" + options.bookPath + "\"",
                    kOutputFailed);
    return 0;
}

std::string oneBeamOutput(CheckKind kind, const DesignInputs& inputs, const OneBeamOptions& options)
{
    if (options.design) {
        const StirrupDesign design = designStirrups(kind, inputs);
        return options.json ? designAsJson(kind, design) : designAsText(design);
    }
    if (options.explain) {
        const CheckOutcome outcome = explainCheck(kind, inputs);
        return options.json ? explanationAsJson(kind, outcome.result, outcome.working)
                            : explanationAsText(outcome.result, outcome.working);
    }
    const ShearCheckResult result = runCheck(kind, inputs);
    return options.json ? stepsAsJson(kind, result) : stepsAsText(result);
}

int checkOne(CheckKind kind, const std::vector<std::string>& assignments,
             const OneBeamOptions& options)
{
    DesignInputs inputs = openingInputs();
    if (const std::string error = applyAssignments(assignments, inputs); !error.empty())
        return fail(error);
    if (!options.bookPath.empty())
        return writeBook(kind, inputs, options);
    FileSink output(STDOUT_FILENO);
    output.write(oneBeamOutput(kind, inputs, options));
    return finish(output);
}

int checkBatch(const std::string& path)
{
    std::string failure;
    const std::unique_ptr<ByteSource> input = openInput(path, failure);
    if (!input)
        return fail(failure);
    FileSink output(STDOUT_FILENO);
    const std::string error = runBatch(*input, output);
    if (error.empty() || output.readerGone())
        return finish(output);
    // A malformed file is a usage error; a failed read or write is not.
    const bool malformed = error.starts_with("line ");
    return fail(path + ": " + error, malformed ? kUsageError : kOutputFailed);
}

// The fields and the texts a field not given takes, from the engine itself.
std::string description()
{
    std::string names, openings;
    const DesignInputs opening = openingInputs();
    for (const InputField& field : kInputFields) {
        names += (names.empty() ? "" : " ") + std::string(field.name);
        const std::string& text = opening.*field.text;
        openings += (openings.empty() ? "" : ", ") + std::string(field.name) + " " +
                    (text.empty() ? "empty" : text);
    }
    return "Checks the stirrups of reinforced-concrete beams against the shear force.\n"
           "Fields: " +
           names + "; a field not given takes the window's opening text (" + openings + ").";
}

} // namespace

int main(int argc, char** argv)
{
#ifdef _WIN32
    // Bytes in and out as they are: no CR added before each LF on Windows.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    CLI::App app{description(), "tovrane-check"};
    app.set_version_flag("--version", "tovrane-check " + std::string(kVersion));
    app.require_subcommand(0, 1);

    std::string csvPath;
    app.add_option("--csv", csvPath,
                   "Check every row of a CSV file (- for standard input): a 'check' column "
                   "(general or concentrated) and any of the fields");

    std::vector<std::string> assignments;
    OneBeamOptions options;
    const auto addCheck = [&](const char* name, const char* description) {
        CLI::App* command = app.add_subcommand(name, description);
        command->add_option("FIELD=TEXT", assignments, "Input texts, e.g. vv=150 b=250");
        command->add_flag("--json", options.json, "Print the output as one JSON object");
        command->add_flag("--explain", options.explain,
                          "Print the working after the steps: each quantity as formula, "
                          "numbers put in and result");
        command->add_flag("--design", options.design,
                          "Print the required Asv/s and, for every leg count and diameter, the "
                          "largest spacing that passes");
        command->add_option("--book", options.bookPath,
                            "Write the calculation book as an HTML page (with --design, it "
                            "holds the design table too)");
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
        return checkOne(CheckKind::General, assignments, options);
    if (concentrated->parsed())
        return checkOne(CheckKind::Concentrated, assignments, options);
    return fail("name a check (general or concentrated) or give --csv FILE; see --help");
}
