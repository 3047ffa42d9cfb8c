#pragma once

#include <vector>

#include "engine/widgets/SizeFitter.h"

namespace velmora {

/// Lets size fitters that are otherwise off act for one frame.
class UI_ContentSizeFitterUpdate : public Component {
public:
    void RefreshFitter();

private:
    Task Refresh();

    std::vector<Ref<SizeFitter>> listContentSizeFitter;

    BOOST_DESCRIBE_CLASS(UI_ContentSizeFitterUpdate, (Component), (), (), (listContentSizeFitter))
};

}  // namespace velmora
