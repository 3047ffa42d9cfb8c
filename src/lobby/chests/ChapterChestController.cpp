/*
 * Drives the chest bar of one chapter: it picks the chapter from the current level, fills the bar
 * and opens the chests reached. Initialized chooses the chests and calls UpdateProgress, which
 * locks the lobby and starts Progress; that selects a segment, and FillTo animates it, marks a
 * reached chest with canOpen and ends in Done, which unlocks. CheckCanOpenBox later opens a marked
 * chest. From UpdateProgress until Done isUpdated is false, and the lobby's popup round waits on
 * it. The fill is kept in PlayerPrefs, so it outlasts the visit.
 */
#include "lobby/chests/ChapterChestController.h"

#include <fmt/format.h>
#include <algorithm>

#include "data/GameDataManager.h"
#include "data/UserDataManager.h"
#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "lobby/UI_Lobby.h"
#include "lobby/chests/RewardBox.h"
#include "shell/preferences/PlayerPrefs.h"

namespace velmora {
namespace {

constexpr float kSettle = 0.5f;
constexpr float kFill = 1;
constexpr float kEmptyTwo = 0.5f;
constexpr float kEmptyThree = 0.33f;
constexpr int kSegments = 5;

// Kept in AppState, not in the component, so the static accessors need no chest bar. Both return
// references: a write through them changes the shared value.
struct ChestsAllowed {
    bool isAllowOpenBox = true;
    Event<int> openBox;
};

}  // namespace

bool& ChapterChestController::isAllowOpenBox() {
    return AppState<ChestsAllowed>().isAllowOpenBox;
}

Event<int>& ChapterChestController::openBox() {
    return AppState<ChestsAllowed>().openBox;
}

// The region is tested before the hotel, so hotel 0 of region 1 still gets the longest key. Level
// 15 gives OPEN_BOX_LEVEL_15 in hotel 0 of region 0, OPEN_BOX_LEVEL_15_HOTEL_2 in hotel 2 of
// region 0, and OPEN_BOX_LEVEL_15_HOTEL_2_REGION_1 in hotel 2 of region 1. RewardBox writes its
// mark under the same key, so a changed pattern would close every opened chest again.
std::string ChapterChestController::GetKeyLevel(int currentLevel) {
    const int region = UserDataManager::GetCurrentRegion(), hotel = UserDataManager::GetCurrentLocation();
    if (region == 0 && hotel == 0) return fmt::format(fmt::runtime(KEY_LEVEL_1), currentLevel);
    if (region != 0) return fmt::format(fmt::runtime(KEY_LEVEL_3), currentLevel, hotel, region);
    return fmt::format(fmt::runtime(KEY_LEVEL_2), currentLevel, hotel);
}

void ChapterChestController::OnCreate() {
    // smallbox0 serves chapters of two parts, smallbox1 and smallbox2 those of three.
    // CheckCanOpenBox walks this order, so a small chest goes before the big one.
    listBox = {smallbox0, smallbox1, smallbox2, bigbox};
    if (progressBar.size() != kSegments) throw FatalError("the chest bar needs five segments");
}

void ChapterChestController::OnStart() {
    for (int i = 0; i < static_cast<int>(listBox.size()); ++i) {
        listBox[i]->Hit().onClick.Add(this, [this, i] { OpenBox(i); });
    }
}

Task ChapterChestController::WaitForever() {
    co_await Until([] { return false; });
}

float ChapterChestController::Fill(int segment) const {
    return progressBar.at(segment)->fillAmount;
}

// Big chests are held as level - 1, and the list must ascend, since the entry before the chosen
// one is taken as the end of the previous chapter. With big chests at 10 and 20 the list is 9, 19;
// at level 12 the first fails 10 >= 12 and the second is taken, so nextBigChest is 19 and
// lastBigChest 9. At level 10 the first chapter stays until its big chest carries the opened mark.
void ChapterChestController::Initialized() {
    isInit = false;
    const int c = UserDataManager::GetCurrentLevel();
    const std::vector<ChapterChest>& chests = GameDataManager::Instance()->GetListChapterChest();
    _listBigChestLevel.clear();
    for (const ChapterChest& chest : chests) {
        if (chest.bigChest) _listBigChestLevel.push_back(chest.level - 1);
    }
    bool found = false;
    for (size_t i = 0; i < _listBigChestLevel.size() && !found; ++i) {
        const int b = _listBigChestLevel[i];
        if (b + 1 >= c && PlayerPrefs::GetInt(GetKeyLevel(b + 1)) == 0) {
            nextBigChest = b;
            lastBigChest = i == 0 ? 0 : _listBigChestLevel[i - 1];
            found = true;
        }
    }
    // Every big chest is open: the last chapter stays on show, complete.
    if (!found && !_listBigChestLevel.empty()) {
        nextBigChest = _listBigChestLevel.back();
        lastBigChest = _listBigChestLevel.size() > 1 ? _listBigChestLevel[_listBigChestLevel.size() - 2] : 0;
    }

    const int L = lastBigChest, B = nextBigChest + 1;
    const auto big = std::ranges::find(chests, B, &ChapterChest::level);
    if (big == chests.end()) throw FatalError(fmt::format("no chest of level {} closes the chapter", B));
    bigbox->Object().SetActive(true);
    bigbox->SetData(*big);

    std::vector<const ChapterChest*> small;
    for (const ChapterChest& chest : chests) {
        // With big chests at 10 and 20, this keeps the small ones of levels 11 to 19. Their order
        // in the data decides which box each one gets, and Progress relies on the lower level
        // coming first.
        if (!chest.bigChest && chest.level > L + 1 && chest.level < B) small.push_back(&chest);
    }
    if (small.empty()) throw FatalError(fmt::format("the chapter up to level {} has no small chest", B));
    isTwoPart = small.size() == 1;
    twoPart->SetActive(isTwoPart);
    threePart->SetActive(!isTwoPart);
    smallbox0->Object().SetActive(isTwoPart);
    smallbox1->Object().SetActive(!isTwoPart);
    smallbox2->Object().SetActive(!isTwoPart);
    if (isTwoPart) {
        smallbox0->SetData(*small[0]);
    } else {
        smallbox1->SetData(*small[0]);
        smallbox2->SetData(*small[1]);
    }
    // Must follow the SetData calls: Progress reads the levels of the boxes, and SetData clears
    // canOpen, which the fill sets again for a chest just reached.
    UpdateProgress(c, false, nullptr);
    isInit = true;
}

void ChapterChestController::UpdateProgress(int currentLevel, bool newChapter, Action callback) {
    isUpdated = false;
    SetLock(true);
    StartTask(Progress(currentLevel, newChapter, std::move(callback)));
}

Task ChapterChestController::Progress(int c, bool newChapter, Action callback) {
    // A later update, such as the lobby's coming back while the bar was being built, takes this one's place.
    const int update = ++updates;
    co_await Seconds(kSettle);
    // An overtaken update still runs its callback, but leaves isUpdated and the lock to the newer
    // one.
    if (update != updates) {
        if (callback) callback();
        co_return;
    }
    if (newChapter) {
        co_await Empty(std::move(callback));
        co_return;
    }
    const int L = lastBigChest, N = nextBigChest, B = N + 1;
    const auto share = [](int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); };
    // A bar of two parts uses segments 0 and 1, one of three uses 2 to 4. Segments before the
    // current one are set full, those after it empty, and only the current one is animated.
    if (isTwoPart) {
        const int s0 = smallbox0->level;
        if (c == 0) {
            Store(0);
            Set(0, 0), Set(1, 0);
            Done();
        } else if (c < s0) {
            const float t = L != 0 ? share(c - L + 1, s0 - L + 1) : share(c, s0);
            Set(1, 0);
            co_await FillTo(0, t, nullptr);
        } else if (c == s0) {
            Set(1, 0);
            co_await FillTo(0, 1, smallbox0.Get());
        } else if (c == B) {
            Set(0, 1);
            co_await FillTo(1, 1, bigbox.Get());
        } else {
            Set(0, 1);
            // N - s0 + 1 equals B - s0. With s0 = 15, N = 19 and level 17 the share is 2 / 5 =
            // 0.4. Past the last big chest, say at level 23, it is 8 / 5, which FillTo clamps to a
            // full segment.
            co_await FillTo(1, share(c - s0, N - s0 + 1), nullptr);
        }
        co_return;
    }
    const int s1 = smallbox1->level, s2 = smallbox2->level;
    if (c == 0 || (c < s1 && L != 0 && c == L + 1)) {
        if (barFx) barFx->Object().SetActive(false);
        Store(0);
        Set(2, 0), Set(3, 0), Set(4, 0);
        Done();
    } else if (c < s1) {
        Set(3, 0), Set(4, 0);
        // Later chapters count from L, the first one from 0. With L = 9, s1 = 13 and level 11 the
        // share is 2 / 4 = 0.5; level 10, where the chapter begins, was handled above as an empty
        // bar.
        co_await FillTo(2, L != 0 ? share(c - L, s1 - L) : share(c, s1), nullptr);
    } else if (c == s1) {
        Set(3, 0), Set(4, 0);
        co_await FillTo(2, 1, smallbox1.Get());
    } else if (c < s2) {
        Set(2, 1), Set(4, 0);
        co_await FillTo(3, share(c - s1, s2 - s1), nullptr);
    } else if (c == s2) {
        Set(2, 1), Set(4, 0);
        co_await FillTo(3, 1, smallbox2.Get());
    } else if (c == B) {
        Set(2, 1), Set(3, 1);
        co_await FillTo(4, 1, bigbox.Get());
    } else {
        Set(2, 1), Set(3, 1);
        co_await FillTo(4, share(c - s2, N - s2 + 1), nullptr);
    }
}

