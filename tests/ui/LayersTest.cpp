/*
 * Runs the layer controller on small templates written by the test and checks how layers stack,
 * animate, close, queue and answer the back key. The fixture writes the templates and the key
 * table, builds the controller and keeps its first layer as the lobby. Tests then show layers by
 * key and compare the open ones, their canvas order and the hooks noted by ProbeLayer. Much rests
 * on timing: plain layers open and close at once, while animated ones need up to 0.4 seconds of
 * Play before they stand or are gone. The last test checks the layout refresh by itself.
 */
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "support/EngineTest.h"
#include "support/Touch.h"
#include "ui/layers/LayerComponents.h"
#include "ui/layers/UICanvasController.h"
#include "ui/layout/UILayoutUpdate.h"

namespace velmora {
namespace {

using enum UICanvasKey;
using testing::ElementsAre;
using testing::HasSubstr;

/// Notes the hooks that reach it.
class ProbeLayer : public AbsUICanvas {
public:
    // The probe's own listener sits on the close button beside the base's, so taps counts the
    // presses that the button let through, whatever the layer then made of them.
    void StartLayer() override {
        AbsUICanvas::StartLayer();
        baseButtonClose->onClick.Add(this, [this] { ++taps; });
        hooks += "start ";
    }
    void FirstLoadLayer() override { hooks += "first "; }
    void ShowLayer() override { hooks += "show "; }
    // The base does its work first and the note follows, here as in disable and hide; the hooks
    // that only note have no call to the base.
    void EnableLayer() override { AbsUICanvas::EnableLayer(), hooks += "enable "; }
    void ReloadLayer() override { hooks += "reload "; }
    void DisableLayer() override { AbsUICanvas::DisableLayer(), hooks += "disable "; }
    void BeforeHideLayer() override { hooks += "before "; }
    void HideLayer() override { AbsUICanvas::HideLayer(), hooks += "hide "; }
    void UpdateEachSecond() override { ++seconds; }
    // Only waits, and moves nothing. As the way out shrinks the target to 0, a layer shown again
    // stands at its 0.8 only if the pose is put back outside these two.
    void SpecialMoveIn() override { Transition(AnimKey::OpenPopup).AppendInterval(Duration); }
    void SpecialMoveOut() override { Transition(AnimKey::ClosePopup).Append(ScaleTo(targetTween, 0, Duration)); }

    // Hands over the notes and empties them, so that the next check sees just what came after this
    // one.
    std::string TakeHooks() { return std::exchange(hooks, {}); }

    int taps = 0, seconds = 0;

private:
    std::string hooks;

