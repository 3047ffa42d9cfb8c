/*
 * Command line tool with four subcommands that share one set of options. `write` checks the curve,
 * tunes the chosen levels in worker processes and merges them into the level files; `check` does
 * only the first of these. `measure` plays the installed levels and reports on them, and `star`
 * sets the special guest's targets. Results come back from the workers as JSON text, since a
 * forked child shares no memory with its parent.
 */
#include <CLI/CLI.hpp>
#include <thread>

#include "author/Balance.h"
#include "author/CurveCheck.h"
#include "author/LevelFiles.h"
#include "author/Report.h"
#include "author/StarTargets.h"
#include "author/Tuner.h"
#include "author/Workers.h"
#include "engine/assets/Write.h"
#include "level/guests/SpecialGuestData.h"

namespace velmora {
namespace {

struct Options {
    int hotel = 1;
    std::vector<int> only;
    std::filesystem::path source = ".";
    int jobs = static_cast<int>(std::thread::hardware_concurrency());
};

/// Without its pictures, which belong to the application that read it.
HotelInfo LoadHotel(int hotel) {
    // Closed again on return, so this process holds no game by the time `RunInWorkers` forks.
    const Application app({Game::InstalledContent()});
    return *Asset<HotelInfo>::Load(fmt::format("hotels/{}/info", hotel));
}

// The levels of `--only` in the order given, or else 1 to `count`. Numbers start at 1, so users of
// the result subtract one to index.
std::vector<int> Chosen(const Options& options, size_t count) {
    std::vector<int> levels = options.only;
    for (int level = 1; options.only.empty() && levels.size() < count; ++level) levels.push_back(level);
    return levels;
}

HotelCurve LoadCurve(const Options& options) {
    const std::filesystem::path file = options.source / fmt::format("tools/author/curves/{}.json", options.hotel);
    return ParseJson<HotelCurve>(file.string(), ReadFile(file));
}

/// Against the data in the source folder, which `write` is about to change.
void Check(const Options& options, const HotelCurve& curve) {
    const std::filesystem::path items = options.source / fmt::format("assets/hotels/{}/items.json", options.hotel);
    const std::vector<std::string> faults =
        CheckCurve(curve, ParseJson<std::vector<ItemData>>(items.string(), ReadFile(items)), options.hotel,
                   ReadUnlocks(options.source / "assets/data"));
    // Each fault is logged before the throw, so that one run shows them all.
    for (const std::string& fault : faults) Log::Error("The curve of hotel {}: {}", options.hotel, fault);
    if (!faults.empty()) throw std::runtime_error("the curve does not agree with the data");
}

void Write(const Options& options) {
    const HotelCurve curve = LoadCurve(options);
    // Comes before any playing, so a curve that disagrees with the data costs no time and changes
    // no file.
    Check(options, curve);
    const HotelInfo hotel = LoadHotel(options.hotel);
    const Drafter drafter(hotel, curve);
    const std::vector<int> levels = Chosen(options, drafter.LevelCount());
    const auto tuned = RunInWorkers(static_cast<int>(levels.size()), options.jobs, [&](int index, const auto& scratch) {
        return ToJson(TuneLevel(drafter, options.hotel, levels[index], scratch));
    });

    // Starts from the levels that the hotel has now, so that `--only` leaves the rest as they
    // were. The curve sets the length: with 30 levels in the curve and 20 in the hotel, drafts 21
    // to 30 stay empty unless they are tuned here, and levels beyond the curve are dropped.
    std::vector<Draft> drafts(drafter.LevelCount());
    for (size_t i = 0; i < std::min(drafts.size(), hotel.data.levels.size()); ++i) {
        drafts[i] = {hotel.data.levels[i], hotel.data.timeLines[i]};
    }
    for (size_t i = 0; i < levels.size(); ++i) drafts.at(levels[i] - 1) = ParseJson<Draft>("a draft", tuned[i]);
    // Reached only when every worker succeeded, because `RunInWorkers` throws otherwise; a failed
    // run leaves the level files alone.
    WriteLevels(options.source / "assets/hotels" / std::to_string(options.hotel), drafts);
}

void Measure(const Options& options) {
    const HotelInfo hotel = LoadHotel(options.hotel);
    const auto count = static_cast<int>(hotel.data.levels.size());
    const std::vector<int> levels = Chosen(options, count);
    const auto measured =
        RunInWorkers(static_cast<int>(levels.size()), options.jobs, [&](int index, const auto& scratch) {
            // Reads the installed content in place, unlike tuning, which makes its own copy in
            // scratch. Only the user folder has to be separate for each job.
            const Trial trial{Game::InstalledContent(), scratch / "user", options.hotel, levels[index]};
            // True for the hotel's last `kLastLevels` levels, counted over the whole hotel and not
            // over the chosen ones.
            return ToJson(LevelBalance::Measure(trial, levels[index] > count - LevelBalance::kLastLevels));
        });

    std::vector<MeasuredLevel> measuredLevels;
    for (size_t i = 0; i < levels.size(); ++i) {
        measuredLevels.push_back(
            {hotel.data.levels.at(levels[i] - 1), ParseJson<LevelBalance>("a measurement", measured[i])});
    }
    const std::string table = Table(measuredLevels);
    fmt::print("{}", table);
    std::string verdicts;
    for (const std::string& line : Verdicts(options.hotel, measuredLevels)) verdicts += line + "\n";
    const std::string row = SummaryRow(options.hotel, measuredLevels);
    fmt::print("\n{}\nIts row in docs/content.md:\n{}\n", verdicts, row);
    // With `--only` the figures are just printed, so a partial run can't replace the stored ones.
    if (!options.only.empty()) return;
    // Only a measurement of every level stands for the hotel.
    const std::filesystem::path folder = options.source / "docs/balance";
    create_directories(folder);
    WriteFile(folder / fmt::format("{}.tsv", options.hotel), table + "\n" + verdicts + "\n" + row + "\n");
    WriteFile(folder / fmt::format("{}.svg", options.hotel), Chart(options.hotel, measuredLevels));
}

/// The special guest's targets, from the levels as baked: between a `write` and a `measure`, with the assets built
/// before and after.
void WriteStarTargets(const Options& options) {
    const std::filesystem::path file =
        options.source / fmt::format("assets/hotels/{}/specialGuest.json", options.hotel);
    if (!exists(file)) throw std::runtime_error(fmt::format("hotel {} has no special guest", options.hotel));
    auto data = ParseJson<SpecialGuestData>(file.string(), ReadFile(file));
    const auto count = static_cast<int>(LoadHotel(options.hotel).data.levels.size());
    // One job for each level, with `passed` from 0 to `count` - 1. `--only` has no effect here, as
    // the array is written whole.
    const auto found = RunInWorkers(count, options.jobs, [&](int passed, const auto& scratch) {
        return ToJson(StarTarget(scratch / "user", options.hotel, passed));
    });
    // A job may find no target. The gaps are kept in place until `FilledTargets` has the full
    // list, so that positions still match levels.
    std::vector<std::optional<int>> targets;
    targets.reserve(found.size());
    for (const std::string& target : found) targets.push_back(ParseJson<std::optional<int>>("a target", target));
    data.arrayCoinPerLevel = FilledTargets(targets);
    // The file is rebuilt from these three keys alone, so a key added to it must be added here
    // too, or this rewrite drops it.
    WriteFile(file, fmt::format("{{\n  \"main\": {}, \"path\": {},\n  \"arrayCoinPerLevel\": {}\n}}\n",
                                ToJson(data.main), ToJson(data.path), ToJson(data.arrayCoinPerLevel)));
}

}  // namespace
}  // namespace velmora