// The segments drain one after another from the far end, so the bar shrinks back to its start: two
// at 0.5 seconds each, or three at 0.33.
Task ChapterChestController::Empty(Action callback) {
    Sequence emptying(this);
    if (isTwoPart) {
        for (const int k : {1, 0}) {
            emptying.Append(
                FieldTo(progressBar[k].Get(), progressBar[k]->fillAmount, 0, kEmptyTwo).SetEase(Ease::OutQuad));
        }
    } else {
        for (const int k : {4, 3, 2}) {
            emptying.Append(
                FieldTo(progressBar[k].Get(), progressBar[k]->fillAmount, 0, kEmptyThree).SetEase(Ease::OutQuad));
        }
    }
    co_await emptying;
    // First, so that a callback that fills the bar anew keeps it marked as busy.
    Done();
    if (callback) callback();
}

Task ChapterChestController::FillTo(int k, float to, RewardBox* reached) {
    const float from = PlayerPrefs::GetFloat(keyBarValue);
    // The share reached is kept at once, so that the next visit fills on from here; a chest reached starts the
    // next segment from nothing.
    Store(reached ? 1 : to);
    Set(k, from);
    Glow(k);
    Image& segment = *progressBar[k];
    const Ref<RewardBox> box(reached);
    co_await FieldTo(&segment, segment.fillAmount, std::clamp(to, 0.0f, 1.0f), kFill)
        .SetEase(Ease::OutSine)
        .OnUpdate(this, [this, &segment] {
            if (!barFx) return;
            SceneObject& glow = barFx->Object();
            const float width = segment.Object().Size().x;
            // Keeps the glow at the tip of the fill, measured from the middle of the segment: a
            // width of 200 filled to 0.75 gives 150 - 100 = 50.
            glow.SetLocalPosition({width * segment.fillAmount - width / 2, glow.LocalPosition().y});
        });
    if (barFx) {
        barFx->Stop();
        barFx->Object().SetActive(false);
    }
    if (reached) {
        // A return visit at the same level fills the segment again, so the opened mark is checked
        // to keep a collected chest from being offered twice.
        if (box && PlayerPrefs::GetInt(GetKeyLevel(UserDataManager::GetCurrentLevel())) == 0) box->canOpen = true;
        Store(0);
    }
    Done();
}

