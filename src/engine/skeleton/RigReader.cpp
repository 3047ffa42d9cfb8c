/*
 * Reads a rig from its file and those it extends, base first, so that later files add to or
 * override earlier ones. Bones and slots of all files come first, then skins, which refer to
 * slots, and last the animations and shown attachments, which are checked against the finished
 * skins. Names become list indices on the way, so entries are only added or changed in place,
 * never moved to another index. Bad content is reported at the node that holds it.
 */
#include "engine/assets/Content.h"
#include "engine/assets/Read.h"
#include "engine/skeleton/Rig.h"

namespace velmora {
namespace {

using Fields = std::vector<std::pair<std::string_view, ContentNode>>;

Fields FieldsIn(const ContentNode& node, std::string_view section) {
    const auto found = node.Find(section);
    return found ? found->Fields() : Fields();
}

template <class T>
void ReadIfGiven(const ContentNode& node, std::string_view field, T& value) {
    // A field that is left out keeps the inherited value or the default.
    if (const auto found = node.Find(field)) ReadValue(*found, value);
}

/// The entry of that name, which is added if the rig has not inherited one.
template <class T>
T& Entry(std::vector<T>& list, std::string_view name) {
    if (const auto index = IndexByName(list, name)) return list[*index];
    // Adding may move the whole list in memory, so references to its entries do not outlast this
    // call.
    list.emplace_back().name = name;
    return list.back();
}

/// The rig's file after all those that it extends.
std::vector<ContentNode> Lineage(const ContentNode& node) {
    std::vector<ContentNode> files{node};
    std::vector<std::string> paths;
    while (const auto base = files.front().Find("extends")) {
        // Catches loops of any length: if A extends B and B extends A, the paths gathered are B
        // and A, and the second B fails.
        if (std::ranges::count(paths, base->String())) base->Fail("the rig extends itself");
        paths.push_back(base->String());
        Content::Require(paths.back(), *base);
        // Put in front, so the base of all comes first and the file itself last.
        files.insert(files.begin(), Content::Cached(paths.back()));
    }
    return files;
}

void ReadBone(std::string_view name, const ContentNode& node, Rig& rig) {
    node.AllowOnly({"parent", "at", "turn", "scale"});
    Rig::Bone& bone = Entry(rig.bones, name);
    if (const auto parent = node.Find("parent")) {
        bone.parent = RequireByName(rig.bones, parent->String(), "bone", *parent);
        // A new bone is last in the list, so this catches one that names itself, as well as an
        // inherited bone that is given a later parent. Both addresses lie in the same vector, so
        // they compare by index.
        if (&rig.bones[*bone.parent] >= &bone) parent->Fail("expected a bone that is listed earlier");
    }
    ReadIfGiven(node, "at", bone.at);
    ReadIfGiven(node, "turn", bone.turn);
    ReadIfGiven(node, "scale", bone.scale);
}

void ReadSlot(std::string_view name, const ContentNode& node, Rig& rig) {
    node.AllowOnly({"bone", "show", "color"});
    // Asked before Entry, which would add the slot and make the answer always true.
    const bool inherited = IndexByName(rig.slots, name).has_value();
    Rig::Slot& slot = Entry(rig.slots, name);
    // Without "bone", an inherited slot stays on its bone, and a new one goes on the bone that
    // shares its name.
    if (const auto bone = node.Find("bone"))
        slot.bone = RequireByName(rig.bones, bone->String(), "bone", *bone);
    else if (!inherited)
        slot.bone = RequireByName(rig.bones, name, "bone", node);
    ReadIfGiven(node, "show", slot.show);
    ReadIfGiven(node, "color", slot.color);
}

/// A sprite's name is looked up only if no later file replaces it, so `art` need not hold what is never shown.
void ReadSkins(const std::vector<ContentNode>& files, const std::string& art, Rig& rig) {
    // Keyed by skin, slot and attachment name, so a later file replaces just the sprites it names
    // again.
    std::map<std::tuple<size_t, size_t, std::string>, ContentNode> sprites;
    for (const ContentNode& file : files) {
        for (const auto& [skinName, skinNode] : FieldsIn(file, "skins")) {
            Entry(rig.skins, skinName);
            // An index stays valid when later files add skins; a reference might not.
            const size_t skin = *IndexByName(rig.skins, skinName);
            for (const auto& [slotName, node] : skinNode.Fields()) {
                const size_t slot = RequireByName(rig.slots, slotName, "slot", node);
                // A plain value is short for the default attachment: "hand": "fist" means the same
                // as "hand": {"default": "fist"}.
                for (const auto& [name, sprite] : node.IsObject() ? node.Fields() : Fields{{Rig::kDefault, node}})
                    sprites.insert_or_assign({skin, slot, std::string(name)}, sprite);
            }
        }
    }
    // Gives every skin a map for each slot, even an empty one, because Attachment and
    // CheckAttachment index them without asking.
    for (Rig::Skin& skin : rig.skins) skin.slots.resize(rig.slots.size());
    for (const auto& [place, node] : sprites) {
        const auto& [skin, slot, name] = place;
        Sprite& sprite = rig.skins[skin].slots[slot][name];
        // The lookup above has already added an empty sprite. Attachment finds that entry and so
        // does not fall back on the default skin: null hides what the default skin would show.
        if (node.IsNull()) continue;
        // The art folder is the last one given, and holds for inherited sprites too: "cat" and
        // "paw" give "cat/paw".
        const std::string path = art.empty() ? node.String() : art + "/" + node.String();
        sprite = Sprite::Find(path);
        if (!sprite) node.Fail(fmt::format("unknown sprite \"{}\"", path));
    }
}

void CheckAttachment(const Rig& rig, size_t slot, const std::string& name, const ContentNode& at) {
    const auto hasIt = [&](const Rig::Skin& skin) { return skin.slots[slot].contains(name); };
    // An empty name shows nothing, and the default name passes even if no skin has it, since slots
    // start with it. For others, one skin is enough.
    if (!name.empty() && name != Rig::kDefault && std::ranges::none_of(rig.skins, hasIt))
        at.Fail(fmt::format("unknown attachment \"{}\"", name));
}

RigAnimation ReadAnimation(std::string_view name, const ContentNode& node, const Rig& rig) {
    node.AllowOnly({"length", "ease", "bones", "slots"});
    RigAnimation animation;
    animation.name = name;
    ReadValue(node.At("length"), animation.length);
    if (animation.length <= 0) node.At("length").Fail("expected more than 0 seconds");
    // A key's own ease comes first, then the animation's, then this one.
    Ease ease = Ease::InOutSine;
    ReadIfGiven(node, "ease", ease);

    const auto readChannel = [&](const ContentNode& owner, std::string_view field, size_t target, auto& channels) {
        const auto list = owner.Find(field);
        // No channel is made, so Apply leaves this property of the pose alone.
        if (!list) return;
        auto& channel = channels.emplace_back();
        channel.target = target;
        for (const ContentNode& keyNode : list->Items()) {
            const std::vector<ContentNode> parts = keyNode.Items();
            if (parts.size() != 2 && parts.size() != 3) keyNode.Fail("expected [time, value] or [time, value, ease]");
            const auto time = Read<float>(parts[0]);
            if (time < 0 || time > animation.length) keyNode.Fail("expected a time within the animation's length");
            // Strictly rising times keep the division in Sample away from zero, and KeyAt stops at
            // the first later key.
            if (!channel.keys.empty() && time <= channel.keys.back().time) keyNode.Fail("expected a later time");
            auto& key = channel.keys.emplace_back();
            key.time = time;
            ReadValue(parts[1], key.value);
            key.ease = parts.size() == 3 ? Read<Ease>(parts[2]) : ease;
            // Only the shown attachments have string values; they are the names to check.
            if constexpr (std::is_same_v<decltype(key.value), std::string>)
                CheckAttachment(rig, target, key.value, keyNode);
        }
        // KeyAt and Sample read the first key without asking whether there is one.
        if (channel.keys.empty()) list->Fail("expected at least one key");
    };

    for (const auto& [boneName, keys] : FieldsIn(node, "bones")) {
        keys.AllowOnly({"move", "turn", "scale"});
        const size_t bone = RequireByName(rig.bones, boneName, "bone", keys);
        readChannel(keys, "move", bone, animation.moves);
        readChannel(keys, "turn", bone, animation.turns);
        readChannel(keys, "scale", bone, animation.scales);
    }
    for (const auto& [slotName, keys] : FieldsIn(node, "slots")) {
        keys.AllowOnly({"show", "color"});
        const size_t slot = RequireByName(rig.slots, slotName, "slot", keys);
        readChannel(keys, "show", slot, animation.shows);
        readChannel(keys, "color", slot, animation.colors);
    }
    return animation;
}

}  // namespace

void ReadValue(const ContentNode& node, Rig& rig) {
    const std::vector<ContentNode> files = Lineage(node);
    std::string art;
    for (const ContentNode& file : files) {
        file.AllowOnly({"extends", "art", "artScale", "mix", "bones", "slots", "skins", "animations"});
        ReadIfGiven(file, "art", art);
        ReadIfGiven(file, "artScale", rig.artScale);
        // Checked after each file, so a bad value can only come from this one, and the field is
        // there to blame.
        if (rig.artScale <= 0) file.At("artScale").Fail("expected more than 0");
        ReadIfGiven(file, "mix", rig.mix);
        for (const auto& [name, bone] : FieldsIn(file, "bones")) ReadBone(name, bone, rig);
        for (const auto& [name, slot] : FieldsIn(file, "slots")) ReadSlot(name, slot, rig);
    }
    ReadSkins(files, art, rig);
    // A second pass, because a base file may show an attachment that only a later file's skin
    // brings.
    for (const ContentNode& file : files) {
        for (const auto& [name, slot] : FieldsIn(file, "slots")) {
            if (const auto show = slot.Find("show"))
                CheckAttachment(rig, *IndexByName(rig.slots, name), show->String(), *show);
        }
        for (const auto& [name, animation] : FieldsIn(file, "animations"))
            Entry(rig.animations, name) = ReadAnimation(name, animation, rig);
    }
}

}  // namespace velmora