    // Describes no member of its own: the fields that the templates give under ProbeLayer belong
    // to the base.
    BOOST_DESCRIBE_CLASS(ProbeLayer, (AbsUICanvas), (), (), ())
};

class LayersTest : public EngineTest {
public:
    LayersTest() {
        // The component types have to be known before Make builds objects from templates that name
        // them.
        RegisterLayerComponents(AppState<ComponentTypes>());
        Register<ProbeLayer>();
        // The base of the other templates. Its position, its scale of 0.8 and its close button are
        // what ExpectStanding looks for, and the scale is not 1 so that a pose reset to a default
        // would show.
        content.Write("templates/plain.json", R"({"Canvas": {}, "Raycaster": {}, "CanvasGroup": {},
            "ProbeLayer": {"isAllowBack": true, "childOrders": ["inner"]}, "children": [
                {"name": "targetTween", "position": [10, 20], "size": [400, 300], "scale": 0.8, "children": [
                    {"name": "baseButtonClose", "size": [200, 200], "Button": {}}]},
                {"name": "inner", "Canvas": {}, "UIChildCanvas": {"addOrder": 2}}]})");
        Variant("zoom", R"("layerAnimType": "Tween")");
        Variant("middle", R"("position": "Middle", "isGameLayer": true)");
        Variant("once", R"("layerAnimType": "Tween", "allowDestroy": true)");
        Variant("cover", R"("hideBehindLayers": true)");
        // Both clips last 0.35 seconds, which is why the tests play 0.4 to see one through.
        Variant("clips", R"("layerAnimType": "Animation")", R"(, "Animator": {"clips": {
            "OpenPopup": {"tracks": {"targetTween": {"scale": [[0, 0], [0.35, 0.8]]}}},
            "ClosePopup": {"tracks": {"targetTween": {"scale": [[0, 0.8], [0.35, 0]]}}}}})");
        // Several keys share one template, so layers of different keys can behave alike. A key
        // that is missing here, such as MYHOTEL, can be shown only with a template passed along.
        content.Write("screens.json", R"({"CANVAS_MAIN_MENU": "plain", "SETTING": "plain", "POPUP": "zoom",
            "DAILY": "zoom", "TUTORIAL": "middle", "LOSE": "once", "SHOP": "cover", "CATALOG": "clips"})");
        layers = Make(R"({"UICanvasController": {"data": "screens", "uiCamera": null,
            "firstLayer": "CANVAS_MAIN_MENU", "readyLayers": ["DAILY"]},
            "children": [{"name": "layerLoading", "active": false, "UICanvasLoading": {}}]})")
                     .Get<UICanvasController>();
        // After this frame the first layer is open and DAILY lies ready in the cache, which the
        // tests take as their starting point.
        Frames(1);
        lobby = layers->GetLayer<ProbeLayer>();
    }

    // Writes a template that takes over plain and changes fields of its ProbeLayer; more adds
    // further components and so has to begin with a comma.
    ObjectTemplate Variant(const std::string& name, std::string_view fields, std::string_view more = "") {
        content.Write("templates/" + name + ".json",
                      fmt::format(R"({{"template": "plain", "ProbeLayer": {{{}}}{}}})", fields, more));
        return ObjectTemplate(name);
    }

    Ref<ProbeLayer> Show(UICanvasKey key, const ObjectTemplate& from = {}) {
        return layers->ShowLayer<ProbeLayer>(key, from);
    }

    // The keys from the bottom up: first those of the Bottom stack, then those of the Middle one.
    std::vector<UICanvasKey> Open() const {
        std::vector<UICanvasKey> keys;
        for (const AbsUICanvas* layer : layers->OpenLayers()) keys.push_back(layer->layerKey);
        return keys;
    }

    // Name, sort order and plane distance in one string. The name ends in the layer's place in its
    // own stack, counted from 1.
    static std::string Rank(const AbsUICanvas& layer) {
        return fmt::format("{} {} {}", layer.Object().name, layer.canvas->sortOrder,
                           static_cast<int>(layer.canvas->planeDistance));
    }

    // Open to the end and at rest: active, its close button answering, and in the pose that the
    // plain template gives.
    static void ExpectStanding(const AbsUICanvas& layer) {
        EXPECT_TRUE(layer.Object().IsActive() && layer.IsLayerOpenDone() && layer.baseButtonClose->AnswersPress());
        EXPECT_FLOAT_EQ(layer.targetTween->Scale().x, 0.8f);
        EXPECT_EQ(layer.targetTween->AnchoredPosition(), Vec2(10, 20));
        EXPECT_EQ(layer.canvasGroup->alpha, 1);
    }

    // Ref turns false once its object is destroyed, which several tests use to tell a destroyed
    // layer from a hidden one.
    Ref<UICanvasController> layers;
    Ref<ProbeLayer> lobby;
};