// The try block covers the whole body, so an exception from any subcommand becomes a logged error
// and a failing exit code.
int main(int argc, char** argv) try {
    using namespace velmora;
    Options options;
    CLI::App cli("Writes a hotel's levels from its curve, and measures them, by playing them with the bot.");
    // Falling through lets the shared options stand after the subcommand as well as before it.
    // Exactly one subcommand is required, which is why the last branch below can take `measure`
    // for granted.
    cli.fallthrough()->require_subcommand(1);
    cli.add_option("--hotel", options.hotel, "The hotel's number, from 1")->required();
    cli.add_option("--only", options.only, "Just these levels")->check(CLI::PositiveNumber);
    cli.add_option("--source", options.source, "The project's folder");
    cli.add_option("--jobs", options.jobs, "Levels played at once")->check(CLI::PositiveNumber);
    const CLI::App* write = cli.add_subcommand("write", "Replace levels.json and timelines.json");
    const CLI::App* check = cli.add_subcommand("check", "Check the curve against the hotel's data, playing nothing");
    const CLI::App* star = cli.add_subcommand("star", "Set the special guest's target of each level, as baked");
    cli.add_subcommand("measure", "Play each level over ten seeds and write its figures and chart into docs/balance");
    CLI11_PARSE(cli, argc, argv);

    // Set before any fork, so the workers inherit it.
    Log::SetLevel(Log::Level::Warning);
    if (write->parsed()) {
        Write(options);
    } else if (star->parsed()) {
        WriteStarTargets(options);
    } else if (check->parsed()) {
        Check(options, LoadCurve(options));
    } else {
        Measure(options);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    velmora::Log::Error("{}", error.what());
    return EXIT_FAILURE;
}
