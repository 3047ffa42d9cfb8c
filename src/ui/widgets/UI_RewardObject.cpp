#include "ui/widgets/UI_RewardObject.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/bubbles/UI_Description.h"

namespace velmora {
namespace {

constexpr float kTellSeconds = 4;

}  // namespace

void UI_RewardObject::Init(RewardType type) {
    rect = &Object();
    typeReward = type;
    if (btnOnClick) {
        btnOnClick->onClick.RemoveAll(this);
        btnOnClick->onClick.Add(this, &UI_RewardObject::OnClickRewardObjectAtShop);
    }
}

void UI_RewardObject::SetValue(Sprite icon, std::string_view value) {
    imgIcon->sprite = std::move(icon);
    txtAmount->SetText(value);
}

void UI_RewardObject::OnClickRewardObjectAtShop() {
    UI_Description::Instance()->ShowContent(typeReward, BubblePoint(rect ? *rect : Object()), kTellSeconds, true);
}

}  // namespace velmora