TEST_F(LayersTest, EachStackRisesFromItsOwnStart) {
    EXPECT_EQ(lobby->TakeHooks(), "start show enable first ");
    EXPECT_TRUE(layers->IsCachedLayer(DAILY));
    EXPECT_EQ(Rank(*lobby), "CANVAS_MAIN_MENU_1 0 1800");
    // One place up in a stack adds 5 to the order and takes 100 from the distance: the lobby has 0
    // and 1800, POPUP 5 and 1700, DAILY 10 and 1600. The Middle stack counts from 60 and 1200.
    EXPECT_EQ(Rank(*Show(POPUP)), "POPUP_2 5 1700");
    EXPECT_EQ(Rank(*Show(TUTORIAL)), "TUTORIAL_1 60 1200");
    const auto daily = Show(DAILY);
    EXPECT_EQ(Rank(*daily), "DAILY_3 10 1600");
    // The first four notes are from loading DAILY in advance, which ends with hiding it; the last
    // two are from showing it now.
    EXPECT_EQ(daily->TakeHooks(), "start show before hide show enable ");
    // The layer's own order of 10 plus the child's addOrder of 2.
    EXPECT_EQ(daily->Object().Find("inner")->Get<Canvas>()->sortOrder, 12);

    // This key has no template in the table and none is passed, so nothing opens and the result is
    // empty.
    EXPECT_FALSE(Show(WEEKEND_SALE));
    EXPECT_THAT(Open(), ElementsAre(CANVAS_MAIN_MENU, POPUP, DAILY, TUTORIAL));
    EXPECT_TRUE(layers->IsCurrentLayer(DAILY) && layers->IsCurrentLayer(TUTORIAL) && !layers->IsCurrentLayer(POPUP));
    Play(2.1f);
    // The lobby lies under two layers by now and still gets its call each second: two of them in
    // 2.1 seconds.
    EXPECT_EQ(lobby->seconds, 2);
}

TEST_F(LayersTest, ClosingReloadsTheLayerBelowAndEnablesOnlyANewTop) {
    const auto shop = Show(SHOP), top = Show(SETTING);
    // SHOP hides what lies behind it, and still does so with SETTING on top.
    EXPECT_FALSE(lobby->Object().IsActive());
    for (ProbeLayer* layer : {lobby, shop, top}) layer->TakeHooks();

    shop->Close();
    // A second close has no effect: the hooks below come once.
    shop->Close();
    EXPECT_EQ(shop->TakeHooks(), "before hide ");
    // SHOP lay in the middle, so the lobby is shown and reloaded but not enabled, SETTING still
    // being on top. SETTING moves down from index 2 to 1.
    EXPECT_EQ(lobby->TakeHooks(), "reload ");
    EXPECT_TRUE(lobby->Object().IsActive());
    EXPECT_EQ(top->layerIndex, 1);

    touch::Tap(top->baseButtonClose->Object());
    // Now the lobby is the top itself, and enable follows the reload.
    EXPECT_EQ(lobby->TakeHooks(), "reload enable ");
    // The closed layer was kept and is shown again, not built anew.
    EXPECT_EQ(Show(SHOP), shop);
    ExpectStanding(*shop);
}

TEST_F(LayersTest, EveryAnimationEndsWhateverIsPausedOrKilled) {
    std::vector<ObjectTemplate> kinds{ObjectTemplate("clips")};
    for (const char* display : {"Zoom", "LeftToRight", "BottomToUp", "Fade", "Special", "Random"})
        kinds.push_back(Variant(display, fmt::format(R"("layerAnimType": "Tween", "displayType": "{}")", display)));
    // Pauses all tweens and routines after three frames and kills them after three more. The layer
    // then has 0.3 seconds to get to the end of its animation without them.
    const auto disturb = [&] {
        Frames(3);
        Tweens::PauseAll(), Routines::PauseAll();
        Frames(3);
        Tweens::KillAll(), Routines::KillAll();
        Play(0.3f);
    };
    // With game time standing still, the animations have to run on real time.
    Time::SetScale(0);

    for (const ObjectTemplate& kind : kinds) {
        SCOPED_TRACE(kind.Name());
        const auto layer = Show(MYHOTEL, kind);
        EXPECT_FALSE(layer->IsLayerOpenDone() || layer->baseButtonClose->AnswersPress());
        disturb();
        ExpectStanding(*layer);

        int closed = 0;
        layer->OnClosePanel = [&] { ++closed; };
        touch::Tap(layer->baseButtonClose->Object());
        // The tap has already begun the close, so this click must not count: taps stays at 1. The
        // callback waits for the animation to end, hence 0.
        layer->baseButtonClose->Click();
        EXPECT_EQ(layer->taps, 1);
        EXPECT_EQ(closed, 0);
        disturb();
        EXPECT_FALSE(layer->Object().IsActive());

        // Closed while it still opens, it must not take that passing pose for its own.
        ASSERT_EQ(Show(MYHOTEL), layer);
        EXPECT_FALSE(layer->IsLayerOpenDone());
        Frames(4);
        layer->Close();
        Play(0.4f);
        ASSERT_EQ(Show(MYHOTEL), layer);
        Play(0.4f);
        ExpectStanding(*layer);
        // The layer has closed twice by now, and the callback has been called once.
        EXPECT_EQ(closed, 1);
        // Show hands back the layer kept under MYHOTEL, as seen above, so it has to go before the
        // next kind can be built under that key.
        layer->Object().Destroy();
    }
}

