// tovrane-check: the shear checks from the shell, one beam at a time or a
// CSV batch.
//
// Exit status (cli/problem.h): 0 the beam passes (detailing stirrups
// sufficing is a note); 3 any other warning fails it (the output is still
// complete); 2 a usage error, an input that cannot be opened or a malformed
// batch (said on stderr, nothing written); 1 reading or writing failed
// part-way (said on stderr). A batch exits 0 unless
// 1 or 2 applies: each row carries its own outcome. A reader that stops early
// (`| head`) ends the program quietly.

#include "book/calculation_book.h"
#include "book/project_book.h"
#include "cli/batch.h"
#include "cli/byte_io.h"
#include "cli/inputs_from_arguments.h"
#include "cli/problem.h"
#include "engine/check_family.h"
#include "engine/check_rules.h"
#include "engine/run_check.h"
#include "engine/seismic_check.h"
#include "engine/shown_text.h"
#include "engine/stirrup_design.h"
#include "outputs/step_output.h"
#include "tovrane_version.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <iostream>
#include <sstream>
#include <unistd.h>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

using namespace tovrane;
using namespace tovrane::cli;
using namespace tovrane::outputs;

int fail(const Problem& problem)
{
    std::cerr << "tovrane-check: " << shownText(describe(problem)) << '\n';
    return exitStatus(problem.kind);
}

int usageError(std::string detail)
{
    return fail(usageProblem(std::move(detail)));
}

// Ends the run after the output: a failure to write is never passed as
// success, a reader that went away ends it quietly.
int finish(ByteSink& output, int status)
{
    output.flush();
    if (output.readerGone()) {
#ifdef SIGPIPE
        std::signal(SIGPIPE, SIG_DFL);
        std::raise(SIGPIPE);
        return 128 + SIGPIPE;
#else
        return kExitFailed;
#endif
    }
    if (!output.failure().empty())
        return fail(failedProblem(output.failure()));
    return status;
}

