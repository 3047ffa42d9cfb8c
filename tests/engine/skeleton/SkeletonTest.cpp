/*
 * Plays the animations of a two-bone toy rig and checks where the hand ends up, which sprite its
 * slot shows and how waits and mistakes are reported. The fixture writes the atlas and the rig,
 * then loads them through a Skeleton component. Tests move time either with Advance, directly on
 * the skeleton, or with Play, through the app's frames. Keys are offsets from the setup pose, in
 * which the hand lies at (10, 0), so expected places can be added up by hand.
 */
#include "engine/skeleton/Skeleton.h"

#include "support/EngineTest.h"

namespace velmora {
namespace {

class SkeletonTest : public EngineTest {
public:
    SkeletonTest() {
        // The sprites share one rect and differ only by name, so tests tell them apart by the
        // sprite they get back.
        content.Write("atlases/toy.json", R"({"pages": [[64, 64]], "white": [[1, 1]], "sprites": {
            "open": {"page": 0, "rect": [0, 0, 10, 10], "pivot": [0, 0]},
            "shut": {"page": 0, "rect": [0, 0, 10, 10], "pivot": [0, 0]},
            "gold": {"page": 0, "rect": [0, 0, 10, 10], "pivot": [0, 0]}}})");
        // The slot names no bone and so hangs on the bone of its own name. The gold skin leaves
        // out "shut", which makes it fall back on the default skin. "lift" and "turn" each key one
        // bone, which lets tests see what happens to the other.
        content.Write("rigs/toy.json", R"({"art": "toy",
            "bones": {"root": {}, "hand": {"parent": "root", "at": [10, 0]}},
            "slots": {"hand": {"show": "open"}},
            "skins": {"default": {"hand": {"open": "open", "shut": "shut"}}, "gold": {"hand": {"open": "gold"}}},
            "animations": {
              "slide": {"length": 1, "ease": "Linear",
                        "bones": {"root": {"move": [[0, [0, 0]], [1, [100, 0]]]}, "hand": {"move": [[0, [0, 5]]]}}},
              "lift": {"length": 1, "bones": {"hand": {"move": [[0, [0, 25]]]}}},
              "turn": {"length": 1, "bones": {"root": {"turn": [[0, 0], [1, 90]]}}},
              "grab": {"length": 1, "slots": {"hand": {"show": [[0.5, "shut"]]}}}}})");
        toy = Make(R"({"Skeleton": {"rig": "rigs/toy"}})").Get<Skeleton>();
    }

    void ExpectHandAt(float x, float y) {
        const Vec2 hand = toy->BonePlace("hand")->origin;
        EXPECT_LT(glm::distance(hand, Vec2(x, y)), 0.01f) << hand.x << ", " << hand.y;
    }

    Ref<Skeleton> toy;
};

TEST_F(SkeletonTest, HigherTrackOverridesOnlyWhatItKeysAndFadesOut) {
    toy->SetAnimation(0, "slide", true);
    toy->SetAnimation(1, "lift", false);
    // The looping slide stands at 0.25, so the root is at 25 and the hand at 25 + 10 = 35. Its
    // height comes from the higher track, 25 instead of the slide's 5.
    toy->Advance(1.25f);
    ExpectHandAt(35, 25);
    toy->SetEmptyAnimation(1, 0.5f);
    toy->Advance(0.25f);
    // Halfway through the fade of 0.5 seconds the height is midway between 25 and 5, while x goes
    // on with the lower track.
    ExpectHandAt(60, 15);
    toy->Advance(0.25f);
    ExpectHandAt(85, 5);
    toy->SetToSetupPose();
    ExpectHandAt(10, 0);
}

TEST_F(SkeletonTest, InterruptedMixDoesNotJump) {
    toy->SetAnimation(0, "slide", false);
    toy->Advance(1);
    // The mix length is set on the returned entry before time moves on. Half a second later x is
    // midway between the slide's 110 and the setup's 10, and y between 5 and 25: (60, 15).
    toy->SetAnimation(0, "lift", true)->mix = 1;
    toy->Advance(0.5f);
    const Vec2 before = toy->BonePlace("hand")->origin;
    // No time passes after this call, so the pose has to be the one from before, although a mix
    // was cut short.
    toy->SetEmptyAnimation(0, 1);
    ExpectHandAt(before.x, before.y);
    ExpectHandAt(60, 15);
}

TEST_F(SkeletonTest, QueueGoesOnWithoutLosingTimeAndReportsEachEnd) {
    std::vector<std::string> ends;
    toy->completed.Add(nullptr, [&](const TrackEntry& entry) { ends.push_back(entry.Name()); });
    toy->SetAnimation(0, "lift", true);
    toy->QueueAnimation(0, "slide", false);
    toy->Advance(1.25f);
    // The queued slide takes over when the looping lift first completes, at 1 second, and gets the
    // remaining 0.25: 25 + 10 = 35.
    ExpectHandAt(35, 5);
    toy->speed = 0;
    Play(2);
    ExpectHandAt(35, 5);
    toy->speed = 2;
    Play(0.5f);
    // Half a second at double speed is 1 second of animation. It carries the slide from 0.25 past
    // its end, where it holds at 100 + 10.
    ExpectHandAt(110, 5);
    toy->QueueAnimation(0, "turn", false);
    Play(2);
    // "turn" does not key the root's move, so the root goes back to the origin and the hand swings
    // from (10, 0) to (0, 10).
    ExpectHandAt(0, 10);
    EXPECT_THAT(ends, testing::ElementsAre("lift", "slide", "turn"));
}

