/*
 * Turns each folder of SVG sprites into an atlas: a JSON index and PNG pages at four densities.
 * Sprites are loaded and packed first, then pages are looked up in the cache, and only the missing
 * ones are composed from compressed tiles. Tiles are cached by sprite and density, so changing one
 * sprite renders that sprite again and reuses its neighbours. Loading, rendering and composing run
 * in parallel, each task writing to a slot of its own.
 */
#include "bake/art/ArtBake.h"

#include <fmt/core.h>

#include <algorithm>

#include "bake/art/AtlasLayout.h"
#include "bake/art/SpriteRenderer.h"
#include "bake/core/BakeCache.h"
#include "bake/core/BakeError.h"
#include "bake/core/BakeOutput.h"
#include "bake/core/Parallel.h"

namespace velmora {

namespace fs = std::filesystem;

namespace {

// Largest first, so that the slowest work starts first.
constexpr std::array kDensities = {300, 200, 150, 100};

// `spriteKeys` runs parallel to `sprites`, and a place in `layout` refers to both by the same
// index.
struct Atlas {
    fs::path folder;
    std::vector<SpriteSource> sprites;
    std::vector<std::string> spriteKeys;
    AtlasLayout layout;
};

/// A page at one density that has to be made.
struct PageJob {
    const Atlas* atlas;
    const AtlasLayout::Page* page;
    int density;
    std::string name;
    std::string key;
    std::vector<std::string> tiles;  ///< The compressed bitmap of each place.
};

std::vector<Atlas> LoadAtlases(const fs::path& artFolder) {
    std::vector<Atlas> atlases;
    if (!fs::is_directory(artFolder)) return atlases;
    for (const auto& entry : fs::directory_iterator(artFolder)) {
        // An SVG directly in the art folder belongs to no atlas, so it stops the bake instead of
        // being passed over.
        if (entry.path().extension() == ".svg") throw BakeError(entry.path(), "expected inside an atlas's folder");
        if (entry.is_directory() && entry.path().filename() != "shared") atlases.push_back({entry.path()});
    }
    ParallelFor(atlases.size(), [&](size_t index) {
        Atlas& atlas = atlases[index];
        atlas.sprites = LoadSprites(atlas.folder);
        for (const SpriteSource& sprite : atlas.sprites) atlas.spriteKeys.push_back(BakeCache::KeyOf(sprite.svg));
        atlas.layout = AtlasLayout::Pack(atlas.sprites);
    });
    // Has to happen before pages are planned, because erasing moves atlases and the jobs keep
    // pointers to them.
    std::erase_if(atlases, [](const Atlas& atlas) { return atlas.sprites.empty(); });
    return atlases;
}

/// Writes the pages that the cache has, and returns those that are left to make.
std::vector<PageJob> PlanPages(const std::vector<Atlas>& atlases, const BakeCache& cache, BakeOutput& output) {
    std::vector<PageJob> jobs;
    for (const int density : kDensities) {
        for (const Atlas& atlas : atlases) {
            int number = 0;
            for (const auto& page : atlas.layout.pages) {
                // Holds all that varies between pages: size, density, and each sprite's content
                // key and position. Moving a sprite by one step therefore gives another key,
                // although its tile can be reused.
                std::string inputs = fmt::format("page {} {} {}", page.width, page.height, density);
                for (const auto& place : page.places) {
                    inputs += fmt::format(" {} {} {}", atlas.spriteKeys[place.sprite], place.x, place.y);
                }
                const auto key = BakeCache::KeyOf(inputs);
                // The number goes up even for a page that is skipped below, so it stays equal to
                // the page's position in the index.
                const auto name =
                    fmt::format("atlases/{}.{}@{}.png", atlas.folder.filename().string(), number++, density);
                if (!output.Claim(name, key)) continue;
                if (const auto png = cache.Load(key)) {
                    output.Write(name, key, *png);
                } else {
                    // The tiles get their full length now, so that parallel tasks can fill them
                    // without resizing.
                    jobs.push_back({&atlas, &page, density, name, key, std::vector<std::string>(page.places.size())});
                }
            }
        }
    }
    return jobs;
}

// Flattens all places of all pages into one list, so that a crowded page is shared among threads.
// `Load` and `Store` are called from several threads at once.
void FetchTiles(std::vector<PageJob>& jobs, BakeCache& cache) {
    std::vector<std::pair<PageJob*, size_t>> wanted;
    for (PageJob& job : jobs) {
        for (size_t place = 0; place < job.tiles.size(); ++place) wanted.emplace_back(&job, place);
    }
    ParallelFor(wanted.size(), [&](size_t index) {
        const auto [job, place] = wanted[index];
        const size_t sprite = job->page->places[place].sprite;
        const auto key = fmt::format("{}@{}", job->atlas->spriteKeys[sprite], job->density);
        auto tile = cache.Load(key);
        if (!tile) {
            tile = RenderSprite(job->atlas->sprites[sprite], job->density).Compress();
            cache.Store(key, *tile);
        }
        job->tiles[place] = std::move(*tile);
    });
}

std::string ComposePage(const PageJob& job) {
    const auto texels = [&](int length) { return TexelsOf(length, job.density); };
    Bitmap page(texels(job.page->width), texels(job.page->height));
    page.Paste(Bitmap(texels(AtlasLayout::kWhiteSize), texels(AtlasLayout::kWhiteSize), {255, 255, 255, 255}), 0, 0, 0);
    for (size_t index = 0; index < job.tiles.size(); ++index) {
        const auto& place = job.page->places[index];
        const SpriteSource& sprite = job.atlas->sprites[place.sprite];
        auto tile = Bitmap::Decompress(job.tiles[index], texels(sprite.width), texels(sprite.height));
        // A cached tile that is damaged or of the wrong size is rendered again, so it costs time
        // and not the bake.
        if (!tile) tile = RenderSprite(sprite, job.density);
        page.Paste(*tile, texels(place.x), texels(place.y), texels(AtlasLayout::kPadding));
    }
    return std::move(page).ToPng();
}

}  // namespace

void BakeArt(const fs::path& artFolder, BakeCache& cache, BakeOutput& output) {
    const auto atlases = LoadAtlases(artFolder);
    auto jobs = PlanPages(atlases, cache, output);
    FetchTiles(jobs, cache);
    ParallelFor(jobs.size(), [&](size_t index) {
        const std::string png = ComposePage(jobs[index]);
        // Stored under the key that `PlanPages` looks up, so a later bake can write this page
        // without composing it.
        cache.Store(jobs[index].key, png);
        output.Write(jobs[index].name, jobs[index].key, png);
    });
    // Runs for every atlas, even if none of its pages had to be made.
    for (const Atlas& atlas : atlases) {
        output.Put("atlases/" + atlas.folder.filename().string() + ".json", atlas.layout.Index(atlas.sprites));
    }
}

}  // namespace velmora
