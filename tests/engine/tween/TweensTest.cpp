/*
 * Runs tweens and sequences over app time and checks positions, scales and the letters that
 * callbacks leave in notes. Slide is linear, so its values can be read straight off the elapsed
 * time. The owner passed with a callback ties the tween's life to that object, and the target does
 * the same, which is why the box and the owner are separate objects.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Time.h"
#include "engine/widgets/CanvasGroup.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

constexpr float kNear = 1e-3f;

class TweensTest : public EngineTest {
public:
    Tween Slide(float x, float seconds) { return MoveXTo(box, Space::Local, x, seconds).SetEase(Ease::Linear); }
    float X() const { return box->LocalPosition().x; }
    Action Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    Ref<SceneObject> box = &SceneObject::Create("box");
    Ref<SceneObject> owner = &SceneObject::Create("owner");
    std::string notes;
};

// InOutCubic at 0.75, for example, is 1 - 4 * 0.25^3 = 0.9375, and InExpo at 0.5 is 2^-5 =
// 0.03125.
TEST(EaseTest, MatchesTheStandardCurves) {
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::InSine, 0.5f, 0.2929f},      {Ease::OutQuad, 0.5f, 0.75f},    {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.0313f}, {Ease::OutQuint, 0.5f, 0.9688f}, {Ease::InExpo, 0.5f, 0.0313f},
        {Ease::OutCirc, 0.5f, 0.866f},      {Ease::OutElastic, 0.1f, 1.25f}, {Ease::OutBack, 0.5f, 1.0877f},
        {Ease::InOutBack, 0.25f, -0.0997f}, {Ease::OutBounce, 0.5f, 0.7656f}};
    for (const auto& [ease, t, value] : cases) EXPECT_NEAR(Evaluate(ease, t), value, kNear) << EnumName(ease);
}

TEST_F(TweensTest, StartsFromTheValueFoundAfterItsDelayAndEasesOut) {
    const Tween tween = LocalMoveTo(box, {20, 0}, 1).SetDelay(0.5f).OnComplete(owner, Note('c'));
    Play(0.25f);
    box->SetLocalPosition({10, 0});
    Play(0.75f);
    // The start is read when the delay ends, after the box was moved to 10. Half the duration has
    // then passed, and the default ease has covered 0.75 of the way: 10 + 10 * 0.75 = 17.5.
    EXPECT_NEAR(X(), 17.5f, kNear);
    Play(0.5f);
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(notes, "c");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweensTest, EndsWithItsOwnerOrTarget) {
    Slide(10, 1).OnComplete(owner, Note('a'));
    Sequence(owner).AppendInterval(0.5f).AppendCallback([&] { owner->Destroy(); }).AppendCallback(Note('b'));
    Play(2);
    // The owner dies at 0.5, which stops the slide halfway. Neither "a" nor the sequence's next
    // callback is heard.
    EXPECT_NEAR(X(), 5, kNear);

    Slide(0, 1).OnComplete(nullptr, Note('c'));
    // A sequence without an owner goes on to its callback even though the target of its part is
    // gone, while the plain slide before it just ends.
    Sequence(nullptr).Append(Slide(0, 1)).AppendCallback(Note('d'));
    box->Destroy();
    EXPECT_FALSE(Slide(0, 1).IsActive());
    Play(2);
    EXPECT_EQ(notes, "d");
}

TEST_F(TweensTest, PauseHoldsOnlyThoseThatExistAndTimeScaleCanBeIgnored) {
    Slide(10, 1);
    Tweens::PauseAll();
    DelayedCall(owner, 1, Note('a'));
    // The call made after PauseAll runs, and the slide made before it does not move.
    Play(1);
    EXPECT_EQ(X(), 0);

    Tweens::ResumeAll();
    Time::SetScale(0);
    DelayedCall(owner, 1, Note('b')).IgnoreTimeScale();
    Play(1);
    EXPECT_EQ(X(), 0);
    Time::SetScale(1);
    // The slide still needs its full second here, as it gained nothing while paused or while time
    // was scaled to 0.
    Play(1);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(notes, "ab");
}

TEST_F(TweensTest, ACallbackMayKillAllStartOthersOrFail) {
    DelayedCall(owner, 0.5f, [] { throw std::runtime_error("expected by the test"); });
    // Runs inside the pass that updates the tweens: it kills the sequence it belongs to and adds
    // forty more. The sequence was made before the call that notes "z", so that call is dead
    // before its turn comes. Only "n" is left, a second later.
    const auto restart = [&] {
        Tweens::KillAll();
        for (int i = 0; i < 40; ++i) DelayedCall(owner, 1, i == 0 ? Note('n') : nullptr);
    };
    Sequence(owner).AppendInterval(1).AppendCallback(restart).AppendCallback(Note('x')).OnComplete(owner, Note('y'));
    DelayedCall(owner, 1, Note('z'));
    Play(3);
    EXPECT_EQ(notes, "n");
    EXPECT_EQ(TakeErrors(), 1);
}

TEST_F(TweensTest, KillsAndCompletesByIdAndTarget) {
    Sequence(owner).Append(Slide(10, 1)).Append(Slide(4, 1)).SetId(11).OnComplete(owner, Note('a'));
    const Tween endless = RotateTo(box, 90, 1).SetLoops(kForever).OnComplete(owner, Note('b'));
    const Tween other = ScaleTo(owner, 2, 1);
    EXPECT_TRUE(Tweens::IsTweeningId(11));

    Tweens::KillId(11, true);
    // Completing the sequence by its id runs through both slides to the last value and notes "a".
    EXPECT_EQ(X(), 4);
    EXPECT_TRUE(endless.IsActive());
    // A tween that loops forever has no end to jump to, so it is dropped without "b", even when
    // completion is asked for.
    Tweens::Kill(box, true);
    EXPECT_FALSE(Tweens::IsTweening(box));
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(notes, "a");
}

TEST_F(TweensTest, ASequenceLaysOutItsPartsAndRepeatsThem) {
    // One loop lasts 3 seconds: the first slide from 0 to 1, the scaling beside it from 0.25 to
    // 0.75, a gap until 2, the second slide until 3, and "i" at 1.5.
    Sequence(owner)
        .AppendCallback(Note('s'))
        .Append(Slide(10, 1).OnComplete(owner, Note('a')))
        .Join(ScaleTo(box, 3, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f))
        .AppendInterval(1)
        .Append(Slide(30, 1))
        .InsertCallback(1.5f, Note('i'))
        .SetLoops(3)
        .OnComplete(owner, Note('!'));
    for (int loop = 0; loop < 2; ++loop) {
        Play(0.5f);
        // At 0.5 the slide and the scaling are each halfway, 5 and 2. At 2.5 the second slide is
        // halfway from 10 to 30. The same values in the next loop show that it starts again from
        // the first state.
        EXPECT_NEAR(X(), 5, kNear);
        EXPECT_NEAR(box->Scale().x, 2, kNear);
        Play(2);
        EXPECT_NEAR(X(), 20, kNear);
        Play(0.5f);
    }
    // This brings the third loop just past its "s"; completing it then adds the remaining letters
    // and the final one.
    app->Frame(0.1f);
    Tweens::KillAll(true);
    EXPECT_EQ(notes, "saisaisai!");
    EXPECT_EQ(X(), 30);
}

TEST_F(TweensTest, AYoyoRunsBackThroughItsParts) {
    Sequence(owner).Append(Slide(10, 1)).AppendCallback(Note('m')).Append(Slide(30, 1)).SetLoops(2, LoopType::Yoyo);
    Play(0.5f);
    // The times are 1.5, 2.5, 3.5 and 4.5. From 2 on the sequence runs backwards, so 2.5 shows
    // what 1.5 did and 3.5 what 0.5 did, and the callback isn't heard on the way back.
    for (const float expected : {20.0f, 20.0f, 5.0f, 0.0f}) {
        Play(1);
        EXPECT_NEAR(X(), expected, kNear);
    }
    EXPECT_EQ(notes, "m");
}

TEST_F(TweensTest, AwaitingTellsCompletionFromAKill) {
    const Ref<CanvasGroup> group = &box->Add<CanvasGroup>();
    Routines::Run([&]() -> Task {
        // The second fade goes from 0 to 0 but still lasts its second, so the kill at 1.5 finds it
        // halfway.
        for (int i = 0; i < 2; ++i) notes += co_await FadeTo(group, 0, 1) ? 'y' : 'n';
    });
    Play(1.5f);
    Tweens::KillAll();
    // Gives the routine a frame in which to take up the answer.
    Frames(1);
    EXPECT_EQ(notes, "yn");
}

TEST_F(TweensTest, APunchReturnsToRestAndAPathKeepsAnEvenPace) {
    PunchScale(box, Vec2(0.2f), 1);
    MoveAlong(box, Space::Local, {{2, 0}, {10, 0}}, 1).SetEase(Ease::Linear);
    Play(0.5f);
    EXPECT_NEAR(box->Scale().x, 1.2f, kNear);
    // The path is 10 long, so half the time means 5. Sharing the time equally between the two
    // points would give 2.
    EXPECT_NEAR(X(), 5, 0.1f);
    Play(0.5f);
    EXPECT_EQ(box->Scale(), Vec2(1));
    EXPECT_EQ(X(), 10);
}

}  // namespace
}  // namespace velmora