TEST_F(LayersTest, NeitherBeingHiddenNorAFailingCallbackLeavesALayerStuck) {
    const auto catalog = Show(CATALOG);
    Frames(3);
    // SHOP hides CATALOG three frames into its opening clip. Once uncovered, it has to stand
    // complete at once, with no time played in between.
    const auto shop = Show(SHOP);
    Frames(3);
    shop->Close();
    ExpectStanding(*catalog);

    catalog->OnClosePanel = [] { throw std::runtime_error("a failing callback"); };
    catalog->Close();
    Play(0.4f);
    EXPECT_EQ(TakeErrors(), 1);
    // The exception is recorded as one error, and the close still runs to its end.
    EXPECT_FALSE(catalog->Object().IsActive());
}

TEST_F(LayersTest, TheBackKeyGoesToTheStandingTopOfTheBottomStack) {
    lobby->isAllowBack = false;
    Show(POPUP), Show(TUTORIAL);
    // POPUP is still opening and does not take the key. After 0.4 seconds it stands, but true in
    // the next call switches the key off.
    touch::Back();
    Play(0.4f);
    layers->SetStateBackButton(true);
    touch::Back();
    EXPECT_THAT(Open(), ElementsAre(CANVAS_MAIN_MENU, POPUP, TUTORIAL));

    layers->SetStateBackButton(false);
    touch::Back();
    // The first press closes POPUP. The second finds the lobby, whose isAllowBack is off, and
    // TUTORIAL stays because the key does not reach the Middle stack.
    touch::Back();
    EXPECT_THAT(Open(), ElementsAre(CANVAS_MAIN_MENU, TUTORIAL));
}

TEST_F(LayersTest, QueuedLayersOpenOnceEachAndInTurn) {
    const auto daily = layers->ShowLayerToQueueCache(DAILY), lose = layers->ShowLayerToQueueCache(LOSE);
    int drained = 0;
    layers->onLastLayerOfQueueClose = [&] { ++drained; };
    // Queuing makes the layer and hands it out at once, so that a caller can fill it, but opening
    // waits for the next frame.
    EXPECT_THAT(Open(), ElementsAre(CANVAS_MAIN_MENU));
    Frames(1);

    // More is queued while the head is covered.
    const auto setting = Show(SETTING);
    layers->ShowLayerToQueueCache(SHOP);
    Frames(2);
    setting->Close();
    Frames(2);
    EXPECT_THAT(Open(), ElementsAre(CANVAS_MAIN_MENU, DAILY));

    daily->Close();
    Play(0.3f);
    // The closing animation of DAILY takes between 0.3 and 0.4 seconds. It has already left the
    // stack, and the next in the queue comes when the animation is over.
    EXPECT_THAT(Open(), ElementsAre(CANVAS_MAIN_MENU));
    Play(0.1f);
    ASSERT_TRUE(lose);
    EXPECT_EQ(layers->GetLayer(LOSE), lose);

    lose->Close();
    Play(0.4f);
    // LOSE allows being destroyed and is gone after its close, though it was kept while it waited.
    // SHOP is still queued, so the callback has not been called yet.
    EXPECT_FALSE(lose);
    EXPECT_EQ(drained, 0);
    layers->HideLayer(SHOP);
    EXPECT_EQ(drained, 1);
    EXPECT_FALSE(layers->IsHaveLayerAtQueue());
}

