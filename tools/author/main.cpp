#include <CLI/CLI.hpp>
#include <thread>

#include "author/Balance.h"
#include "author/LevelFiles.h"
#include "author/Tuner.h"
#include "author/Workers.h"
#include "engine/assets/Write.h"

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
    const Application app({Game::InstalledContent()});
    return *Asset<HotelInfo>::Load(fmt::format("hotels/{}/info", hotel));
}

std::vector<int> Chosen(const Options& options, size_t count) {
    std::vector<int> levels = options.only;
    for (int level = 1; options.only.empty() && levels.size() < count; ++level) levels.push_back(level);
    return levels;
}

void Write(const Options& options) {
    const std::filesystem::path curveFile =
        options.source / fmt::format("tools/author/curves/hotel{}.json", options.hotel);
    const HotelInfo hotel = LoadHotel(options.hotel);
    const Drafter drafter(hotel, ParseJson<HotelCurve>(curveFile.string(), ReadFile(curveFile)));
    const std::vector<int> levels = Chosen(options, drafter.LevelCount());
    const auto tuned = RunInWorkers(static_cast<int>(levels.size()), options.jobs, [&](int index, const auto& scratch) {
        return ToJson(TuneLevel(drafter, options.hotel, levels[index], scratch));
    });

    std::vector<Draft> drafts(drafter.LevelCount());
    for (size_t i = 0; i < std::min(drafts.size(), hotel.data.levels.size()); ++i) {
        drafts[i] = {hotel.data.levels[i], hotel.data.timeLines[i]};
    }
    for (size_t i = 0; i < levels.size(); ++i) drafts.at(levels[i] - 1) = ParseJson<Draft>("a draft", tuned[i]);
    WriteLevels(options.source / "assets/hotels" / std::to_string(options.hotel), drafts);
}

void Measure(const Options& options) {
    const HotelInfo hotel = LoadHotel(options.hotel);
    const auto count = static_cast<int>(hotel.data.levels.size());
    const std::vector<int> levels = Chosen(options, count);
    const auto measured =
        RunInWorkers(static_cast<int>(levels.size()), options.jobs, [&](int index, const auto& scratch) {
            const Trial trial{Game::InstalledContent(), scratch / "user", options.hotel, levels[index]};
            return ToJson(LevelBalance::Measure(trial, levels[index] > count - LevelBalance::kLastLevels));
        });

    fmt::print("level\tmission\ttarget\thard\tguests\torders\twins\twinsAtBase\tidleWins\tlongestLull\n");
    for (size_t i = 0; i < levels.size(); ++i) {
        const LevelData& level = hotel.data.levels.at(levels[i] - 1);
        const auto balance = ParseJson<LevelBalance>("a measurement", measured[i]);
        fmt::print("{}\t{}\t{}\t{:d}\t{}\t{}\t{}\t{}\t{:d}\t{:.1f}\n", level.id, EnumName(level.missionType),
                   level.missionValue, level.isHardLevel, level.customerCount, level.amountOrder, balance.wins,
                   balance.winsAtBase, balance.idleWins, balance.longestLull);
    }
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    using namespace velmora;
    Options options;
    CLI::App cli("Writes a hotel's levels from its curve, and measures them, by playing them with the bot.");
    cli.fallthrough()->require_subcommand(1);
    cli.add_option("--hotel", options.hotel, "The hotel's number, from 1")->required();
    cli.add_option("--only", options.only, "Just these levels")->check(CLI::PositiveNumber);
    cli.add_option("--source", options.source, "The project's folder");
    cli.add_option("--jobs", options.jobs, "Levels played at once")->check(CLI::PositiveNumber);
    const CLI::App* write = cli.add_subcommand("write", "Replace levels.json and timelines.json");
    cli.add_subcommand("measure", "Print the bot's wins in ten seeds of each level");
    CLI11_PARSE(cli, argc, argv);

    Log::SetLevel(Log::Level::Warning);
    try {
        write->parsed() ? Write(options) : Measure(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
