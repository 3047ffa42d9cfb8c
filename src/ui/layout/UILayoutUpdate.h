#pragma once

#include <vector>

#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/SizeFitter.h"

namespace velmora {

/// Lets layouts that are otherwise off act for a moment: it switches them on pair by pair, one pair a frame, and off
/// again in the reverse order.
class UILayoutUpdate : public Component {
public:
    /// Ignored while its object is inactive.
    void RefreshLayout(float delay = 0);

    bool isRefreshDone = false;

private:
    Task Refresh(float delay);
    void SwitchPair(size_t index, bool on);

    std::vector<Ref<LayoutGroup>> listLayoutGroup;
    std::vector<Ref<SizeFitter>> listContentSizeFitter;

    BOOST_DESCRIBE_CLASS(UILayoutUpdate, (Component), (), (), (listLayoutGroup, listContentSizeFitter))
};

}  // namespace velmora