// Another of the head's key, opened over it outside the queue and closed, leaves the head at the head.
TEST_F(LayersTest, AnotherOfTheHeadsKeyClosingLeavesTheQueueAsItStands) {
    const auto daily = layers->ShowLayerToQueueCache(DAILY);
    layers->ShowLayerToQueueCache(LOSE);
    Frames(1);
    // The queued DAILY is already open, so a second layer of that key is made.
    ProbeLayer* other = Show(DAILY);
    ASSERT_NE(other, daily.Get());
    other->Close();
    Play(0.4f);
    EXPECT_THAT(Open(), ElementsAre(CANVAS_MAIN_MENU, DAILY));

    daily->Close();
    Play(0.4f);
    EXPECT_THAT(Open(), ElementsAre(CANVAS_MAIN_MENU, LOSE));
}

// A key queued while another of it stands open waits for that one to close, and then the queue goes on.
TEST_F(LayersTest, AQueuedKeyThatIsOpenAlreadyComesWhenThatOneCloses) {
    const auto open = Show(DAILY);
    const auto queued = layers->ShowLayerToQueueCache(DAILY);
    layers->ShowLayerToQueueCache(LOSE);
    Frames(2);
    EXPECT_THAT(Open(), ElementsAre(CANVAS_MAIN_MENU, DAILY));

    open->Close();
    Play(0.4f);
    // The close of the other one lets the queue show the layer it had handed out.
    EXPECT_EQ(layers->GetLayer(DAILY), queued);
    queued->Close();
    Play(0.4f);
    EXPECT_THAT(Open(), ElementsAre(CANVAS_MAIN_MENU, LOSE));
}

// A key queued again while it waits its turn keeps its place, and shows once, as filled last.
TEST_F(LayersTest, AKeyQueuedAgainWhileItWaitsShowsOnce) {
    const auto daily = layers->ShowLayerToQueueCache(DAILY);
    layers->ShowLayerToQueueCache(LOSE);
    EXPECT_EQ(layers->ShowLayerToQueueCache(DAILY), daily);
    int drained = 0;
    layers->onLastLayerOfQueueClose = [&] { ++drained; };
    Frames(1);

    std::vector<UICanvasKey> shown;
    // Two turns are expected; the limit of three ends the loop should the queue never run empty.
    for (int turn = 0; turn < 3 && layers->IsHaveLayerAtQueue(); ++turn) {
        AbsUICanvas* top = layers->GetCurrentLayer(AbsUICanvas::Position::Bottom);
        shown.push_back(top->layerKey);
        top->Close();
        Play(0.4f);
    }
    EXPECT_THAT(shown, ElementsAre(DAILY, LOSE));
    EXPECT_EQ(drained, 1);
}

// One of a key that waits its turn keeps what it was filled with: the same key opened meanwhile gets another.
TEST_F(LayersTest, AWaitingLayerIsNotTakenForOneOpenedMeanwhile) {
    layers->ShowLayerToQueueCache(SETTING);
    const auto waiting = layers->ShowLayerToQueueCache(POPUP);
    Frames(1);
    const auto other = Show(POPUP);
    EXPECT_NE(other.Get(), waiting.Get());
    other->Close();
    Play(0.4f);
    layers->HideLayer(SETTING);
    Frames(2);
    EXPECT_EQ(layers->GetLayer(POPUP), waiting);
}

