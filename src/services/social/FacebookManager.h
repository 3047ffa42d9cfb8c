#pragma once

#include "shell/singletons/SingletonMonoBehavior.h"

namespace velmora {

/// Starts the social network's kit at the title screen and reports each start of the game to it.
class FacebookManager : public SingletonMonoBehavior<FacebookManager> {
public:
    void Init();

    BOOST_DESCRIBE_CLASS(FacebookManager, (SingletonMonoBehavior<FacebookManager>), (), (), ())
};

}  // namespace velmora
