// The game's figures on its busiest level: the fourth hotel's level 58, with the most guests and orders of that hotel,
// played at the tiers that it expects. See docs/performance.md.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/UserDataManager.h"
#include "drive/Command.h"
#include "drive/Fixture.h"
#include "drive/bot/Bot.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr int kHotel = 3;
constexpr int kLevel = 58;

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

fs::path NewUserFolder(const std::string& name) {
    const fs::path folder = fs::temp_directory_path() / ("velmora-bench-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

/// A session at the start of the busiest level.
Session& AtBusiestLevel(std::optional<Session>& session, const std::string& name, uint64_t seed = 1) {
    session.emplace(Session::Options{.userFolder = NewUserFolder(name), .seed = seed});
    Fixture{.hotel = kHotel, .passed = kLevel - 1, .tiers = Fixture::Tiers::Expected}.StartOn(*session);
    StartLevel(*session);
    return *session;
}

/// The resident memory of this process, in megabytes: `VmRSS` now, or `VmHWM` at its highest.
double MemoryMegabytes(const std::string& field = "VmRSS") {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    return 0;
}

/// The whole level played by the human bot, without drawing. `timesRealTime` counts only the game's frames, `withBot`
/// the bot's looking and deciding too; `slowestFrameMs` is the worst frame of the level.
void PlayBusiestLevel(benchmark::State& state) {
    double played = 0, framesTime = 0, slowest = 0;
    std::chrono::duration<double> wall{};
    uint64_t seed = 1;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        std::optional<Session> session;
        AtBusiestLevel(session, "play", seed++);
        session->framesTime = session->slowestFrame = {};
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const BotResult result = PlayLevel(*session, BotKind::Human);
        wall += std::chrono::steady_clock::now() - start;
        played += result.seconds;
        framesTime += session->framesTime.count();
        slowest = std::max(slowest, session->slowestFrame.count());
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
    state.counters["timesRealTime"] = played / framesTime;
    state.counters["withBot"] = played / wall.count();
    state.counters["slowestFrameMs"] = slowest * 1000;
}
BENCHMARK(PlayBusiestLevel)->Unit(benchmark::kMillisecond)->Iterations(5);

/// Half a minute into the busiest level, at the size in the argument's height (16:9).
Session& MidLevel(std::optional<Session>& session, int height) {
    AtBusiestLevel(session, "draw");
    Screen::Resize(session->options.size = {height * 16 / 9, height});
    PlayLevel(*session, BotKind::Human, 30);
    return *session;
}

/// One frame drawn aside whole: painted into triangles, and those handed to SDL.
void DrawFrame(benchmark::State& state) {
    std::optional<Session> session;
    Renderer& renderer = MidLevel(session, static_cast<int>(state.range(0))).GetRenderer();
    DrawStats stats = renderer.Draw();
    for ([[maybe_unused]] auto _ : state) stats = renderer.Draw();
    state.counters["drawCalls"] = static_cast<double>(stats.drawCalls);
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    state.counters["textureMB"] = static_cast<double>(stats.textureBytes) / (1 << 20);
}
BENCHMARK(DrawFrame)->Unit(benchmark::kMicrosecond)->Arg(720)->Arg(1080);

/// The same frame drawn whole, its triangles handed straight to SDL without painting them, and painted without
/// handing them over, in turns, so that all three meet the same state of the machine: `ratio` is the processor's
/// time of the first over the second, `wallRatio` the same of the wall clock, `paintUs` the game's own share.
void DrawFrameAgainstSdl(benchmark::State& state) {
    std::optional<Session> session;
    Renderer& renderer = MidLevel(session, static_cast<int>(state.range(0))).GetRenderer();
    renderer.Draw();
    using Wall = std::chrono::steady_clock;
    double drawn = 0, bySdl = 0, painted = 0, drawnWall = 0, bySdlWall = 0;
    for ([[maybe_unused]] auto _ : state) {
        const double start = ThreadSeconds();
        const auto startWall = Wall::now();
        renderer.Draw();
        const double middle = ThreadSeconds();
        const auto middleWall = Wall::now();
        renderer.DrawUnpainted();
        drawn += middle - start;
        bySdl += ThreadSeconds() - middle;
        drawnWall += std::chrono::duration<double>(middleWall - startWall).count();
        bySdlWall += std::chrono::duration<double>(Wall::now() - middleWall).count();
        const double end = ThreadSeconds();
        renderer.PaintOnly();
        painted += ThreadSeconds() - end;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["drawnUs"] = drawn / frames * 1e6;
    state.counters["sdlUs"] = bySdl / frames * 1e6;
    state.counters["paintUs"] = painted / frames * 1e6;
    state.counters["ratio"] = drawn / bySdl;
    state.counters["wallRatio"] = drawnWall / bySdlWall;
}
BENCHMARK(DrawFrameAgainstSdl)->Unit(benchmark::kMicrosecond)->Arg(720)->Arg(1080);

/// From nothing to the first frame drawn: the game made, its first frame played and drawn.
void StartToFirstFrame(benchmark::State& state) {
    const fs::path folder = NewUserFolder("start");
    for ([[maybe_unused]] auto _ : state) {
        Session session({.userFolder = folder});
        Renderer renderer;
        benchmark::DoNotOptimize(renderer.Draw());
        state.PauseTiming();
        session.Quit();
        state.ResumeTiming();
    }
}
BENCHMARK(StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

/// The game's save after a change of coins, as the game makes it after each level.
void LocalSave(benchmark::State& state) {
    std::optional<Session> session;
    AtBusiestLevel(session, "save");
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        session->clock->Advance(TimeSpan::FromSeconds(1));
        UserDataManager::UpdateCoin(UserDataManager::GetCoin() + 1);
        state.ResumeTiming();
        benchmark::DoNotOptimize(UserDataManager::LocalSave());
    }
}
BENCHMARK(LocalSave)->Unit(benchmark::kMicrosecond);

/// One transaction that writes, with the game's table and settings, the same records as `LocalSave` changes.
void BareSqliteTransaction(benchmark::State& state) {
    // The records that one `LocalSave` writes, read back from the game's own file.
    std::optional<Session> session;
    AtBusiestLevel(session, "bare");
    const fs::path saved = session->options.userFolder / "save.db";
    const auto readAll = [&] {
        std::map<std::string, std::string> records;
        sqlite3* database = nullptr;
        sqlite3_open_v2(saved.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* rows = nullptr;
        sqlite3_prepare_v2(database, "SELECT key, record, checksum FROM records", -1, &rows, nullptr);
        while (sqlite3_step(rows) == SQLITE_ROW) {
            records[reinterpret_cast<const char*>(sqlite3_column_text(rows, 0))] =
                std::string(reinterpret_cast<const char*>(sqlite3_column_text(rows, 1))) + '\0' +
                reinterpret_cast<const char*>(sqlite3_column_text(rows, 2));
        }
        sqlite3_finalize(rows);
        sqlite3_close(database);
        return records;
    };
    const auto before = readAll();
    session->clock->Advance(TimeSpan::FromSeconds(1));
    UserDataManager::UpdateCoin(UserDataManager::GetCoin() + 1);
    UserDataManager::LocalSave();
    std::vector<std::array<std::string, 3>> changed;
    for (const auto& [key, value] : readAll()) {
        if (before.contains(key) && before.at(key) == value) continue;
        const size_t split = value.find('\0');
        changed.push_back({key, value.substr(0, split), value.substr(split + 1)});
    }
    session.reset();

    const fs::path path = NewUserFolder("bare-sqlite") / "bare.db";
    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);
    sqlite3_exec(database, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);  // as the driver's store has it
    sqlite3_exec(database, "CREATE TABLE records (key TEXT PRIMARY KEY, record TEXT, checksum TEXT)", nullptr, nullptr,
                 nullptr);
    sqlite3_stmt* put = nullptr;
    sqlite3_prepare_v2(database, "REPLACE INTO records (key, record, checksum) VALUES (?, ?, ?)", -1, &put, nullptr);
    for ([[maybe_unused]] auto _ : state) {
        sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const auto& record : changed) {
            for (int column = 0; column < 3; ++column) {
                sqlite3_bind_text(put, column + 1, record[column].data(), static_cast<int>(record[column].size()),
                                  SQLITE_STATIC);
            }
            sqlite3_step(put);
            sqlite3_reset(put);
        }
        sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(put);
    sqlite3_close(database);
    state.counters["records"] = static_cast<double>(changed.size());
    size_t bytes = 0;
    for (const auto& record : changed) bytes += record[0].size() + record[1].size() + record[2].size();
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BareSqliteTransaction)->Unit(benchmark::kMicrosecond);

/// The whole campaign, as the driver's `campaign` plays it, without drawing: the worst frame of it all (the opening of
/// every screen among them), and the driver's memory before and after it.
void Campaign(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        Session session({.userFolder = NewUserFolder("campaign")});
        const double before = MemoryMegabytes();
        session.slowestFrame = {};
        const Json answer = RunCommand(session, "campaign");
        if (!answer["ok"]) state.SkipWithError(answer.dump().c_str());
        state.counters["slowestFrameMs"] = session.slowestFrame.count() * 1000;
        state.counters["memoryBeforeMB"] = before;
        state.counters["memoryAfterMB"] = MemoryMegabytes();
        state.counters["memoryPeakMB"] = MemoryMegabytes("VmHWM");
        state.counters["levels"] = answer.value("levels", 0);
    }
}
BENCHMARK(Campaign)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace velmora