void ChapterChestController::Store(float value) const {
    PlayerPrefs::SetFloat(keyBarValue, value);
}

void ChapterChestController::Set(int k, float value) const {
    progressBar[k]->fillAmount = std::clamp(value, 0.0f, 1.0f);
}

void ChapterChestController::Glow(int k) {
    if (!barFx) return;
    SceneObject& glow = barFx->Object();
    glow.SetParent(&progressBar[k]->Object());
    glow.SetActive(true);
    barFx->Play();
}

void ChapterChestController::Done() {
    isUpdated = true;
    SetLock(false);
}

void ChapterChestController::SetLock(bool locked) const {
    if (UI_Lobby* lobby = UI_Lobby::Instance()) lobby->SetLockPanel(locked);
}

// Opens one chest at most per call and passes the callback on to it. The lock set here is not
// released in this method; that falls to the chest's collection or to the callback.
void ChapterChestController::CheckCanOpenBox(Action callback) {
    Log::Debug("vao check open box");
    SetLock(true);
    for (const Ref<RewardBox>& box : listBox) {
        if (box->Object().IsActive() && box->canOpen) {
            box->OpenBox(std::move(callback));
            return;
        }
    }
    if (callback) callback();
}

void ChapterChestController::OpenBox(int i) {
    listBox.at(i)->OpenBox(nullptr);
    // Raised on each tap, right after the call: the opening animation may still be running, or the
    // chest may have answered only with its bubble.
    openBox().Raise(i);
}

}  // namespace velmora