// What a one-beam run prints besides the steps.
struct OneBeamOptions {
    bool json = false;
    bool explain = false;
    bool design = false;
    std::string bookPath;
    bool book = false; // --book was given, even with an empty path
    book::BookHeading heading;
    bool headingGiven = false;          // --project, --member or --engineer
    std::optional<std::string> seismic; // --seismic: the grade's field unless given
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

int writeBook(Edition edition, CheckKind kind, const DesignInputs& inputs,
              const OneBeamOptions& options)
{
    book::BookContent content =
        book::bookOf(edition, kind, inputs, options.design, std::string(kVersion), today());
    content.heading = options.heading;
    const std::string html = book::renderCalculationBook(content);
    if (const std::optional<Problem> problem =
            replaceFileWith(options.bookPath, html, "the calculation book"))
        return fail(*problem);
    const bool passes =
        options.design ? content.design->warnings.empty() : content.outcome.passes();
    return passes ? kExitPasses : kExitWarned;
}

// --csv with --book: one book for every beam of the file, the summary first.
// Exits 3 when any beam does not pass, as a one-beam book does.
int writeProjectBook(const std::string& csvPath, Edition fallback, const OneBeamOptions& options)
{
    auto opened = openInput(csvPath);
    if (const auto* problem = std::get_if<Problem>(&opened))
        return fail(*problem);
    const std::unique_ptr<FileSource>& input = std::get<std::unique_ptr<FileSource>>(opened);
    if (isFileAt(input->descriptor(), options.bookPath))
        return usageError("the book would replace its input file \"" + csvPath +
                          "\"; write it to another file");
    auto read = readBatchBeams(*input, fallback, options.seismic.value_or(openingText("seismic")));
    if (auto* stopped = std::get_if<Problem>(&read)) {
        stopped->detail = csvPath + ": " + describe(*stopped);
        stopped->line.reset();
        return fail(*stopped);
    }
    const book::ProjectBook project =
        book::projectBookOf(std::get<std::vector<SavedInputs>>(read), options.heading,
                            options.design, std::string(kVersion), today());
    // The summary's verdict, with or without the design tables: a beam the
    // summary calls 不满足 or 输入有误 fails the book.
    const bool allPass = std::ranges::all_of(project.beams, [](const book::BookContent& beam) {
        return book::beamVerdict(beam) == book::BeamVerdict::Passes;
    });
    const std::string html = book::renderProjectBook(project);
    if (const std::optional<Problem> problem =
            replaceFileWith(options.bookPath, html, "the calculation book"))
        return fail(*problem);
    return allPass ? kExitPasses : kExitWarned;
}

struct OneBeamOutput {
    std::string text;
    bool passes = false;
};

OneBeamOutput oneBeamOutput(Edition edition, CheckKind kind, const DesignInputs& inputs, int grade,
                            const OneBeamOptions& options)
{
    if (options.design) {
        const StirrupDesign design = designStirrups(edition, kind, inputs);
        return {options.json ? designAsJson(edition, kind, design, grade)
                             : designAsText(edition, design, grade),
                design.warnings.empty()};
    }
    if (options.explain) {
        const CheckOutcome outcome = explainCheck(edition, kind, inputs);
        return {options.json ? explanationAsJson(edition, kind, outcome.result, outcome.working,
                                                 outcome.notes, grade)
                             : explanationAsText(edition, outcome.result, outcome.working,
                                                 outcome.notes, grade),
                outcome.passes()};
    }
    const ShearCheckResult result = runCheck(edition, kind, inputs);
    return {options.json ? stepsAsJson(edition, kind, result, grade)
                         : stepsAsText(edition, result, grade),
            result.passes()};
}

// Why a check of a family the edition does not offer, or not at the grade,
// cannot be run: an edition without the family's clauses, a seismic grade
// for a non-seismic family.
std::optional<Problem> familyRefusal(CheckKind kind, Edition edition, int seismicGrade)
{
    // A shear check under a grade is the seismic end's, whose grade is judged
    // with the edition's (seismicGradeOf).
    const FamilyRow& family = familyRow(familyOf(kind, seismicGrade));
    const std::optional<NotOffered> refused = offer(edition, family.family, seismicGrade);
    if (!refused)
        return std::nullopt;
    const std::string members(family.coveredFor);
    if (*refused == NotOffered::NoClauses)
        return usageProblem(std::string(editionName(edition)) + " is not covered for " + members +
                            "; check " + members + " by " + offeringNames(family.family));
    return usageProblem("a check in torsion is non-seismic; give seismic 0 (the limit of "
                        "the torsion check)");
}

// A member with axial force's yes-or-no fields are 0 or 1, and a seismic
// grade is a frame column's.
std::optional<Problem> columnRefusal(CheckKind kind, const DesignInputs& inputs, int seismicGrade)
{
    if (!isColumn(kind))
        return std::nullopt;
    for (const std::size_t flag : kColumnFlagFields) {
        const InputField& field = kInputFields[flag];
        const std::string& text = inputs.*field.text;
        if (!text.empty() && text != "0" && text != "1")
            return usageProblem(std::string(field.name) + " is 0 or 1, not \"" + text + "\"");
    }
    if (seismicGrade != 0 && inputs.frame == "0")
        return usageProblem("a seismic grade is checked for a frame column; give frame 1 or "
                            "seismic 0");
    return std::nullopt;
}

// The seismic grade a text names under the edition, or why it is refused: a
// grade not 0 to 4, or one under an edition without seismic clauses.
std::variant<int, Problem> seismicGradeOf(std::string_view text, Edition edition)
{
    const std::optional<int> grade = parseSeismicGrade(text);
    if (!grade)
        return usageProblem("unknown seismic grade \"" + std::string(text) +
                            "\" (expected 0, 1, 2, 3 or 4)");
    if (*grade != 0 && offer(edition, Family::SeismicEnd, *grade))
        return usageProblem(std::string(editionName(edition)) +
                            " has no seismic clauses; check a seismic grade by " +
                            offeringNames(Family::SeismicEnd) + ", or give seismic 0");
    return *grade;
}

// Flags that cannot be honoured together are refused rather than ignored.
std::optional<Problem> conflict(const OneBeamOptions& options)
{
    if (options.book && options.bookPath.empty())
        return usageProblem("--book needs a file name");
    // "--book --json" would write a book named --json and print no JSON.
    if (options.book && options.bookPath.starts_with('-'))
        return usageProblem("--book needs a file name, not \"" + options.bookPath + "\" (write ./" +
                            options.bookPath + " for a file of that name)");
    if (options.book && options.json)
        return usageProblem("--book writes an HTML page; it cannot be --json too");
    if (options.book && options.explain)
        return usageProblem("--book holds the working already; leave out --explain");
    if (options.design && options.explain)
        return usageProblem("--design and --explain are two outputs; give one");
    if (options.headingGiven && !options.book)
        return usageProblem(
            "--project, --member and --engineer head the calculation book; give --book too");
    return std::nullopt;
}

int checkOne(Edition edition, CheckKind kind, const std::vector<std::string>& assignments,
             const OneBeamOptions& options)
{
    if (const std::optional<Problem> clash = conflict(options))
        return fail(*clash);
    // A field not given opens as a fresh window of the kind's family would:
    // a column's aa opens empty, never a beam's 1000.
    DesignInputs inputs = openingInputs(kindRow(kind).family);
    if (options.seismic)
        inputs.seismic = *options.seismic;
    if (const std::optional<Problem> problem = applyAssignments(assignments, inputs))
        return fail(*problem);
    const auto grade = seismicGradeOf(inputs.seismic, edition);
    if (const auto* problem = std::get_if<Problem>(&grade))
        return fail(*problem);
    if (const std::optional<Problem> problem = familyRefusal(kind, edition, std::get<int>(grade)))
        return fail(*problem);
    if (const std::optional<Problem> problem = columnRefusal(kind, inputs, std::get<int>(grade)))
        return fail(*problem);
    if (options.book)
        return writeBook(edition, kind, inputs, options);
    FileSink output(STDOUT_FILENO);
    const OneBeamOutput result =
        oneBeamOutput(edition, kind, inputs, std::get<int>(grade), options);
    output.write(result.text);
    return finish(output, result.passes ? kExitPasses : kExitWarned);
}

int checkBatch(const std::string& path, const BatchOptions& options)
{
    auto opened = openInput(path);
    if (const auto* problem = std::get_if<Problem>(&opened))
        return fail(*problem);
    const std::unique_ptr<FileSource>& input = std::get<std::unique_ptr<FileSource>>(opened);
    // Appending the output to the input (>> beams.csv) would feed the batch
    // its own rows: refused before anything is written.
    if (sameRegularFile(input->descriptor(), STDOUT_FILENO))
        return usageError("the output is the input file \"" + path +
                          "\"; write it to another file");
    FileSink output(STDOUT_FILENO);
    std::optional<Problem> stopped = runBatch(*input, output, options);
    if (!stopped || output.readerGone())
        return finish(output, kExitPasses);
    stopped->detail = path + ": " + describe(*stopped);
    stopped->line.reset();
    return fail(*stopped);
}

// The fields with their meaning, unit and the text a field not given takes,
// from the engine itself.
std::string description()
{
    std::string text = "Checks the stirrups of reinforced-concrete beams against the shear "
                       "force, by the chosen edition of the concrete code.\n\nFields (a field "
                       "not given takes the window's opening text):\n";
    const DesignInputs opening = openingInputs();
    const auto openingOf = [](std::string_view opens) {
        return " (opening text: " + (opens.empty() ? std::string("empty") : std::string(opens)) +
               ")";
    };
    FieldScope group = FieldScope::EveryCheck;
    for (const InputField& field : kInputFields) {
        if (field.scope != group) {
            group = field.scope;
            const auto family = std::ranges::find(kFamilyRows, group, &FamilyRow::fields);
            text += ownFieldsHeading(family->family);
            // A field of every check that opens otherwise for these kinds.
            for (const FieldOpening& own : family->openings)
                text += "  " + std::string(kInputFields[own.field].name) + "      for these kinds" +
                        openingOf(own.text) + '\n';
        }
        std::string line = "  " + std::string(field.name);
        line.resize(
            std::max<std::size_t>(line.size() + 1, group == FieldScope::EveryCheck ? 7 : 10), ' ');
        line += std::string(field.meaning);
        if (!field.unit.empty())
            line += ", " + std::string(field.unit);
        text += line + openingOf(opening.*field.text) + '\n';
    }
    return text;
}

#ifndef _WIN32
// An output the caller closed (>&-) is held by /dev/null opened for reading:
// no file opened later takes its number (a batch's input would otherwise
// become its standard output), and every write to it fails as a write to a
// closed output does.
void holdClosedOutputs()
{
    for (const int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int held = ::open("/dev/null", O_RDONLY);
        if (held >= 0 && held != fd) {
            ::dup2(held, fd);
            ::close(held);
        }
    }
}
#endif

constexpr const char* kExitStatuses =
    "Exit status: 0 the beam passes (detailing stirrups sufficing is a note); 3 any other "
    "warning fails it (the output is still "
    "complete; with --design: the design stopped on a warning; a project's book: any beam "
    "fails); 2 a usage error or a malformed "
    "batch; 1 a read or write failure. A batch exits 0 unless 1 or 2 applies: each row carries "
    "its own outcome. A batch stopped by a signal may leave its output ending on a whole row: "
    "test the exit status, not the output.";

} // namespace