TEST_F(SkeletonTest, WaitEndsHoweverTheEntryDoes) {
    // Each action runs 0.5 seconds into the slide of 1 second, and the flag tells whether the
    // entry still completes. Destroying the skeleton has to come last, as the cases before it use
    // the same one.
    const std::pair<Action, bool> cases[] = {
        {[] {}, true},
        {[&] { toy->SetEmptyAnimation(0, 5); }, false},
        {[&] { toy->SetRig(toy->GetRig()); }, false},
        {[&] { toy->Object().Destroy(); }, false},
    };
    // The wait runs on an object of its own, so it is still there to be answered when the toy is
    // destroyed.
    Skeleton& waiter = Make("{}").Add<Skeleton>();
    for (const auto& [interrupt, completes] : cases) {
        std::optional<bool> result;
        bool raised = false;
        const TrackEntryPtr entry = toy->SetAnimation(0, "slide", false);
        entry->completed.Add(nullptr, [&] { raised = true; });
        waiter.StartTask([&]() -> Task { result = co_await Completion(entry); });
        Play(0.5f);
        // An empty result means the task is still waiting; false means the entry ended without
        // completing. The fade of 5 seconds also shows that the answer doesn't wait for the mix to
        // finish.
        EXPECT_EQ(result, std::nullopt);
        interrupt();
        Play(1);
        EXPECT_EQ(result, completes);
        EXPECT_EQ(raised, completes);
    }
}

TEST_F(SkeletonTest, SkinFallsBackOnTheDefaultAndUnknownNamesChangeNothing) {
    toy->SetSkin("gold");
    toy->SetAnimation(0, "grab", false);
    toy->SetSkin("silver");
    EXPECT_EQ(toy->SetAnimation(0, "dance", true), nullptr);
    EXPECT_EQ(TakeErrors(), 2);
    EXPECT_EQ(toy->Duration("dance"), 0);
    // The unknown skin left gold in place. At 0.5 the slot switches to "shut", which gold lacks.
    EXPECT_EQ(toy->ShownIn("hand"), Sprite::Find("toy/gold"));
    toy->Advance(0.5f);
    EXPECT_EQ(toy->ShownIn("hand"), Sprite::Find("toy/shut"));
}

TEST_F(SkeletonTest, ExtendedRigKeepsTheMotionAtItsOwnArtScale) {
    content.Write("rigs/big.json",
                  R"({"extends": "rigs/toy", "artScale": 3, "skins": {"default": {"hand": {"open": "gold"}}}})");
    toy->SetRig(Asset<Rig>::Load("rigs/big"));
    toy->SetAnimation(0, "lift", true);
    // The motion is scaled by 3, from (10, 25) to (30, 75), while the art keeps its width of 10.
    ExpectHandAt(30, 75);
    EXPECT_EQ(toy->ShownIn("hand"), Sprite::Find("toy/gold"));
    EXPECT_NEAR(toy->Bounds().Size().x, 10, 0.01);
}

TEST_F(SkeletonTest, FollowerRidesOnTheBoneOfAFlippedSkeleton) {
    const SceneObject& walker = Make(R"({"position": [2, 0], "scale": [-1, 1],
        "Skeleton": {"rig": "rigs/toy", "animation": "lift"},
        "children": [{"name": "tray", "BoneFollower": {"bone": "hand"}}]})");
    Frames(1);
    // The hand is at (10, 25) in the rig, or (0.1, 0.25) in the world. Mirrored and moved by 2,
    // that is 2 - 0.1 = 1.9.
    EXPECT_LT(glm::distance(walker.Find("tray")->WorldPosition(), Vec2(1.9f, 0.25f)), 0.001f);
}

TEST_F(SkeletonTest, MistakesInARigStopTheLoad) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("bones": {"root": {"parent": "hand"}})", "listed earlier"},
        {R"("slots": {"foot": {}})", "unknown bone \"foot\""},
        {R"("slots": {"hand": {"show": "fist"}})", "unknown attachment"},
        {R"("skins": {"red": {"hand": "red"}})", "unknown sprite \"toy/red\""},
        {R"("animations": {"a": {"length": 0}})", "more than 0"},
        {R"("animations": {"a": {"length": 1, "bones": {"root": {"turn": [[1, 0], [1, 5]]}}}})", "later time"},
        {R"("animations": {"a": {"length": 1, "slots": {"hand": {"show": [[0, "fist"]]}}}})", "unknown attachment"},
    };
    for (const auto& [fields, problem] : cases) {
        // Each case is laid over the toy rig, so the fields it leaves out are valid and only the
        // mistake can stop the load.
        const std::string text = R"({"extends": "rigs/toy", )" + fields + "}";
        EXPECT_THAT([&] { ParseJson<Rig>("bad", text); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(problem)));
    }
    // A rig that extends itself has to fail with an error instead of loading itself without end.
    content.Write("rigs/ring.json", R"({"extends": "rigs/ring"})");
    EXPECT_THROW(Asset<Rig>::Load("rigs/ring"), ContentError);
}

}  // namespace
}  // namespace velmora
