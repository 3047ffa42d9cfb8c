/*
 * Checks that JSON content becomes typed objects and records, and that a mistake in it is reported
 * with its file and place. The described structs supply the field names that the JSON uses, and
 * the fixture registers the component and writes one template for the tests to build on.
 */
#include "engine/assets/Asset.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Write.h"
#include "engine/scene/ObjectTemplate.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Mood { Calm, Cross };
BOOST_DESCRIBE_ENUM(Mood, Calm, Cross)

struct Diary {
    std::string words;
    std::vector<Mood> moods;
    int64_t ticks = 0;
    std::optional<float> weight;
    bool operator==(const Diary&) const = default;
};
BOOST_DESCRIBE_STRUCT(Diary, (), (words, moods, ticks, weight))

struct Sign : Component {
    int price = 0;
    Sprite picture;
    Asset<Diary> diary;
    // Needed: without a "label" field it is bound to an object of that name, as in the template,
    // and with neither of them loading fails. `next` may stay empty.
    Ref<SceneObject> label;
    OptionalRef<Sign> next;
    BOOST_DESCRIBE_CLASS(Sign, (Component), (price, picture, diary, label, next), (), ())
};

struct ContentTest : EngineTest {
    ContentTest() {
        Register<Sign>();
        content.Write("templates/sign.json",
                      R"({"Sign": {"price": 1}, "children": [{"name": "label", "tag": "old"}]})");
    }
};

TEST_F(ContentTest, InstancesChangeTheirTemplateAndBindTheirOwnObjects) {
    // "a" names "b" before "b" is listed, so a reference may point forward. The price and the tag
    // change on "b" alone, since each instance has its own label.
    SceneObject& street = Make(R"({"children": [
        {"name": "a", "template": "sign", "Sign": {"next": "b"}},
        {"name": "b", "template": "sign", "Sign": {"price": 2}, "set": {"label": {"tag": "new"}}}]})");
    const Sign& a = *street.Find("a")->Get<Sign>();

    EXPECT_EQ(a.price, 1);
    EXPECT_EQ(a.label->tag, "old");
    EXPECT_EQ(a.next->price, 2);
    EXPECT_EQ(a.next->label->tag, "new");
    EXPECT_FALSE(a.next->next);
}

TEST_F(ContentTest, AMistakeNamesItsFileAndPlace) {
    content.Write("data/bad.json", R"({"moods": ["Calm", "Glad"]})");
    content.Write("templates/loop.json", R"({"children": [{"template": "loop"}]})");
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"\n\n oops", "scenes/S.json: parse error at line 3"},
        {R"("colour": 1)", R"(scenes/S.json at /objects/0(a)/colour: unknown field "colour")"},
        {R"("Sing": {})", R"(/objects/0(a)/Sing: unknown component)"},
        {R"("Sign": {"prize": 1})", R"(/Sign/prize: unknown field "prize"; expected one of: enabled, price,)"},
        {R"("Sign": {"price": 1.5})", "/Sign/price: expected a whole number"},
        {R"("Sign": {"picture": "kit/none"})", R"(scenes/S.json at /objects/0(a)/Sign/picture: unknown sprite)"},
        {R"("Sign": {})", R"(/Sign: expected a field "label", or an object)"},
        {R"("template": "sign", "Sign": {"next": "label"})", R"(/Sign/next: expected a Sign on the object "label")"},
        {R"("template": "gone")", "/template: there is no file templates/gone.json"},
        {R"("template": "loop")", "templates/loop.json at /children/0/template: the template contains itself"},
        {R"("Sign": {"diary": "data/bad"})", R"(data/bad.json at /moods/1: unknown value "Glad")"},
    };
    for (const auto& [fields, message] : cases) {
        content.Write("scenes/S.json", fmt::format(R"({{"objects": [{{"name": "a", {}}}]}})", fields));
        // The error is expected from the next frame and not from this call, so Frames is what the
        // check wraps.
        Scenes::Load("S");
        EXPECT_THAT([&] { Frames(1); }, ThrowsMessage<ContentError>(HasSubstr(std::string(message))));
    }
    Scenes::Load("Nowhere");
    EXPECT_THAT([&] { Frames(1); }, ThrowsMessage<ContentError>(HasSubstr("scenes/Nowhere.json: no such file")));
}

TEST_F(ContentTest, RecordsReadBackAsWritten) {
    // The number is above 2^53, so a trip through a double would round it, and the text holds
    // characters that JSON has to escape.
    const Diary diary{"a \"quoted\"\\ line\né", {Mood::Cross, Mood::Calm}, 639'000'000'000'000'001, 0.1f};
    EXPECT_EQ(ParseJson<Diary>("diary", ToJson(diary)), diary);
}

}  // namespace
}  // namespace velmora