TEST_F(LayersTest, TheQueueShowsTheInstanceThatItHandedOut) {
    // The list is built before the loop starts, so both are open together and two closed layers of
    // one key are left over. The queue could then show the wrong one.
    for (ProbeLayer* layer : {Show(SETTING), Show(SETTING)}) layer->Close();
    const auto queued = layers->ShowLayerToQueueCache(SETTING);
    Frames(1);
    EXPECT_EQ(layers->GetLayer(SETTING), queued);
}

TEST_F(LayersTest, UpkeepClearsTheStacksAndTheCoverGoesByItself) {
    Show(POPUP), Show(POPUP);
    const auto shop = Show(SHOP), tutorial = Show(TUTORIAL);
    layers->CloseAllPopupBottom();
    // Both POPUP layers go, while the lobby, SHOP and the Middle stack stay.
    EXPECT_THAT(Open(), ElementsAre(CANVAS_MAIN_MENU, SHOP, TUTORIAL));

    layers->ShowLoading(false);
    layers->GotoLogin();
    EXPECT_THAT(Open(), ElementsAre(CANVAS_MAIN_MENU));
    // TUTORIAL is destroyed, whereas SHOP is just hidden, and the cover is gone as well.
    EXPECT_FALSE(tutorial || shop->Object().IsActive() || layers->IsLayerLoadingActive());
    EXPECT_EQ(lobby->Object().Child(0).LocalPosition(), Vec2(0));
    EXPECT_TRUE(lobby->baseButtonClose->AnswersPress());

    layers->ShowLoading();
    Play(59.9f);
    EXPECT_TRUE(layers->IsLayerLoadingActive());
    // 59.9 and 0.2 make 60.1 seconds, just past the 60 after which the cover goes without being
    // told to.
    Play(0.2f);
    EXPECT_FALSE(layers->IsLayerLoadingActive());
}

TEST_F(LayersTest, ATemplateThatCouldNeverOpenIsRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("layerAnimType": "Animation")", "OpenPopup"},
        {R"("layerAnimType": "Tween", "displayType": "None")", "displayType"},
        {R"("layerAnimType": "Tween", "targetTween": null)", "targetTween"},
    };
    // Each case gets a template name of its own, and the message has to name what is missing or
    // wrong: the clip, the display type or the target.
    for (int index = 0; const auto& [fields, complaint] : cases) {
        const ObjectTemplate broken = Variant(fmt::format("broken{}", index++), fields);
        EXPECT_THAT([&] { Show(MYHOTEL, broken); }, testing::ThrowsMessage<ContentError>(HasSubstr(complaint)));
    }
}

TEST_F(LayersTest, ARefreshSwitchesPairsOnInOrderAndOffInReverse) {
    SceneObject& object = Make(R"({
        "UILayoutUpdate": {"listLayoutGroup": ["a", "b"], "listContentSizeFitter": ["a", "b", "c"]}, "children": [
            {"name": "a", "LayoutGroup": {"enabled": false}, "SizeFitter": {"enabled": false}},
            {"name": "b", "LayoutGroup": {"enabled": false}, "SizeFitter": {"enabled": false}},
            {"name": "c", "SizeFitter": {"enabled": false}}]})");
    auto& update = *object.Get<UILayoutUpdate>();
    std::vector<long> enabled;
    // Counts the enabled layouts before each frame, starting right after the call; the limit of 20
    // ends a refresh that never finishes.
    for (update.RefreshLayout(0); !update.isRefreshDone && enabled.size() < 20; Frames(1))
        enabled.push_back(std::ranges::count_if(object.GetAllBelow<Layout>(), &Layout::IsEnabled));
    // The pairs of a and b add two each and c, which has no group, adds one: 2, 4, 5. One more
    // frame passes with all five on, then c, b and a go off: 4, 2, 0.
    EXPECT_THAT(enabled, ElementsAre(2, 4, 5, 5, 4, 2, 0));
}

}  // namespace
}  // namespace velmora
