#pragma once

#include "engine/scene/Scenes.h"

namespace velmora {

/// Opens an example scene by its name.
class LoadExamples : public Component {
public:
    void LoadExample(std::string level) { Scenes::Load(std::move(level)); }

private:
    BOOST_DESCRIBE_CLASS(LoadExamples, (Component), (), (), ())
};

}  // namespace velmora