int main(int argc, char** argv)
{
#ifdef _WIN32
    // Bytes in and out as they are: no CR added before each LF on Windows.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#else
    holdClosedOutputs();
#endif
    CLI::App app{description(), "tovrane-check"};
    app.set_version_flag("--version", "tovrane-check " + std::string(kVersion));
    app.footer(kExitStatuses);
    app.require_subcommand(0, 1);
    // Options may come before or after the check's name.
    app.fallthrough();

    std::string csvPath;
    app.add_option("--csv", csvPath,
                   "Check every row of a CSV file (- for standard input): a 'check' column (" +
                       checkKindChoices() +
                       "), an optional 'code' column and any of the fields; a file with torsion "
                       "columns (t, ...) gains the columns a1req and astlreq");
    std::string code(editionName(kDefaultEdition));
    // Every --code is taken, so that a repeated one is refused below in the
    // program's own words, whatever CLI11's default for a repeated option.
    app.add_option("--code", code,
                   "The edition of the code to check by: " + editionChoices() + " (default " +
                       std::string(editionName(kDefaultEdition)) + ")")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);

    std::vector<std::string> assignments;
    OneBeamOptions options;
    app.add_flag("--json", options.json, "Print the output as one JSON object");
    app.add_flag("--explain", options.explain,
                 "Print the working after the steps: each quantity as formula, numbers put in "
                 "and result, with its clause");
    app.add_flag("--design", options.design,
                 "Print the required Asv/s and, for every leg count and diameter, the largest "
                 "spacing that passes; with --csv, add the required Asv/s and the lightest "
                 "passing n, d and s to every row");
    std::string seismic;
    CLI::Option* seismicOption = app.add_option(
        "--seismic", seismic,
        "The seismic grade of a frame beam's end where the field seismic is not given: 0 (none, "
        "the default), 1, 2, 3 or 4; by gb50010-2002 and gb50010-2010");
    CLI::Option* book = app.add_option(
        "--book", options.bookPath,
        "Write the calculation book as an HTML page (with --design, it holds the design table "
        "too); with --csv, one book for every beam of the file, a summary first");
    CLI::Option* project = app.add_option("--project", options.heading.project,
                                          "The project's name, at the head of every page of the "
                                          "book");
    CLI::Option* member = app.add_option("--member", options.heading.member,
                                         "The member checked, e.g. \"KL-3 支座\", beside it");
    CLI::Option* engineer =
        app.add_option("--engineer", options.heading.engineer,
                       "Who calculated it, on the book's first page and signature line");
    const auto addCheck = [&](const char* name, const char* description) {
        CLI::App* command = app.add_subcommand(name, description);
        command->add_option("FIELD=TEXT", assignments, "Input texts, e.g. vv=150 b=250");
        return command;
    };
    std::vector<std::pair<CLI::App*, CheckKind>> checks;
    for (const KindRow& kind : kKindRows)
        checks.emplace_back(
            addCheck(std::string(kind.name).c_str(), std::string(kind.meaning).c_str()), kind.kind);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version are output like any other: a write that fails
        // is said and fails the run.
        std::ostringstream text;
        const int status = app.exit(e, text, std::cerr);
        FileSink output(STDOUT_FILENO);
        output.write(text.str());
        return finish(output, status == 0 ? kExitPasses : kExitUsage);
    }
    options.book = book->count() > 0;
    options.headingGiven = project->count() + member->count() + engineer->count() > 0;
    if (app.count("--code") > 1)
        return usageError("--code is given more than once; name one edition");

    const std::optional<Edition> edition = parseEdition(code);
    if (!edition)
        return usageError("unknown code \"" + code + "\" (expected " + editionChoices() + ")");
    if (seismicOption->count() > 0) {
        // A batch's rows may name other editions: each row's grade is judged
        // by its own edition.
        if (!csvPath.empty() && !parseSeismicGrade(seismic))
            return usageError("unknown seismic grade \"" + seismic +
                              "\" (expected 0, 1, 2, 3 or 4)");
        if (csvPath.empty()) {
            if (const auto grade = seismicGradeOf(seismic, *edition);
                std::holds_alternative<Problem>(grade))
                return fail(std::get<Problem>(grade));
        }
        options.seismic = seismic;
    }

    if (!csvPath.empty()) {
        if (app.get_subcommands().size() > 0)
            return usageError(
                "--csv takes no check on the command line; the CSV names one per row");
        if (options.json || options.explain)
            return usageError("--csv writes CSV, or with --book a project's book; --json and "
                              "--explain are for one beam");
        if (member->count() > 0)
            return usageError("--member names one beam; with --csv, the member column names "
                              "each");
        if (options.book) {
            if (const std::optional<Problem> clash = conflict(options))
                return fail(*clash);
            return writeProjectBook(csvPath, *edition, options);
        }
        if (options.headingGiven)
            return usageError("--project and --engineer head a calculation book; give --book "
                              "too");
        const BatchOptions batch{*edition, app.count("--code") > 0, options.design,
                                 options.seismic.value_or(std::string(openingText("seismic"))),
                                 options.seismic.has_value()};
        return checkBatch(csvPath, batch);
    }
    for (const auto& [command, kind] : checks) {
        if (command->parsed())
            return checkOne(*edition, kind, assignments, options);
    }
    return usageError("name a check (" + checkKindChoices() + ") or give --csv FILE; see --help");
}
